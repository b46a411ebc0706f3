"""Who there is: builds, hair, hats and clothes.

Hair and hats are drawn on Oona's head (see `_person_parts`), clothes about the neck.
"""

from ._person_parts import Build, Hair, Person, spectacles
from ._shapes import (
    BLUE, BROWN, CORAL, CREAM, GREEN, INK, NAVY, PAPER, RED, TEAL, WHITE, YELLOW,
    box, dot, dots, fill, flower, heart, line, oval, pair, place, shade, soft, star,
)

_OONA = Build(neck=310, head=1, shoulders=58, hips=92, trunk=200)
_CHILD = Build(neck=330, head=0.95, shoulders=54, hips=66, trunk=150, reach=0.95)
_GIRL = Build(neck=330, head=0.95, shoulders=54, hips=86, trunk=176, reach=0.95)
_WOMAN = Build(neck=262, head=0.82, shoulders=56, hips=92, trunk=246)
_OLD = Build(neck=296, head=0.86, shoulders=62, hips=98, trunk=246)
_MAN = Build(neck=262, head=0.82, shoulders=60, hips=70, trunk=180)
_STOUT = Build(neck=262, head=0.84, shoulders=70, hips=98, trunk=196, reach=1.12)

# `{hair}` and `{dark}` stand for the two tones of the wearer's hair.
_HAIR, _DARK = "{hair}", "{dark}"
_BOB = fill(
    "M200 40C112 40 62 104 62 190c0 50 8 96 48 104h180c40-8 48-54 48-104 0-86-50-150-138-150z", _HAIR
)
_PARTING = fill("M86 197c48-8 90-37 110-79 22 42 68 71 118 79C326 30 74 30 86 197z", _HAIR)
_CROWN = "C336 14 64 14 88 212z"

_BUNS = Hair(
    _PARTING,
    pair(dot(112, 62, 44, _DARK)) + _BOB,
    _BOB + oval(200, 262, 112, 52, _HAIR) + pair(line("M200 50v70M150 220q-4 40 8 66", _DARK, 6)),
)
_SHORT = Hair(fill("M88 212l18-8 8-46c50 8 110-4 146-26 20 14 32 40 34 72l18 8" + _CROWN, _HAIR))
_SPIKY = Hair(
    soft("M92 206l16-8 8-42 26 14 16-30 30 24 24-28 26 28 26-14 24 48 20 8C332 22 68 22 92 206z", _HAIR, 8)
    + soft("M150 78l4-40 32 22 22-34 18 34 34-14-6 40z", _HAIR, 8)
)
_BALDING = Hair(
    pair(dots([(98, 160), (94, 188)], 21, _HAIR))
    + line("M180 88q0-24 14-30M204 86q4-20 22-22", _HAIR, 6),
    rear=fill("M92 160q108 70 216 0c10 150-226 150-216 0z", _HAIR),
)
_WAVY = Hair(
    fill("M86 214c20-16 36-48 44-74 46 30 120 30 184 62C326 30 74 30 86 214z", _HAIR),
    pair(dots([(98, 250), (108, 300)], 44, _DARK)) + box(110, 240, 180, 90, 0, _DARK)
    + oval(200, 170, 132, 126, _HAIR),
)
_PIGTAILS = Hair(
    fill("M88 216l20-42q92 14 184 0l20 42C336 14 64 14 88 216z", _HAIR),
    pair(place(oval(58, 232, 32, 62, _DARK), turn=14, about=(58, 232)), dot(78, 170, 17, CORAL))
    + oval(200, 176, 120, 116, _HAIR),
)
_BUN = Hair(
    pair(fill("M86 210c50-6 100-40 116-84V60C110 60 76 130 86 210z", _HAIR)),
    dot(200, 48, 46, _DARK) + oval(200, 168, 126, 110, _HAIR),
)
_PONYTAIL = Hair(
    fill("M88 212c40-16 100-30 130-76 20 30 56 50 94 76C336 14 64 14 88 212z", _HAIR),
    fill("M150 70C70 10 10 90 40 170c8 24 0 44-10 56 70 0 90-70 120-156z", _DARK)
    + oval(200, 172, 120, 112, _HAIR),
)

