"""What a cat is made of: head, trunks, legs and tail, each painted from a `Cat`.

Parts are drawn where they are on the sitting cat, whose ground is at y = 386.
"""

from dataclasses import dataclass

from ._expressions import cheeks, eyes, fang
from ._shapes import (
    CREAM, INK, MOUTH, PINK,
    dot, dots, faint, fill, flip, line, mix, oval, pair, patch, place, rings, shade, soft, tint,
)

HEAD = (
    "M200 58C122 58 70 110 70 168C70 220 126 246 200 246"
    "C274 246 330 220 330 168C330 110 278 58 200 58z"
)
FRONT = (
    "M200 190C130 190 100 274 100 332C100 366 124 382 156 382C180 382 220 382 244 382"
    "C276 382 300 366 300 332C300 274 270 190 200 190z"
)
SIDE = (
    "M56 288C56 240 96 220 160 220C230 220 294 234 294 288"
    "C294 334 250 350 175 350C100 350 56 336 56 288z"
)
_NOSE = "#F2707A"


@dataclass(frozen=True)
class Cat:
    fur: str
    mark: str  # Stripes, spots and patches.
    pattern: str = "plain"
    bib: str = ""  # Muzzle, belly and paws; empty for a cat of one colour.
    iris: str = ""
    fluffy: bool = False
    folded: bool = False
    # The costume: drawings on the head, under the chin and behind it, and the colours of clothes.
    hat: str = ""
    mask: str = ""
    hood: str = ""
    neck: str = ""
    wings: str = ""
    shirt: str = ""
    cape: str = ""

    @property
    def dark(self):
        return sum(bytes.fromhex(self.fur[1:])) < 360

    @property
    def paws(self):
        if self.pattern == "points":
            return self.mark
        return tint(self.bib, 0.6) if self.bib else tint(self.fur, 0.14)

    @property
    def second_tone(self):
        return mix(self.fur, "#1E1826", 0.3) if self.dark else shade(self.fur, 0.1)


_GINGER = "#F5A04C"
# Ovals (x, y, rx, ry and, unless it is the cat's mark, a colour) cut to a part's outline.
_PATCHES = {
    "tabby": {
        HEAD: [(74, 154, 28, 6), (72, 174, 22, 6), (326, 154, 28, 6), (328, 174, 22, 6)],
        FRONT: [(104, 296, 34, 7), (100, 324, 34, 7), (296, 296, 34, 7), (300, 324, 34, 7)],
        SIDE: [(96, 230, 9, 46), (132, 222, 9, 52), (168, 220, 9, 50), (204, 222, 9, 44)],
    },
    "calico": {
        HEAD: [(104, 96, 84, 92, _GINGER), (304, 74, 76, 62)],
        FRONT: [(96, 330, 46, 44), (296, 300, 50, 54, _GINGER)],
        SIDE: [(84, 246, 52, 54), (180, 224, 48, 66, _GINGER)],
    },
    "patched": {
        HEAD: [(290, 112, 76, 92)],
        FRONT: [(100, 318, 44, 42), (292, 356, 34, 30)],
        SIDE: [(136, 228, 48, 54), (62, 306, 32, 28)],
    },
    "spotted": {
        HEAD: [(98, 134, 11, 9), (302, 134, 11, 9), (178, 116, 7, 7), (222, 116, 7, 7)],
        FRONT: [(122, 296, 11, 9), (114, 332, 10, 11), (280, 300, 10, 11), (284, 336, 11, 9)],
        SIDE: [(94, 262, 12, 10), (134, 242, 11, 9), (130, 286, 12, 11), (172, 262, 10, 11)],
    },
    "capped": {
        HEAD: [(112, 76, 86, 62), (288, 76, 86, 62)],
        FRONT: [(88, 330, 44, 60), (312, 330, 44, 60)],
        SIDE: [(140, 214, 96, 62)],
    },
}

_MOUTHS = {
    "smile": lambda ink: line("M176 203c6 12 22 10 24-4 2 14 18 16 24 4", ink, 6),
    "laugh": lambda ink: (
        fill("M183 208l17-6 17 6c0 34-34 34-34 0z", MOUTH)
        + oval(200, 226, 10, 7, PINK)
        + _MOUTHS["smile"](ink)
    ),
    "lick": lambda ink: line("M202 212l8 14", _NOSE, 17) + _MOUTHS["smile"](ink),
    "frown": lambda ink: line("M200 196v8M182 217q18-22 36 0", ink, 6),
    "gasp": lambda ink: oval(200, 218, 12, 15, MOUTH),
    "hiss": lambda ink: (
        soft("M174 208q26-10 52 0c4 36-56 36-52 0z", "#8E2F45", 6)
        + oval(200, 231, 14, 7, PINK)
        + fang(183, 206)
        + fang(217, 206)
    ),
}


def _coat(cat, outline):
    patches = _PATCHES.get(cat.pattern, {}).get(outline, [])
    return fill(outline, cat.fur) + "".join(
        patch(outline, own[0] if own else cat.mark, x, y, rx, ry) for x, y, rx, ry, *own in patches
    )


def _ear(cat, colour, droop, from_behind):
    if cat.folded:
        ear = soft("M94 116C76 92 82 58 104 52c24-4 48 8 62 26z", colour)
        ear += soft("M94 66c14-6 32-2 44 8l-34 24z", shade(colour), 8)
    else:
        ear = fill("M88 124C78 84 80 48 92 28c4-6 12-6 18-3 22 12 44 30 58 50l-20 50z", colour)
        if not from_behind:
            ear += fill("M104 98c-4-16-4-34 1-48 14 8 26 18 36 30z", PINK)
    return place(ear, turn=-droop, about=(136, 116))


