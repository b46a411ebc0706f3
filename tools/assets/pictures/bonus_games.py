"""The hands, gauge and boxes of rock-paper-scissors, and the roulette's wheel."""

import math

from ._shapes import (CORAL, CREAM, PAPER, PURPLE, TEAL, WHITE, YELLOW, around, box, document, dot, dots, faint, fill,
                      line, oval, place, polygon, shade, soft, star, tint)

SKIN = "#FFDCC2"
EDGE = "#E3CDB0"
BUTTONS = {"Rock": CORAL, "Scissors": "#FFB52E", "Paper": TEAL}
# Clockwise from the top: 10 IQ, nothing, 2 Catfood, 5 IQ, a cat, 1 Catfood.
SECTORS = ("#A6DEF7", "#DDD3E4", "#FFB9B0", "#BDE8A6", "#FFDD7A", "#FFF1DC")


def hand(shape, skin, cuff):
    """Points up, in 300 x 360."""
    dark = shade(skin, 0.14)

    def finger(path, width=46):
        return line(path, dark, width + 8) + line(path, skin, width)

    straight = {"Rock": {}, "Scissors": {0: "M108 170L76 40", 1: "M146 164L168 32"},
                "Paper": {0: "M108 170L84 52", 1: "M146 164V32", 2: "M182 166L204 50", 3: "M206 190L254 100"}}[shape]
    curled = [finger(f"M{96 + 40 * i} {(138, 128, 132, 146)[i]}v52", 38) for i in (3, 2, 1, 0) if i not in straight]
    is_open = shape == "Paper"
    palm = box(72, 136, 168, 164, 66, dark) + box(76, 130, 158, 162, 62, skin)
    return "".join([
        *(line(path, dark, 52) for path in straight.values()), line("M104 246L36 180", dark, 52) if is_open else "",
        palm, *(line(path, skin, 44) for path in straight.values()), *curled,
        line("M104 246L36 180", skin, 44) + line("M124 216q34 22 66-4", dark, 8) if is_open else finger("M94 240L150 218", 42),
        box(84, 282, 144, 78, 26, shade(cuff)), box(84, 282, 144, 52, 24, cuff)])


def button(shape, colour, is_pressed):
    sunk = 18 if is_pressed else 0
    face = shade(colour, 0.12) if is_pressed else colour
    return document(300, 324, dot(150, 174, 150, shade(colour, 0.25)), place(
        dot(150, 150, 150, face), dot(150, 150, 126, tint(face, 0.18)),
        place(hand(shape, "#FFEEDF", WHITE), by=(54, 10 if shape == "Rock" else 30), scale=0.64), by=(0, sunk)))


def arc(colour, width):
    """Its round ends just reach the shares 0.172 and 0.828 of the circle, counted from the bottom."""
    x, y = 260 * math.sin(math.radians(69)), 260 * math.cos(math.radians(69))
    return line(f"M{310 - x:.1f} {310 + y:.1f}A260 260 0 1 1 {310 + x:.1f} {310 + y:.1f}", colour, width)


def present(colour, ribbon, emblem):
    """A body and a lid that meet when they are drawn in the same place."""
    body = box(50, 180, 300, 220, 30, shade(colour)) + box(50, 212, 300, 170, 24, colour) + emblem
    loop = soft("M196 116C150 20 70 50 104 104q30 20 92 12z", ribbon, 14) + oval(140, 88, 22, 13, shade(ribbon))
    lid = (loop + place(loop, scale=(-1, 1), about=(200, 0)) + box(26, 116, 348, 84, 26, tint(colour, 0.2))
           + box(168, 116, 64, 84, 0, ribbon) + dot(200, 108, 27, tint(ribbon, 0.2)))
    return body, lid


def wheel():
    rim = around(450, 450, (404,), 6)
    sectors = (fill(f"M450 450L{x0:.1f} {y0:.1f}A404 404 0 0 1 {x1:.1f} {y1:.1f}z", colour)
               for (x0, y0), (x1, y1), colour in zip(rim, rim[1:] + rim[:1], SECTORS))
    return document(900, 900, dot(450, 450, 450, CORAL), dot(450, 450, 412, WHITE), *sectors,
                    *(line(f"M450 450L{x:.1f} {y:.1f}", WHITE, 10) for x, y in rim),
                    dots(around(450, 450, (431,), 24), 9, CREAM), dots(around(450, 450, (428,), 6), 17, YELLOW),
                    dot(450, 450, 84, WHITE), dot(450, 450, 68, CORAL), star(450, 452, 40, YELLOW))


def ring():
    """Where Oona and the imp face each other."""
    flags = (soft(polygon([(x - 34, y), (x + 34, y), (x, y + 66)]), (CORAL, YELLOW, TEAL, WHITE)[i % 4], 8)
             for i, x in enumerate(range(90, 1000, 100)) for y in [74 - ((x - 540) / 450) ** 2 * 40])
    return document(
        1080, 760, box(0, 0, 1080, 760, 60, "#D9CCF5"), fill("M60 0H600L480 760H60Q0 760 0 700V60Q0 0 60 0z", "#BFE9F5"),
        faint(0.5, dot(540, 400, 250, WHITE)),
        fill("M0 620H1080V700q0 60-60 60H60Q0 760 0 700z", "#E3B079"), box(0, 610, 1080, 26, 0, "#F2CB9B"),
        line("M14 18Q540 122 1066 18", WHITE, 7), *flags)


def pictures():
    for shape, colour in BUTTONS.items():
        yield f"Sprites/Bonus/Oona{shape}", document(300, 360, hand(shape, SKIN, TEAL))
        yield f"Sprites/Bonus/Imp{shape}", document(300, 360, hand(shape, PURPLE, CORAL))
        yield f"Sprites/Bonus/Button{shape}", button(shape, colour, False)
        yield f"Sprites/Bonus/Button{shape}Pressed", button(shape, colour, True)
    yield "Sprites/Bonus/GaugeTrack", document(620, 620, arc(EDGE, 88), arc(CREAM, 68))
    yield "Sprites/Bonus/Gauge", document(620, 620, arc("#FFB52E", 60), arc(YELLOW, 40))
    yield "Sprites/Bonus/Won", document(120, 120, dot(60, 60, 60, TEAL), star(60, 62, 36, "#FFE98A"))
    yield "Sprites/Bonus/Lost", document(120, 120, dot(60, 60, 60, "#B9AABF"), line("M40 40l40 40M80 40L40 80", WHITE, 16))
    yield "Sprites/Bonus/Ring", ring()

    yield "Sprites/Bonus/Gift", document(400, 400, *present(CORAL, YELLOW, box(168, 190, 64, 210, 0, YELLOW)))
    question = line("M164 272c0-46 74-46 74-2 0 26-38 22-38 48", PAPER, 22) + dot(200, 354, 13, PAPER)
    body, lid = present(PURPLE, YELLOW, question + star(98, 262, 17) + star(304, 330, 17))
    yield "Sprites/Bonus/Box", document(400, 400, body, lid)
    yield "Sprites/Bonus/BoxBody", document(400, 400, oval(200, 186, 146, 22, shade(PURPLE, 0.6)), body)
    yield "Sprites/Bonus/BoxLid", document(400, 400, lid)

    yield "Sprites/Bonus/Wheel", wheel()
    yield "Sprites/Bonus/Pointer", document(
        120, 170, soft("M14 74L60 162 106 74z", shade(TEAL), 12), dot(60, 56, 56, TEAL), dot(60, 56, 22, WHITE))