_MOUSTACHE = pair(fill("M200 244c-16-10-36-4-46 16 16 8 36 6 46-4z", "#4E3A38"))
_NOSE = oval(200, 240, 13, 10, "#F0AE8C")

_GUARD_CAP = (
    soft("M104 140L82 86q118-84 236 0l-22 54z", NAVY, 18) + box(94, 124, 212, 30, 10, shade(NAVY, 0.4))
)
_GUARD_BADGE = fill("M98 150h204c-20 44-184 44-204 0z", INK) + star(200, 88, 24)
_BEANIE = fill("M88 156C84 10 316 10 312 156z", "#514A60") + line("M98 156q102-24 204 0", INK, 36)
_BANDIT_MASK = (
    soft("M104 200q96-14 192 0v44q-56 14-96-6-40 20-96 6z", "#514A60")
    + pair(oval(152, 222, 27, 25, PAPER))
)
_FIRE_HELMET = (
    fill("M86 156C82 6 318 6 314 156z", RED)
    + box(182, 30, 36, 110, 14, shade(RED))
    + line("M68 166q132-32 264 0", shade(RED), 26)
)
_TOQUE = (
    dots([(128, 74), (272, 74)], 48, "#ECE6EE")
    + dots([(134, 68), (200, 58), (266, 68)], 45, WHITE)
    + box(112, 70, 176, 70, 12, WHITE)
    + box(104, 116, 192, 34, 12, "#E2DAE6")
)
_SWEATBAND = line("M96 160q104-36 208 0", WHITE, 24) + line("M96 160q104-36 208 0", RED, 8)
_HEAD_MIRROR = dot(150, 122, 29, "#B8C4D8") + dot(150, 122, 20, WHITE) + dot(150, 122, 6, "#B8C4D8")


def _buttons(colour, *xs):
    return dots([(x, y) for x in xs for y in (70, 106, 142)], 6, colour)


def _lapels(colour):
    return soft("M0 30l-38-18 10 40zM0 30l38-18-10 40z", colour, 8)


def _tie(colour):
    return _lapels(WHITE) + soft("M-6 32H6l9 72-15 16-15-16z", colour, 6)


def _apron(colour):
    return soft("M-34 60h68l4 54 22 96H-60l22-96z", colour, 14) + line("M-34 60l-6-44M34 60l6-44", colour, 9)


_SCARF = soft("M-66-4H66l6 28c-42 26-102 26-144 0z", YELLOW, 8)
_SCARF_END = soft("M28 40l28-8 11 56-30 8z", "#F5B21E", 5)
_BELT = box(-72, 156, 144, 22, 6, INK)

