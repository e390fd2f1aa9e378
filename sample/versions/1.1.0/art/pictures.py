"""The pixel art. A picture is a list of rows of colours, from the top; a cell of the map is 16 by 16 pixels."""

import math
import random

CELL = 16
CLEAR = "#00000000"

PALETTE = {
    ".": CLEAR, "_": "#10122055", "k": "#1F1B2E", "w": "#FFF6E0",
    "1": "#3B3A5A", "2": "#565678", "3": "#7C7C9C", "4": "#A6A5BE", "5": "#CFCBDA",  # stone
    "f": "#1F5448", "g": "#2F7A4F", "G": "#4FA052", "l": "#8BCB5E",  # leaves
    "d": "#4D3236", "b": "#7D4E3A", "B": "#B27A4B", "s": "#F5C9A0",  # wood and skin
    "m": "#7E2743", "r": "#C93F4B", "R": "#F0726B", "p": "#F7A8C4",
    "o": "#F08A38", "y": "#FFD25E",
    "n": "#2D4B9A", "u": "#4583D6", "c": "#7FE9F0",
}


def sketch(text, **swaps):
    """Reads rows of palette letters. `swaps` puts one letter's colour in place of another's."""
    return [[PALETTE[swaps.get(letter, letter)] for letter in row] for row in text.split()]


def paint(width, height, color_at):
    return [[color_at(x, y) for x in range(width)] for y in range(height)]


def chance(*key):
    """A number in [0, 1) that depends only on the key."""
    return random.Random(repr(key)).random()


def speckled(key, base, *specks):
    """The base colour, or now and then one of the specks."""
    index = int(chance(*key) * 16)
    return specks[index] if index < len(specks) else base


def fade(color, opacity):
    return f"{color}{round(255 * min(max(opacity, 0), 1)):02X}"


def radial(size, color_at):
    """Paints by the distance from the centre, which is 1 at the edge."""
    half = (size - 1) / 2
    return paint(size, size, lambda x, y: color_at(math.hypot(x - half, y - half) / half))


# The ground

