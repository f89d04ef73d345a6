#!/usr/bin/python3
"""Draws the two footballs of the PDF report's header, 32 x 32 pixels, a coloured and a grey one,
written as GIFs into two C++ includes of their bytes.

    gen_football_gifs.py COLOURED.inc GREY.inc
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_smiley_gif import lzw  # noqa: E402

SIZE = 32
# Colour 0 transparent, 1 outline, 2 leather, 3 patches.
COLOURED = [(255, 255, 255), (90, 20, 20), (250, 250, 245), (200, 20, 30)]
GREY = [(255, 255, 255), (40, 40, 40), (245, 245, 245), (110, 110, 110)]
# Centres of the dark patches: one in the middle, five around it, cut by the rim.
PATCHES = [(0.0, 0.0)] + [(11.5 * math.cos(a), 11.5 * math.sin(a))
                          for a in (math.radians(-90 + 72 * k) for k in range(5))]


def pixels():
    centre = (SIZE - 1) / 2
    out = []
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - centre, y - centre
            d = math.hypot(dx, dy)
            if d > 15.5:
                out.append(0)
            elif d > 14.3:
                out.append(1)
            elif any(math.hypot(dx - px, dy - py) < 4.6 for px, py in PATCHES):
                out.append(3)
            else:
                out.append(2)
    return out


def gif(palette):
    data = bytearray(b"GIF89a")
    data += SIZE.to_bytes(2, "little") * 2 + bytes([0x81, 0, 0])
    for colour in palette:
        data += bytes(colour)
    data += b"\x21\xf9\x04\x01\x00\x00\x00\x00"
    data += b"\x2c" + bytes(4) + SIZE.to_bytes(2, "little") * 2 + b"\x00"
    encoded = lzw(pixels(), 2)
    data += b"\x02"
    for start in range(0, len(encoded), 255):
        block = encoded[start:start + 255]
        data += bytes([len(block)]) + block
    data += b"\x00\x3b"
    return bytes(data)


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    lines = [", ".join(str(b) for b in data[i:i + 20]) for i in range(0, len(data), 20)]
    with open(path, "w", encoding="ascii") as out:
        out.write("// Drawn by scripts/gen_football_gifs.py.\n")
        out.write(",\n".join(lines) + "\n")


def main():
    write(sys.argv[1], gif(COLOURED))
    write(sys.argv[2], gif(GREY))


if __name__ == "__main__":
    main()
