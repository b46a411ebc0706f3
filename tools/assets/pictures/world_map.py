"""The map's ground in tiles, and the template that lays out the tiles, the scenery and the stage nodes.

Both come from _map_table.py, so the nodes always lie on the road.
"""

import bisect
import functools
import json
import math
import random

from ._map_scenery import POND, Scenery, shore
from ._map_table import BORDERS, HEIGHT, LANDS, NODES, ROAD, SIDE_PATH, TILE, WIDTH, road_x
from ._shapes import (INK, PINK, WHITE, YELLOW, box, document, dot, faint, fill, flower, line, mix, oval, place,
                      polygon, shade, sparkle, tint)

EDGE = WIDTH // 2 + 40
OVERLAP = 8  # of neighbouring tiles, so that no seam shows at any scale
HILL = 520
MOTIONS = {"Sway": "Sway", "Breathe": "Breathe", "Hop": "Map/Skip", "Fly": "Map/Roam", "Swim": "Map/Swim"}

scenery = functools.cache(Scenery)


# Every layer yields (lowest y, highest y, drawing), drawn at -y; a tile takes those that reach into it.

def trace(points):
    return polygon((x, -y) for x, y in points)[:-1]


def land_at(y):
    return LANDS[min(max(bisect.bisect(BORDERS, y) - 1, 0), len(LANDS) - 1)]


def skyline(y, swing):
    return [(x, y + swing * math.sin(x / 310 + y)) for x in range(-EDGE, EDGE + 1, 25)]


def hills():
    for index, land in reversed(list(enumerate(LANDS))):
        crests = range(BORDERS[index + 1], BORDERS[index] + 200, -HILL)
        for count, y in enumerate(crests):
            top = y + 100 if y == HEIGHT else y
            colour = (tint(land.ground, 0.12), land.ground, shade(land.ground, 0.04))[count % 3]
            foot = y - 2 * HILL
            outline = skyline(top, 55 if count else 30) + [(EDGE, foot), (-EDGE, foot)]
            yield foot, top + 60, fill(trace(outline) + "z", colour)


def speck(land, x, y, dice):
    dark = shade(land.ground, 0.13)
    tuft = line(f"M{x - 16} {-y - 18}l8 18M{x} {-y - 28}v28M{x + 16} {-y - 18}l-8 18", dark, 7)
    return dice.choice({
        "flowers": (tuft, tuft, flower(x, -y, 17, WHITE), flower(x, -y, 15, PINK, WHITE)),
        "tufts": (tuft, tuft, dot(x, -y, 9, tint(land.ground))),
        "furrows": (tuft, line(f"M{x - 60} {-y}h120M{x - 40} {-y + 26}h120", dark, 8)),
        "pebbles": (oval(x, -y, 15, 9, dark), dot(x, -y, 6, dark), dot(x, -y, 8, WHITE)),
        "ripples": (line(f"M{x - 50} {-y}q25-20 50 0t50 0", dark, 7), oval(x, -y, 13, 8, dark)),
        "stars": (sparkle(x, -y, 17, tint(YELLOW)), dot(x, -y, 6, WHITE), dot(x, -y, 4, WHITE)),
    }[land.speck])


def specks():
    dice = random.Random(3)
    for y in range(0, HEIGHT, 26):
        yield y - 40, y + 40, speck(land_at(y), dice.randrange(-EDGE, EDGE), y, dice)


def wavelet(x, y, water):
    return line(f"M{x - 36:.0f} {-y:.0f}q18 16 36 0q18 16 36 0", tint(water, 0.55), 7)


def waters():
    for index, x, y in scenery().ponds:
        land, (rx, ry) = LANDS[index], POND
        pond = oval(x, 8 - y, rx + 20, ry + 20, shade(land.ground, 0.1)) + oval(x, -y, rx, ry, land.water)
        yield y - 170, y + 170, pond + wavelet(x - 150, y + 20, land.water) + wavelet(x + 150, y - 30, land.water)
    for index, land in enumerate(LANDS):
        low, high = BORDERS[index], BORDERS[index + 1]
        if land.river:
            course = skyline(low, 30)
            river = line(trace(course), tint(land.water, 0.6), 150) + line(trace(course), land.water, 120)
            yield low - 120, low + 120, river + "".join(wavelet(x, y + 6, land.water) for x, y in course[3::9])
        for side in (-1, 1) if land.coast else ():
            coast = [(side * shore(index, side, y), y) for y in range(low, high, 20)]
            sea = line(trace(coast), shade(land.ground, 0.07), 90) + fill(trace(coast) + "z", land.water)
            waves = (wavelet(x + side * (130 + y * 7 % 260), y, land.water) for x, y in coast[::6])
            yield low, high, sea + line(trace(coast), WHITE, 26) + "".join(waves)


