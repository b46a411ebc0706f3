"""The cats' house, cut open, in tiles; its own furniture; and the template that lays them out by _home_plan.py."""

import json
import random
import re
from pathlib import Path

from . import _home_furniture as furniture
from ._home_furniture import DARK_WOOD, LIGHT_WOOD, ROOF, WOOD, slab
from ._home_plan import (AREAS, ATTIC_HEIGHT, EAVES, FLOOR_DEPTH, GROUND, HALF_HOUSE, HEIGHT, RIDGE, ROOM_HEIGHT,
                         ROOM_WIDTH,
                         ROOMS, TILE, WIDTH, places)
from ._shapes import (BLUE, CORAL, CREAM, INK, PAPER, PINK, PURPLE, TEAL, WATER, WHITE, YELLOW, box, document, dot,
                      dots, faint,
                      fill, flower, heart, line, mix, oval, place, polygon, shade, soft, sparkle, tint)

SPRITES = Path(__file__).resolve().parents[3] / "content" / "Sprites"
OVERLAP = 8  # of neighbouring tiles, so that no seam shows at any scale
EDGE = WIDTH // 2 + 40
GRASS = "#97D47B"
HORIZON = GROUND + 260
FLOOR_LINE = ROOM_HEIGHT - FLOOR_DEPTH  # a room is drawn from its top left corner, downwards
FESTIVE = (CORAL, YELLOW, TEAL, BLUE, PINK, PURPLE)


# ---- Rooms