def water(x, y):
    ripple = chance("ripple", (x + 3 * y) % 64 // 5, y)
    return "#2C6580" if ripple < 0.012 else "#215470" if ripple < 0.06 else "#1B4763"


def grass(x, y):
    return speckled(("grass", x, y // 2), "#5BA552", "#4F9A4F", "#4F9A4F", "#70B75A")


def earth(x, y):
    return speckled(("earth", x // 2, y), "#C9A56B", "#BB9560", "#D6B67C")


# By a verge's shape code, the sides of its cell that meet the water, and those that meet the path.
VERGES = {1: ("NW", ""), 2: ("N", "S"), 3: ("NE", ""), 4: ("W", "E"), 6: ("E", "W"), 7: ("SW", ""), 8: ("S", "N"),
          9: ("SE", ""), 10: ("", ""), 11: ("", "SE"), 15: ("", "NE"), 16: ("", "NW"), 17: ("", "SW")}
BANK = ["#7D5640", "#7D5640", "#66453A", "#66453A", "#4D3236", "#6FB3C2", "#16395088"]


def verge(code):
    """Grass beside a path. It is taller than a cell, since its bank shows below it."""
    shores, paths = VERGES[code]

    def depth(sides, x, y):
        """How far a pixel lies inside those sides, with ragged edges and round corners."""
        inside = {"N": y, "S": CELL - 1 - y, "W": x, "E": CELL - 1 - x}
        near = [max(0, 6 - inside[side] + (chance(side, (x if side in "NS" else y) // 3) < 0.5)) for side in sides]
        return 6 - math.hypot(*near)

    def is_land(x, y):
        return 0 <= y < CELL and depth(shores, x, y) >= 0

    def color_at(x, y):
        if is_land(x, y):
            if depth(shores, x, y) < 1:
                return "#8BCB5E" if "N" in shores else "#3C8550"
            return earth(x, y) if depth(paths, x, y) < 2 else grass(x, y)
        below = (color for drop, color in enumerate(BANK, 1) if "S" in shores and is_land(x, y - drop))
        return next(below, CLEAR)

    return paint(CELL, CELL + len(BANK), color_at)


def flagstone(face, moss=0):
    def color_at(x, y):
        if math.hypot(x - 5, y - 10) + 5 * chance("moss", x, y) < moss:
            return grass(x, y)
        if x == CELL - 1 or y == CELL - 1:
            return "#6E6478"
        return "#A0959F" if y == 0 or chance(face, x, y) < 0.04 else face

    return paint(CELL, CELL, color_at)


def rug(open_sides):
    """A piece of carpet, with a border on the sides where it ends."""
    def color_at(x, y):
        inside = {"N": y, "S": CELL - 1 - y, "W": x, "E": CELL - 1 - x}
        edge = min((inside[side] for side in open_sides), default=CELL)
        if edge < 4:
            return [CLEAR, "#7E2743", "#E8B04E", "#7E2743"][edge]
        return "#D4655A" if abs(x - 7.5) + abs(y - 7.5) in (1, 4) else "#AD3548"

    return paint(CELL, CELL, color_at)


def wall(ivy=0):
    """Its top, and below that its face."""
    def color_at(x, y):
        if y < CELL + 5 and math.hypot(x - 9, y - 12) + 6 * chance("ivy", x // 2, y // 2) < ivy:
            return PALETTE[speckled(("leaf", x, y), "g", "G", "G", "G", "G", "G", "l", "l", "f")]
        if y < CELL:
            joint = y % 8 == 7 or (x + y // 8 * 8) % CELL == 0
            return "#9A93B0" if joint else "#D3CCDA" if y % 8 == 0 else "#BBB4CB"
        row = y - CELL
        return PALETTE["1"] if row % 4 == 3 or (x + row // 4 * 4) % 8 == 0 else PALETTE["2"]

    return paint(CELL, CELL + 12, color_at)


def crown(dark, middle, light, seed):
    """A round tree."""
    puffs = [(13, 9, 8.5), (7, 15, 6.5), (19, 15, 6.5), (13, 18, 7)]

    def color_at(x, y):
        for cx, cy, radius in puffs:
            if math.hypot(x - cx, y - cy) < radius:
                lit = math.hypot(x - cx + 2, y - cy + 3) / radius + 0.3 * chance(seed, x // 2, y // 2)
                return light if lit < 0.6 else middle if lit < 1.15 else dark
        if y < 32 and abs(x - 13) <= (2 if y > 29 else 1):
            return PALETTE["d" if x > 13 or y < 27 else "b"]
        return PALETTE["_"] if math.hypot((x - 13) / 3, y - 31) < 3 else CLEAR

    return paint(27, 34, color_at)


def ring(distance):
    bands = [(0.3, "#FFFFFF"), (0.5, "#B8F6FA"), (0.66, "#5FD0E8"), (0.76, "#2D4B9A"), (0.86, "#7FE9F0"), (1.02, "#3B3A5A")]
    return next((color for reach, color in bands if distance < reach), CLEAR)


# What stands on it

HERO = """
    .....kkkkkk.....
    ....kRRrrrrk....
    ...kRrrrrrrrk...
    ..kRrrrrrrrrmk.w
    ..krrmmmmmmrmk.5
    ..krmByyyyBmmk.5
    ..krmskssksmmk.5
    ..krmskssksmmk.5
    ...kmsssRssmk..5
    ...kkmmmmmmkk.yy
    ..krrkuwuukrrk.b
    .krrkuuuuunkrssb
    .krskuuuuunkmk.y
    .krmkbbyybbkmk..
    .krmkuuuunnkmk..
    ..kkkknkknkkk...
    .....kbkkbk.....
    .....kdkkdk.....
"""

GOLEM = """
    .....kkkkkk.....
    ....kGlG443k....
    ....k4G4433k....
    ..kkk4o44o3kkk..
    .kGlk4y43y2k43k.
    k4G4k333322k332k
    k443kkkkkkkk332k
    k43k44443332k32k
    k33k443oo332k22k
    kkkk433oo322kkkk
    k43k33333222k32k
    .kk.k332222k.kk.
    ....k32kk32k....
    ..__k22kk22k__..
    ...__kk__kk__...
"""

PILLAR = """
    ..555555555554..
    ..555555555544..
    ..444444444433..
    ..222222222211..
    ....45443321....
    ....55443322....
    ....55443322....
    ....55443322....
    ....5544G322....
    ....554GG322....
    ....55gG3322....
    ....5GG43322....
    ....Gl443322....
    ....g5443322....
    ....554433G2....
    ....55443Gg2....
    ....5544lG22....
    ...5554g33222...
    ..444444433322..
    ._222222222111_.
    ..____________..
"""

BRAZIER = """
    .....o......
    .....oo..o..
    ..o.ooyo....
    ...ooyyoo...
    ...oyywyo...
    ..royywyor..
    .kkkkkkkkkk.
    .k33222211k.
    ..k222111k..
    ...kk21kk...
    ....k21k....
    .._k2211k_..
    ..________..
"""

CHEST = """
    ..kkkkkkkkkk..
    .kBByBBBByBBk.
    kBbbybbbbybbbk
    kbbbybbbbybbdk
    kkkkkkyykkkkkk
    kbbbybywbybbdk
    kbbbybbbbybbdk
    kdddoddddodddk
    _kkkkkkkkkkkk_
    .____________.
"""

BARREL = """
    ..kkkkkk..
    .kBBBBBBk.
    kBbbbbbbBk
    kbBBBBBBdk
    k43333221k
    kBBbBbbddk
    kBBbBbbddk
    k43333221k
    _kBbbbddk_
    ._kkkkkk_.
"""

GRATE = """
    1111111111111111
    1kkkkkkkkkkkkkk1
""" + """
    1k3kk3kk3kk3kk31
    1k3kk3kk3kk3kk31
    1343343343343341
    1k2kk2kk2kk2kk21
""" * 3 + """
    1k3kk3kk3kk3kk31
    1111111111111111
"""

TORCH = "..o.. .oyo. .ywy. .oyo. .kkk. ..b.. ..d.."
BANNER = "yyyyyyyy .uuuuun. .uuyyun. .uyuuyn. .uuyyun. .uuuuun. .uuuuun. .uu..un. .u....n."
TUFT = "..l..l. l.G.lG. G.Gl.Gl .gGgGg."
REEDS = ".b...b .b.b.b .G.b.G .G.G.G ..GGg. ..gg.."
FLOWER = ".p.... pyp.p. .p.pyp .g..p. .g..g."
MUSHROOM = "..rrr.. .rwrRr. rrrrrwr mmmmmmm ..ws... ._ws_.."
BOULDER = "....4444.... ..44554433.. .4455443332. .44G4433322. 43GlG3333221 33gG33322221 _2222222111_ .__________."
SLAB = ".4444.. 455544. 4444443 .33333. ....... ...444. ..45443 ...333."

# The user interface

HEART = ".kk...kk. kRRk.krrk kRwrkrrmk kRrrrrrmk .krrrrmk. ..krrmk.. ...kmk... ....k...."
BOOT = "..kkkkk... ..kwwwk... ..kBBbk... ..kBybk... ..kBBbk... ..kBybkkk. .kBBBBBBbk .kBBBBbbbk .kdddddddk ..kkkkkkk."
SCROLL = ".kkkkkkkk. kwwwwwwwsk kswwwwrwsk .kwwwrwrk. .kwwwwrwk. .kwbwbwwk. .kbwwwwwk. kswwwwwwsk kwwwwwwwsk .kkkkkkkk."
TENT = "....kk.... ...kRrk... ...kRrk... ..kRRrrk.. ..kRRrrk.. .kRRkkrrk. .kRRkkrrk. kRRkyykrrk kRRkyykrrk kkkkkkkkkk"
FRAME = ".kkkkk. kyyyyBk kykkkBk kyk.kBk kykkkBk kBBBBBk .kkkkk."


def dot(letter):
    """A marker of the minimap, whose pixels are those of the screen."""
    return radial(18, lambda distance: PALETTE[letter] if distance < 0.72 else PALETTE["k"] if distance < 1.05 else CLEAR)