def road_colour(y):
    """One land's road shades into the next one's."""
    ahead = min(BORDERS, key=lambda border: abs(border - y))
    return mix(land_at(ahead - 1).road, land_at(ahead).road, min(max((y - ahead) / 240 + 0.5, 0), 1))


def road():
    stretches = [(ROAD[i : i + 3], 1) for i in range(0, len(ROAD) - 1, 2)] + [(SIDE_PATH, 0.65)]
    for width, darker in ((172, 0.11), (144, 0)):
        for points, share in stretches:
            low, high = points[0][1], points[-1][1]
            yield low - 100, high + 100, line(trace(points), shade(road_colour(low), darker), width * share)


def bridges():
    for y in (BORDERS[index] for index, land in enumerate(LANDS) if land.river):
        slope = math.atan2(road_x(y + 40) - road_x(y - 40), 80)
        reach = round(50 + 45 / math.cos(slope))
        planks = (box(-100, top, 200, 30, 8, "#DDA56C") for top in range(-reach, reach - 20, 36))
        rails = (box(x, -reach - 10, 22, 2 * reach + 20, 11, "#9C6644") for x in (-112, 90))
        deck = box(-94, -reach, 188, 2 * reach, 8, "#B9814F")
        yield y - 260, y + 260, place(deck, *planks, *rails, by=(road_x(y), -y), turn=math.degrees(slope))


def shadows():
    for prop in scenery().props:
        if prop.has_shadow:
            ground = prop.y + (prop.height * 0.07 if "/Props/" in prop.sprite else 4)
            yield prop.y - 60, prop.y + 90, faint(0.13, oval(prop.x, -ground, prop.width * 0.44, prop.width * 0.09, INK))


def pictures():
    pieces = [piece for layer in (hills, specks, waters, road, bridges, shadows) for piece in layer()]
    for index in range(HEIGHT // TILE):
        bottom, top = index * TILE - OVERLAP, (index + 1) * TILE + OVERLAP
        inside = (drawing for low, high, drawing in pieces if low < top and high > bottom)
        yield f"Sprites/Map/Tile{index}", document(WIDTH, top - bottom, place(*inside, by=(WIDTH / 2, top)))


def tile_object(index):
    return {
        "name": f"Tile{index}", "anchor": "bottom", "at": [0, (index + 0.5) * TILE],
        "size": [WIDTH, TILE + 2 * OVERLAP], "Image": {"enabled": False},
        "MapBgSpriteSetter": {"mySprite": f"Sprites/Map/Tile{index}"},
    }


def prop_object(prop):
    entry = {
        "anchor": "bottom", "pivot": "bottom", "at": [prop.x, prop.y], "size": [prop.width, prop.height],
        "Image": {"sprite": prop.sprite, "raycastTarget": False},
    }
    if prop.motion:
        entry["Animator"] = {"Idle": {"use": f"Clips/{MOTIONS[prop.motion]}"}}
    return entry


def templates():
    # Nearer nodes come later, so that the character on one is drawn over those behind it.
    nodes = sorted(NODES.items(), key=lambda node: -node[1][1])
    world = {
        "anchor": "bottom", "pivot": "bottom", "size": [WIDTH, HEIGHT],
        "children": [
            {"name": "Tiles", "children": [tile_object(index) for index in range(HEIGHT // TILE)]},
            {"name": "Scenery", "children": [prop_object(prop) for prop in scenery().props]},
            {"name": "Stages", "children": [
                {"use": "Prefabs/Main/StageNode", "name": str(stage), "at": at} for stage, at in nodes]},
        ],
    }
    yield "Prefabs/Main/World", json.dumps(world, indent=1)
