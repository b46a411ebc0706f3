"""Eyes, cheeks and the little signs of a mood, shared by cats, people, the imp and the dog."""

from ._shapes import (
    CORAL, INK, MIDDLE, WATER, WHITE, YELLOW,
    dot, drop, faint, fill, line, oval, pair, place, soft, star,
)

_LIDS = {
    "closed": "M-16 2q16 16 32 0",
    "happy": "M-16 7q16-26 32 0",
    "squeezed": "M-14-13L13 1-14 13",
    "dizzy": "M1 1c-6 2-8-7-1-8 10-1 13 12 3 17-14 6-24-8-17-20 8-13 30-10 32 8",
}
_BROWS = {
    "sad": "M-18-25q16 0 28-12",
    "scared": "M-18-31q16 0 28-11",
    "angry": "M-18-28L19-12",
    "flat": "M-18-7h36",
}


def _eye(kind, side, ink, iris):
    """One eye about the origin; `side` is 1 where the nose is to its right, else -1."""
    if kind in _LIDS:
        return place(line(_LIDS[kind], ink, 5 if kind == "dizzy" else 7), scale=(side, 1))
    if kind in ("wide", "scared"):
        ball = oval(0, 0, 21, 24, iris or WHITE) + oval(side * 2, 0, 10, 12, INK)
        ball += dot(side * 2 + 3, -4, 3.5, WHITE)
    elif kind == "flat":
        ball = fill("M-16-6h32c0 30-32 30-32 0z", iris or INK)
        ball += fill("M-9-6h18c0 22-18 22-18 0z", INK)
    elif kind == "angry":
        rim = fill("M-15-21L17-9c3 36-46 36-32-12z", iris) if iris else ""
        pupil = oval(1, 0, 7, 14, INK) if iris else oval(0, 2, 13, 16, INK)
        ball = place(rim, pupil, scale=(side, 1)) + dot(4, -2, 4, WHITE)
    else:
        ball = oval(0, 0, 19, 21, iris) + oval(0, 0, 12, 16, INK) if iris else oval(0, 0, 14, 18, INK)
        ball += dot(5, -7, 5.5, WHITE)
        if kind == "sad":
            ball += dot(-5, 7, 3, WHITE) + line("M-11 18q11 6 22 0", WATER, 6)
        if kind == "up":
            ball = place(ball, by=(6, -6))
    brow = line(_BROWS[kind], ink, 6) if kind in _BROWS else ""
    return ball + place(brow, scale=(side, 1))


def eyes(kind, y, reach, ink=INK, iris=None):
    """Both eyes, `reach` from the middle. Dark faces need a light `ink` and an `iris`.

    Kinds: open, up, wide, scared, sad, angry, flat, closed, happy, squeezed, dizzy and wink.
    """
    kinds = ("open", "happy") if kind == "wink" else (kind, kind)
    return "".join(
        place(_eye(one, side, ink, iris), by=(MIDDLE - side * reach, y))
        for one, side in zip(kinds, (1, -1))
    )


def cheeks(y, reach):
    return faint(0.7, pair(oval(MIDDLE - reach, y, 18, 11, "#FF8F8F")))


def snore(x, y):
    letter = line("M-12-13h24l-24 26h24", "#7E9BE0", 7)
    return place(letter, by=(x, y), scale=0.7) + place(letter, by=(x + 34, y - 36), turn=10)


def shock(x, y, turn=0):
    return place(line("M-26-8l-14-20M0-18v-26M26-8l14-20", YELLOW, 9), by=(x, y), turn=turn)


def temper(x, y):
    veins = "M-7-22q2 16-15 15M7-22q-2 16 15 15M-7 22q2-16-15-15M7 22q-2-16 15-15"
    return place(line(veins, CORAL, 8), by=(x, y), turn=15)


def question(x, y):
    mark = line("M-14-14c0-22 32-20 29 0-2 12-15 12-15 26", YELLOW, 10) + dot(0, 31, 6, YELLOW)
    return place(mark, by=(x, y), turn=12)


def whirl(x, y):
    orbit = faint(0.8, line("M-70-16C-170 10-20 44 80 14c40-14 20-30-10-32", "#FFE08A", 6))
    stars = star(-92, 4, 17) + star(14, 26, 20) + star(92, -8, 14)
    return place(orbit, stars, by=(x, y))


def drips(points):
    return "".join(drop(x, y, 9) for x, y in points)


def fang(x, y):
    return soft(f"M{x - 4} {y}h8l-4 10z", WHITE, 3)
