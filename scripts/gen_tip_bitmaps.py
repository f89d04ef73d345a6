#!/usr/bin/python3
"""Draws the tip bitmaps and the pictures of the ticket navigation tools and writes them as XPM
arrays into a C++ include file.

Usage: gen_tip_bitmaps.py OUTPUT.inc

Every tip bitmap is a round mark of 15 x 17 pixels holding one symbol. The table
has 13 columns (the symbols) and 12 rows (the looks):

  rows 0-4   style 'Summer': anti-aliased marks on tinted fills
  rows 5-9   style 'Autumn': hard-edged marks on the symbol's own background
  rows 10-11 grey outline and symbol only (anti-aliased, then hard-edged)

Within each style the five rows are the states: no result known, correct final,
wrong final, correct interim, wrong interim.

The navigation pictures are 16 x 16 pixel arrows in blue: down and up for the next and
the previous ticket, down and up to a bar for the last and the first ticket, right and
left for the next and the previous line.

The output depends on nothing but this script, so every build writes the same bytes.
"""

import itertools
import math
import os
import sys

WIDTH = 15
HEIGHT = 17

# The mark's centre in continuous coordinates: pixel (x, y) covers [x, x+1] x [y, y+1].
CENTRE_X = WIDTH / 2
CENTRE_Y = HEIGHT / 2

# Hard-edged disc: pixels whose centre lies within this radius (15 pixels across).
DISC_RADIUS = 7.5

# Anti-aliased disc: outer radius, ring width and the pen radius of the symbol strokes.
SHADED_OUTER_RADIUS = 7.5
SHADED_RING_WIDTH = 1.15
SHADED_PEN_RADIUS = 0.6

# Samples per pixel along each axis when anti-aliasing.
SUPERSAMPLING = 8

# Partly covered pixels of an anti-aliased mark are blended with this colour where they
# border on transparency (the ticket is drawn on white), and stay transparent when less
# than half covered.
MATTE = (255, 255, 255)

GLYPH_WIDTH = 5
GLYPH_HEIGHT = 9

# The symbols as a pixel font, GLYPH_WIDTH x GLYPH_HEIGHT.
FONT = {
    "0": [
        ".###.",
        "#...#",
        "#...#",
        "#...#",
        "#...#",
        "#...#",
        "#...#",
        "#...#",
        ".###.",
    ],
    "1": [
        "..#..",
        ".##..",
        "#.#..",
        "..#..",
        "..#..",
        "..#..",
        "..#..",
        "..#..",
        ".###.",
    ],
    "2": [
        ".###.",
        "#...#",
        "....#",
        "....#",
        "...#.",
        "..#..",
        ".#...",
        "#....",
        "#####",
    ],
    "3": [
        ".###.",
        "#...#",
        "....#",
        "....#",
        "..##.",
        "....#",
        "....#",
        "#...#",
        ".###.",
    ],
    "X": [
        "#...#",
        "#...#",
        ".#.#.",
        ".#.#.",
        "..#..",
        ".#.#.",
        ".#.#.",
        "#...#",
        "#...#",
    ],
    "A": [
        "..#..",
        ".#.#.",
        ".#.#.",
        "#...#",
        "#...#",
        "#####",
        "#...#",
        "#...#",
        "#...#",
    ],
    "B": [
        "####.",
        "#...#",
        "#...#",
        "#...#",
        "####.",
        "#...#",
        "#...#",
        "#...#",
        "####.",
    ],
    "C": [
        ".###.",
        "#...#",
        "#....",
        "#....",
        "#....",
        "#....",
        "#....",
        "#...#",
        ".###.",
    ],
    "N": [
        "#...#",
        "##..#",
        "##..#",
        "#.#.#",
        "#.#.#",
        "#.#.#",
        "#..##",
        "#..##",
        "#...#",
    ],
}

# Top-left pixel of the symbol, centred in the mark.
GLYPH_LEFT = (WIDTH - GLYPH_WIDTH) // 2
GLYPH_TOP = (HEIGHT - GLYPH_HEIGHT) // 2

LIGHT_GREEN = (0xC1, 0xFF, 0xC1)
WHITE = (0xFF, 0xFF, 0xFF)
PINK = (0xFF, 0xBB, 0xFF)

# The tinted fill of the 'Summer' style for each plain background.
TINT = {
    LIGHT_GREEN: (0x00, 0xFF, 0xFF),
    WHITE: (0x8D, 0xEE, 0xEE),
    PINK: (0xCA, 0xE1, 0xFF),
}

