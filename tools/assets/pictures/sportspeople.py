"""The cyclist of game 66 and the weightlifter of game 72, whose limbs no mood can show."""

from ._expressions import drips
from ._person_parts import arm, back_hair, head, leg, trunk
from ._person_table import PEOPLE
from ._shapes import (
    CORAL, INK, MIDDLE, PAPER, TEAL, YELLOW,
    box, document, dot, fill, line, oval, pair, place, shade, sparkle,
)

_HELMET = (
    fill("M80 176C60-10 340-10 322 156l26 14q4 14-14 12C250 150 150 150 80 176z", TEAL)
    + line("M140 120q4-36 26-56M200 112V54M258 118q-4-34-24-54", shade(TEAL), 14)
)


def _cyclist(eyes, mouth, pedal):
    """Without the wheels, whose hubs are at (110, 650) and (450, 650). `pedal` is 1 or -1."""
    boy = PEOPLE["Man"]
    frame = line("M110 650L200 500 270 650zM200 510L400 500 270 650M450 650L384 430", CORAL, 18)

    def pedalling(side, colour):
        x, y = 270 + 34 * side, 636 - 34 * side
        limb = line(f"M205 462L{286 + 16 * side} {518 - 26 * side}L{x} {y - 14}", colour, 42)
        return limb + box(x - 24, y - 4, 76, 30, 14, boy.shoes)

    near, far = arm(boy, 1, (70, 110), (160, 128)), arm(boy, 1, (110, 86), (186, 118))
    return "".join([
        pedalling(-pedal, shade(boy.legs, 0.3)),
        frame,
        dot(270, 650, 30, INK),
        line("M384 434l-30-14h64", INK, 16),
        line("M160 500h70", INK, 26),
        place(*far, trunk(boy), by=(208, 296)),
        pedalling(pedal, boy.legs),
        place(head(boy, eyes, mouth, glance=16, signs=dot(90, 226, 19, shade(boy.skin, 0.06)) + _HELMET), by=(12, 34)),
        place(*near, by=(190, 300)),
    ])


def _wheel():
    rim = "M10 100a90 90 0 1 0 180 0 90 90 0 1 0-180 0"
    spokes = line("M100 14v172M14 100h172M39 39l122 122M161 39L39 161", PAPER, 5)
    return spokes + line(rim, INK, 19) + dot(100, 100, 14, INK) + oval(100, 46, 8, 15, YELLOW)


def _lifter(eyes, mouth, knee, signs):
    """Without arms: the game grows its own."""
    athlete = PEOPLE["Athlete"]
    legs = "".join(leg(athlete, side, side * knee, (side * 30, 0), side) for side in (-1, 1))
    body = place(trunk(athlete), by=(MIDDLE, athlete.build.neck))
    return legs + back_hair(athlete, 0) + body + head(athlete, eyes, mouth, signs=signs)


def pictures():
    for name, pose in {
        "Ride1": ("closed", "open", 1),
        "Ride2": ("closed", "small", -1),
        "Brake": ("wide", "gasp", 1),
        "Thanks": ("happy", "laugh", 1),
    }.items():
        yield f"Sprites/Game/66/{name}", document(560, 750, _cyclist(*pose))
    yield "Sprites/Game/66/Wheel", document(200, 200, _wheel())
    strain = _lifter("squeezed", "wobble", -8, drips([(292, 200), (112, 190), (330, 240)]))
    yield "Sprites/Game/72/Strain", document(400, 600, strain)
    yield "Sprites/Game/72/Proud", document(400, 600, _lifter("happy", "laugh", 14, pair(sparkle(70, 250, 18))))
