"""Hats, masks and neckwear, drawn where they are on the sitting cat (crown at y 58, chin at 246)."""

from ._shapes import (
    BLUE, BROWN, CORAL, CREAM, GREEN, INK, NAVY, PAPER, PINK, PURPLE, RED, TEAL, WHITE, YELLOW,
    box, dot, dots, faint, fill, flower, heart, line, oval, pair, place, rings, shade, soft,
    sparkle, star, tint,
)

_COLLAR = "M128 232q72 44 144 0"


def _tilt(turn, *parts):
    return place(*parts, turn=turn, about=(200, 160))


def collar(colour, charm=dot(200, 272, 15, YELLOW) + line("M200 276v8", "#C98F12", 4)):
    return line(_COLLAR, colour, 20) + charm


def bow(colour, x=200, y=262, turn=0):
    loops = soft("M0 0l-36-17q-8 17 0 34zM0 0l36-17q8 17 0 34z", colour)
    return place(loops, dot(0, 0, 11, shade(colour)), by=(x, y), turn=turn)


def kerchief(colour):
    return soft("M130 228h140q-20 46-70 70-50-24-70-70z", colour) + dots(
        [(180, 262), (220, 262), (200, 280)], 5, PAPER
    )


def scarf(colour):
    end = soft("M226 256l30-6 12 60-32 8z", shade(colour), 8)
    return end + line(_COLLAR, colour, 32) + rings(_COLLAR, tint(colour, 0.6), 32, 10, 26)


def necklace(*colours):
    beads = [(140, 244), (168, 257), (200, 262), (232, 257), (260, 244)]
    return "".join(flower(x, y, 20, colours[i % len(colours)]) for i, (x, y) in enumerate(beads))


def _dome(colour, top=14):
    return fill(f"M126 84C126 {top + 24} 160 {top} 200 {top}S274 {top + 24} 274 84z", colour)


def _brim(colour, reach=112):
    return oval(200, 86, reach, 19, colour)


def _band(colour, width=18):
    return line("M132 76q68 14 136 0", colour, width)


# Jobs
TOQUE = _tilt(
    6,
    dots([(152, 6), (248, 6)], 38, "#ECE6EE"),
    dots([(154, 2), (200, -12), (244, 2)], 36, WHITE),
    box(146, 14, 108, 68, 12, WHITE),
    box(142, 60, 116, 26, 10, "#E2DAE6"),
)
MOUSTACHE = pair(fill("M200 194c-14-10-28 6-48-6 2 26 38 26 48 12z", "#5A3A36"))
POLICE_CAP = (
    soft("M138 76l-18-40q80-48 160 0l-18 40z", NAVY, 14)
    + fill("M130 80h140c-10 40-130 40-140 0z", INK)
    + box(130, 64, 140, 20, 8, PAPER)
    + star(200, 38, 17)
)
TIE = soft("M192 250h16l8 50-16 16-16-16z", NAVY, 6) + star(246, 284, 12)
NURSE_CAP = (
    soft("M148 80l-12-48q64-28 128 0l-12 48q-52-10-104 0z", WHITE, 12) + heart(200, 46, 21, CORAL)
)
STETHOSCOPE = (
    line("M154 238c0 62 76 62 92 0M200 284q10 24 34 16", "#5E6B88", 7)
    + dot(242, 298, 14, "#5E6B88")
    + dot(242, 298, 8, "#DDE5F2")
)
BERET = _tilt(
    -12,
    line("M204 26l4-16", shade(RED), 10),
    oval(200, 72, 70, 16, shade(RED)),
    oval(200, 52, 92, 30, RED),
)
PAINT = dot(160, 296, 10, CORAL) + dot(236, 304, 12, YELLOW) + dot(198, 312, 8, TEAL)
STRAW_HAT = (
    _brim("#E3B55C", 128) + _dome("#F6D27F", 18) + _band(GREEN) + flower(254, 70, 20, WHITE)
)
DEERSTALKER = (
    _brim("#8F6844", 100)
    + _dome("#B98C5C")
    + line("M170 26q-14 26-12 54M230 26q14 26 12 54M142 52h116", "#8F6844", 5)
    + place(bow("#6E4840", 0, 0), by=(200, 12), scale=0.55)
)
MONOCLE = line("M224 160a30 30 0 1 0 60 0 30 30 0 1 0-60 0M280 178q16 30 4 60", "#E8AE22", 6)

