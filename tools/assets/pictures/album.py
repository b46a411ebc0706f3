"""The album's boards, stars and marbles."""

from ._shapes import (BLUE, CORAL, GREEN, PURPLE, WHITE, YELLOW, around, box, document, dot, dots, faint, fill, heart,
                      oval, polygon, shade, sparkle, star, tint)

RARITIES = ("#8FD6A5", "#8CC8F5", "#BBA0F2", "#FFCB4F")
MARBLES = ("#E3CDB0", CORAL, YELLOW, GREEN, BLUE, PURPLE)  # the first is not learned yet


def rays(colour):
    rim = around(195, 176, (166,), 24)
    return "".join(fill(polygon([(195, 176), rim[i], rim[i + 1]]), colour) for i in range(0, 24, 2))


def board(rare, colour):
    """The rarer, the more festive."""
    light = tint(colour, 0.8)
    glints = ((48, 120, 17), (74, 240, 11), (306, 50, 14))
    return document(
        390, 390, box(0, 12, 390, 378, 54, shade(colour, 0.12)), box(0, 0, 390, 378, 54, colour),
        box(12, 12, 366, 354, 43, tint(colour, 0.52)),
        rays(light) if rare == 4 else dot(195, 176, 132, light),
        dots([glint[:2] for glint in glints], 9, light) if rare == 2 else "",
        *(sparkle(*glint, WHITE) for glint in glints if rare >= 3))


def grade(rare, colour):
    return document(200, 64, box(0, 0, 44 * rare + 24, 64, 32, shade(colour, 0.32)),
                    *(star(34 + 44 * i, 33, 18, "#FFE98A") for i in range(rare)))


def marble(colour, is_learned):
    if not is_learned:
        return document(64, 64, dot(32, 32, 32, WHITE), dot(32, 32, 24, colour), dot(32, 32, 16, tint(colour, 0.7)))
    return document(64, 64, dot(32, 32, 32, WHITE), dot(32, 32, 27, shade(colour)), dot(30, 29, 23, colour),
                    faint(0.8, oval(23, 21, 8, 6, WHITE)))


def pictures():
    for rare, colour in enumerate(RARITIES, 1):
        yield f"Sprites/Album/Board{rare}", board(rare, colour)
        yield f"Sprites/Album/Grade{rare}", grade(rare, colour)
    for number, colour in enumerate(MARBLES):
        yield f"Sprites/Album/Marble{number}", marble(colour, number > 0)
    yield "Sprites/Album/EmptyHeart", document(100, 90, heart(50, 38, 46, "#D9CDD0"))
    paw = oval(0, 12, 24, 19, WHITE) + dots(((-29, -10), (-11, -25), (11, -25), (29, -10)), 10, WHITE)
    prints = (f'<g transform="translate({120 + 240 * column + 120 * (row % 2)} {120 + 240 * row}) '
              f'rotate({25 if (row + column) % 2 else -20})">{paw}</g>' for row in range(14) for column in range(8))
    yield "Sprites/Album/Endpaper", document(1920, 3360, box(0, 0, 1920, 3360, 0, "#FFE0C2"), faint(0.45, *prints))