PEOPLE = {
    "Oona": Person(
        _OONA, _BUNS, "#6E4840", TEAL, INK, CORAL, dress=True, boots=True,
        badge=line("M254 124l44 24", YELLOW, 14),
        pattern=_SCARF,
        front=box(-40, 124, 80, 50, 18, "#2FA89B") + _SCARF_END,
    ),
    "Uncle": Person(
        _STOUT, _BALDING, "#5A4A4A", "#8FBF6A", "#8A6B55", INK, "#F8CBA4", short_sleeves=True,
        over_eyes=_MOUSTACHE + _NOSE,
        pattern=line("M-46 14l-6 178M46 14l6 178", BROWN, 13),
        front=dots([(-51, 170), (51, 170)], 8, YELLOW) + _lapels(CREAM),
    ),
    "Mom": Person(
        _WOMAN, _WAVY, "#A8623F", "#FF8F8F", "#FFD9B8", "#B5485B", dress=True,
        front=_apron(PAPER) + heart(0, 164, 20),
    ),
    "Grandma": Person(
        _OLD, _BUN, "#DAD6E2", "#A688D8", "#EBD9C8", BROWN, dress=True,
        over_eyes=spectacles("#B9854F"),
        pattern="".join(flower(29 * i, 170 if i % 2 else 212, 12, CREAM) for i in range(-2, 3)),
        front=soft("M-70 16H70Q60 70 0 104-60 70-70 16z", "#FFC9D4", 12) + dot(0, 62, 11, YELLOW),
    ),
    "Boy": Person(
        _CHILD, _SPIKY, "#4B3A40", YELLOW, "#5B86CF", RED, shorts=True, short_sleeves=True,
        front=star(0, 84, 28, CORAL),
    ),
    "Girl": Person(
        _GIRL, _PIGTAILS, "#E0A04E", "#FF9FC4", PAPER, RED, dress=True, short_sleeves=True,
        badge=flower(268, 116, 24, WHITE),
        pattern=dots([(-48, 146), (0, 152), (48, 146), (-24, 110), (24, 110), (0, 72)], 8, PAPER),
        front=oval(-22, 22, 26, 18, WHITE) + oval(22, 22, 26, 18, WHITE),
    ),
    "Man": Person(
        _MAN, _SHORT, "#5A4038", BLUE, "#56607E", BROWN, front=_tie(CORAL),
    ),
    "Guard": Person(
        _MAN, _SHORT, INK, "#5570BE", NAVY, INK, "#F3C39A", hat=_GUARD_CAP, badge=_GUARD_BADGE,
        pattern=_BELT, front=box(-14, 153, 28, 28, 6, YELLOW) + star(42, 80, 14) + _tie(INK),
    ),
    "Thief": Person(
        _MAN, _SHORT, INK, "#ECE8F0", "#514A60", INK, hat=_BEANIE, under_eyes=_BANDIT_MASK,
        pattern=line("M-64 52H64M-69 88H69M-69 124H69M-65 160H65", "#514A60", 17),
    ),
    "Firefighter": Person(
        _MAN, _SHORT, "#5A4038", "#F58A3C", "#D9722C", INK, "#E8B088", boots=True,
        hat=_FIRE_HELMET, badge=dot(200, 102, 28, YELLOW) + star(200, 102, 16, RED),
        pattern=line("M-69 104H69M-66 150H66", "#FFE873", 16), front=line("M0 20v162", "#B85E24", 7)
        + _lapels("#B85E24"),
    ),
    "Cook": Person(
        _STOUT, _SHORT, "#7A5040", "#F1EDF4", "#56607E", BROWN, hat=_TOQUE,
        over_eyes=_MOUSTACHE + _NOSE, front=_buttons("#B9AEC4", -26, 26)
        + line("M-50 14q50 28 100 0", RED, 20) + soft("M0 30l-18 32h12l6-14 6 14h12z", RED, 6),
    ),
    "Doctor": Person(
        _MAN, _SHORT, "#8D8794", "#EBF1FA", "#5FA9B8", INK,
        hat=line("M98 146q102-44 204 0", "#5E6B88", 12), badge=_HEAD_MIRROR, over_eyes=spectacles(),
        front=soft("M-30 14h60L0 96z", TEAL, 4) + line("M0 100v80", "#CFD9EA", 5)
        + box(22, 128, 34, 30, 6, "#DDE5F2")
        + line("M-42 14q-12 60 4 84M42 14q8 40 0 66", "#5E6B88", 7) + dot(-36, 106, 13, "#8C9BB5"),
    ),
    "Athlete": Person(
        _MAN, _PONYTAIL, "#3F3038", RED, NAVY, GREEN, "#D9A074", shorts=True, short_sleeves=True,
        hat=_SWEATBAND, front=box(-34, 70, 68, 62, 10, WHITE) + line("M-10 94l12-10v36", INK, 8),
    ),
}
