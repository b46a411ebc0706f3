"""Oona and the people she meets, in every mood. Walking and running face right."""

from dataclasses import dataclass

from ._expressions import drips, question, shock, snore, temper, whirl
from ._person_parts import GROUND, arm, back_hair, head, head_from_behind, leg, trunk
from ._person_table import PEOPLE
from ._shapes import (
    MIDDLE, WATER, document, drop, faint, heart, line, oval, pair, place, sparkle,
)

# Arms: the elbow and the hand, each (outward, down) from the neck.
_DOWN = (90, 88), (112, 138)
_LIMP = (84, 92), (96, 146)
_OUT = (102, 74), (144, 96)
_UP = (116, 26), (152, -28)
_ON_HIP = (116, 88), (72, 128)
_AT_CHIN = (84, 92), (30, 22)
_AT_EYE = (102, 62), (82, -22)
_CLASPED = (84, 100), (20, 88)
_HOLDING = (94, 98), (52, 112)
_POINTING = (102, 50), (138, 34)
_SWUNG = (88, 82), (128, 104)
_PUMPING = (98, 82), (132, 42)
_TRAILING = (116, 54), (128, 104)

# Legs: the knee's x, the foot's (x, lift), where the toe points and how the shoe is turned.
_STANDING = (0, (0, 0), -1), (0, (0, 0), 1)
_APART = (-8, (-16, 0), -1), (8, (16, 0), 1)
_KNOCK_KNEED = (10, (-12, 0), -1), (-10, (12, 0), 1)
_KICKING = (0, (0, 0), -1), (26, (44, 30), 1, -30)
_STRIDING = (-12, (-34, 12), 1, 24), (16, (30, 4), 1, -8)
_PASSING = (4, (2, 0), 1), (10, (-2, 18), 1, 16)
_RUNNING = (-22, (-72, 52), 1, 70), (42, (46, 8), 1, -10)

_TEARS = faint(0.9, pair(line("M146 240q-8 26-6 52", WATER, 16))) + pair(drop(62, 236, 11), drop(40, 276, 8))
_SOAKED = faint(0.85, line("M128 120v26M226 84v22M280 150v24", WATER, 9)) + drips(
    [(48, 150), (352, 190), (60, 290), (344, 300), (276, 262)]
)


@dataclass(frozen=True)
class Mood:
    eyes: str = "open"
    mouth: str = "smile"
    arms: tuple = (_DOWN, _DOWN)
    legs: tuple = _STANDING
    tilt: int = 0  # Of the head.
    lean: int = 0  # Of everything above the hips.
    glance: int = 0
    signs: str = ""  # About the head.
    floor: str = ""


MOODS = {
    "Idle": Mood(),
    "Blink": Mood("closed"),
    "Wave": Mood("open", "open", (_DOWN, _UP), tilt=-4),
    "Happy": Mood("happy", "laugh", (_CLASPED, _CLASPED), tilt=5, signs=heart(356, 110, 20)),
    "Cheer": Mood("happy", "laugh", (_UP, _UP), _KICKING, tilt=-3,
                  signs=sparkle(36, 130, 22) + sparkle(366, 150, 18)),
    "Sad": Mood("sad", "frown", (_LIMP, _LIMP), tilt=5),
    "Cry": Mood("squeezed", "wail", (_AT_EYE, _AT_EYE), _KNOCK_KNEED, signs=_TEARS),
    "Surprised": Mood("wide", "gasp", (_PUMPING, _PUMPING), _APART, signs=shock(342, 138, 70)),
    "Scared": Mood("scared", "wobble", (_AT_CHIN, _AT_CHIN), _KNOCK_KNEED,
                   signs=drop(296, 190, 13) + pair(line("M40 210l-9 14 9 14-9 14", "#7E9BE0", 6))),
    "Angry": Mood("angry", "shout", (_ON_HIP, _ON_HIP), _APART, signs=temper(360, 122)),
    "Think": Mood("up", "hmm", (_ON_HIP, _AT_CHIN), tilt=-6, signs=question(366, 124)),
    "Point": Mood("open", "open", (_ON_HIP, _POINTING), glance=10),
    "Walk1": Mood(arms=(_SWUNG, _SWUNG), legs=_STRIDING, lean=2, glance=14),
    "Walk2": Mood(arms=(_LIMP, _LIMP), legs=_PASSING, lean=1, glance=14),
    "Run": Mood("open", "open", (_TRAILING, _PUMPING), _RUNNING, tilt=-5, lean=8, glance=14),
    "Dizzy": Mood("dizzy", "wobble", (_OUT, _LIMP), _KNOCK_KNEED, tilt=-5, lean=-3,
                  signs=whirl(200, 84)),
    "Wet": Mood("flat", "frown", (_OUT, _OUT), signs=_SOAKED,
                floor=faint(0.75, oval(MIDDLE, GROUND - 12, 160, 13, WATER))),
    "Sleep": Mood("closed", "small", (_LIMP, _LIMP), tilt=-9, signs=snore(352, 140)),
    "Hold": Mood("open", "smile", (_HOLDING, _HOLDING)),
}


def _arms(person, arms):
    sides = zip((-1, 1), arms)
    return zip(*(arm(person, side, *joints, finger=joints == _POINTING) for side, joints in sides))


def _legs(person, legs):
    return "".join(leg(person, side, *joints) for side, joints in zip((-1, 1), legs))


def _figure(person, mood):
    neck = MIDDLE, person.build.neck
    upper_arms, forearms = _arms(person, mood.arms)
    upper_body = place(
        back_hair(person, mood.tilt),
        place(*upper_arms, trunk(person), by=neck),
        head(person, mood.eyes, mood.mouth, mood.glance, mood.tilt, mood.signs),
        place(*forearms, by=neck),
        turn=mood.lean,
        about=(MIDDLE, person.build.neck + person.build.trunk),
    )
    return mood.floor + _legs(person, mood.legs) + upper_body


def _from_behind(person):
    upper_arms, forearms = _arms(person, (_DOWN, _DOWN))
    body = place(*upper_arms, *forearms, trunk(person, from_behind=True), by=(MIDDLE, person.build.neck))
    return _legs(person, _STANDING) + body + head_from_behind(person)


def pictures():
    for who, person in PEOPLE.items():
        for name, mood in MOODS.items():
            yield f"Sprites/Cast/{who}/{name}", document(400, 600, _figure(person, mood))
        yield f"Sprites/Cast/{who}/Back", document(400, 600, _from_behind(person))
