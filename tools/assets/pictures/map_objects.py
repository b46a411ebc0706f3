"""What stands on the map: boards, marks, block pictures, landmarks and the cloud layers."""

import random

from ._shapes import (BLUE, BROWN, CORAL, INK, PAPER, PINK, PURPLE, TEAL, WHITE, YELLOW, box, document, dot, dots, faint,
                      fill, line, oval, place, rings, shade, soft, sparkle, star, tint)

WOOD = "#D9A066"
SNOW_SHADE = "#CFE2F5"
CLOUD_WRAP = 1920  # the scene's wrap distance for every layer


def board(face, side):
    return document(
        260, 200, faint(0.14, oval(130, 124, 128, 74, INK)), oval(130, 112, 120, 76, side), oval(130, 92, 120, 76, face),
        faint(0.45, line("M42 70Q58 40 100 31", WHITE, 9)))


def mark(*icon):
    """A pin with an icon drawn about (0, 0)."""
    def pin(colour):
        return dot(72, 72, 68, colour) + soft("M52 128H92L72 158z", colour, 8)
    return document(144, 172, place(pin("#E3CDB0"), by=(0, 7)), pin(WHITE), place(*icon, by=(72, 72)))


def cat_face():
    fur = "#FFB04F"
    ear = soft("M38-6L36-40L8-24z", fur, 8) + soft("M31-18V-31L20-24z", PINK, 3)
    return (ear + place(ear, scale=(-1, 1)) + oval(0, 6, 46, 36, fur) + oval(0, 20, 20, 15, PAPER) + dots([(-19, 3), (19, 3)], 6, INK)
            + oval(0, 12, 5, 4, CORAL) + line("M-10 21q5 6 10-2q5 8 10 2", INK, 3)
            + line("M0-27v11M-11-25v8M11-25v8", shade(fur), 4))


def present():
    return (box(-34, -8, 68, 50, 7, CORAL) + box(-41, -22, 82, 22, 7, tint(CORAL, 0.2)) + box(-8, -22, 16, 64, 0, YELLOW)
            + line("M0-24C-14-54-40-30 0-24C40-30 14-54 0-24", YELLOW, 8))


def video():
    return box(-45, -33, 90, 68, 18, shade(PURPLE)) + box(-45, -35, 90, 63, 18, PURPLE) + soft("M-9-17V11L15-3z", WHITE, 8)


def block(*parts):
    return document(280, 220, faint(0.16, oval(140, 196, 124, 20, INK)), *parts)


def rocks():
    stone = "#A9A4B8"
    return block(
        soft("M50 186L66 84L126 42L190 64L222 186z", stone, 26),
        soft("M166 62L190 64L222 186H160L180 110z", shade(stone), 22),
        soft("M196 192L208 150L242 144L258 192z", tint(stone, 0.2), 18),
        soft("M20 194L30 164L58 162L72 194z", shade(stone, 0.08), 16),
        line("M88 96L122 70", tint(stone, 0.5), 10))


def logs():
    ends = [(62, 158), (140, 158), (218, 158), (101, 92), (179, 92)]
    return block(*(dot(x, y, 42, BROWN) + dot(x, y, 32, tint(WOOD, 0.4))
                   + dot(x, y, 19, WOOD) + dot(x, y, 10, tint(WOOD, 0.4))
                   for x, y in ends), line("M140 62V34", "#62B865", 7), oval(156, 30, 18, 10, "#62B865"))


def barrier():
    bars = (box(14, y, 252, 46, 12, WHITE) + rings(f"M40 {y + 23}H250", CORAL, 46, 34, 22) for y in (62, 122))
    posts = (box(x - 11, 40, 22, 160, 8, "#8C8598") + box(x - 28, 186, 56, 16, 8, shade("#8C8598"))
             + dot(x, 32, 20, YELLOW) for x in (58, 222))
    return block(*posts, *bars)


def gate():
    pales = (soft(f"M{x} 194V{top + 22}l16-20 16 20V194z", WOOD, 8)
             for x, top in zip(range(28, 230, 48), (56, 40, 28, 40, 56)))
    lock = (line("M120 118V98a20 20 0 0 1 40 0v20", "#7D778C", 12) + box(102, 112, 76, 66, 14, shade(YELLOW))
            + box(102, 110, 76, 60, 14, YELLOW) + dot(140, 134, 9, INK) + box(136, 136, 8, 20, 4, INK))
    return block(box(14, 88, 252, 20, 8, shade(WOOD)), box(14, 154, 252, 20, 8, shade(WOOD)), *pales, lock)


def pyramid():
    sand = "#FFDF9E"
    return document(500, 350, soft("M250 12L490 342H10z", sand), soft("M250 12L490 342H320z", shade(sand, 0.2)),
                    line("M190 110h70M130 190h90M200 230h85M76 270h100", shade(sand, 0.12), 7),
                    fill("M190 347v-44a24 24 0 0 1 48 0v44z", BROWN))