# Desserts
STRAWBERRY = (
    fill("M122 86C116 30 160 2 200 2s84 28 78 84q-78 22-156 0z", RED)
    + dots([(150, 66), (184, 76), (220, 76), (252, 66), (168, 44), (202, 52), (236, 44)], 4.5, CREAM)
    + soft("M200 0l-50 14 28 4-2 16 24-12 24 12-2-16 28-4z", GREEN, 8)
    + line("M200 4q0-18 12-24", GREEN, 9)
)
_CHERRY = line("M200-8q2-20 18-26", GREEN, 5) + dot(200, 0, 16, RED) + dot(194, -5, 4, PINK)
PUDDING = (
    oval(200, 82, 84, 13, WHITE)
    + soft("M144 76l14-54h84l14 54q-56 10-112 0z", "#FFE08A", 12)
    + soft("M158 20h84l5 22q-12 14-24 0-12 18-24 2-12 14-24-2-12 12-22 0z", "#A9622F", 12)
    + _CHERRY
)
ICE_CREAM = _tilt(
    12,
    soft("M166 40l34-84 34 84z", "#EDB56A"),
    line("M182 2l40 32M192-22l26 22M218 2l-40 32", "#CE8F42", 4),
    oval(200, 56, 54, 32, "#FFC2D4"),
    dots([(152, 78), (184, 84), (216, 84), (248, 78)], 18, "#FFC2D4"),
)
DONUT = _tilt(
    -10,
    oval(200, 56, 82, 38, "#E5A55E"),
    oval(200, 46, 78, 32, "#FF8FB8"),
    dots([(152, 66), (190, 72), (236, 68)], 13, "#FF8FB8"),
    oval(200, 40, 26, 10, "#A96A38"),
    line("M144 44l10-6M214 66l12-2M240 30l10 4", WHITE, 6),
    line("M168 62l10 4M250 54l8-6M166 28l10-3", "#FFE873", 6),
)
WHIPPED_CREAM = (
    oval(200, 70, 68, 22, "#F3E2CC")
    + oval(200, 64, 66, 20, PAPER)
    + oval(200, 44, 50, 19, "#F3E2CC")
    + oval(200, 38, 48, 17, PAPER)
    + oval(200, 20, 30, 14, PAPER)
    + _CHERRY
)
SWEET = _tilt(
    -8,
    pair(soft("M168 50l-34-24q-10 24 0 48z", YELLOW)),
    dot(200, 48, 38, WHITE),
    line("M200 48c10-6 14 10 2 15-20 6-28-20-10-30 22-10 42 10 32 32", "#FF6F9F", 10),
)

# Seasons
WREATH = line("M112 104q88-66 176 0", GREEN, 9) + "".join(
    flower(x, y, radius, colour)
    for x, y, radius, colour in [
        (118, 98, 22, WHITE),
        (282, 98, 22, WHITE),
        (156, 76, 25, "#FF7FA6"),
        (244, 76, 25, "#FF7FA6"),
        (200, 66, 27, WHITE),
    ]
)
FROG_HAT = (
    _brim(shade("#7FD06B"), 104)
    + _dome("#7FD06B", 22)
    + pair(dot(162, 24, 24, "#7FD06B"), dot(162, 22, 15, WHITE), dot(164, 22, 8, INK))
    + line("M178 58q22 18 44 0", INK, 5)
)
SUNGLASSES = pair(
    line("M200 84h-14", CORAL, 8),
    box(124, 64, 68, 50, 22, CORAL),
    box(132, 72, 52, 34, 15, INK),
    line("M146 94l12-14", "#9C8AA0", 5),
)
MAPLE_LEAF = place(
    line("M0 0v50", BROWN, 7),
    soft("M0-58l14 26 14-8-4 34 26-16-2 16 14 4-30 32H-32l-30-32 14-4-2-16 26 16-4-34 14 8z", "#E8562F", 7),
    line("M0 30v-56M0 22l28-18M0 22l-28-18", "#FFB05C", 4),
    by=(208, 40),
    turn=18,
)
PUMPKIN = (
    line("M200 14q0-20 14-26", GREEN, 13)
    + pair(oval(160, 52, 40, 40, "#EE7B22"))
    + oval(200, 52, 44, 44, "#FF9A38")
    + pair(soft("M168 50l9-15 9 15z", INK, 4))
    + soft("M170 64l16 6 14-6 14 6 16-6q-30 34-60 0z", INK, 3)
)
BOBBLE_HAT = (
    _dome(RED, 10)
    + dots([(164, 50), (200, 44), (236, 50)], 7, WHITE)
    + line("M132 84q68-14 136 0", WHITE, 28)
    + dot(200, 2, 23, WHITE)
)

