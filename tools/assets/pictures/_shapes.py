"""The flat shapes and the palette that the cast is drawn with. A drawing is a string of SVG."""

import functools
import itertools
import math
import re

INK = "#43303B"
WHITE = "#FFFFFF"
PAPER = "#FFFAF0"
CREAM = "#FFF1DC"
TEAL = "#45C4B5"
YELLOW = "#FFC93C"
CORAL = "#FF6B6B"
RED = "#EE4F55"
PINK = "#FF9E9E"
BLUE = "#6C9BEB"
NAVY = "#3F5597"
GREEN = "#62B865"
PURPLE = "#8B68D6"
BROWN = "#8A5A44"
WATER = "#62C1F5"
MOUTH = "#C9485B"

# Every figure is drawn about this vertical line.
MIDDLE = 200


def document(width, height, *parts):
    # Whole sizes go without a point, as the game writes them: it cuts a large picture into bands, for its
    # threads to share, only where it finds the picture's own view box.
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
        f'viewBox="0 0 {width:g} {height:g}">{"".join(parts)}</svg>\n'
    )


def mix(colour, other, amount):
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex().upper()


def shade(colour, amount=0.16):
    """The second tone of a surface."""
    return mix(colour, "#4A2440", amount)


def tint(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def fill(path, colour):
    return f'<path d="{path}" fill="{colour}"/>'


def line(path, colour, width):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def rings(path, colour, width, length, gap):
    """Bands across a line of the same path and width."""
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" '
        f'stroke-dasharray="{length} {gap}"/>'
    )


def soft(path, colour, rounding=10):
    """A filled path with its corners rounded off."""
    return (
        f'<path d="{path}" fill="{colour}" stroke="{colour}" stroke-width="{rounding:g}" '
        'stroke-linejoin="round"/>'
    )


def oval(x, y, rx, ry, colour):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{colour}"/>'


def dot(x, y, radius, colour):
    return oval(x, y, radius, radius, colour)


def dots(points, radius, colour):
    return "".join(dot(x, y, radius, colour) for x, y in points)


def box(x, y, width, height, radius, colour):
    return (
        f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" '
        f'fill="{colour}"/>'
    )


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def around(x, y, radii, count):
    """Points clockwise from the top of a circle, taking the radii in turn."""
    angles = (math.tau * i / count for i in range(count))
    return [
        (x + radius * math.sin(angle), y - radius * math.cos(angle))
        for angle, radius in zip(angles, itertools.cycle(radii))
    ]


def star(x, y, radius, colour=YELLOW):
    return soft(polygon(around(x, y, (radius, radius / 2), 10)), colour, radius / 4)


def sparkle(x, y, radius, colour=YELLOW):
    return soft(polygon(around(x, y, (radius, radius / 3), 8)), colour, radius / 6)


def flower(x, y, radius, colour, centre=YELLOW):
    petals = dots(around(x, y, (radius * 0.58,), 5), radius * 0.44, colour)
    return petals + dot(x, y, radius * 0.3, centre)


def heart(x, y, radius, colour=CORAL):
    path = "M0 20C-34-2-16-30 0-10 16-30 34-2 0 20z"
    return place(fill(path, colour), by=(x, y), scale=radius / 20)


def drop(x, y, radius, colour=WATER):
    path = "M0-20C6-10 10-6 10 0a10 10 0 0 1-20 0c0-6 4-10 10-20z"
    return place(fill(path, colour), by=(x, y), scale=radius / 10)


def place(*parts, by=(0, 0), turn=0, scale=1, about=(0, 0)):
    """Scales (by a number or a pair) and turns clockwise about a point, then moves."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    x, y = about
    return (
        f'<g transform="translate({x + by[0]:g} {y + by[1]:g}) rotate({turn:g}) '
        f'scale({sx:g} {sy:g}) translate({-x:g} {-y:g})">{"".join(parts)}</g>'
    )


def faint(opacity, *parts):
    return f'<g opacity="{opacity:g}">{"".join(parts)}</g>'


def flip(*parts):
    return place(*parts, scale=(-1, 1), about=(MIDDLE, 0))


def pair(*parts):
    """The parts and their mirror image."""
    return "".join(parts) + flip(*parts)


def patch(outline, colour, x, y, rx, ry):
    """The part of an oval that lies inside an outline of one `M` and absolute `C` curves.

    The game's SVG reader has no clip paths, so the cut is made here. It is a hair too large, so that
    no fringe of the colour beneath shows along the outline.
    """
    return soft(_cut(outline, x, y, rx, ry), colour, 1.5)


@functools.cache
def _cut(outline, x, y, rx, ry):
    points = _flatten(outline)
    rim = [(x + rx * u, y + ry * v) for u, v in around(0, 0, (1,), 56)]
    for (ax, ay), (bx, by) in zip(rim, rim[1:] + rim[:1]):
        depths = [(bx - ax) * (py - ay) - (by - ay) * (px - ax) for px, py in points]
        kept = []
        for i, (point, depth) in enumerate(zip(points, depths)):
            if (depth >= 0) != (depths[i - 1] >= 0):
                t = depth / (depth - depths[i - 1])
                kept.append(tuple(a + (b - a) * t for a, b in zip(point, points[i - 1])))
            if depth >= 0:
                kept.append(point)
        points = kept
    return polygon(points)


def _flatten(outline):
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", outline)]
    knots = list(zip(numbers[::2], numbers[1::2]))
    points = []
    for start in range(0, len(knots) - 1, 3):
        for t in (step / 14 for step in range(14)):
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
            axes = zip(*knots[start : start + 4])
            points.append(tuple(sum(w * v for w, v in zip(weights, axis)) for axis in axes))
    return points
