"""A floppy-eared dog with a red collar. Running faces right."""

from ._expressions import cheeks, eyes, fang, snore, temper
from ._shapes import (
    CREAM, INK, PAPER, RED, WHITE, YELLOW,
    document, dot, fill, heart, line, oval, pair, place, shade, soft,
)

_FUR = "#DBA268"
_DARK = "#8F5B3C"
_SMILE = line("M200 188v12M170 200c6 16 26 14 30 0 4 14 24 16 30 0", INK, 6)
_PANT = line("M200 216v16", "#F2707A", 28) + line("M200 214v16", "#D8505E", 3) + _SMILE
_SNARL = soft("M166 208q34-14 68 0c0 36-68 36-68 0z", "#8E2F45", 6) + pair(fang(176, 207), fang(191, 203))
_COLLAR = line("M136 234q64 40 128 0", RED, 22) + dot(200, 274, 15, YELLOW)


def _head(look, mouth, ears=0, glance=0):
    ear = fill("M136 62C84 48 44 112 46 176c2 40 48 44 60 6 10-36 16-80 30-120z", _DARK)
    face = place(
        fill("M188 60h24c0 60 6 84 30 104h-84c24-20 30-44 30-104z", CREAM),
        cheeks(186, 80),
        oval(200, 198, 60, 44, CREAM),
        eyes(look, 144, 52),
        mouth,
        oval(200, 176, 21, 15, INK),
        oval(194, 171, 6, 3.5, WHITE),
        by=(glance, 0),
    )
    return oval(200, 152, 116, 94, _FUR) + face + pair(place(ear, turn=ears, about=(126, 70)))


def _seated(head, tail="M276 352q60-6 66-70", tilt=0):
    return "".join([
        line(tail, _DARK, 28),
        pair(oval(130, 346, 38, 42, shade(_FUR, 0.1)), oval(112, 382, 30, 16, CREAM)),
        fill("M200 200c-60 0-78 80-78 140 0 36 24 50 50 50h56c26 0 50-14 50-50 0-60-18-140-78-140z", _FUR),
        oval(200, 306, 42, 58, CREAM),
        pair(line("M162 316l4 56", _FUR, 40), oval(166, 380, 28, 18, PAPER)),
        place(_COLLAR, head, by=(0, 6), turn=tilt, about=(200, 240)),
    ])


def _trunk(y):
    return oval(160, y, 112, 60, _FUR) + oval(104, y - 16, 32, 24, _DARK)


def _side_head(head, x, y, turn):
    return place(head, by=(x - 200, y - 152), turn=turn, scale=0.86, about=(200, 152))


def _running():
    legs = [(110, 72, 374, 0.12), (226, 276, 374, 0.12), (94, 36, 342, 0), (220, 318, 342, 0)]
    return "".join([
        line("M70 270q-40-14-42-66", _DARK, 26),
        *(
            line(f"M{hip} 312L{x} {y}", shade(_FUR, far), 38) + dot(x, y, 22, shade(PAPER, far))
            for hip, x, y, far in legs
        ),
        _trunk(290),
        _side_head(_COLLAR + _head("open", _PANT, 10, 12), 246, 186, 4),
    ])


def _sleeping():
    return "".join([
        line("M70 376q-34 8-48-16", _DARK, 26),
        _trunk(338),
        oval(104, 382, 34, 16, PAPER),
        _side_head(_head("closed", _SMILE, -4), 256, 312, 5),
        oval(188, 382, 30, 16, PAPER),
        oval(330, 382, 30, 16, PAPER),
        snore(100, 220),
    ])


def pictures():
    poses = {
        "Sit": _seated(_head("open", _SMILE)),
        "Happy": _seated(_head("happy", _PANT, 16), "M276 352q70 4 84-50", -7) + heart(360, 50, 22),
        "Angry": _seated(_head("angry", _SNARL, 26), "M276 352q54-16 52-90") + temper(350, 40),
        "Run": _running(),
        "Sleep": _sleeping(),
    }
    for name, drawing in poses.items():
        yield f"Sprites/Cast/Dog/{name}", document(400, 400, drawing)
