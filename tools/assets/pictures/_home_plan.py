"""The plan of the cats' house: its rooms, what stands in them, and where each cat belongs.

The origin is the middle of the picture's bottom edge, and y points up. A room counts from its own bottom
left corner. Every cat has two places that no other cat uses: a seat on the furniture and a spot on the floor.
"""

from dataclasses import dataclass

WIDTH, HEIGHT, TILE = 3840, 6400, 640
CAT = 280  # the side of a cat's frame

GROUND = 1300  # where the house stands
HALF_HOUSE, WALL = 1400, 46
ROOM_WIDTH, ROOM_HEIGHT, STOREY = 1331, 1080, 1140
FLOOR_DEPTH = 340
BACK = 290  # where furniture stands on a room's floor
EAVES = GROUND + 3 * STOREY
ATTIC_HEIGHT = 700
RIDGE = EAVES + ATTIC_HEIGHT + 110

# Where a cat can sit on a piece, from the middle of its bottom edge.
SEATS = {
    "Furniture/Sofa": [(-180, 190), (180, 190)],
    "Furniture/Armchair": [(0, 190)],
    "Furniture/Bed": [(-130, 255), (250, 255)],
    "Furniture/Bench": [(-180, 150), (180, 150)],
    "Furniture/Bookcase": [(0, 816)],
    "Furniture/BoxClosed": [(0, 284)],
    "Furniture/CabinetClosed": [(0, 654)],
    "Furniture/Counter": [(-220, 400), (220, 400)],
    "Furniture/Desk": [(-90, 360)],
    "Furniture/FridgeClosed": [(0, 854)],
    "Furniture/Rock": [(10, 186)],
    "Furniture/Shelf": [(0, 84)],
    "Furniture/Table": [(-110, 350)],
    "Home/CatTower": [(-145, 496), (145, 236)],
    "Home/Piano": [(-40, 394)],
    "Home/Pouf": [(0, 86)],
    "Home/Ridge": [(-480, 66), (-80, 66), (320, 66)],
    "Home/Stump": [(0, 150)],
    "Home/Trunk": [(0, 192)],
    "Home/Tub": [(130, 258)],
    "Home/Vanity": [(76, 266)],
    "Home/Washer": [(0, 334)],
}


@dataclass(frozen=True)
class Piece:
    """A picture by the middle of its bottom edge, with the cats that sit on it."""

    sprite: str
    x: float
    y: float
    scale: float = 1
    cats: str = ""
    stands: bool = False  # on the ground, so that it has a shadow
    clip: str = ""


def stand(sprite, x, scale=1, cats="", y=BACK, clip=""):
    return Piece(sprite, x, y, scale, cats, True, clip)


def prop(name, x, y, size, clip=""):
    # A prop's picture has a margin below it.
    return Piece(f"Props/{name}", x, y - size * 0.06, size / 256, clip=clip)


def shelf(x, cats="", y=730, scale=0.7):
    return Piece("Furniture/Shelf", x, y, scale, cats)


def window(x, y=640, scale=0.56):
    return [Piece("Furniture/Window", x, y, scale),
            Piece("Furniture/CurtainLeft", x - 290 * scale, y - 20, scale * 0.95),
            Piece("Furniture/CurtainRight", x + 290 * scale, y - 20, scale * 0.95)]


def in_a_row(cats):
    return {cat: (185 + 320 * index, (36, 66)[index % 2]) for index, cat in enumerate(cats.split())}


@dataclass(frozen=True)
class Area:
    x: float
    y: float
    pieces: list
    spots: dict
    grandma: tuple = ()  # her mood and where she stands


def room(side, storey, pieces, cats, grandma=()):
    x = WALL // 2 if side == "right" else WALL - HALF_HOUSE
    return Area(x, GROUND + storey * STOREY, pieces, in_a_row(cats), grandma)