# Fairy tale
CROWN = (
    soft("M150 76l-10-60 34 26 26-42 26 42 34-26-10 60z", YELLOW)
    + dots([(140, 12), (200, -4), (260, 12)], 10, YELLOW)
    + box(144, 64, 112, 20, 8, "#EDA91C")
    + dot(200, 46, 10, RED)
)
ERMINE = line(_COLLAR, WHITE, 36) + dots([(158, 252), (200, 260), (242, 252)], 4.5, INK)
TIARA = (
    soft("M152 78l4-30 22 14 22-36 22 36 22-14 4 30q-48-10-96 0z", YELLOW, 8)
    + dots([(156, 42), (244, 42), (200, 20)], 8, "#FF7FA6")
    + heart(200, 58, 12, "#FF5C93")
)
PEARLS = dots([(140 + 20 * i, 262 - 2 * (i - 3) ** 2) for i in range(7)], 10, WHITE)
WIZARD_HAT = (
    _brim(shade(PURPLE, 0.3), 116)
    + soft("M142 80c14-50 30-104 70-120 24-6 46 10 56 30l-34-6c4 34 14 66 24 96z", PURPLE)
    + _band(YELLOW, 14)
    + star(200, 28, 17)
)
PIRATE_HAT = (
    soft("M100 82c30-14 40-74 100-74s70 60 100 74q-100 22-200 0z", INK, 14)
    + line("M102 86q98 20 196 0", YELLOW, 7)
    + line("M176 58l48 20M224 58l-48 20", PAPER, 6)
    + dot(200, 42, 18, PAPER)
    + dots([(193, 42), (207, 42)], 4.5, INK)
)
EYE_PATCH = line("M176 86l130 114", INK, 6) + oval(254, 160, 28, 27, INK)
HOOD = fill("M200 26C100 30 50 100 50 170c0 60 70 88 150 88s150-28 150-88c0-70-50-140-150-144z", RED)
HOOD_RIM = fill(
    "M62 176C56 90 120 40 200 40s144 50 138 136c-20-50-70-78-138-78S82 126 62 176z", RED
) + line("M68 170c20-48 68-72 132-72s112 24 132 72", shade(RED), 10)
FAIRY_WINGS = pair(
    fill("M170 290C120 210 30 196 24 244c-2 34 60 54 146 46z", "#BDEBFA"),
    fill("M170 290c-70-6-130 14-120 48 14 30 84 4 120-48z", "#D9CCFA"),
    dot(58, 242, 9, WHITE),
)
BLUEBELL = _tilt(
    8,
    line("M200 22q-2-26 20-30", GREEN, 8),
    soft("M200 18c-40 0-40 40-66 56q24 14 42-4 24 30 48 0 18 18 42 4c-26-16-26-56-66-56z", "#A98BEA"),
    oval(200, 20, 24, 10, GREEN),
)

# Space
HELMET = (
    faint(0.5, fill("M60 160a140 124 0 1 1 280 0C320 20 80 20 60 160z", "#A6DEF7"))
    + line("M60 134a140 122 0 1 0 280 0 140 122 0 1 0-280 0", "#DCE9F8", 11)
    + line("M156 38q30-12 62-8", WHITE, 9)
    + pair(box(50, 124, 22, 54, 11, CORAL))
)
CONTROLS = box(168, 276, 64, 38, 10, NAVY) + dot(186, 295, 8, CORAL) + dot(214, 295, 8, YELLOW)
FEELERS = pair(line("M180 66q0-36-20-56", "#5FAE4B", 8), dot(156, 4, 16, YELLOW), dot(151, -1, 5, WHITE))
AERIAL = (
    line("M200 56V12", "#6D7B96", 8)
    + dot(200, 6, 15, RED)
    + box(170, 46, 60, 22, 9, "#6D7B96")
    + pair(box(54, 136, 26, 58, 10, YELLOW))
    + dots([(172, 100), (200, 96), (228, 100)], 5, "#6D7B96")
)
STARS = star(200, 44, 44) + sparkle(148, 104, 11, CREAM) + sparkle(262, 108, 9, CREAM)
CRESCENT = _tilt(
    -6,
    soft("M206-14a50 50 0 1 0 46 62 42 42 0 0 1-46-62z", YELLOW, 8),
    sparkle(240, 6, 15, WHITE),
)
PLANET = place(
    dot(0, 0, 40, BLUE),
    line("M-26-20q22 2 44-8", tint(BLUE), 8),
    line("M-42-10C-110 14-30 26 0 22s110-22 42-32", YELLOW, 10),
    by=(200, 32),
    turn=-12,
)
