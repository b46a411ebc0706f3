"""The forty playing cards of game 30, and their back."""

from ._shapes import INK, PAPER, PURPLE, RED, YELLOW, box, document, dots, fill, line, place, shade, sparkle, star, tint

WIDTH, HEIGHT = 264, 336
CENTRE = (WIDTH / 2, 164)

STEM = "M0 0Q0 16-9 22H9Q0 16 0 0z"
# Each about 44 across, around the origin.
SUITS = {
    "Clover": (INK, dots([(0, -11), (-12, 6), (12, 6)], 10.5, INK) + dots([(0, 1)], 6, INK) + fill(STEM, INK)),
    "Spade": (INK, fill("M0-23C-38 6-12 26 0 8 12 26 38 6 0-23z", INK) + fill(STEM, INK)),
    "Heart": (RED, fill("M0 22C-40-4-18-34 0-11 18-34 40-4 0 22z", RED)),
    "Dia": (RED, fill("M0-24Q8-10 19 0 8 10 0 24-8 10-19 0-8-10 0-24z", RED)),
}

# Strokes in a box of 24 x 40.
RANKS = {
    1: "M0 40L13 0 26 40M5 28H21",
    2: "M1 10C2-4 26-3 23 13 21 22 6 29 1 40H24",
    3: "M2 0H22L10 16C30 14 28 42 10 40Q4 39 1 35",
    4: "M18 40V0L0 28H26",
    5: "M22 0H5L3 18C28 8 31 42 10 40Q4 39 1 35",
    6: "M18 0Q2 10 1 28a11.5 12 0 1 0 0-1",
    7: "M0 0H24L8 40",
    8: "M12 18a9 9 0 1 1 .1 0a11 11 0 1 1-.2 0",
    9: "M6 40Q22 30 23 12a11.5 12 0 1 0 0 1",
    10: "M-6 6L0 0V40M21 0C7 0 7 40 21 40S35 0 21 0",
}


def _pairs(*rows):
    return [(x, y) for y in rows for x in (-1, 1)]


# Where the pips are, from -1 to 1 either way.
PIPS = {
    1: [(0, 0)],
    2: [(0, -1), (0, 1)],
    3: [(0, -1), (0, 0), (0, 1)],
    4: _pairs(-1, 1),
    5: _pairs(-1, 1) + [(0, 0)],
    6: _pairs(-1, 0, 1),
    7: _pairs(-1, 0, 1) + [(0, -0.5)],
    8: _pairs(-1, 0, 1) + [(0, -0.5), (0, 0.5)],
    9: _pairs(-1, -1 / 3, 1 / 3, 1) + [(0, 0)],
    10: _pairs(-1, -1 / 3, 1 / 3, 1) + [(0, -2 / 3), (0, 2 / 3)],
}


def _card(*parts):
    return document(WIDTH, HEIGHT, box(0, 8, WIDTH, 328, 26, "#E3CDB0"), box(0, 0, WIDTH, 326, 26, PAPER), *parts)


def _face(suit, rank):
    colour, pip = SUITS[suit]
    x, y = CENTRE
    index = place(line(RANKS[rank], colour, 7), by=(22, 22))
    pips = (
        place(pip, by=(x + 42 * u, y + 90 * v), scale=2.8 if rank == 1 else 1.05, turn=180 * (v > 0))
        for u, v in PIPS[rank]
    )
    return _card(index, place(index, turn=180, about=CENTRE), *pips)


def _back():
    corners = (sparkle(x, y, 18, tint(PURPLE, 0.6)) for x in (58, 206) for y in (60, 266))
    medal = dots([CENTRE], 66, shade(PURPLE, 0.3))
    return _card(box(14, 14, 236, 298, 16, PURPLE), *corners, medal, star(*CENTRE, 44, YELLOW))


def pictures():
    yield "Sprites/Game/30/Back", _back()
    for suit in SUITS:
        for rank in RANKS:
            yield f"Sprites/Game/30/{suit}_{rank}", _face(suit, rank)
