"""Where everything on the map lies. x runs from the middle of the map, y up from its bottom edge."""

import math
from dataclasses import dataclass

WIDTH = 1920
TILE = 1000
FIRST_NODE_Y = 640

# The save finds the next and the last won stage by id, so the bonus stage has the highest id that
# can be won, and its side path leaves the road at the last stage.
LAST_STAGE, BONUS_STAGE, COMING_SOON = 78, 79, 80
STAGES_PER_LAND = 10

# The road swings from side to side once in a bend, and a node lies at every bend and at every crossing
# of the middle between them. So the stage above Oona's lies well aside, and the one straight above her
# a whole bend up: neither she, standing on her node, nor the mark over her hides its number or mark.
BEND = 1400


def road_x(y):
    return 330 * math.sin(math.tau * (y - FIRST_NODE_Y) / BEND) + 40 * math.sin(math.tau * y / 3900)


def _stops(count):
    """Points of the road, a quarter of a bend apart."""
    for index in range(count):
        y = FIRST_NODE_Y + index * BEND // 4
        yield round(road_x(y)), y


NODES = dict(zip([*range(1, LAST_STAGE + 1), COMING_SOON], _stops(LAST_STAGE + 1)))
_FORK_X, _FORK_Y = NODES[LAST_STAGE]
_SIDE = -1 if NODES[COMING_SOON][0] > _FORK_X else 1
_FORK_RISE = 360
NODES[BONUS_STAGE] = (max(-570, min(570, _FORK_X + 400 * _SIDE)), _FORK_Y + _FORK_RISE)
HEIGHT = math.ceil((NODES[COMING_SOON][1] + 1000) / TILE) * TILE

ROAD = [(road_x(y), y) for y in range(-120, NODES[COMING_SOON][1] + 1, 20)]
SIDE_PATH = [
    (_FORK_X + (NODES[BONUS_STAGE][0] - _FORK_X) * t, _FORK_Y + _FORK_RISE * t * t) for t in (i / 12 for i in range(13))
]


@dataclass(frozen=True)
class Land:
    """Ten stages' worth of country. A prop is `name size [motion]`; a name without a folder is in Props."""

    ground: str
    road: str
    speck: str  # what the ground is strewn with
    water: str
    landmarks: tuple  # once each
    plants: tuple  # as often as there is room
    life: tuple
    swimmers: tuple
    river: bool = False  # runs along its lower border
    coast: bool = False  # the sea on both sides, in place of ponds


LANDS = (
    Land("#97D47B", "#FBE7BB", "flowers", "#7CCBF2",
         ("house-with-garden 400", "Furniture/Tree 330", "Furniture/Tree 300", "Furniture/Bench 260"),
         ("deciduous-tree 320", "Furniture/Bush 230", "evergreen-tree 280", "tulip 110 Sway", "sunflower 130 Sway",
          "mushroom 95"),
         ("Cats/Cheese/Sleep 220 Breathe", "rabbit 140 Hop", "butterfly 110 Fly", "honeybee 100 Fly", "snail 100 Breathe"),
         ("duck 140", "swan 160")),
    Land("#B5DF8A", "#EBDDD0", "flowers", "#7CCBF2",
         ("school 430", "Furniture/House 400", "convenience-store 360", "house 340", "house-with-garden 360",
          "fountain 270", "house 320", "postbox 130"),
         ("Furniture/Tree 240", "Furniture/StreetLamp 80", "Furniture/Fence 230", "tulip 100 Sway", "hibiscus 100 Sway",
          "Furniture/Bush 200"),
         ("Cast/Dog/Happy 210 Hop", "bicycle 190", "balloon 140 Fly", "Cats/Tuxedo/Groom 210 Breathe"),
         ("duck 140",), river=True),
    Land("#6DBB74", "#E6CB9C", "tufts", "#69BFE0",
         ("tent 330", "hut 340", "Furniture/Tree 340", "wood 130"),
         ("Furniture/Pine 250", "evergreen-tree 340", "Furniture/Pine 200", "mushroom 110", "Furniture/Pine 160", "herb 110 Sway"),
         ("deer 230 Breathe", "hedgehog 130 Breathe", "chipmunk 130 Hop", "owl 140 Sway", "bird 110 Fly"),
         ("frog 110", "otter 160")),
    Land("#E3CF78", "#FFF1DC", "furrows", "#7CCBF2",
         ("Furniture/House 400", "tractor 280", "Furniture/Tree 300"),
         ("sheaf-of-rice 190 Sway", "sunflower 180 Sway", "Furniture/Fence 250", "jack-o-lantern 130", "maple-leaf 90 Fly"),
         ("cow 240 Breathe", "ewe 190 Breathe", "rooster 150 Hop", "pig 180 Breathe", "baby-chick 90 Hop"),
         ("duck 140",), river=True),
    Land("#FBE9B7", "#E2B67F", "pebbles", "#62C9EE",
         ("palm-tree 360", "umbrella-on-ground 280", "palm-tree 320", "umbrella-on-ground 240", "coral 120", "coconut 90",
          "volleyball 100", "tropical-drink 120"),
         ("palm-tree 250", "spiral-shell 90"),
         ("crab 130 Hop", "turtle 160 Breathe", "flamingo 210 Sway", "Cats/Sunny/Loaf 220 Breathe"),
         ("sailboat 250", "spouting-whale 230", "dolphin 190", "tropical-fish 120", "ring-buoy 130", "octopus 150"),
         coast=True),
    Land("#F3BE7E", "#FFEBC4", "ripples", "#5FD0D2",
         ("Map/Pyramid 520", "Map/Pyramid 400", "moai 260", "palm-tree 320"),
         ("cactus 260", "cactus 170", "Furniture/Rock 190", "amphora 130", "bone 90"),
         ("camel 270 Breathe", "two-hump-camel 250 Breathe", "lizard 120 Hop", "snake 140 Sway"),
         ("lotus 120",)),
    Land("#EDF6FD", "#C5DAF0", "pebbles", "#A9DDF5",
         ("Map/Peak 560", "Map/Peak 460", "Map/Igloo 340", "snowman-without-snow 260", "ice 100"),
         ("Map/SnowPine 230", "Map/SnowPine 170", "snowflake 90 Fly"),
         ("penguin 160 Sway", "penguin 120 Sway", "sled 180", "Cats/Snow/Wave 220 Breathe"),
         ("seal 170",), river=True),
    Land("#4B4C96", "#B9AEEE", "stars", "#3A3B7E",
         ("ringed-planet 300 Fly", "crescent-moon 300 Sway", "telescope 220", "rocket 240 Fly"),
         ("glowing-star 130 Breathe", "Map/NightCloud 300 Fly", "sparkles 110 Breathe", "star 80 Sway"),
         ("flying-saucer 210 Fly", "comet 170 Fly", "Cats/Astro/Wave 220 Fly"),
         ()),
)


def _border(index):
    stage = index * STAGES_PER_LAND
    return (NODES[stage][1] + NODES[stage + 1][1]) // 2


# Land i lies between BORDERS[i] and BORDERS[i + 1].
BORDERS = [0, *(_border(index) for index in range(1, len(LANDS))), HEIGHT]