# Columns: (letter in the XPM name, symbol shown, plain background).
COLUMNS = [
    ("1", "1", LIGHT_GREEN),
    ("x", "X", WHITE),
    ("2", "2", PINK),
    ("a", "A", LIGHT_GREEN),
    ("b", "B", WHITE),
    ("c", "C", PINK),
    ("0", "0", WHITE),
    ("n", "N", WHITE),
    ("3", "3", LIGHT_GREEN),
    ("4", "1", WHITE),
    ("5", "0", PINK),
    ("6", "2", WHITE),
    ("7", "3", PINK),
]

BLACK = (0x00, 0x00, 0x00)
RED = (0xFF, 0x00, 0x00)
DARK_GREEN = (0x00, 0x64, 0x00)
DEEP_GREEN = (0x00, 0x8B, 0x00)
ROSE = (0xFF, 0xB6, 0xC1)
PALE_RED = (0xEE, 0xB4, 0xB4)
BLUE = (0x00, 0x00, 0xFF)
GREY = (0x97, 0x97, 0x97)

# Fills that are no fixed colour: none at all, or taken from the column.
TRANSPARENT = None
PLAIN = "plain"  # the column's plain background
TINTED = "tinted"  # the tint of the column's plain background

# Rows: (suffix, anti-aliased, outline, symbol, fill inside the ring, outside the circle).
ROWS = [
    ("v", True, BLACK, BLACK, TINTED, TRANSPARENT),
    ("cv", True, BLACK, DARK_GREEN, TINTED, DEEP_GREEN),
    ("wv", True, RED, RED, TINTED, PALE_RED),
    ("iv", True, BLACK, DARK_GREEN, TINTED, BLUE),
    ("jv", True, RED, RED, TINTED, TRANSPARENT),
    ("", False, BLACK, BLACK, PLAIN, TRANSPARENT),
    ("c", False, BLACK, DARK_GREEN, PLAIN, DARK_GREEN),
    ("w", False, RED, RED, PLAIN, ROSE),
    ("i", False, BLACK, DARK_GREEN, PLAIN, BLUE),
    ("j", False, RED, RED, PLAIN, TRANSPARENT),
    ("gv", True, GREY, GREY, TRANSPARENT, TRANSPARENT),
    ("g", False, GREY, GREY, TRANSPARENT, TRANSPARENT),
]

# Every pixel of a mark belongs to one of these layers; a higher one covers a lower one.
OUTSIDE, FILL, RING, SYMBOL = range(4)
LAYERS = 4


def pixels():
    for y in range(HEIGHT):
        for x in range(WIDTH):
            yield x, y


def hard_disc():
    """The set of pixels of the hard-edged disc."""
    return {
        (x, y)
        for x, y in pixels()
        if math.hypot(x + 0.5 - CENTRE_X, y + 0.5 - CENTRE_Y) <= DISC_RADIUS
    }


def hard_layers(symbol):
    """Layer of every pixel of a hard-edged mark: a one-pixel ring round the disc's border."""
    disc = hard_disc()
    glyph = FONT[symbol]
    layers = {}
    for x, y in pixels():
        gx, gy = x - GLYPH_LEFT, y - GLYPH_TOP
        if 0 <= gx < GLYPH_WIDTH and 0 <= gy < GLYPH_HEIGHT and glyph[gy][gx] == "#":
            layers[x, y] = SYMBOL
        elif (x, y) not in disc:
            layers[x, y] = OUTSIDE
        elif any(n not in disc for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))):
            layers[x, y] = RING
        else:
            layers[x, y] = FILL
    return {p: one_hot(layer) for p, layer in layers.items()}


def one_hot(layer):
    shares = [0.0] * LAYERS
    shares[layer] = 1.0
    return shares


def glyph_strokes(symbol):
    """The pixel font's symbol as pen strokes between the centres of its set pixels.

    Neighbours in a row or column are joined; diagonal neighbours are joined only where no
    pixel of the symbol already turns the corner, so that diagonals become smooth lines
    and corners do not thicken.
    """
    glyph = FONT[symbol]

    def ink(gx, gy):
        return 0 <= gx < GLYPH_WIDTH and 0 <= gy < GLYPH_HEIGHT and glyph[gy][gx] == "#"

    def centre(gx, gy):
        return (GLYPH_LEFT + gx + 0.5, GLYPH_TOP + gy + 0.5)

    strokes = []
    for gy in range(GLYPH_HEIGHT):
        for gx in range(GLYPH_WIDTH):
            if not ink(gx, gy):
                continue
            joined = False
            for dx, dy in ((1, 0), (0, 1), (1, 1), (-1, 1)):
                if not ink(gx + dx, gy + dy):
                    continue
                if dx and dy and (ink(gx + dx, gy) or ink(gx, gy + dy)):
                    continue
                strokes.append((centre(gx, gy), centre(gx + dx, gy + dy)))
                joined = True
            if not joined:
                strokes.append((centre(gx, gy), centre(gx, gy)))
    return strokes


