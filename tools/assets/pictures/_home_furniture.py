"""The furniture that only the cats' house has: for each piece its width, its height and its shapes."""

from ._shapes import (BLUE, CORAL, CREAM, GREEN, INK, PAPER, PINK, PURPLE, TEAL, WATER, WHITE, YELLOW, box, dot, dots,
                      faint, fill, heart, line, oval, place, rings, shade, soft, sparkle, tint)

WOOD, DARK_WOOD, LIGHT_WOOD = "#C98F5A", "#A56C43", "#E3B079"
STEEL, ENAMEL = "#A9B4C9", "#DDE6F2"
ROOF = "#F0706A"


def slab(x, y, width, height, radius, colour):
    """A rounded box with a darker lower edge."""
    return box(x, y, width, height, radius, shade(colour)) + box(x, y, width, height - min(14, height / 3), radius, colour)


def plant():
    leaves = (place(fill("M100 170C60 110 70 50 100 10C130 50 140 110 100 170z", colour), turn=turn, scale=size,
                    about=(100, 170))
              for turn, size, colour in ((-42, 0.75, shade(GREEN)), (42, 0.75, shade(GREEN)), (-18, 0.92, GREEN),
                                         (20, 0.92, GREEN), (0, 1, tint(GREEN, 0.15))))
    return 200, 270, *leaves, soft("M54 180H146L134 264H66z", "#EE9268"), slab(42, 160, 116, 36, 12, "#F5A47C")


def pans():
    pans = (line(f"M{x} 30v70", INK, 12) + dot(x, 96 + r, r, colour) + dot(x, 96 + r, r - 11, tint(colour, 0.25))
            for x, r, colour in ((70, 36, "#6B6484"), (420, 32, CORAL)))
    spoons = (line(f"M{x} 30v84", colour, 9) + oval(x, 128, 17, 24, colour) for x, colour in ((170, STEEL), (320, WOOD)))
    return 490, 170, line("M12 22H478", DARK_WOOD, 14), *pans, *spoons, slab(214, 30, 62, 110, 18, YELLOW), heart(245, 84, 14)


def stove():
    return (230, 266, slab(4, 14, 222, 252, 18, PAPER), box(0, 0, 230, 28, 12, "#6B6484"),
            dots([(x, 60) for x in (48, 92, 138, 182)], 11, CORAL), box(28, 112, 174, 112, 18, "#6B6484"),
            box(40, 124, 150, 88, 12, "#FFC978"), oval(115, 188, 50, 20, WOOD), line("M44 94H186", STEEL, 11))


def tub():
    foam = dots([(90, 62), (150, 48), (215, 60), (275, 52), (330, 70)], 42, WHITE) + dots([(170, 30), (260, 36)], 9,
                                                                                          tint(WATER, 0.6))
    feet = dots([(120, 296), (500, 296)], 24, YELLOW)
    return (620, 320, foam, feet, fill("M24 90H596C596 230 550 292 450 292H170C70 292 24 230 24 90z", shade(PINK, 0.08)),
            fill("M24 90H596C596 200 550 262 450 262H170C70 262 24 200 24 90z", tint(PINK, 0.2)),
            slab(0, 70, 620, 50, 25, WHITE),
            line("M84 150q10 56 56 70", tint(PINK, 0.65), 14), slab(320, 54, 250, 28, 10, LIGHT_WOOD), heart(310, 190, 30, WHITE))


def shower():
    spray = line("M96 100l-8 30M122 104v34M148 100l8 30", WATER, 8)
    return 180, 420, line("M22 412V56Q22 14 70 14Q122 14 122 52", STEEL, 16), soft("M82 82Q122 26 162 82z",
                                                                                   shade(STEEL)), spray


def towels():
    hung = (slab(x, 6, 110, height, 14, colour) + box(x, height - 44, 110, 12, 0, WHITE)
            for x, height, colour in ((36, 160, YELLOW), (166, 130, TEAL)))
    return 312, 170, line("M10 24H302", STEEL, 14), *hung


def mirror():
    return (200, 260, oval(100, 130, 100, 130, YELLOW), oval(100, 130, 82, 112, tint(WATER, 0.6)),
            line("M56 120L110 62M70 156L138 82", WHITE, 11))


