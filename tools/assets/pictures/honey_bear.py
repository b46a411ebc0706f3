"""The sweet-toothed bear of game 63, standing in a frame of 400 x 600."""

from ._expressions import cheeks, eyes, temper
from ._shapes import INK, MOUTH, PINK, WATER, WHITE, document, dot, drop, heart, line, oval, pair, place, shade, soft

_FUR = "#A9714B"
_PALE = "#F0D2A6"
_SMILE = line("M200 214v12M174 228c6 14 22 12 26-2 4 14 20 16 26 2", INK, 6)
_OPEN = soft("M174 226h52c0 42-52 42-52 0z", MOUTH, 6) + oval(200, 249, 14, 8, PINK)


def _bear(look, mouth, hands, step=0, glance=0, signs=""):
    dark = shade(_FUR, 0.14)
    feet = zip((144 - step, 256 + step), (574 - step, 574))
    legs = "".join(line(f"M{(x + 200) / 2:g} 480L{x} {y - 22}", dark, 84) + oval(x, y, 56, 25, dark) for x, y in feet)
    arms = "".join(
        line(f"M{shoulder} 316L{x} {y}", dark, 62) + dot(x, y, 17, _PALE) for shoulder, (x, y) in zip((106, 294), hands)
    )
    face = place(
        cheeks(210, 88), oval(200, 218, 58, 46, _PALE), eyes(look, 164, 54), mouth,
        oval(200, 198, 23, 16, INK), oval(193, 193, 7, 4, WHITE), by=(glance, 0),
    )
    ears = pair(dot(104, 84, 42, _FUR), dot(106, 86, 23, _PALE))
    body = oval(200, 400, 136, 148, _FUR) + oval(200, 422, 84, 100, _PALE)
    return legs + body + arms + ears + oval(200, 176, 130, 110, _FUR) + face + signs


def pictures():
    poses = {
        "Stare": _bear("open", _SMILE + drop(226, 256, 8, WATER), [(44, 350), (330, 420)], glance=-18),
        "Sniff": _bear("closed", _SMILE, [(40, 330), (330, 420)], glance=-24),
        "Growl": _bear("angry", _OPEN, [(38, 236), (362, 236)], signs=temper(356, 60)),
        "Munch": _bear("happy", _OPEN, [(150, 310), (250, 310)]),
        "Run": _bear("happy", _OPEN, [(46, 390), (364, 270)], 44, 22, heart(360, 50, 26)),
    }
    for name, drawing in poses.items():
        yield f"Sprites/Game/63/Bear{name}", document(400, 600, drawing)