def distance_to_segment(px, py, segment):
    (ax, ay), (bx, by) = segment
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def shaded_layers(symbol):
    """Share of every layer in every pixel of an anti-aliased mark, found by supersampling."""
    strokes = glyph_strokes(symbol)
    inner_radius = SHADED_OUTER_RADIUS - SHADED_RING_WIDTH
    samples = SUPERSAMPLING * SUPERSAMPLING
    layers = {}
    for x, y in pixels():
        counts = [0] * LAYERS
        near_glyph = (
            GLYPH_LEFT - 1 <= x <= GLYPH_LEFT + GLYPH_WIDTH
            and GLYPH_TOP - 1 <= y <= GLYPH_TOP + GLYPH_HEIGHT
        )
        for j in range(SUPERSAMPLING):
            for i in range(SUPERSAMPLING):
                sx = x + (i + 0.5) / SUPERSAMPLING
                sy = y + (j + 0.5) / SUPERSAMPLING
                r = math.hypot(sx - CENTRE_X, sy - CENTRE_Y)
                if near_glyph and any(
                    distance_to_segment(sx, sy, s) <= SHADED_PEN_RADIUS for s in strokes
                ):
                    counts[SYMBOL] += 1
                elif r > SHADED_OUTER_RADIUS:
                    counts[OUTSIDE] += 1
                elif r > inner_radius:
                    counts[RING] += 1
                else:
                    counts[FILL] += 1
        layers[x, y] = [c / samples for c in counts]
    return layers


def pixel_colour(shares, colours):
    """Blends the layers' colours by their shares; None when the pixel stays transparent."""
    opaque = sum(share for share, colour in zip(shares, colours) if colour is not None)
    if opaque < 0.5:
        return None
    channels = [0.0, 0.0, 0.0]
    for share, colour in zip(shares, colours):
        for c in range(3):
            channels[c] += share * (MATTE if colour is None else colour)[c]
    return tuple(min(255, int(v + 0.5)) for v in channels)


def draw(layers, row, background):
    _, _, outline, symbol, fill, outside = row
    if fill == PLAIN:
        fill = background
    elif fill == TINTED:
        fill = TINT[background]
    colours = [None] * LAYERS
    colours[OUTSIDE] = outside
    colours[FILL] = fill
    colours[RING] = outline
    colours[SYMBOL] = symbol
    return [[pixel_colour(layers[x, y], colours) for x in range(WIDTH)] for y in range(HEIGHT)]


# Characters for the XPM colour keys: printable ASCII without the quote, the backslash and
# the question mark (two of which could read as a trigraph). The blank is kept for None.
KEY_CHARS = [chr(c) for c in range(33, 127) if chr(c) not in '"\\?']


def xpm_lines(image, per_pixel=1):
    """The strings of one XPM image, `per_pixel` characters per pixel."""
    width, height = len(image[0]), len(image)
    colours = sorted({c for line in image for c in line if c is not None})
    keys = ["".join(k) for k in itertools.product(KEY_CHARS, repeat=per_pixel)]
    if len(colours) > len(keys):
        sys.exit(f"an image has {len(colours)} colours, more than {per_pixel} characters can name")
    key_of = dict(zip(colours, keys))
    key_of[None] = " " * per_pixel
    transparent = any(c is None for line in image for c in line)
    lines = [f"{width} {height} {len(colours) + transparent} {per_pixel}"]
    if transparent:
        lines.append(f"{key_of[None]} c None")
    lines += ["{} c #{:02X}{:02X}{:02X}".format(key_of[c], *c) for c in colours]
    lines += ["".join(key_of[c] for c in line) for line in image]
    return lines


ARROW_SIZE = 16
# The outline is drawn this far inside the arrow's edge.
ARROW_OUTLINE_WIDTH = 1.0
LIGHT_BLUE = (0x87, 0xCE, 0xFA)
MID_BLUE = (0x41, 0x69, 0xE1)
NAVY = (0x00, 0x00, 0x80)

# An arrow pointing down in a 16 x 16 square: the shaft from `top`, then the head from `head`
# to its tip at `tip`. Edges on pixel borders keep it sharp.
def down_arrow(top, head, tip):
    return [(5, top), (11, top), (11, head), (15, head), (8, tip), (1, head), (5, head)]


