"""The pages of the prologue: the cast and the furniture, posed on the shared sets."""

import re
from pathlib import Path

from . import cats, imp, people
from ._shapes import BLUE, CORAL, INK, PAPER, PURPLE, TEAL, WHITE, YELLOW
from ._shapes import document, dot, faint, fill, heart, line, oval, place, shade, sparkle

_CONTENT = Path(__file__).resolve().parents[3] / "content"
_WIDTH, _HEIGHT, _CORNER = 1080, 1240, 60

_PIECE = (
    "M-50-62H-14C-34-104 34-104 14-62H50Q62-62 62-50V-14C104-34 104 34 62 14V50Q62 62 50 62H14C34 22-34 22-14 62"
    "H-50Q-62 62-62 50V14C-22 34-22-34-62-14V-50Q-62-62-50-62z"
)


def _piece(x, y, scale, turn, colour):
    return place(place(fill(_PIECE, shade(colour)), by=(0, 9)), fill(_PIECE, colour), by=(x, y), scale=scale, turn=turn)


def _corners():
    """Rounds the page off in the colour of the panel it lies on."""
    corner = fill(f"M-2-2H{_CORNER}V0A{_CORNER} {_CORNER} 0 0 0 0 {_CORNER}H-2z", PAPER)
    spots = (0, 0), (_WIDTH, 0), (_WIDTH, _HEIGHT), (0, _HEIGHT)
    return "".join(place(corner, by=spot, turn=90 * quarter) for quarter, spot in enumerate(spots))


class _Easel:
    """Puts the game's other pictures on a page, by their paths below Sprites."""

    def __init__(self):
        self._drawn = {path: svg for module in (cats, imp, people) for path, svg in module.pictures()}

    def put(self, name, x, y, scale=1, mirrored=False, turn=0):
        """With the middle of its bottom edge at (x, y)."""
        path = f"Sprites/{name}"
        svg = self._drawn.get(path) or (_CONTENT / f"{path}.svg").read_text(encoding="utf-8")
        width, height, body = re.search(r'viewBox="0 0 (\d+) (\d+)"[^>]*>(.*)</svg>', svg, re.DOTALL).groups()
        upright = place(body, by=(-int(width) / 2, -int(height)))
        return place(upright, by=(x, y), scale=(-scale if mirrored else scale, scale), turn=turn)

    def stand(self, name, x, y, scale=1, mirrored=False):
        shadow = faint(0.13, oval(x, y - 12 * scale, 135 * scale, 28 * scale, INK))
        return shadow + self.put(name, x, y, scale, mirrored)

    def set(self, name):
        """Its floor line comes to y = 760."""
        return self.put(f"Sets/{name}", _WIDTH / 2, 1740, 0.64)

    def bubble(self, cat, x, y, scale, turn):
        """A cat that the imp's spell carries off."""
        radius = 205 * scale
        return place(
            faint(0.35, dot(x, y, radius, "#D9C8FF")),
            self.put(f"Cats/{cat}", x, y + 172 * scale, scale * 0.9),
            faint(0.8, line(f"M{x - radius * 0.8} {y - radius * 0.3}q{radius * 0.12} {-radius * 0.36} "
                            f"{radius * 0.46} {-radius * 0.5}", WHITE, 10)),
            turn=turn,
            about=(x, y),
        )


def _home(easel):
    return (
        easel.set("LivingRoom"),
        easel.put("Furniture/Window", 540, 520, 0.6),
        easel.put("Furniture/Sofa", 540, 850, 0.86),
        easel.put("Cats/Black/Sleep", 770, 690, 0.55),
        easel.put("Cats/White/Loaf", 310, 690, 0.55),
        easel.put("Furniture/Rug", 540, 1200, 0.84),
        easel.stand("Cast/Grandma/Happy", 540, 1060, 1.02),
        easel.stand("Cats/Cheese/Happy", 250, 1130, 0.8),
        easel.stand("Cats/Grey/Wave", 840, 1120, 0.8),
        easel.stand("Cats/Calico/Play", 580, 1210, 0.66),
        heart(150, 790, 30),
        heart(965, 770, 26),
    )


def _spell(easel):
    return (
        easel.set("NightForest"),
        easel.put("Furniture/House", 540, 1110, 0.5),
        faint(0.45, easel.put("Effects/Glow", 540, 720, 1.8)),
        easel.put("Cast/Imp/Laugh", 540, 590, 1.25, turn=-4),
        easel.bubble("Cheese/Surprised", 190, 620, 0.68, -14),
        easel.bubble("Grey/Surprised", 890, 650, 0.68, 16),
        easel.bubble("White/Sad", 215, 985, 0.56, 10),
        easel.bubble("Calico/Surprised", 880, 1000, 0.56, -12),
        _piece(170, 270, 0.8, -20, YELLOW),
        _piece(910, 260, 0.7, 25, CORAL),
        _piece(600, 1150, 0.5, 10, TEAL),
        *(sparkle(x, y, 24) for x, y in ((330, 140), (780, 120), (420, 660), (690, 650), (80, 820), (1010, 840))),
    )


def _dare(easel):
    return (
        easel.set("LivingRoom"),
        easel.put("Furniture/Sofa", 540, 850, 0.86),
        easel.put("Furniture/Rug", 540, 1200, 0.84),
        easel.put("Cast/Imp/Smug", 790, 470, 0.95, turn=6),
        easel.put("Effects/SpeechBubble", 370, 400, 0.85, mirrored=True),
        _piece(280, 205, 0.72, -12, PURPLE),
        easel.put("Cats/Cheese/Face", 455, 300, 0.48),
        easel.stand("Cast/Grandma/Cry", 290, 1130, 1.02),
        easel.stand("Cast/Oona/Angry", 760, 1150, 0.88),
        easel.put("Furniture/Bowl", 535, 1190, 0.62),
    )


def _setting_out(easel):
    return (
        easel.set("Park"),
        easel.put("Cats/Cheese/Peek", 880, 782, 0.5),
        easel.put("Furniture/Bush", 880, 890, 0.56),
        easel.put("Cast/Imp/Surprised", 800, 350, 0.55, turn=10),
        _piece(610, 190, 0.5, -15, BLUE),
        _piece(980, 130, 0.42, 20, YELLOW),
        easel.stand("Cast/Grandma/Wave", 140, 900, 0.6),
        *(faint(0.22, easel.put("UI/Paw", x, y, 0.3, turn=80).replace(WHITE, INK))
          for x, y in ((690, 1130), (780, 1085), (870, 1125), (960, 1080))),
        easel.stand("Cast/Oona/Cheer", 460, 1170, 1.15),
    )


def pictures():
    easel = _Easel()
    for number, page in enumerate((_home, _spell, _dare, _setting_out), start=1):
        yield f"Sprites/Prologue/Prologue{number}", document(_WIDTH, _HEIGHT, *page(easel), _corners())