def _ears(cat, droop, from_behind):
    left, right = {
        "calico": (_GINGER, cat.mark),
        "patched": (cat.fur, cat.mark),
        "capped": (cat.mark, cat.mark),
        "points": (cat.mark, cat.mark),
    }.get(cat.pattern, (cat.fur, cat.fur))
    return _ear(cat, left, droop, from_behind) + flip(_ear(cat, right, droop, from_behind))


def _skull(cat, droop=0, from_behind=False):
    ruff = soft("M82 140l-24 28 16 6-16 24 24 2-4 22 50 6z", cat.fur) if cat.fluffy else ""
    brow = "M200 68v28M170 72l5 20M230 72l-5 20"
    stripes = line(brow, cat.mark, 12) if cat.pattern == "tabby" else ""
    return _ears(cat, droop, from_behind) + pair(ruff) + _coat(cat, HEAD) + stripes


def _muzzle(cat, glance):
    if cat.pattern == "points":
        return patch(HEAD, mix(cat.fur, cat.mark, 0.45), 200 + glance, 188, 66, 50)
    if not cat.bib:
        return ""
    blaze = (
        "M200 146C178 176 138 190 138 214C138 236 168 245 200 245"
        "C232 245 262 236 262 214C262 190 222 176 200 146z"
    )
    return place(fill(blaze, cat.bib), by=(glance * 0.8, -abs(glance) / 8))


def head(cat, look="open", mouth="smile", droop=0, glance=0, neck=True):
    """The head with all that it wears. `glance` turns the face to the right."""
    ink = CREAM if cat.dark else INK
    whiskers = line("M92 196l-36-4M96 208l-32 10", CREAM if cat.dark else shade(cat.fur, 0.4), 3.5)
    face = place(
        cheeks(194, 82),
        eyes(look, 160, 54, ink, cat.iris),
        _MOUTHS[mouth](INK if cat.bib else ink),
        soft("M190 182h20l-10 12z", _NOSE, 5),
        cat.mask,
        by=(glance, 0),
    )
    return "".join([
        place(cat.neck, by=(glance / 2, 0)) if neck else "",
        cat.hood,
        _skull(cat, droop),
        _muzzle(cat, glance),
        faint(0.7, pair(whiskers)),
        face,
        cat.hat,
    ])


def head_from_behind(cat):
    return flip(_skull(cat, from_behind=True), cat.hood, cat.hat)


def _cape(cat):
    return soft("M140 226h120c34 40 56 90 62 136-80 18-164 18-244 0 6-46 28-96 62-136z", cat.cape)


def front_trunk(cat):
    parts = [cat.wings, _cape(cat) if cat.cape else "", _coat(cat, FRONT)]
    parts.append(patch(FRONT, cat.second_tone, 200, 216, 110, 46))
    parts.append(oval(200, 312, 52, 64, cat.bib or tint(cat.fur, 0.1)))
    if cat.shirt:
        parts.append(patch(FRONT, shade(cat.shirt), 200, 240, 170, 102))
        parts.append(patch(FRONT, cat.shirt, 200, 230, 170, 100))
    return "".join(parts)


def back_trunk(cat):
    parts = [_coat(cat, FRONT), patch(FRONT, cat.second_tone, 200, 216, 110, 44)]
    if cat.pattern == "tabby":
        parts.append(line("M174 280h52M168 306h64", cat.mark, 12))
    if cat.shirt:
        parts.append(patch(FRONT, cat.shirt, 200, 230, 170, 104))
    if cat.cape:
        parts.append(place(_cape(cat), scale=(0.9, 0.8), about=(200, 226)))
    return "".join(parts) + cat.wings


def side_trunk(cat):
    """The trunk of a cat standing with its head to the right."""
    parts = [place(cat.wings, by=(-30, -66), turn=-30, scale=0.75, about=(200, 290))]
    parts += [_coat(cat, SIDE), patch(SIDE, cat.bib or cat.second_tone, 200, 360, 96, 40)]
    if cat.shirt:
        parts.append(patch(SIDE, shade(cat.shirt), 250, 280, 126, 130))
        parts.append(patch(SIDE, cat.shirt, 262, 280, 126, 130))
    if cat.cape:
        parts.append(soft("M250 228c-50-18-110-16-156 0 4 36 20 60 44 74 46-4 90-30 112-74z", cat.cape))
    return "".join(parts)


def paw(cat, x, y, pads=False):
    if not pads:
        toes = line(f"M{x - 8} {y + 6}v9M{x + 8} {y + 6}v9", shade(cat.paws, 0.2), 3.5)
        return oval(x, y, 27, 19, cat.paws) + toes
    beans = dots([(x - 13, y - 6), (x, y - 13), (x + 13, y - 6)], 5, PINK)
    return dot(x, y, 25, cat.paws) + oval(x, y + 6, 10, 8, PINK) + beans


def leg(cat, x, y, foot_x, foot_y, far=False, pads=False):
    """A leg from a joint to its foot; a far leg is in the shade."""
    limb = line(f"M{x} {y}L{foot_x} {foot_y}", cat.second_tone if far else cat.fur, 42)
    if pads:
        return limb + paw(cat, foot_x, foot_y, pads=True)
    return limb + oval(foot_x + 2, foot_y + 2, 24, 20, shade(cat.paws, 0.1) if far else cat.paws)


def tail(cat, path, bristle=0):
    width = (48 if cat.fluffy else 34) + bristle
    if cat.pattern in ("tabby", "spotted"):
        return line(path, cat.fur, width) + rings(path, cat.mark, width, 15, 19)
    return line(path, cat.mark, width)