DOWN = [down_arrow(1, 8, 15)]
DOWN_TO_BAR = [down_arrow(0, 5, 11), [(1, 12), (15, 12), (15, 15), (1, 15)]]


def flipped(shapes):
    """Upside down."""
    return [[(x, ARROW_SIZE - y) for x, y in shape] for shape in shapes]


def turned(shapes):
    """Pointing right instead of down."""
    return [[(y, x) for x, y in shape] for shape in shapes]


def mirrored(shapes):
    """Pointing left instead of right."""
    return [[(ARROW_SIZE - x, y) for x, y in shape] for shape in shapes]


# Name, shapes, fill, outline.
NAVIGATION = [
    ("southlightblue", DOWN, LIGHT_BLUE, MID_BLUE),
    ("northlightblue", flipped(DOWN), LIGHT_BLUE, MID_BLUE),
    ("southendlightblue", DOWN_TO_BAR, LIGHT_BLUE, MID_BLUE),
    ("northendlightblue", flipped(DOWN_TO_BAR), LIGHT_BLUE, MID_BLUE),
    ("wforwardblue", turned(DOWN), MID_BLUE, NAVY),
    ("wbackblue", mirrored(turned(DOWN)), MID_BLUE, NAVY),
]


def inside(px, py, shape):
    """Whether the point lies inside the polygon, by the even-odd rule."""
    result = False
    for (ax, ay), (bx, by) in zip(shape, shape[1:] + shape[:1]):
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            result = not result
    return result


def edge_distance(px, py, shape):
    return min(distance_to_segment(px, py, edge) for edge in zip(shape, shape[1:] + shape[:1]))


def arrow_layers(shapes):
    """Share of the outside, the fill and the outline in every pixel, found by supersampling."""
    samples = SUPERSAMPLING * SUPERSAMPLING
    layers = {}
    for y in range(ARROW_SIZE):
        for x in range(ARROW_SIZE):
            counts = [0, 0, 0]
            for j in range(SUPERSAMPLING):
                for i in range(SUPERSAMPLING):
                    sx = x + (i + 0.5) / SUPERSAMPLING
                    sy = y + (j + 0.5) / SUPERSAMPLING
                    shape = next((s for s in shapes if inside(sx, sy, s)), None)
                    if shape is None:
                        counts[0] += 1
                    elif edge_distance(sx, sy, shape) < ARROW_OUTLINE_WIDTH:
                        counts[2] += 1
                    else:
                        counts[1] += 1
            layers[x, y] = [c / samples for c in counts]
    return layers


def draw_arrow(shapes, fill, outline):
    layers = arrow_layers(shapes)
    colours = [None, fill, outline]
    return [
        [pixel_colour(layers[x, y], colours) for x in range(ARROW_SIZE)] for y in range(ARROW_SIZE)
    ]


def xpm_name(column, row):
    return f"tip{column[0]}{row[0]}_xpm"


def generate():
    symbols = sorted({symbol for _, symbol, _ in COLUMNS})
    hard = {s: hard_layers(s) for s in symbols}
    shaded = {s: shaded_layers(s) for s in symbols}

    out = [
        "// Generated by scripts/gen_tip_bitmaps.py; do not edit.",
        f"// {len(ROWS)} x {len(COLUMNS)} tip bitmaps of {WIDTH} x {HEIGHT} pixels.",
        "",
    ]
    for row in ROWS:
        anti_aliased = row[1]
        for column in COLUMNS:
            _, symbol, background = column
            layers = (shaded if anti_aliased else hard)[symbol]
            out.append(f"static const char* const {xpm_name(column, row)}[] = {{")
            out += [f'    "{line}",' for line in xpm_lines(draw(layers, row, background))]
            out += ["};", ""]

    out.append(
        f"static const char* const* const tip_xpm_table[{len(ROWS)}][{len(COLUMNS)}] = {{"
    )
    for row in ROWS:
        out.append("    {" + ", ".join(xpm_name(column, row) for column in COLUMNS) + "},")
    out += ["};", ""]

    for name, shapes, fill, outline in NAVIGATION:
        out.append(f"static const char* const {name}_xpm[] = {{")
        out += [f'    "{line}",' for line in xpm_lines(draw_arrow(shapes, fill, outline))]
        out += ["};", ""]
    out.append("static const NavigationXpm navigation_xpms[] = {")
    out += [f'    {{"{name}", {name}_xpm}},' for name, _, _, _ in NAVIGATION]
    out.append("};")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_tip_bitmaps.py OUTPUT.inc")
    output = sys.argv[1]
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="ascii", newline="\n") as f:
        f.write(generate())


if __name__ == "__main__":
    main()
