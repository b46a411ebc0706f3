"""The jointed figure behind Oona and everyone she meets, in a frame of 400 x 600.

The head is drawn where it is on Oona (chin at y = 312) and scaled to the build; the trunk and the
arms are drawn about the neck, which is their origin.
"""

from dataclasses import dataclass

from ._expressions import cheeks, eyes
from ._shapes import (
    INK, MIDDLE, MOUTH, PINK, WHITE,
    box, dot, fill, flip, line, mix, oval, pair, place, shade, soft,
)

GROUND = 598
SKIN = "#FFD9B8"
FACE = "M92 196C92 120 140 84 200 84s108 36 108 112c4 76-44 116-108 116S88 272 92 196z"

MOUTHS = {
    "smile": line("M182 260q18 18 36 0", MOUTH, 7),
    "open": fill("M180 256h40c0 30-40 30-40 0z", MOUTH),
    "laugh": soft("M174 254h52c0 44-52 44-52 0z", MOUTH, 4) + oval(200, 279, 14, 8, PINK),
    "frown": line("M184 274q16-16 32 0", MOUTH, 7),
    "wail": soft("M172 288c-4-50 60-50 56 0z", MOUTH, 8) + oval(200, 284, 16, 7, PINK),
    "gasp": oval(200, 274, 14, 18, MOUTH),
    "small": oval(200, 270, 8, 9, MOUTH),
    "wobble": line("M174 272q7-10 13 0t13 0 13 0 13 0", MOUTH, 6),
    "shout": soft("M176 284c0-36 48-36 48 0z", MOUTH, 8) + box(186, 257, 28, 9, 4, WHITE),
    "hmm": line("M192 270l22-4", MOUTH, 7),
}


@dataclass(frozen=True)
class Build:
    neck: int  # Its height in the frame.
    head: float  # Scale.
    shoulders: int  # Half widths.
    hips: int
    trunk: int  # Length.
    reach: float = 1  # Scale of the arms.


@dataclass(frozen=True)
class Hair:
    front: str  # Over the face.
    back: str = ""  # Behind it.
    rear: str = oval(200, 182, 112, 104, "{hair}")  # What covers the skull, seen from behind.


@dataclass(frozen=True)
class Person:
    build: Build
    hair: Hair
    hair_colour: str
    top: str
    legs: str
    shoes: str
    skin: str = SKIN
    dress: bool = False  # The top flares and covers the hips.
    shorts: bool = False
    short_sleeves: bool = False
    boots: bool = False
    hat: str = ""
    badge: str = ""  # On the hat or the hair, seen from the front only.
    under_eyes: str = ""
    over_eyes: str = ""
    pattern: str = ""  # All round the trunk.
    front: str = ""  # On the front of the trunk.


def _on_neck(person, *parts, tilt=0):
    return place(*parts, turn=tilt, scale=person.build.head, about=(MIDDLE, 304),
                 by=(0, person.build.neck - 294))


def _hair(person, template):
    return template.format(hair=person.hair_colour, dark=shade(person.hair_colour, 0.25))


def _ears(person):
    return pair(dot(90, 226, 19, shade(person.skin, 0.06)))


def back_hair(person, tilt):
    return _on_neck(person, _hair(person, person.hair.back), tilt=tilt)


def head(person, look, mouth, glance=0, tilt=0, signs=""):
    """The head but for its back hair. `signs` are drawn on it, and move with it."""
    features = place(
        person.under_eyes,
        eyes(look, 224, 48),
        MOUTHS[mouth],
        person.over_eyes,
        by=(glance, 0),
    )
    ears = "" if person.hair.back else _ears(person)
    hair = _hair(person, person.hair.front)
    skin = ears + fill(FACE, person.skin) + place(cheeks(256, 74), by=(glance / 3, 0))
    return _on_neck(person, skin, hair, features, person.hat, person.badge, signs, tilt=tilt)


def head_from_behind(person):
    ears = "" if person.hair.back else _ears(person)
    hair = _hair(person, person.hair.back + person.hair.front + person.hair.rear)
    return _on_neck(person, flip(ears, fill(FACE, person.skin), hair, person.hat))


def trunk(person, from_behind=False):
    build = person.build
    top, hips, length = build.shoulders, build.hips, build.trunk
    if person.dress:
        cloth = soft(f"M{16 - top} 16H{top - 16}L{hips - 16} {length - 16}H{16 - hips}z", person.top, 36)
    else:
        seat = box(6 - hips, length - 50, 2 * hips - 12, 76, 30, person.legs)
        shirt = f"M{-top} 24Q0-8 {top} 24Q{hips + 4} 80 {hips - 8} {length - 10}"
        shirt += f"Q0 {length + 4} {8 - hips} {length - 10}Q{-hips - 4} 80 {-top} 24z"
        cloth = seat + soft(shirt, person.top, 16)
    front = "" if from_behind else person.front
    return cloth + person.pattern + front


def arm(person, side, elbow, hand, finger=False):
    """The upper arm, which goes behind the trunk, and the forearm, which goes before everything.

    `side` is -1 for the left of the picture; joints are (outward, down) from the neck.
    """
    build = person.build
    (ex, ey), (hx, hy) = ((round(side * x * build.reach), y) for x, y in (elbow, hand))
    sleeve, skin = shade(person.top, 0.13), mix(person.skin, "#E08A5C", 0.14)
    upper = line(f"M{side * (build.shoulders - 6)} 38L{ex} {ey}", sleeve, 42)
    fore = line(f"M{ex} {ey}L{hx} {hy}", skin, 31)
    if not person.short_sleeves:
        # The sleeve stops short of the hand, or its round end would swallow it.
        fore = line(f"M{ex} {ey}L{(ex + 3 * hx) / 4} {(ey + 3 * hy) / 4}", sleeve, 41)
    pointer = line(f"M{hx} {hy - 8}l{side * 32} -8", skin, 14) if finger else ""
    return upper, fore + dot(hx, hy, 22, skin) + pointer


def leg(person, side, knee, foot, toe, turn=0):
    """`knee` is an x and `foot` an (x, lift), from under the hip; `toe` is 1 to point right."""
    build = person.build
    width = 34 if person.dress or person.shorts else build.hips * 0.62
    hip_x, hip_y = MIDDLE + side * max(33, build.hips * 0.4), build.neck + build.trunk - 14
    x, y = hip_x + foot[0], GROUND - 34 - foot[1]
    knee_x, knee_y = hip_x + knee, (hip_y + y) / 2
    thigh = f"M{hip_x:g} {hip_y}L{knee_x:g} {knee_y:g}"
    limb = line(f"{thigh}L{x:g} {y}", person.skin if person.shorts else person.legs, width)
    if person.shorts:
        cuff = box(hip_x - 29, hip_y - 10, 58, 68, 12, person.legs)
        limb += place(cuff, turn=-0.8 * knee, about=(hip_x, hip_y))
    shoe = fill("M-25 2h44c32 4 36 32 18 32h-52a10 10 0 0 1-10-10z", person.shoes)
    shoe += box(-25, 26, 72, 8, 4, shade(person.shoes, 0.25))
    if person.boots:
        shoe += box(-25, -20, 48, 36, 6, person.shoes)
    return limb + place(place(shoe, scale=(toe, 1)), by=(x, y), turn=turn)


def spectacles(colour=INK):
    return pair(line("M122 224a30 28 0 1 0 60 0 30 28 0 1 0-60 0M182 220q9-8 18-6", colour, 5))
