"""A baby in a romper, sitting on the floor."""

from ._expressions import cheeks, eyes, shock, snore
from ._person_parts import MOUTHS, SKIN
from ._shapes import (
    BROWN, CORAL, PAPER, TEAL, WATER,
    document, dot, drop, heart, line, oval, pair, place, shade,
)

_ROMPER = "#FFE08A"
_SLEEVE = "#F8CB62"
_DUMMY = oval(200, 270, 25, 16, TEAL) + dot(200, 270, 9, PAPER) + line("M188 278a13 13 0 1 0 24 0", CORAL, 5)
_TEARS = pair(line("M146 240q-8 22-6 44", WATER, 15), drop(62, 220, 11), drop(44, 262, 8))

# Mood: eyes, mouth, the left hand's place, the head's tilt, signs.
_MOODS = {
    "Idle": ("open", _DUMMY, (104, 520), 0, ""),
    "Cry": ("squeezed", MOUTHS["wail"], (84, 440), 0, _TEARS),
    "Happy": ("happy", MOUTHS["laugh"], (76, 446), -6, heart(336, 120, 22)),
    "Sleep": ("closed", _DUMMY, (118, 530), 9, snore(306, 106)),
    "Surprised": ("wide", MOUTHS["gasp"], (76, 476), 0, shock(304, 124, 45)),
}


def _head(look, mouth):
    return "".join([
        pair(dot(86, 226, 19, shade(SKIN, 0.06))),
        oval(200, 208, 116, 104, SKIN),
        line("M196 132c-26-6-22-42 2-42 20 0 20 24 4 24", BROWN, 9),
        cheeks(256, 76),
        eyes(look, 224, 48),
        mouth,
    ])


def pictures():
    for name, (look, mouth, (x, y), tilt, signs) in _MOODS.items():
        yield f"Sprites/Cast/Baby/{name}", document(
            400,
            600,
            pair(line(f"M150 474L{x} {y}", _SLEEVE, 38), dot(x - 4, y, 21, SKIN)),
            oval(200, 516, 82, 80, _ROMPER),
            pair(line("M168 572l-48 2", _SLEEVE, 46), oval(104, 566, 25, 31, SKIN)),
            oval(200, 464, 54, 50, PAPER),
            heart(200, 490, 12),
            place(_head(look, mouth), signs, by=(0, 154), turn=tilt, about=(200, 304)),
        )
