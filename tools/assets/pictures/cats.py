"""Every cat in every pose. Side views face right; the ground is at y = 386 until framed."""

from ._cat_parts import (
    HEAD, back_trunk, front_trunk, head, head_from_behind, leg, paw, side_trunk, tail,
)
from ._cat_table import CATS, STRAYS
from ._expressions import drips, shock, snore, temper
from ._shapes import (
    BROWN, CORAL, PAPER, WATER,
    document, dots, faint, fill, heart, line, oval, pair, place, shade, soft, sparkle,
)

_TAIL_UP = "M270 352c66 6 92-34 72-92"
_TAIL_DOWN = "M270 350c36 12 60 12 84 6"
_TAIL_BEHIND = "M84 270c-50-10-62-56-46-110"
_CHIN = (200, 240)


def _seated(cat, face, tail_path=_TAIL_UP, tilt=0, sink=0, raised=()):
    """A cat seen from the front. `raised` holds where each lifted front paw is."""
    lifted = {x > 200 for x, _ in raised}
    arms = [leg(cat, 252 if x > 200 else 148, 296, x, y, far=True, pads=True) for x, y in raised]
    return "".join([
        tail(cat, tail_path),
        front_trunk(cat),
        pair(oval(124, 370, 28, 16, shade(cat.paws, 0.08))),
        *(paw(cat, x, 367) for x in (170, 230) if (x > 200) not in lifted),
        place(face, by=(0, sink), turn=tilt, about=_CHIN),
        *arms,
    ])


def _side_head(cat, x, y, turn=0, **mood):
    """The head of a side view, with its centre at (x, y)."""
    # The rim parts the head from a trunk of the same colour.
    rim = place(fill(HEAD, cat.second_tone), by=(-9, 5))
    face = rim + head(cat, glance=16, **mood)
    return place(face, by=(x - 200, y - 160), turn=turn, scale=0.9, about=(200, 160))


def _on_legs(cat, feet, tail_path=_TAIL_BEHIND, lift=0):
    """A side view without its head; the feet are far hind, far front, near hind, near front."""
    far_hind, far_front, hind, front = feet
    y = 312 - lift
    return "".join([
        leg(cat, 112, y, *far_hind, far=True),
        leg(cat, 250, y, *far_front, far=True),
        leg(cat, 96, y, *hind),
        leg(cat, 236, y, *front),
        place(tail(cat, tail_path), side_trunk(cat), by=(0, -lift)),
    ])


def _tail_in_front(cat, path):
    return line(path, cat.second_tone, 46) + tail(cat, path)


def _lying(cat):
    return place(side_trunk(cat), by=(-12, 36)) + _tail_in_front(cat, "M56 326c-34 30 4 40 76 36")


def sit(cat):
    return _seated(cat, head(cat))


def blink(cat):
    return _seated(cat, head(cat, "closed"))


def happy(cat):
    return _seated(cat, head(cat, "happy", "laugh"), tilt=-6) + heart(366, 84, 22)


def sad(cat):
    return _seated(cat, head(cat, "sad", "frown", droop=34), _TAIL_DOWN, sink=10)


def surprised(cat):
    face = head(cat, "wide", "gasp", droop=-6)
    body = _seated(cat, face, "M270 352c70 0 90-50 94-130", sink=-4, raised=[(124, 268), (276, 268)])
    return body + shock(350, 70, 45)


def wet(cat):
    streaks = line("M104 130v22M296 126v30M130 316v22M272 310v26", WATER, 8)
    return "".join([
        faint(0.75, oval(200, 376, 170, 12, WATER)),
        _seated(cat, head(cat, "flat", "frown", droop=46), _TAIL_DOWN, sink=10),
        faint(0.8, streaks),
        drips([(44, 170), (356, 180), (74, 276), (332, 282), (226, 122)]),
    ])


def wave(cat):
    body = _seated(cat, head(cat, "wink", "laugh"), tilt=5, raised=[(66, 238)])
    return body + line("M24 214q-8 22 0 44", shade(cat.fur), 6)


def groom(cat):
    return _seated(cat, head(cat, "closed", "lick"), tilt=-9, sink=6, raised=[(228, 254)])


def rescued(cat):
    body = _seated(cat, head(cat, "happy", "laugh"), tilt=-4, raised=[(62, 236), (338, 230)])
    signs = heart(28, 130, 24) + heart(376, 110, 19) + sparkle(52, 50, 20) + sparkle(354, 34, 24)
    return body + signs + sparkle(36, 330, 15)


def back(cat):
    feet = pair(oval(118, 370, 26, 16, cat.paws))
    swish = _tail_in_front(cat, "M204 346c70 26 140 14 136-70")
    return feet + back_trunk(cat) + swish + head_from_behind(cat)


def peek(cat):
    return place(head(cat, neck=False), by=(0, 134)) + paw(cat, 112, 369) + paw(cat, 288, 369)


def face_only(cat):
    return place(head(cat, neck=False), by=(0, 126), scale=1.28, about=(200, 258))


def tail_only(cat):
    return tail(cat, "M200 420V340c0-70 56-80 56-140 0-44-50-56-70-26", bristle=6)