def vanity():
    doors = (box(x, 116, 180, 170, 16, tint(BLUE, 0.45)) for x in (32, 228))
    return (440, 330, line("M110 40V22Q110 6 132 8", STEEL, 12), slab(14, 80, 412, 250, 18, tint(BLUE, 0.2)), *doors,
            dots([(190, 200), (250, 200)], 10, WHITE), slab(0, 58, 440, 40, 16, WHITE), soft("M36 34H186L166 62H56z", ENAMEL))


def washer():
    return (300, 340, slab(0, 0, 300, 340, 28, WHITE), line("M16 76H284", ENAMEL, 7), box(26, 26, 84, 30, 9, ENAMEL),
            dot(252, 40, 18, TEAL), dots([(170, 40), (202, 40)], 8, PINK), dot(150, 200, 102, STEEL),
            dot(150, 200, 82, tint(WATER, 0.6)),
            fill("M68 200Q110 176 150 200T232 200A82 82 0 0 1 68 200z", WATER), dots([(126, 236), (178, 226), (160, 160)], 11, WHITE))


def cat_tower():
    def post(x, top):
        path = f"M{x} {top}V490"
        return line(path, CREAM, 50) + rings(path, shade(CREAM, 0.14), 50, 7, 16)
    den = slab(34, 310, 202, 190, 40, PURPLE) + dot(135, 412, 56, shade(PURPLE, 0.5))
    return (560, 520, post(135, 60), post(425, 320), den, slab(10, 484, 540, 36, 18, tint(PURPLE)),
            line("M232 50v96", WHITE, 5), dot(232, 160, 22, CORAL), slab(10, 10, 250, 50, 25, PINK), slab(300, 270, 250, 50, 25, YELLOW))


def piano():
    keys = (box(42 + 34 * index, 196, 18, 30, 3, INK) for index in range(11) if index % 7 not in (2, 6))
    case = "#9C5F4C"
    return (440, 400, slab(18, 16, 404, 384, 14, shade(case)), slab(6, 0, 428, 34, 12, case),
            box(48, 56, 344, 116, 14, case),
            box(166, 80, 108, 96, 6, PAPER), line("M184 106h72M184 128h72M184 150h44", STEEL, 6),
            box(14, 240, 36, 160, 10, case), box(390, 240, 36, 160, 10, case), slab(0, 186, 440, 86, 14, case),
            box(20, 196, 400, 48, 6, WHITE), *keys, dots([(190, 376), (250, 376)], 12, YELLOW))


def pouf():
    return (280, 124, box(0, 20, 280, 104, 52, shade(YELLOW, 0.1)), oval(140, 44, 134, 44, tint(YELLOW, 0.25)),
            line("M64 92v14M140 98v16M216 92v14", shade(YELLOW, 0.22), 7))


def trunk():
    straps = (box(x, 0, 30, 200, 4, YELLOW) for x in (50, 240))
    return (320, 200, slab(0, 0, 320, 200, 26, CORAL), box(0, 62, 320, 10, 0, shade(CORAL, 0.3)), *straps,
            slab(136, 48, 48, 58, 12, YELLOW), dot(160, 74, 7, INK))


def stump():
    return (300, 190, soft("M34 44H266Q262 140 294 180Q150 192 6 180Q38 140 34 44z", DARK_WOOD),
            line("M84 104v56M150 116v50M222 100v44", shade(DARK_WOOD), 9), oval(150, 42, 121, 38, LIGHT_WOOD),
            oval(150, 42, 80, 23, WOOD), oval(150, 42, 70, 17, LIGHT_WOOD), oval(150, 42, 26, 7, WOOD))


def skylight():
    sky = "#2F3B7A"
    return (320, 320, dot(160, 160, 160, CREAM), dot(160, 160, 136, sky), dot(212, 106, 34, tint(YELLOW)),
            dot(228, 94, 28, sky),
            sparkle(100, 108, 18), sparkle(206, 216, 14), dots([(96, 206), (128, 244), (250, 190)], 5, WHITE),
            line("M160 22V298M22 160H298", CREAM, 12))


def ridge():
    return 1700, 80, slab(0, 6, 1700, 74, 37, shade(ROOF, 0.14)), faint(0.3, line("M50 28H300M350 28h50", WHITE, 10))


PIECES = {"Plant": plant, "Pans": pans, "Stove": stove, "Tub": tub, "Shower": shower, "Towels": towels, "Mirror": mirror,
          "Vanity": vanity, "Washer": washer, "CatTower": cat_tower, "Piano": piano, "Pouf": pouf, "Trunk": trunk,
          "Stump": stump, "Skylight": skylight, "Ridge": ridge}
