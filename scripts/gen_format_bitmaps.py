#!/usr/bin/python3
"""Draws the format editor's tool icons and the pictograms of its view and writes them as XPM
arrays into a C++ include file.

Usage: gen_format_bitmaps.py OUTPUT.inc

The tool icons are 16 x 16 pixels. Most come in two variants: dark strokes for a light tool
bar and light strokes for a dark one; the green, red and blue accents are brightened in the
dark variant. The icons without a dark variant are coloured so that they show on both.

The pictograms of the format view show the insert direction (a green arrow of 16 x 16 pixels
pointing up, right, down or left) and the justification (a green arrow of 17 x 16 pixels
entering a grey strip on the left, in the middle or on the right).

Shapes are given in continuous coordinates (pixel (x, y) covers [x, x+1] x [y, y+1]) and
drawn by supersampling, a later shape covering an earlier one. The output depends on nothing
but this script and gen_tip_bitmaps.py, so every build writes the same bytes.
"""

import math
import os
import sys

# The drawing helpers of the tip bitmaps are imported from the script beside this one; no
# compiled copy of it is left in the source tree.
sys.dont_write_bytecode = True
from gen_tip_bitmaps import (  # noqa: E402
    SUPERSAMPLING,
    distance_to_segment,
    down_arrow,
    flipped,
    inside,
    mirrored,
    turned,
    xpm_lines,
)

ICON_SIZE = 16

LIGHT = {
    "ink": (0x26, 0x26, 0x26),
    "green": (0x1E, 0xA0, 0x3C),
    "greenline": (0x0B, 0x5A, 0x1E),
    "red": (0xD8, 0x1E, 0x1E),
    "darkred": (0x8B, 0x00, 0x00),
    "blue": (0x1E, 0x5A, 0xD6),
    "paper": (0xFF, 0xFF, 0xFF),
    "grey": (0x80, 0x80, 0x80),
    "yellow": (0xF0, 0xB4, 0x28),
    "matte": (0xF0, 0xF0, 0xF0),
}

DARK = {
    "ink": (0xEC, 0xEC, 0xEC),
    "green": (0x4C, 0xD2, 0x6E),
    "greenline": (0xB4, 0xF0, 0xC3),
    "red": (0xFF, 0x5A, 0x5A),
    "darkred": (0xFF, 0xAA, 0xAA),
    "blue": (0x6E, 0xA0, 0xFF),
    "paper": (0x46, 0x46, 0x46),
    "grey": (0xB4, 0xB4, 0xB4),
    "yellow": (0xFF, 0xD2, 0x5A),
    "matte": (0x32, 0x32, 0x32),
}


# Shapes: each knows whether a point lies on it.
class Polygon:
    def __init__(self, points):
        self.points = points

    def covers(self, x, y):
        return inside(x, y, self.points)


class Stroke:
    """A straight line with round ends, `width` pixels thick."""

    def __init__(self, a, b, width):
        self.segment = (a, b)
        self.radius = width / 2

    def covers(self, x, y):
        return distance_to_segment(x, y, self.segment) <= self.radius


class Ring:
    """The points whose distance from the centre lies between the two radii."""

    def __init__(self, centre, outer, inner=0.0):
        self.centre = centre
        self.outer = outer
        self.inner = inner

    def covers(self, x, y):
        r = math.hypot(x - self.centre[0], y - self.centre[1])
        return self.inner <= r <= self.outer


def rect(left, top, right, bottom):
    return Polygon([(left, top), (right, top), (right, bottom), (left, bottom)])


def frame(left, top, right, bottom, width):
    """The outline of a rectangle as four strokes inside its edges."""
    h = width / 2
    return [
        Stroke((left + h, top + h), (right - h, top + h), width),
        Stroke((right - h, top + h), (right - h, bottom - h), width),
        Stroke((right - h, bottom - h), (left + h, bottom - h), width),
        Stroke((left + h, bottom - h), (left + h, top + h), width),
    ]