def grid(step_x, step_y):
    """Points on a wall, every other row shifted by half."""
    return [(x, y) for row, y in enumerate(range(60, FLOOR_LINE - 40, step_y))
            for x in range(50 + row % 2 * step_x // 2, ROOM_WIDTH - 30, step_x)]


def stripes(wall):
    return "".join(box(x, 0, 56, FLOOR_LINE, 0, shade(wall, 0.035)) for x in range(22, ROOM_WIDTH - 56, 112))


def glazed(wall):
    joints = [f"M{x} 4V{FLOOR_LINE}" for x in range(95, ROOM_WIDTH - 20, 95)] + [f"M4 {y}H{ROOM_WIDTH - 4}"
                                                                                 for y in range(70, FLOOR_LINE, 95)]
    return line("".join(joints), tint(wall, 0.6), 5)


def sprinkled(motif, radius):
    return lambda wall: "".join(motif(x, y, radius, tint(wall, 0.6)) for x, y in grid(170, 110))


def planks(colour, left=0, width=ROOM_WIDTH):
    seams = []
    for row, (top, bottom) in enumerate(((0, 66), (66, 146), (146, 238), (238, FLOOR_DEPTH))):
        seams.append(f"M{left + 3} {top}h{width - 6}")
        seams += [f"M{x} {top}V{bottom - 3}" for x in range(left + 110 + row * 170 % 390, left + width - 30, 390)]
    return box(left, 0, width, FLOOR_DEPTH, 0, colour) + line("".join(seams), shade(colour, 0.09), 5)


def chequers(colour):
    width, depth = ROOM_WIDTH / 11, FLOOR_DEPTH / 5
    squares = (box(column * width, row * depth, width, depth, 0, colour) for row in range(5)
               for column in range(row % 2, 11, 2))
    return box(0, 0, ROOM_WIDTH, FLOOR_DEPTH, 0, tint(colour, 0.6)) + "".join(squares)


def rug(colour, x=ROOM_WIDTH / 2, radius=520):
    return oval(x, 208, radius, 104, PAPER) + oval(x, 208, radius - 30, 86, colour) + oval(x, 208, radius - 150, 52,
                                                                                           tint(colour, 0.3))


def garland(left, right, y, swags, trinket):
    """A string in swags, with `trinket(x, y, colour)` hanging from it."""
    span, parts = (right - left) / swags, []
    for swag in range(swags):
        start = left + swag * span
        parts.append(line(f"M{start:.0f} {y}q{span / 2:.0f} 90 {span:.0f} 0", PAPER, 5))
        parts += [trinket(round(start + span * t), round(y + 180 * t * (1 - t)), FESTIVE[(swag * 5 + i) % 6])
                  for i, t in enumerate((0.12, 0.31, 0.5, 0.69, 0.88))]
    return "".join(parts)


def pennant(x, y, colour):
    return soft(f"M{x - 24} {y + 2}h48l-24 52z", colour, 5)


def bulb(x, y, colour):
    return faint(0.25, dot(x, y + 14, 28, YELLOW)) + dot(x, y + 14, 13, tint(colour, 0.45))


def lamp(x, colour):
    return (faint(0.3, dot(x, 112, 62, WHITE)) + line(f"M{x} 4v50", DARK_WOOD, 7) + dot(x, 108, 20, tint(YELLOW, 0.5))
            + soft(f"M{x - 62} 104a62 58 0 0 1 124 0z", colour, 8))


# The wall's colour and pattern, the wainscot's colour, the floor, and what hangs from the ceiling.
DECOR = {
    "Living": ("#FFE0C2", stripes, "#BFE3D3", planks("#E0AA74") + rug("#FFCFA8"), lamp(1010, YELLOW)),
    "Kitchen": ("#FFEFC2", glazed, "#FFD98F", chequers("#F2CDA8"), lamp(1005, CORAL)),
    "Bedroom": ("#FFDDE0", sprinkled(heart, 15), "#DCCDF5", planks("#EDC596") + rug("#F9B9C8"),
                garland(690, 1310, 20, 2, bulb)),
    "Bathroom": ("#CFEDF7", glazed, "#9AD6E8", chequers("#C3E3EA") + rug("#FFE39A", 370, 300), lamp(900, TEAL)),
    "Study": ("#D5EBCB", stripes, "#C79A6E", planks("#CF9763") + rug("#8FCFC2"), lamp(930, TEAL)),
    "Playroom": ("#E6DCFA", sprinkled(sparkle, 17), "#FFE39A", planks("#EDC596") + rug("#A9CBF7"),
                 garland(20, 1310, 16, 3, pennant)),
}


def room(wall, pattern, wainscot, floor, hanging):
    panels = (box(x, FLOOR_LINE - 146, 96, 94, 12, shade(wainscot, 0.05)) for x in range(22, ROOM_WIDTH - 96, 132))
    return "".join((
        box(0, 0, ROOM_WIDTH, ROOM_HEIGHT, 0, wall), pattern(wall),
        box(0, FLOOR_LINE - 180, ROOM_WIDTH, 180, 0, wainscot), *panels,
        place(floor, by=(0, FLOOR_LINE)), box(0, FLOOR_LINE - 190, ROOM_WIDTH, 22, 0, PAPER),
        box(0, FLOOR_LINE - 28, ROOM_WIDTH, 32, 0, PAPER), faint(0.07, box(0, 0, ROOM_WIDTH, 30, 0, INK)), hanging))


# ---- Every layer yields (lowest y, highest y, drawing), drawn at -y, and for a narrow one its least and greatest x.
# A tile takes only those that reach into it, since every zoom has it rasterised anew.

def reaches(x, y, half, low, high, drawing, left=-EDGE, right=EDGE):
    return drawing if low < y + half and high > y - half and left < x + half and right > x - half else ""


def trapezium(low, high, half_low, half_high):
    return polygon(((-half_low, -low), (-half_high, -high), (half_high, -high), (half_low, -low)))


def wave(y, swing, length, foot):
    crest = "".join(f"q{length / 2} {swing * (-1) ** i} {length} 0" for i in range(2 * EDGE // length + 1))
    return f"M{-EDGE} {-y}{crest}V{-foot}H{-EDGE}z"


def sky():
    for y in range(GROUND, HEIGHT + 80, 80):
        yield y, y + 100, box(-EDGE, -y - 100, 2 * EDGE, 100, 0,
                              mix("#DDF3FB", "#8CD2F5", (y - GROUND) / (HEIGHT - GROUND)))
    yield 5200, 6100, faint(0.3, dot(-1330, -5640, 260, WHITE)) + dot(-1330, -5640, 180, "#FFE27A"), -1600, -1060
    yield GROUND, 2700, fill(wave(2250, 420, 980, GROUND), "#B5DFC0") + fill(wave(1900, -260, 760, GROUND), "#A5D99A")


def lawn():
    yield HORIZON, HORIZON + 140, box(-EDGE, -HORIZON - 130, 2 * EDGE, 30, 0, "#E3CDB0")
    for x in range(-EDGE, EDGE, 84):
        if abs(x) > HALF_HOUSE - 90:
            yield HORIZON - 40, HORIZON + 240, soft(f"M{x} {-HORIZON + 20}v-190l26-34l26 34v190z", PAPER, 8), x - 5, x + 60
    for y, colour in ((HORIZON, tint(GRASS, 0.12)), (1020, GRASS), (430, shade(GRASS, 0.04))):
        yield 0, y + 60, fill(wave(y, 0 if y == HORIZON else 90, 1100, -40), colour)
    dice = random.Random(5)
    for y in range(20, HORIZON - 60, 9):
        x = dice.randrange(-EDGE, EDGE)
        tuft = line(f"M{x - 16} {-y - 18}l8 18M{x} {-y - 28}v28M{x + 16} {-y - 18}l-8 18", shade(GRASS, 0.14), 7)
        yield y - 40, y + 40, dice.choice((tuft, tuft, flower(x, -y, 17, WHITE),
                                           flower(x, -y, 15, PINK, WHITE))), x - 30, x + 30


def garden():
    path = f"M0 {-GROUND}C0-950 60-850 30-600S-120-200-60 60"
    yield 0, GROUND, line(path, "#E8CB96", 290) + line(path, "#FAE6BC", 250), -260, 220
    for x, y in ((-40, 1040), (70, 880), (-10, 700), (50, 520), (-80, 360), (-30, 170)):
        yield y - 60, y + 60, oval(x, -y, 22, 17, "#E8CB96") + dots([(x - 26, -y - 22), (x, -y - 34),
                                                                     (x + 26, -y - 22)], 9, "#E8CB96")
    ripples = line("M-1100-400q18 16 36 0q18 16 36 0M-700-280q18 16 36 0q18 16 36 0", tint(WATER, 0.7), 7)
    yield 140, 540, oval(-860, -335, 430, 170, "#C9C2CF") + oval(-860, -345, 400, 146, tint(WATER, 0.15)) + ripples
    yield 160, 360, slab(450, -330, 870, 140, 60, WOOD) + box(474, -316, 822, 96, 46, "#8A5A44")


def walls():
    timber = "#FFF6E4"
    yield GROUND - 100, EAVES, faint(0.13, box(-HALF_HOUSE - 70, -GROUND, 2 * HALF_HOUSE + 140, 110, 50, INK))
    yield GROUND, EAVES, box(-HALF_HOUSE, -EAVES, 2 * HALF_HOUSE, EAVES - GROUND, 0, timber)
    for name, area in ROOMS.items():
        inside = place(room(*DECOR[name]), by=(area.x, -area.y - ROOM_HEIGHT))
        yield area.y, area.y + ROOM_HEIGHT, inside, area.x, area.x + ROOM_WIDTH
    for y in {area.y for area in ROOMS.values()} - {GROUND}:
        yield y - 60, y, slab(-HALF_HOUSE - 24, -y, 2 * HALF_HOUSE + 48, 60, 18, DARK_WOOD)
    stone = "#CFC3C9"
    joints = line("".join(f"M{x} {-GROUND + 12}v44" for x in range(-1300, 1301, 200)), shade(stone, 0.12), 6)
    steps = slab(-230, -GROUND + 50, 460, 84, 20, WOOD) + slab(-190, -GROUND, 380, 70, 16, LIGHT_WOOD)
    yield GROUND - 140, GROUND, slab(-HALF_HOUSE - 30, -GROUND, 2 * HALF_HOUSE + 60, 84, 20, stone) + joints + steps


def roof():
    brick, night, ceiling = "#C9806A", "#6673BD", EAVES + ATTIC_HEIGHT
    chimney = box(900, -RIDGE - 60, 200, 520, 0, brick) + slab(876, -RIDGE - 110, 248, 70, 16, shade(brick))
    bricks = line(f"M924 {-RIDGE + 10}h60M1010 {-RIDGE + 70}h64M990 {-RIDGE + 140}h60", tint(brick, 0.25), 16)
    yield EAVES, RIDGE + 120, chimney + bricks + soft(trapezium(EAVES, RIDGE - 40, 1590, 790), ROOF, 60)
    for y in range(EAVES + 90, RIDGE - 40, 96):
        reach = int(1590 - 800 * (y - EAVES) / (RIDGE - 40 - EAVES)) // 50 * 50
        yield y - 60, y + 10, line(f"M{-reach} {-y}" + "q50 62 100 0" * (reach // 50), shade(ROOF, 0.12), 9)
    dice = random.Random(2)
    stars = (sparkle(x, -EAVES - dice.randrange(370, 560), dice.choice((9, 13, 19)), tint(YELLOW, 0.4))
             for x in range(-720, 721, 96))
    yield EAVES - 60, ceiling + 30, "".join((
        soft(trapezium(EAVES, ceiling, 1330, 700), CREAM, 56), fill(trapezium(EAVES, ceiling, 1330, 700), night), *stars,
        fill(trapezium(EAVES, EAVES + 310, 1330, 1051), "#D9A574"),
        *(line(f"M{-1324 + y * 0.9:.0f} {-EAVES - y}H{1324 - y * 0.9:.0f}", shade("#D9A574", 0.09), 5)
          for y in (96, 180, 252)),
        line(f"M-1046 {-EAVES - 312}H1046", CREAM, 18), place(rug("#B9B4EE", 0, 640), by=(0, -EAVES - 340)),
        place(garland(-700, -150, 0, 1, bulb) + garland(150, 700, 0, 1, bulb), by=(0, -ceiling + 6)),
        slab(-1660, -EAVES, 3320, 64, 30, shade(ROOF, 0.14))))


def size_of(piece):
    folder, name = piece.sprite.split("/")
    if folder == "Props":
        native = 256, 256
    elif folder == "Home":
        native = furniture.PIECES[name]()[:2]
    else:
        native = re.search(r'viewBox="0 0 (\d+) (\d+)"', (SPRITES / f"{piece.sprite}.svg").read_text()).groups()
    return [round(int(side) * piece.scale) for side in native]


def shadows():
    for area in AREAS:
        for piece in area.pieces:
            if piece.stands:
                x, y = area.x + piece.x, area.y + piece.y
                reach = size_of(piece)[0] * (0.3 if piece.sprite.endswith("Tree") else 0.48)
                yield y - 40, y + 40, faint(0.13, oval(x, -y - 2, reach, 22, INK)), x - reach, x + reach


def tiles():
    """Each tile's name and middle."""
    return [(f"Tile{column}_{row}", (column + 0.5) * TILE - WIDTH / 2, (row + 0.5) * TILE)
            for row in range(HEIGHT // TILE) for column in range(WIDTH // TILE)]


def pictures():
    for name, draw in furniture.PIECES.items():
        yield f"Sprites/Home/{name}", document(*draw())
    drawings = [drawing for layer in (sky, lawn, garden, walls, roof, shadows) for drawing in layer()]
    half = TILE / 2 + OVERLAP
    for name, x, y in tiles():
        inside = (reaches(x, y, half, *drawing) for drawing in drawings)
        yield f"Sprites/Home/{name}", document(2 * half, 2 * half, place(*inside, by=(half - x, half + y)))


def tile_object(name, x, y):
    return {"name": name, "anchor": "bottom", "at": [x, y], "size": TILE + 2 * OVERLAP,
            "Image": {"enabled": False}, "HomeBgSpriteSetter": {"mySprite": f"Sprites/Home/{name}"}}


def piece_object(area, piece):
    entry = {"anchor": "bottom", "pivot": "bottom", "at": [area.x + piece.x, area.y + piece.y], "size": size_of(piece),
             "Image": {"sprite": f"Sprites/{piece.sprite}", "raycastTarget": False}}
    return entry | ({"Animator": {"Idle": {"use": f"Clips/{piece.clip}"}}} if piece.clip else {})


def grandma_object(area):
    mood, x, y = area.grandma
    return {"use": "Prefabs/Home/Parts/Grandma", "name": f"Grandma{mood}", "at": [area.x + x, area.y + y],
            "change": {"Body": {"Image": {"sprite": f"Sprites/Cast/Grandma/{mood}"}}}}


def templates():
    yield "Prefabs/Home/Parts/House", json.dumps({"size": [WIDTH, HEIGHT], "children": [
        {"name": "Tiles", "children": [tile_object(*tile) for tile in tiles()]},
        {"name": "Furniture", "children": [piece_object(area, piece) for area in AREAS for piece in area.pieces]},
        {"name": "Grandmas", "children": [grandma_object(area) for area in AREAS if area.grandma]},
        {"name": "Cats", "children": [{"use": f"Prefabs/Home/{cat}", "name": cat} for cat in places()]},
    ]}, indent=1)