ROOMS = {
    "Living": room("left", 0, [
        *window(390), stand("Furniture/Sofa", 390, 0.8, "Cheese Grey"),
        prop("framed-picture", 850, 560, 140),
        stand("Furniture/LowTable", 1130, 0.58), Piece("Furniture/TvOn", 1130, 400, 0.54),
        shelf(845, "Tuxedo", 740, 0.62), shelf(1160, "Calico", 680, 0.62), stand("Home/Plant", 70, 0.62, y=215),
    ], "Grey Calico Cheese Tuxedo", ("Wave", 845, 270)),
    "Kitchen": room("right", 0, [
        Piece("Home/Pans", 310, 850), stand("Furniture/Counter", 310, 0.66, "Pudding Chef"),
        stand("Home/Stove", 716), prop("pot-of-food", 716, 548, 140, "Breathe"), shelf(790, "Donut", 735),
        stand("Furniture/FridgeClosed", 1180, 0.58, "King"),
    ], "Chef King Pudding Donut", ("Happy", 945, 270)),
    "Bedroom": room("left", 1, [
        *window(400, 660), stand("Furniture/Bed", 400, 0.76, "Princess White"),
        stand("Home/Pouf", 900, 0.9, "RedHood"), prop("framed-picture", 850, 730, 190),
        stand("Furniture/CabinetClosed", 1170, 0.62, "Black"),
    ], "White Black Princess RedHood"),
    "Bathroom": room("right", 1, [
        Piece("Home/Shower", 110, 500), stand("Home/Tub", 335, 0.96, "Pirate"), prop("duck", 190, 545, 110, "Sway"),
        prop("bubbles", 290, 680, 120, "Bob"), Piece("Home/Towels", 480, 840), Piece("Home/Mirror", 760, 660),
        stand("Home/Vanity", 835, 0.9, "Nurse"), stand("Home/Washer", 1190, 0.72, "Mint", 270),
        shelf(1190, "Strawberry", 742, 0.6),
    ], "Mint Pirate Strawberry Nurse"),
    "Study": room("left", 2, [
        stand("Furniture/Bookcase", 180, 0.6, "Wizard"), *window(640, 700, 0.5),
        stand("Furniture/Desk", 570, 0.62, "Detective"), prop("globe-showing-asia-australia", 710, 522, 110),
        stand("Furniture/Armchair", 1150, 0.68, "Choco"), shelf(1130, "Painter"),
    ], "Painter Choco Wizard Detective", ("Think", 885, 270)),
    "Playroom": room("right", 2, [
        stand("Home/CatTower", 310, 1, "Fairy Candy"), stand("Home/Piano", 830, 0.95, "Pumpkin"),
        prop("candle", 990, 668, 100), prop("balloon", 1210, 790, 180, "Bob"),
        stand("Furniture/BoxClosed", 1190, 0.68, "Police"),
    ], "Police Pumpkin Candy Fairy"),
}

ATTIC = Area(0, EAVES, [
    Piece("Home/Skylight", 0, 340), stand("Home/Trunk", -620, 0.8, "Robot", 250),
    stand("Home/Pouf", -300, 0.9, "Moon", 290),
    prop("telescope", 290, 240, 280), stand("Furniture/BoxClosed", 640, 0.6, "Alien", 250), prop("rocket", 900, 240, 150),
    prop("books", -960, 235, 130), Piece("Home/Ridge", 0, RIDGE - EAVES - 60, 1, "Star Astro Saturn"),
], {cat: (-1000 + 400 * index, 24) for index, cat in enumerate("Saturn Star Robot Astro Moon Alien".split())})

GARDEN = Area(0, 0, [
    stand("Furniture/Pine", 1720, 1.05, y=1330), stand("Furniture/Tree", -1740, 1.05, y=1250),
    stand("Furniture/Bush", -1370, 0.7, y=1150), stand("Furniture/Bush", 1420, 0.75, y=1150),
    stand("Furniture/StreetLamp", 1640, 0.7, y=960),
    stand("Furniture/Bench", -860, 0.82, "Blossom Sunny", 880), prop("sunflower", -1270, 900, 190, "Sway"),
    prop("closed-mailbox-with-raised-flag", 260, 1010, 210), stand("Home/Stump", 560, 1, "Maple", 870),
    stand("Furniture/Table", 1060, 0.56, "Snow", 820), prop("basket", 1190, 1020, 120),
    stand("Furniture/Rock", -1330, 0.9, "Rainy", 470), prop("duck", -800, 330, 150, "Map/Swim"),
    prop("lotus", -1020, 270, 110), stand("Home/Stump", 1420, 0.95, "Farmer", 480),
    *(prop(("tulip", "seedling")[index % 2], 560 + 130 * index, 250, 130, "Sway")
      for index in range(6)),
    prop("mushroom", -1660, 820, 120), prop("hyacinth", 1740, 640, 150, "Sway"),
    prop("butterfly", -420, 1130, 80, "Map/Roam"),
    stand("Furniture/Bush", -1720, 0.9, y=90), stand("Furniture/Bush", 1740, 0.9, y=60),
], {"Rainy": (-960, 560), "Blossom": (-630, 590), "Sunny": (-290, 660), "Maple": (330, 600), "Snow": (690, 560),
    "Farmer": (1040, 510)}, ("Hold", -370, 930))

SKY = Area(0, 0, [
    *(Piece("Furniture/Cloud", x, y, scale, clip="Bob") for x, y, scale in (
        (-1080, 5480, 0.8), (1440, 5300, 1), (-1690, 4100, 0.8), (1700, 3400, 0.75), (-1660, 2900, 0.6), (-420, 6020, 1.1),
        (1200, 6050, 0.9))),
    prop("kite", 1680, 4200, 220, "Sway"), prop("bird", 1000, RIDGE + 106, 120, "Map/Skip"),
], {})

AREAS = [SKY, GARDEN, *ROOMS.values(), ATTIC]


def places():
    """For each cat, where its feet are on its "seat" and on the "floor"."""
    found = {}
    for area in AREAS:
        for cat, (x, y) in area.spots.items():
            found[cat] = {"floor": (area.x + x, area.y + y)}
        for piece in area.pieces:
            for cat, (x, y) in zip(piece.cats.split(), SEATS.get(piece.sprite, ())):
                found[cat]["seat"] = (round(area.x + piece.x + x * piece.scale), round(area.y + piece.y + y * piece.scale))
    return found
