#!/usr/bin/python3
"""Draws the translation tool's images: the nine toolbar images of its dialog resources as
GIF files of 22 x 22 pixels, and its 16 x 16 pictures as XPM arrays in a C++ include file.

Usage: gen_lexaro_images.py GIF_FOLDER OUTPUT.inc

The toolbar images are: open (a folder), save (a disk), new (a sheet with a star), properties
(a sheet with a gear), delete (a red cross), full screen (four corners pointing out), update (two
turning arrows), fuzzy (a cloud) and comment (a speech bubble). Their half-covered edges are
blended with the light grey of a toolbar; the rest is transparent.

The XPM pictures are the tool's window icon (a speech bubble with lines), the translation
window's icon (a shaded globe with a bubble; 93 colours, two characters per pixel), the entry
list's marks (nothing, a comment bubble, a yellow star) and the catalogs manager's states (red,
amber and green lamps).

Shapes are drawn by supersampling with the helpers of gen_format_bitmaps.py. The output depends
on nothing but these scripts, so every build writes the same bytes.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
from gen_format_bitmaps import Polygon, Ring, Stroke, frame, layers, rect, render  # noqa: E402
from gen_smiley_gif import lzw  # noqa: E402
from gen_tip_bitmaps import xpm_lines  # noqa: E402

TOOL_SIZE = 22
ICON_SIZE = 16
TOOLBAR_GREY = (0xEF, 0xEF, 0xEF)
WHITE = (0xFF, 0xFF, 0xFF)

INK = (0x2E, 0x34, 0x36)
PAPER = (0xFA, 0xFA, 0xF7)
PAPER_EDGE = (0x88, 0x8A, 0x85)
LINE_GREY = (0x9A, 0x9C, 0x98)
YELLOW = (0xF7, 0xC8, 0x4A)
DARK_YELLOW = (0xC4, 0x90, 0x1C)
BROWN = (0x8F, 0x5E, 0x0A)
BLUE = (0x34, 0x65, 0xA4)
LIGHT_BLUE = (0x72, 0x9F, 0xCF)
NAVY = (0x20, 0x4A, 0x87)
SILVER = (0xBA, 0xBD, 0xB6)
RED = (0xEF, 0x29, 0x29)
DARK_RED = (0xA4, 0x00, 0x00)
GREEN = (0x4E, 0x9A, 0x06)
LIGHT_GREEN = (0x8A, 0xE2, 0x34)
CLOUD = (0xD3, 0xD7, 0xCF)
CLOUD_EDGE = (0x75, 0x7B, 0x75)
AMBER = (0xF5, 0x9A, 0x00)
DARK_AMBER = (0xB0, 0x62, 0x00)
DARK_GREEN = (0x2A, 0x5E, 0x02)


class Arc:
    """The part of a ring between two angles (in degrees, counted clockwise from the right on
    the screen, the first below the second)."""

    def __init__(self, centre, outer, inner, start, end):
        self.ring = Ring(centre, outer, inner)
        self.centre = centre
        self.start = start
        self.end = end

    def covers(self, x, y):
        if not self.ring.covers(x, y):
            return False
        angle = math.degrees(math.atan2(y - self.centre[1], x - self.centre[0])) % 360
        return self.start <= angle <= self.end or self.start <= angle + 360 <= self.end


def outlined(fill, edge, points, width=1.0):
    """A polygon filled with `fill`, its edge drawn just inside in `edge`."""
    strokes = [Stroke(a, b, width) for a, b in zip(points, points[1:] + points[:1])]
    return layers((fill, [Polygon(points)]), (edge, strokes))


def sheet(left, top, right, bottom, fold):
    """A sheet of paper with its top right corner folded."""
    outline = [(left, top), (right - fold, top), (right, top + fold), (right, bottom),
               (left, bottom)]
    corner = [(right - fold, top), (right - fold, top + fold), (right, top + fold)]
    return outlined(PAPER, PAPER_EDGE, outline) + outlined(SILVER, PAPER_EDGE, corner)


def text_lines(left, right, tops, colour=LINE_GREY):
    return layers((colour, [Stroke((left, y), (right, y), 1.0) for y in tops]))


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(-90 + i * 180 / points)
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return corners


def bubble(left, top, right, bottom, tail_x):
    """A speech bubble: a rectangle with cut corners and a tail below on the left."""
    c = 2.0
    return [(left + c, top), (right - c, top), (right, top + c), (right, bottom - c),
            (right - c, bottom), (tail_x + 4.0, bottom), (tail_x, bottom + 4.0),
            (tail_x + 1.0, bottom), (left + c, bottom), (left, bottom - c), (left, top + c)]


def arrow_head(tip, direction, size):
    """A triangle pointing from its base towards `tip` in the direction (in degrees)."""
    angle = math.radians(direction)
    dx, dy = math.cos(angle), math.sin(angle)
    base = (tip[0] - dx * size, tip[1] - dy * size)
    return [tip, (base[0] - dy * size * 0.8, base[1] + dx * size * 0.8),
            (base[0] + dy * size * 0.8, base[1] - dx * size * 0.8)]


# The toolbar images, drawn on 22 x 22 pixels.
def tool_open():
    back = [(1.5, 4.5), (8.0, 4.5), (10.0, 6.5), (19.5, 6.5), (19.5, 18.5), (1.5, 18.5)]
    front = [(4.5, 9.5), (21.0, 9.5), (18.0, 18.5), (1.5, 18.5)]
    return (outlined(DARK_YELLOW, BROWN, back) + text_lines(4.0, 17.0, [8.0], PAPER)
            + outlined(YELLOW, BROWN, front))


def tool_save():
    body = [(2.5, 2.5), (17.5, 2.5), (19.5, 4.5), (19.5, 19.5), (2.5, 19.5)]
    return (outlined(BLUE, NAVY, body)
            + layers((SILVER, [rect(6.5, 3.0, 15.5, 8.5)]), (NAVY, [rect(12.0, 4.0, 14.0, 7.5)]),
                     (PAPER, [rect(5.0, 11.0, 17.0, 19.0)]))
            + text_lines(6.5, 15.5, [13.5, 16.0]))


def tool_new():
    return (sheet(4.5, 2.5, 17.5, 20.5, 4.0) + text_lines(7.0, 13.0, [8.5, 11.0, 13.5])
            + outlined(YELLOW, DARK_YELLOW, star(16.5, 6.0, 5.5, 2.4)))


def gear(cx, cy, radius):
    teeth = [Stroke((cx + radius * math.cos(a), cy + radius * math.sin(a)),
                    (cx - radius * math.cos(a), cy - radius * math.sin(a)), 2.2)
             for a in (0.0, math.pi / 4, math.pi / 2, 3 * math.pi / 4)]
    return layers((INK, teeth), (INK, [Ring((cx, cy), radius * 0.72)]),
                  (PAPER, [Ring((cx, cy), radius * 0.32)]))


def tool_properties():
    return (sheet(3.5, 1.5, 16.5, 19.5, 4.0) + text_lines(6.0, 12.5, [7.5, 10.0, 12.5])
            + gear(15.5, 15.5, 5.0))


def tool_delete():
    arms = [((5.0, 5.0), (17.0, 17.0)), ((5.0, 17.0), (17.0, 5.0))]
    return layers((DARK_RED, [Stroke(a, b, 5.2) for a, b in arms]),
                  (RED, [Stroke(a, b, 3.2) for a, b in arms]))


def tool_fullscreen():
    corners = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 11.0 - sx * 8.5, 11.0 - sy * 8.5
        corners += [Stroke((cx, cy), (cx + sx * 5.0, cy), 1.8),
                    Stroke((cx, cy), (cx, cy + sy * 5.0), 1.8),
                    Stroke((cx, cy), (cx + sx * 4.0, cy + sy * 4.0), 1.6)]
    return (layers((PAPER, [rect(6.5, 6.5, 15.5, 15.5)]))
            + layers((PAPER_EDGE, frame(6.5, 6.5, 15.5, 15.5, 1.0)), (INK, corners)))


def tool_update():
    centre = (11.0, 11.0)
    arcs = [Arc(centre, 8.5, 5.5, 200.0, 340.0), Arc(centre, 8.5, 5.5, 20.0, 160.0)]
    heads = [Polygon(arrow_head((18.5, 14.5), 100.0, 4.5)),
             Polygon(arrow_head((3.5, 7.5), 280.0, 4.5))]
    return layers((DARK_GREEN, [Arc(centre, 9.3, 4.7, 195.0, 345.0),
                                Arc(centre, 9.3, 4.7, 15.0, 165.0)]),
                  (GREEN, arcs), (GREEN, heads), (LIGHT_GREEN, [Arc(centre, 7.6, 6.4, 215.0, 300.0)]))


def tool_fuzzy():
    puffs = [((7.0, 13.0), 4.5), ((11.5, 9.0), 5.5), ((16.0, 12.5), 4.5), ((11.0, 14.5), 4.0)]
    return layers((CLOUD_EDGE, [Ring(c, r + 1.0) for c, r in puffs]),
                  (CLOUD, [Ring(c, r) for c, r in puffs]),
                  (CLOUD_EDGE, [Stroke((6.0, 19.5), (9.0, 18.0), 1.2),
                                Stroke((9.0, 18.0), (12.0, 19.5), 1.2),
                                Stroke((12.0, 19.5), (15.0, 18.0), 1.2)]))


def tool_comment():
    return (outlined(YELLOW, BROWN, bubble(1.5, 2.5, 20.5, 15.5, 5.0))
            + text_lines(5.0, 17.0, [6.5, 9.5, 12.5], BROWN))


TOOLS = [
    ("document-open", tool_open),
    ("document-save", tool_save),
    ("document-new", tool_new),
    ("document-properties", tool_properties),
    ("edit-delete", tool_delete),
    ("view-fullscreen", tool_fullscreen),
    ("lexaro-update", tool_update),
    ("lexaro-fuzzy", tool_fuzzy),
    ("lexaro-comment", tool_comment),
]


# The pictures of 16 x 16 pixels.
def icon_lexaro():
    return (outlined(LIGHT_BLUE, NAVY, bubble(0.5, 1.5, 15.5, 11.0, 3.0))
            + text_lines(3.5, 12.5, [4.5, 7.5], PAPER))


def globe_shade(x, y):
    """Light falls from the top left onto the globe."""
    distance = math.hypot(x - 4.5, y - 4.5) / 12.0
    t = min(1.0, distance)
    return tuple(int(a + (b - a) * t + 0.5) for a, b in zip((0xB6, 0xD8, 0xFF), NAVY))


def bubble_shade(x, y):
    t = min(1.0, max(0.0, (y - 8.0) / 8.0 + (x - 8.0) / 16.0))
    return tuple(int(a + (b - a) * t + 0.5) for a, b in zip((0xFF, 0xF4, 0xA8), AMBER))


def icon_translator():
    centre, radius = (7.0, 7.0), 6.5
    meridians = [Stroke((7.0, 0.8), (7.0, 13.2), 0.9), Stroke((0.8, 7.0), (13.2, 7.0), 0.9),
                 Arc(centre, 3.9, 3.0, 0.0, 360.0)]
    return (layers((NAVY, [Ring(centre, radius + 0.8)]), (globe_shade, [Ring(centre, radius)]),
                   (NAVY, meridians))
            + outlined(bubble_shade, BROWN, bubble(7.5, 7.5, 15.5, 13.0, 9.0)))


def icon_status_comment():
    return (outlined(YELLOW, BROWN, bubble(1.0, 2.0, 15.0, 11.0, 3.5))
            + text_lines(4.0, 12.0, [5.5, 8.0], BROWN))


def icon_status_modified():
    return outlined(YELLOW, DARK_YELLOW, star(8.0, 8.5, 7.5, 3.2))


def lamp(fill, edge):
    return layers((edge, [Ring((8.0, 8.0), 6.5)]), (fill, [Ring((8.0, 8.0), 5.3)]),
                  (WHITE, [Ring((6.3, 6.0), 1.5)]))


ICONS = [
    ("lexaro_xpm", icon_lexaro, 1),
    ("translator_xpm", icon_translator, 2),
    ("lexaro_status_nothing_xpm", lambda: [], 1),
    ("lexaro_status_comment_xpm", icon_status_comment, 1),
    ("lexaro_status_modified_xpm", icon_status_modified, 1),
    ("lexaro_status_cat_no_xpm", lambda: lamp(RED, DARK_RED), 1),
    ("lexaro_status_cat_mid_xpm", lambda: lamp(AMBER, DARK_AMBER), 1),
    ("lexaro_status_cat_ok_xpm", lambda: lamp(LIGHT_GREEN, DARK_GREEN), 1),
]

# The translation window's icon has exactly this many colours, transparency included.
TRANSLATOR_COLOURS = 93


def colours_of(image):
    return {c for line in image for c in line if c is not None}


def reduce_colours(image, limit):
    """Merges the two closest colours, the rarer into the more frequent, until at most `limit`
    are left."""
    counts = {}
    for line in image:
        for c in line:
            if c is not None:
                counts[c] = counts.get(c, 0) + 1
    mapping = {c: c for c in counts}
    while len(counts) > limit:
        a, b = min(
            ((a, b) for a in counts for b in counts if a < b),
            key=lambda pair: (sum((x - y) ** 2 for x, y in zip(*pair)), pair),
        )
        keep, drop = (a, b) if counts[a] >= counts[b] else (b, a)
        counts[keep] += counts.pop(drop)
        for c, target in mapping.items():
            if target == drop:
                mapping[c] = keep
    return [[None if c is None else mapping[c] for c in line] for line in image]


def gif_bytes(image):
    """A GIF89a file of the image, its transparent pixels taking colour 0."""
    width, height = len(image[0]), len(image)
    image = reduce_colours(image, 255)
    palette = [(0, 0, 0)] + sorted(colours_of(image))
    bits = max(2, (len(palette) - 1).bit_length())
    index = {c: i for i, c in enumerate(palette)}
    index[None] = 0
    pixels = [index[c] for line in image for c in line]
    data = bytearray(b"GIF89a")
    data += width.to_bytes(2, "little") + height.to_bytes(2, "little")
    data += bytes([0x80 | (bits - 1), 0, 0])
    for i in range(1 << bits):
        data += bytes(palette[i] if i < len(palette) else (0, 0, 0))
    data += b"\x21\xf9\x04\x01\x00\x00\x00\x00"
    data += b"\x2c" + bytes(4) + width.to_bytes(2, "little") + height.to_bytes(2, "little")
    data += b"\x00" + bytes([bits])
    encoded = lzw(pixels, bits)
    for start in range(0, len(encoded), 255):
        block = encoded[start:start + 255]
        data += bytes([len(block)]) + block
    data += b"\x00\x3b"
    return bytes(data)


def icon_image(name, draw):
    image = render(draw(), ICON_SIZE, ICON_SIZE, WHITE)
    if name == "translator_xpm":
        opaque = TRANSLATOR_COLOURS - 1
        if len(colours_of(image)) < opaque:
            sys.exit(f"the translation window's icon has fewer than {opaque} colours")
        image = reduce_colours(image, opaque)
    return image


def generate_xpms():
    out = ["// Generated by scripts/gen_lexaro_images.py; do not edit.", ""]
    for name, draw, per_pixel in ICONS:
        out.append(f"const char* const {name}[] = {{")
        out += [f'    "{line}",' for line in xpm_lines(icon_image(name, draw), per_pixel)]
        out += ["};", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: gen_lexaro_images.py GIF_FOLDER OUTPUT.inc")
    folder, output = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    for name, draw in TOOLS:
        with open(os.path.join(folder, name + ".gif"), "wb") as f:
            f.write(gif_bytes(render(draw(), TOOL_SIZE, TOOL_SIZE, TOOLBAR_GREY)))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="ascii", newline="\n") as f:
        f.write(generate_xpms())


if __name__ == "__main__":
    main()