def cross(cx, cy, size, width):
    h = size / 2
    return [
        Stroke((cx - h, cy - h), (cx + h, cy + h), width),
        Stroke((cx - h, cy + h), (cx + h, cy - h), width),
    ]


def dimension(a, b, tick):
    """A dimension line from a to b with bars of half length `tick` across both ends."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    nx, ny = -(by - ay) / length * tick, (bx - ax) / length * tick
    return [
        Stroke(a, b, 1.0),
        Stroke((ax - nx, ay - ny), (ax + nx, ay + ny), 1.0),
        Stroke((bx - nx, by - ny), (bx + nx, by + ny), 1.0),
    ]


# A small pixel font, 4 x 7, for the tips order icon.
MINI_FONT = {
    "1": ["..#.", ".##.", "#.#.", "..#.", "..#.", "..#.", ".###"],
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "X": ["#..#", "#..#", ".##.", ".##.", ".##.", "#..#", "#..#"],
}


def glyph(symbol, left, top):
    return [
        rect(left + x, top + y, left + x + 1, top + y + 1)
        for y, row in enumerate(MINI_FONT[symbol])
        for x, c in enumerate(row)
        if c == "#"
    ]


def arrow(shapes, offset_x=0.0, offset_y=0.0, scale=1.0):
    return [
        Polygon([(offset_x + x * scale, offset_y + y * scale) for x, y in shape]) for shape in shapes
    ]


# The arrows of gen_tip_bitmaps.py: pointing down in a 16 x 16 square.
DOWN = [down_arrow(1, 8, 15)]
UP = flipped(DOWN)
RIGHT = turned(DOWN)
LEFT = mirrored(RIGHT)


def layers(*groups):
    """Flattens (colour, shapes) pairs into the painting order."""
    return [(colour, shape) for colour, shapes in groups for shape in shapes]


def green_arrow(shapes, p, offset_x=0.0, offset_y=0.0, scale=1.0):
    """A filled arrow with its outline drawn just inside the edge."""
    outlines = []
    for shape in arrow(shapes, offset_x, offset_y, scale):
        pts = shape.points
        outlines += [Stroke(a, b, 1.2) for a, b in zip(pts, pts[1:] + pts[:1])]
    return layers((p["green"], arrow(shapes, offset_x, offset_y, scale)), (p["greenline"], outlines))


# The tool icons: name, whether a dark variant exists, and the drawing for a palette.
def icon_wupdowngreen(p):
    up = [down_arrow(1, 8, 15)]
    return green_arrow(flipped(up), p, -0.5, 0.0, 0.55) + green_arrow(up, p, 7.2, 0.0, 0.55)


def icon_insert(p):
    return insert_picture(p, ICON_SIZE, ICON_SIZE / 2)


def icon_prozent(p):
    return layers(
        (p["blue"], [Ring((4.5, 4.5), 3.0, 1.6), Ring((11.5, 11.5), 3.0, 1.6)]),
        (p["ink"], [Stroke((13.0, 1.5), (3.0, 14.5), 1.6)]),
    )


def icon_disthorgreenhorizontal(p):
    bars = [rect(1.0, y, 15.0, y + 2.5) for y in (1.5, 6.75, 12.0)]
    return layers((p["green"], bars), (p["greenline"], [Stroke((0.8, 1.0), (0.8, 15.0), 1.0)]))


def icon_disthorgreen(p):
    bars = [rect(x, 1.0, x + 2.5, 15.0) for x in (1.5, 6.75, 12.0)]
    return layers((p["green"], bars), (p["greenline"], [Stroke((1.0, 15.2), (15.0, 15.2), 1.0)]))


def icon_x2i(p):
    return layers(
        (p["blue"], glyph("X", 0, 4)),
        (p["ink"], glyph("2", 6, 4)),
        (p["ink"], glyph("1", 12, 4)),
        (p["green"], [Stroke((1.0, 13.5), (15.0, 13.5), 1.0)]),
    )


def icon_x(p):
    return layers((p["ink"], cross(8.0, 8.0, 10.0, 2.2)))


def icon_xx(p):
    return layers(
        (p["ink"], cross(4.0, 6.0, 5.0, 1.6) + cross(12.0, 6.0, 5.0, 1.6)),
        (p["red"], dimension((4.0, 13.5), (12.0, 13.5), 1.8)),
    )


def icon_sides(p):
    return layers(
        (p["ink"], frame(0.5, 0.5, 15.5, 15.5, 1.2)),
        (p["ink"], cross(10.0, 10.0, 4.0, 1.4)),
        (p["red"], dimension((10.0, 1.5), (10.0, 7.0), 1.5)),
        (p["red"], dimension((1.5, 10.0), (7.0, 10.0), 1.5)),
    )


def icon_spacematches(p):
    return layers(
        (p["ink"], cross(5.0, 3.5, 5.0, 1.6) + cross(5.0, 12.5, 5.0, 1.6)),
        (p["red"], dimension((12.5, 3.5), (12.5, 12.5), 1.8)),
    )


def icon_spacelines(p):
    return layers(
        (p["ink"], frame(0.5, 1.0, 6.0, 11.0, 1.2) + frame(10.0, 1.0, 15.5, 11.0, 1.2)),
        (p["red"], dimension((5.0, 14.0), (11.0, 14.0), 1.6)),
    )


def icon_emedit(p):
    pencil = Polygon([(9.0, 9.5), (14.5, 4.0), (12.0, 1.5), (6.5, 7.0), (6.0, 10.0)])
    return layers(
        (p["ink"], cross(5.0, 11.0, 6.0, 1.6)),
        (p["yellow"], [pencil]),
        (p["ink"], [Stroke((6.0, 10.0), (7.2, 8.8), 1.2)]),
    )


def icon_emdefault(p):
    return layers(
        (p["paper"], [rect(1.0, 1.0, 15.0, 15.0)]),
        (p["ink"], frame(1.0, 1.0, 15.0, 15.0, 1.2)),
        (p["green"], cross(8.0, 8.0, 7.0, 2.0)),
    )


def icon_numbersign(p):
    return layers(
        (
            p["ink"],
            [
                Stroke((6.5, 1.5), (4.5, 14.5), 1.5),
                Stroke((11.5, 1.5), (9.5, 14.5), 1.5),
                Stroke((1.5, 5.5), (14.5, 5.5), 1.5),
                Stroke((1.5, 10.5), (14.5, 10.5), 1.5),
            ],
        )
    )


def icon_redcenter(p):
    return layers(
        (p["red"], [Ring((8.0, 8.0), 7.5)]),
        (p["darkred"], [Ring((8.0, 8.0), 7.5, 6.5)]),
        (p["paper"], [Ring((8.0, 8.0), 4.2, 2.6)]),
    )


def icon_empty(p):
    return []


ICONS = [
    ("wupdowngreen", True, icon_wupdowngreen),
    ("insert", False, icon_insert),
    ("prozent", True, icon_prozent),
    ("disthorgreenhorizontal", False, icon_disthorgreenhorizontal),
    ("disthorgreen", False, icon_disthorgreen),
    ("x2i", True, icon_x2i),
    ("x", True, icon_x),
    ("xx", True, icon_xx),
    ("sides", True, icon_sides),
    ("spacematches", True, icon_spacematches),
    ("spacelines", True, icon_spacelines),
    ("emedit", True, icon_emedit),
    ("emdefault", True, icon_emdefault),
    ("numbersign", True, icon_numbersign),
    ("redcenter", True, icon_redcenter),
    ("empty", False, icon_empty),
]


# The pictograms of the format view.
INSERT_WIDTH = 17


def insert_picture(p, width, centre):
    """A green arrow pointing up into a grey strip, its shaft centred at `centre`."""
    shape = [
        (centre - 1.5, 15.0),
        (centre + 1.5, 15.0),
        (centre + 1.5, 6.0),
        (centre + 3.5, 6.0),
        (centre, 1.0),
        (centre - 3.5, 6.0),
        (centre - 1.5, 6.0),
    ]
    return layers((p["grey"], [rect(0.0, 12.0, width, 16.0)])) + green_arrow([shape], p)


PICTOGRAMS = [
    ("wupgreen", ICON_SIZE, lambda p: green_arrow(UP, p)),
    ("wforwardgreen", ICON_SIZE, lambda p: green_arrow(RIGHT, p)),
    ("wdowngreen", ICON_SIZE, lambda p: green_arrow(DOWN, p)),
    ("wbackgreen", ICON_SIZE, lambda p: green_arrow(LEFT, p)),
    ("insertleft", INSERT_WIDTH, lambda p: insert_picture(p, INSERT_WIDTH, 4.0)),
    ("insertcentre", INSERT_WIDTH, lambda p: insert_picture(p, INSERT_WIDTH, INSERT_WIDTH / 2)),
    ("insertright", INSERT_WIDTH, lambda p: insert_picture(p, INSERT_WIDTH, 13.0)),
]


def render(painted, width, height, matte):
    """The image of the painted shapes; a pixel less than half covered stays transparent, the
    uncovered share of the others is blended with the matte. A colour may also be a function
    of the point, for a gradient."""
    samples = SUPERSAMPLING * SUPERSAMPLING
    image = []
    for y in range(height):
        row = []
        for x in range(width):
            channels = [0.0, 0.0, 0.0]
            covered = 0
            for j in range(SUPERSAMPLING):
                for i in range(SUPERSAMPLING):
                    sx = x + (i + 0.5) / SUPERSAMPLING
                    sy = y + (j + 0.5) / SUPERSAMPLING
                    colour = next(
                        (c for c, shape in reversed(painted) if shape.covers(sx, sy)), None
                    )
                    if colour is not None:
                        covered += 1
                        if callable(colour):
                            colour = colour(sx, sy)
                    for k in range(3):
                        channels[k] += (matte if colour is None else colour)[k]
            if covered * 2 < samples:
                row.append(None)
            else:
                row.append(tuple(min(255, int(v / samples + 0.5)) for v in channels))
        image.append(row)
    return image


def xpm(name, image):
    out = [f"static const char* const {name}_xpm[] = {{"]
    out += [f'    "{line}",' for line in xpm_lines(image)]
    return out + ["};", ""]


def generate():
    out = ["// Generated by scripts/gen_format_bitmaps.py; do not edit.", ""]
    for name, dark, draw in ICONS:
        out += xpm(name, render(draw(LIGHT), ICON_SIZE, ICON_SIZE, LIGHT["matte"]))
        if dark:
            out += xpm(f"{name}_dark", render(draw(DARK), ICON_SIZE, ICON_SIZE, DARK["matte"]))
    for name, width, draw in PICTOGRAMS:
        out += xpm(name, render(draw(LIGHT), width, ICON_SIZE, LIGHT["paper"]))

    out.append("static const FormatXpm format_icons[] = {")
    for name, dark, _ in ICONS:
        out.append(f'    {{"{name}", {name}_xpm, {f"{name}_dark_xpm" if dark else "nullptr"}}},')
    out += ["};", "", "static const FormatXpm format_pictograms[] = {"]
    out += [f'    {{"{name}", {name}_xpm, nullptr}},' for name, _, _ in PICTOGRAMS]
    out.append("};")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_format_bitmaps.py OUTPUT.inc")
    output = sys.argv[1]
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="ascii", newline="\n") as f:
        f.write(generate())


if __name__ == "__main__":
    main()
