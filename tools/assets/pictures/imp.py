"""The little devil who sets the puzzles."""

from ._expressions import eyes, question, shock, temper, whirl
from ._shapes import (
    CORAL, CREAM, INK, PINK, PURPLE, WATER, WHITE, YELLOW,
    box, document, dot, drop, faint, fill, flip, line, oval, pair, place, soft, sparkle,
)

_DARK = "#5B3F94"
_WING = fill("M100 200C70 160 34 150 12 160c14 20 14 44 8 68 18-8 30-2 36 16 14-10 30-8 44 4z", _DARK)
_BODY = (
    line("M270 334c40 16 70 4 80-26", _DARK, 12)
    + soft("M330 304l30-26 8 38z", CORAL, 6)
    + pair(fill("M112 122C90 96 88 58 102 30c14 30 38 46 66 54z", YELLOW), box(138, 330, 46, 52, 23, _DARK))
    + fill("M200 72c-82 0-128 70-128 152 0 80 52 130 128 130s128-50 128-130c0-82-46-152-128-152z", PURPLE)
    + oval(200, 314, 64, 36, "#A98BEA")
    + faint(0.45, pair(oval(112, 230, 18, 11, PINK)))
)

_SLY_EYE = fill("M114 162l68 22c0 44-74 44-68-22z", WHITE) + dot(156, 193, 13, INK)
_LIDDED_EYE = fill("M116 180h68c0 44-68 44-68 0z", WHITE) + dot(164, 193, 13, INK)
_SAD_EYE = fill("M116 188l62-22c14 60-62 66-62 22z", WHITE) + dot(154, 198, 14, INK) + dot(158, 193, 4, WHITE)
_EYEBALL = oval(150, 184, 32, 35, WHITE)
_GRIN = fill("M150 236c36 12 72 10 106-6-6 56-90 60-106 6z", INK) + fill("M218 241l24-5-8 24z", WHITE)
_FANG = fill("M160 228h22l-11 22z", WHITE)

# Hands: the left one's and the right one's place, as if both were on the left.
_AT_SIDES = (72, 300), (72, 300)
_ON_BELLY = (132, 310), (132, 310)
_RAISED = (62, 258), (62, 258)

# Mood: face, hands, how far the wings are raised, tilt, signs.
_MOODS = {
    "Idle": (pair(_SLY_EYE) + _GRIN, _AT_SIDES, 0, 0, ""),
    "Laugh": (
        eyes("squeezed", 184, 48, CREAM)
        + soft("M144 228h112c0 76-112 76-112 0z", INK, 6)
        + oval(200, 270, 28, 14, CORAL)
        + pair(_FANG),
        _ON_BELLY, 20, -5, drop(104, 196, 8) + drop(296, 184, 8),
    ),
    "Smug": (
        pair(line("M116 180h68", _DARK, 8))
        + _LIDDED_EYE
        + place(_LIDDED_EYE, by=(100, 0))
        + fill("M218 252l22-8-4 26z", WHITE)
        + line("M168 250q48 14 82-14", INK, 8),
        ((72, 300), (52, 256)), 6, 4, sparkle(348, 90, 22),
    ),
    "Angry": (
        pair(_SLY_EYE, line("M108 154l78 26", _DARK, 12))
        + box(152, 238, 96, 40, 18, INK)
        + box(158, 244, 84, 28, 12, WHITE)
        + line("M160 258l13-8 13 14 14-14 14 14 13-14 13 8", INK, 4),
        _RAISED, 24, 0, temper(346, 86),
    ),
    "Surprised": (
        pair(_EYEBALL, dot(152, 186, 9, INK)) + oval(200, 260, 20, 26, INK) + oval(200, 275, 12, 8, CORAL),
        _RAISED, 30, 0, shock(200, 62),
    ),
    "Sad": (
        pair(_SAD_EYE) + line("M174 266q26-26 52 0", INK, 8) + drop(124, 238, 11, WATER),
        ((96, 318), (96, 318)), -22, 0, "",
    ),
    "Think": (
        pair(_EYEBALL) + dot(162, 172, 13, INK) + dot(262, 172, 13, INK) + line("M184 252l38-6", INK, 8),
        ((130, 308), (164, 284)), 0, -5, question(356, 78),
    ),
    "Dizzy": (
        pair(_EYEBALL) + eyes("dizzy", 186, 50) + line("M160 256q10-14 20 0t20 0 20 0 20 0", INK, 7),
        ((60, 270), (84, 310)), 0, 5, whirl(206, 96),
    ),
}


def _arm(x, y):
    return line(f"M102 274L{x} {y}", "#7352BC", 30) + dot(x, y, 18, "#7352BC")


def pictures():
    for name, (face, (left, right), wings, tilt, signs) in _MOODS.items():
        imp = place(
            pair(place(_WING, turn=wings, about=(104, 220))),
            _BODY,
            face,
            _arm(*left),
            flip(_arm(*right)),
            turn=tilt,
            about=(200, 300),
        )
        framed = place(imp, signs, by=(0, 14), scale=0.94, about=(200, 382))
        yield f"Sprites/Cast/Imp/{name}", document(400, 400, framed)