def walk1(cat):
    feet = (138, 364), (216, 364), (66, 362), (276, 362)
    return _on_legs(cat, feet, lift=8) + _side_head(cat, 280, 186)


def walk2(cat):
    feet = (80, 362), (280, 358), (126, 364), (216, 364)
    body = _on_legs(cat, feet, "M84 270c-44-14-40-60-20-112", lift=12)
    return body + _side_head(cat, 280, 180, turn=2)


def run(cat):
    feet = (52, 362), (306, 360), (22, 330), (334, 326)
    body = _on_legs(cat, feet, "M84 262c-36-4-58-22-72-60", lift=16)
    return body + _side_head(cat, 282, 182, turn=5, mouth="laugh", droop=14)


def jump(cat):
    feet = (70, 372), (312, 392), (34, 344), (350, 366)
    body = _on_legs(cat, feet, "M84 262c-30-10-44-40-34-84")
    leaping = place(body, by=(6, -50), turn=-24, about=(180, 290))
    return leaping + _side_head(cat, 254, 134, turn=-8, mouth="laugh", neck=False)


def hiss(cat):
    hackles = "M62 250l-8-44 28 8 2-42 26 20 16-40 20 32 26-30 12 38 30-14 0 60z"
    feet = (116, 364), (268, 364), (62, 364), (216, 364)
    return "".join([
        tail(cat, "M80 240c-54-14-66-70-54-140", bristle=16),
        place(soft(hackles, cat.fur, 8), by=(-6, -34)),
        _on_legs(cat, feet, "M90 280h1", lift=40),
        _side_head(cat, 282, 244, look="angry", mouth="hiss", droop=24, neck=False),
        temper(380, 92),
    ])


def sleep(cat):
    face = _side_head(cat, 266, 300, turn=7, look="closed", droop=10, neck=False)
    return _lying(cat) + face + paw(cat, 204, 368) + snore(96, 196)


def loaf(cat):
    paws = paw(cat, 226, 368) + paw(cat, 280, 368)
    return _lying(cat) + paws + _side_head(cat, 254, 252, neck=False)


def stretch(cat):
    rump = tail(cat, "M84 270c-44-10-66-40-66-96") + side_trunk(cat)
    return "".join([
        leg(cat, 116, 280, 116, 364, far=True),
        leg(cat, 80, 270, 66, 364),
        place(rump, by=(-10, -4), turn=26, about=(175, 290)),
        leg(cat, 260, 356, 384, 360, far=True),
        leg(cat, 230, 360, 338, 364),
        _side_head(cat, 278, 266, turn=-6, look="squeezed", mouth="gasp", neck=False),
    ])


def play(cat):
    return "".join([
        tail(cat, "M70 346c-50 24-66-6-58-50"),
        leg(cat, 100, 300, 92, 206, far=True, pads=True),
        leg(cat, 170, 300, 148, 204, far=True, pads=True),
        place(side_trunk(cat), by=(-18, 20), scale=(1, -1), about=(0, 293)),
        oval(138, 280, 62, 26, cat.bib or cat.paws),
        leg(cat, 66, 304, 36, 240, pads=True),
        _side_head(cat, 274, 290, turn=16, look="happy", mouth="laugh", neck=False),
        leg(cat, 186, 340, 176, 292, pads=True),
    ])


def eat(cat):
    feet = (128, 364), (246, 364), (82, 364), (204, 364)
    kibble = dots([(268, 346), (288, 340), (310, 339), (332, 346)], 12, BROWN)
    bowl = soft("M252 352h96l12 30H240z", CORAL) + heart(300, 367, 10, PAPER)
    face = _side_head(cat, 282, 264, turn=10, look="happy", mouth="lick", neck=False)
    return _on_legs(cat, feet) + face + kibble + bowl


POSES = {
    "Sit": sit,
    "Blink": blink,
    "Happy": happy,
    "Sad": sad,
    "Hiss": hiss,
    "Surprised": surprised,
    "Wet": wet,
    "Peek": peek,
    "Walk1": walk1,
    "Walk2": walk2,
    "Run": run,
    "Jump": jump,
    "Sleep": sleep,
    "Loaf": loaf,
    "Stretch": stretch,
    "Groom": groom,
    "Play": play,
    "Eat": eat,
    "Wave": wave,
    "Back": back,
    "Tail": tail_only,
    "Face": face_only,
}


def _framed(drawing):
    # Drawn a little smaller than the frame, to leave room for hats and for a cat seen from the side.
    return document(400, 400, place(drawing, by=(0, 12), scale=0.9, about=(200, 386)))


def pictures():
    for cat_id, cat in CATS.items():
        for name, pose in POSES.items():
            yield f"Sprites/Cats/{cat_id}/{name}", _framed(pose(cat))
        yield f"Sprites/CatBig/{cat_id.lower()}", _framed(sit(cat))
        yield f"Sprites/CatBig/{cat_id.lower()}_rescue", _framed(rescued(cat))
    for cat_id, cat in STRAYS.items():
        for name, pose in POSES.items():
            yield f"Sprites/Cats/{cat_id}/{name}", _framed(pose(cat))