def peak():
    rock = "#9FBCE6"
    return document(500, 400, soft("M240 16L488 390H12z", rock, 18), soft("M240 16L488 390H300z", shade(rock, 0.12), 18),
                    soft("M240 16L330 152L284 132L250 176L206 134L158 152z", WHITE, 20))


def igloo():
    return document(400, 260, fill("M10 256C10-60 390-60 390 256z", SNOW_SHADE), fill("M22 256C22-46 340-46 356 256z", WHITE),
                    line("M34 180H340M70 104H300M130 104V180M240 104V180M186 36V104M84 180v70M296 180v70", SNOW_SHADE, 6),
                    fill("M126 256v-40a64 64 0 0 1 128 0v40z", SNOW_SHADE),
                    fill("M148 256v-38a42 42 0 0 1 84 0v38z", shade(BLUE, 0.4)))


def snow_pine():
    green = "#4FA392"
    tiers = (soft(f"M100 {top}L{100 + r} {top + 110}H{100 - r}z", green, 16)
             + soft(f"M100 {top}L{100 + r * 0.6} {top + 66}L100 {top + 80}L{100 - r * 0.6} {top + 66}z",
                    WHITE if top < 20 else SNOW_SHADE, 16)
             for top, r in ((140, 90), (74, 72), (10, 52)))
    return document(200, 300, box(86, 240, 28, 60, 6, BROWN), *tiers)


def palace():
    wall, roof = "#F1EAFF", CORAL

    def tower(x, width, top):
        return (box(x - width / 2, top, width, 560 - top, 10, wall)
                + box(x + width / 4, top, width / 4, 560 - top, 10, shade(wall, 0.1))
                + soft(f"M{x - width * 0.6:g} {top}L{x} {top - width * 0.9:g}L{x + width * 0.6:g} {top}z", roof, 16)
                + box(x - 17, top + 36, 34, 56, 17, YELLOW))

    return document(
        720, 640, tower(360, 170, 220), star(360, 44, 36), box(170, 370, 380, 190, 0, shade(wall, 0.06)), tower(160, 120, 310),
        tower(560, 120, 310), fill("M300 560v-80a60 60 0 0 1 120 0v80z", YELLOW),
        *(puff(x, y, 1.1, colour) for x, y, colour in ((150, 560, "#C9C2F5"), (570, 560, "#C9C2F5"), (360, 574, "#E4DFFF"))))


def puff(x, y, scale, colour):
    return place(box(-130, -10, 260, 70, 35, colour), dot(-45, -10, 56, colour), dot(38, -2, 46, colour), by=(x, y), scale=scale)


def cloud_layer(height, drawing):
    """Twice the wrap distance wide, so that it fills the widest screen wherever it has drifted to."""
    return document(2 * CLOUD_WRAP, height, *(place(drawing, by=(CLOUD_WRAP * turn, 0)) for turn in (-1, 0, 1, 2)))


def bank(seed, colour):
    dice = random.Random(seed)
    return cloud_layer(260, "".join(oval(x, 130 + dice.randint(-16, 16), radius * 1.35, radius, colour)
                                    for x, radius in ((x, dice.randint(54, 82)) for x in range(0, CLOUD_WRAP, 128))))


def pictures():
    objects = {
        "EmptyBoard": board(PAPER, "#D9C3A8"),
        "PlayBoard": board(YELLOW, "#E0A012"),
        "ClearBoard": board(tint(TEAL, 0.15), "#2FA89B"),
        "StageAds": mark(video()),
        "StageGift": mark(present()),
        "StageCat": mark(cat_face()),
        "StageBonus": mark(star(0, 6, 44, shade(YELLOW)), star(0, 1, 44), sparkle(-8, -4, 11, WHITE)),
        "Block1": rocks(),
        "Block2": logs(),
        "Block3": barrier(),
        "Block4": gate(),
    }
    scenery = {
        "Pyramid": pyramid(),
        "Peak": peak(),
        "Igloo": igloo(),
        "Palace": palace(),
        "SnowPine": snow_pine(),
        "NightCloud": document(300, 150, puff(150, 80, 1.1, "#7676BE")),
        "BackClouds": bank(1, "#DDF1FC"),
        "MidClouds": bank(2, WHITE),
        "FrontClouds": cloud_layer(260, puff(240, 150, 0.8, WHITE) + puff(930, 190, 0.55, WHITE) + puff(1480, 120, 0.7, WHITE)),
    }
    for folder, drawings in (("MapObj", objects), ("Map", scenery)):
        for name, svg in drawings.items():
            yield f"Sprites/{folder}/{name}", svg
