"""Scatters each land's ponds and props beside the road, the same way in every build."""

import math
import random
from dataclasses import dataclass, replace

from ._map_table import BORDERS, COMING_SOON, HEIGHT, LANDS, NODES, ROAD, SIDE_PATH, WIDTH, road_x

POND = (270, 130)
UNDER_CLOUDS = 500  # of the map's top end
# Height over width, for pictures that are not square.
ASPECTS = {
    "Furniture/Tree": 1080 / 780, "Furniture/Pine": 920 / 560, "Furniture/Bush": 280 / 540,
    "Furniture/Bench": 400 / 760, "Furniture/Fence": 0.5, "Furniture/Rock": 210 / 360,
    "Furniture/StreetLamp": 1100 / 260, "Map/Pyramid": 0.7, "Map/Peak": 0.8, "Map/Igloo": 0.65,
    "Map/SnowPine": 1.5, "Map/NightCloud": 0.5, "Map/Palace": 640 / 720,
}


@dataclass
class Prop:
    """Stands with the middle of its bottom edge on (x, y)."""

    sprite: str
    width: int
    height: int
    motion: str
    x: int = 0
    y: int = 0
    has_shadow: bool = True

    @classmethod
    def parse(cls, entry):
        name, width, *motion = entry.split()
        sprite = f"Sprites/{name}" if "/" in name else f"Sprites/Props/{name}"
        return cls(sprite, int(width), round(int(width) * ASPECTS.get(name, 1)), "".join(motion))

    def meets(self, x, y, rx, ry):
        return abs(x - self.x) < rx + self.width * 0.45 and abs(y - self.y - self.height / 2) < ry + self.height / 2


def shore(index, side, y):
    """How far from the middle the sea begins. It draws back where the road swings out, and at the borders."""
    inland = min(y - BORDERS[index], BORDERS[index + 1] - y)
    return 560 + 0.42 * side * road_x(y) + 520 * max(0, 1 - inland / 520) ** 2


class Scenery:
    def __init__(self):
        x, y = NODES[COMING_SOON]
        self.props = [replace(Prop.parse("Map/Palace 720"), x=x + 120, y=y + 230, has_shadow=False)]
        self.ponds = []
        self._dice = random.Random(7)
        for index, land in enumerate(LANDS):
            self._fill(index, land)
        self.props.sort(key=lambda prop: -prop.y)

    def _fill(self, index, land):
        if land.coast:
            self._put_to_sea(index, land.swimmers)
        else:
            self._dig_ponds(index, land.swimmers)
        for entry in land.landmarks + land.life:
            self._scatter(index, entry, reach=640, tries=400)
        for entry in land.plants * 6:
            self._scatter(index, entry, reach=WIDTH / 2 - 40, tries=80)

    def _bends(self, index):
        """The hollows that the road's bends leave free: their side and y."""
        heights = range(BORDERS[index] + 450, BORDERS[index + 1] - 350, 10)
        turns = (y for y in heights if abs(road_x(y - 10)) < abs(road_x(y)) >= abs(road_x(y + 10)))
        return [(-1 if road_x(y) > 0 else 1, y) for y in turns]

    def _dig_ponds(self, index, swimmers):
        for entry, (side, y) in zip(swimmers, self._bends(index)[1:] + self._bends(index)[:1]):
            self.ponds.append((index, side * 470, y))
            self._float(entry, side * 470, y - 50)

    def _put_to_sea(self, index, swimmers):
        spots = [(side, y + rise) for rise in (60, -190) for side, y in self._bends(index)]
        for entry, (side, y) in zip(swimmers, spots):
            self._float(entry, side * (shore(index, side, y) + 170), y)

    def _float(self, entry, x, y):
        self.props.append(replace(Prop.parse(f"{entry} Swim"), x=round(x), y=y, has_shadow=False))

    def _scatter(self, index, entry, reach, tries):
        prop = Prop.parse(entry)
        prop.has_shadow = prop.motion != "Fly" and LANDS[index].speck != "stars"
        top = min(BORDERS[index + 1], HEIGHT - UNDER_CLOUDS)
        for _ in range(tries):
            prop.x = round(self._dice.uniform(-reach, reach))
            prop.y = round(self._dice.uniform(BORDERS[index] + 170, top - 130 - prop.height / 2))
            if self._has_room(index, prop):
                self.props.append(prop)
                return

    def _has_room(self, index, prop):
        side = math.copysign(1, prop.x)
        if LANDS[index].coast and abs(prop.x) + prop.width * 0.3 + 50 > shore(index, side, prop.y):
            return False
        return not (
            any(prop.meets(other.x, other.y + other.height * 0.4, other.width * 0.45, other.height * 0.4) for other in self.props)
            or any(prop.meets(x, y, POND[0] + 20, POND[1] + 20) for _, x, y in self.ponds)
            # A node with Oona on it and the mark over her.
            or any(prop.meets(x, y + 240, 130, 340) for x, y in NODES.values())
            or any(prop.meets(x, y, 90, 80) for x, y in ROAD[::2] + SIDE_PATH)
        )
