"""Pictures written so that the game's SVG reader draws them faster, and the same.

The reader closes every outline with a line back to where it began. When that line has no length, it cuts it in
half again and again, some two thousand times, before it gives up: about as long as drawing a small picture takes.
Its circles, ellipses and rounded rectangles always end where they begin, and so do most of the drawn pictures'
outlines before they are closed; a cat was slower by half for it, and a tile of the house by two thirds. So the
shapes are written as paths, and outlines that are back where they began lose their closing command and their
segments of no length. They are drawn the same, fill and stroke: the reader fills every outline as closed anyway,
and strokes one that ends where it began as closed. Dashed lines are left alone, as the reader's dashes may begin
elsewhere on a closed outline.
"""

import re

KAPPA = 0.5522847493  # the reader's own, for a quarter circle as a cubic curve
SHAPE = re.compile(r"<(circle|ellipse|rect)\b([^>]*?)/>")
ATTRIBUTE = re.compile(r'\s([\w:-]+)="([^"]*)"')
GEOMETRY = {"circle": ("cx", "cy", "r"), "ellipse": ("cx", "cy", "rx", "ry"),
            "rect": ("x", "y", "width", "height", "rx", "ry")}


def number(value):
    return format(value, ".7g")


def points(*values):
    return " ".join(number(value) for value in values)


def ellipse(cx, cy, rx, ry):
    kx, ky = rx * KAPPA, ry * KAPPA
    return (f"M{points(cx + rx, cy)}"
            f"C{points(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry)}"
            f"C{points(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy)}"
            f"C{points(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry)}"
            f"C{points(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy)}")


def rounded(x, y, width, height, rx, ry):
    """None where the reader draws a plain rectangle, which does not end where it begins."""
    rx, ry = (ry if rx is None else rx), (rx if ry is None else ry)
    rx, ry = min(max(rx or 0, 0), width / 2), min(max(ry or 0, 0), height / 2)
    if rx < 0.00001 or ry < 0.0001 or width <= 0 or height <= 0:
        return None
    kx, ky = rx * (1 - KAPPA), ry * (1 - KAPPA)
    right, bottom = x + width, y + height
    return (f"M{points(x + rx, y)}L{points(right - rx, y)}"
            f"C{points(right - kx, y, right, y + ky, right, y + ry)}L{points(right, bottom - ry)}"
            f"C{points(right, bottom - ky, right - kx, bottom, right - rx, bottom)}L{points(x + rx, bottom)}"
            f"C{points(x + kx, bottom, x, bottom - ky, x, bottom - ry)}L{points(x, y + ry)}"
            f"C{points(x, y + ky, x + kx, y, x + rx, y)}")


def outline(kind, geometry):
    if kind == "circle":
        cx, cy, r = (geometry.get(name, 0) for name in ("cx", "cy", "r"))
        return ellipse(cx, cy, r, r) if r and r > 0 else None
    if kind == "ellipse":
        cx, cy, rx, ry = (geometry.get(name, 0) for name in ("cx", "cy", "rx", "ry"))
        return ellipse(cx, cy, rx, ry) if rx and ry and rx > 0 and ry > 0 else None
    return rounded(geometry.get("x", 0), geometry.get("y", 0), geometry.get("width", 0), geometry.get("height", 0),
                   geometry.get("rx"), geometry.get("ry"))


def as_path(match):
    kind, attributes = match.groups()
    if "stroke-dasharray" in attributes:
        return match.group(0)  # where its dashes begin is the reader's own
    geometry, others = {}, []
    for name, value in ATTRIBUTE.findall(attributes):
        if name in GEOMETRY[kind]:
            try:
                geometry[name] = float(value)
            except ValueError:
                return match.group(0)  # a length with a unit, which is left to the reader
        else:
            others.append(f' {name}="{value}"')
    path = outline(kind, geometry)
    if path is None:
        return match.group(0)
    return f'<path d="{path}"{"".join(others)}/>'


# ---- Paths

COMMAND = re.compile(r"([MmLlHhVvCcSsQqTtAaZz])([^MmLlHhVvCcSsQqTtAaZz]*)")
NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def numbers_of(letter, text):
    """The numbers of a command, or None if they are not understood. An arc's two flags may be written without
    anything between them and what follows."""
    if letter.upper() != "A":
        values = NUMBER.findall(text)
        return values if not NUMBER.sub("", text).replace(",", " ").strip() else None
    values, rest = [], text
    while rest.strip(" ,"):
        rest = rest.lstrip(" ,")
        if len(values) % 7 in (3, 4):
            if rest[0] not in "01":
                return None
            values.append(rest[0])
            rest = rest[1:]
            continue
        match = NUMBER.match(rest)
        if not match:
            return None
        values.append(match.group(0))
        rest = rest[match.end():]
    return values


def segments(d):
    """Each command with its own numbers, the implicit repetitions written out, or None if `d` is not understood."""
    result = []
    for letter, text in COMMAND.findall(d.strip()):
        arity = ARITY[letter.upper()]
        if arity == 0:
            if text.strip(" ,"):
                return None
            result.append((letter, []))
            continue
        values = numbers_of(letter, text)
        if not values or len(values) % arity:
            return None
        for start in range(0, len(values), arity):
            # After a move, further pairs are lines.
            repeated = letter if start == 0 or letter.upper() != "M" else ("l" if letter == "m" else "L")
            result.append((repeated, values[start:start + arity]))
    return result if result and result[0][0] in "Mm" else None


def without_empty_closings(d):
    """`d` with no closing command where the outline is back at its start already, so that none closes it with a line
    of no length; and without its curves and lines of no length."""
    parts = segments(d)
    if parts is None:
        return d
    x = y = start_x = start_y = 0.0
    kept = []
    for index, (letter, values) in enumerate(parts):
        numbers = [float(value) for value in values]
        upper, relative = letter.upper(), letter.islower()
        following = parts[index + 1][0].upper() if index + 1 < len(parts) else ""
        if upper == "Z":
            # What follows a closing without a move of its own starts from the same point, as a new outline.
            if (x, y) != (start_x, start_y) or following not in ("", "M"):
                kept.append((letter, values))
            x, y = start_x, start_y
            continue
        if upper == "H":
            absolute = [(numbers[0] + (x if relative else 0), y)]
        elif upper == "V":
            absolute = [(x, numbers[0] + (y if relative else 0))]
        elif upper == "A":
            absolute = [(numbers[5] + (x if relative else 0), numbers[6] + (y if relative else 0))]
        else:
            absolute = [(numbers[i] + (x if relative else 0), numbers[i + 1] + (y if relative else 0))
                        for i in range(0, len(numbers), 2)]
        # A curve that follows takes its first control point from this segment's own, so those stay.
        is_empty = upper != "M" and following not in ("S", "T") and all(point == (x, y) for point in absolute)
        if not is_empty:
            kept.append((letter, values))
        x, y = absolute[-1]
        if upper == "M":
            start_x, start_y = x, y
    if len(kept) == len(parts):
        return d
    return "".join(letter + " ".join(values) for letter, values in kept)


PATH = re.compile(r"<path\b[^>]*>")
PATH_DATA = re.compile(r'(\sd=")([^"]*)(")')


def for_reader(svg):
    """The same picture, its circles, ellipses and rounded rectangles written as paths, and its outlines mended."""
    def mended(match):
        path = match.group(0)
        if "stroke-dasharray" in path:
            return path
        return PATH_DATA.sub(lambda data: data.group(1) + without_empty_closings(data.group(2)) + data.group(3), path, 1)
    return PATH.sub(mended, SHAPE.sub(as_path, svg))
