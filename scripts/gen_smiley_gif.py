#!/usr/bin/python3
"""Draws the calculation window's animation: a 15 x 15 smiley that blinks and smiles in
8 frames, written as an animated GIF into a C++ include of its bytes.

    gen_smiley_gif.py OUTPUT.inc
"""
import os
import sys

SIZE = 15
FRAMES = 8
# Colour 0 transparent, 1 outline, 2 face, 3 eyes and mouth.
PALETTE = [(255, 255, 255), (120, 90, 0), (255, 210, 40), (40, 40, 40)]


def face(frame):
    """The pixels of one frame, row by row."""
    centre = (SIZE - 1) / 2
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            pixels.append(0 if d > 7.2 else 1 if d > 6.2 else 2)
    blink = frame in (3, 4)
    for ex in (4, 10):
        pixels[5 * SIZE + ex] = 3
        if not blink:
            pixels[4 * SIZE + ex] = 3
    # The mouth's rows below row 9, deeper in the middle on every other frame.
    wide = frame % 2
    for x, dy in {4: 0, 5: 1, 6: 1, 7: 1, 8: 1, 9: 1, 10: 0}.items():
        pixels[(9 + dy + (wide if 6 <= x <= 8 else 0)) * SIZE + x] = 3
    return pixels


def lzw(pixels, minimum):
    """The GIF flavour of LZW: variable code width, clear code first, end code last."""
    clear, end = 1 << minimum, (1 << minimum) + 1
    width, table, next_code = minimum + 1, {}, end + 1
    codes = [(clear, width)]
    prefix = (pixels[0],)
    for pixel in pixels[1:]:
        key = prefix + (pixel,)
        if key in table:
            prefix = key
            continue
        codes.append((table[prefix] if len(prefix) > 1 else prefix[0], width))
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        prefix = (pixel,)
    codes.append((table[prefix] if len(prefix) > 1 else prefix[0], width))
    codes.append((end, width))
    out, bits, count = bytearray(), 0, 0
    for code, size in codes:
        bits |= code << count
        count += size
        while count >= 8:
            out.append(bits & 255)
            bits >>= 8
            count -= 8
    if count:
        out.append(bits & 255)
    return bytes(out)


def gif():
    data = bytearray(b"GIF89a")
    data += SIZE.to_bytes(2, "little") * 2 + bytes([0x81, 0, 0])
    for colour in PALETTE:
        data += bytes(colour)
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in range(FRAMES):
        data += b"\x21\xf9\x04\x09" + (12).to_bytes(2, "little") + b"\x00\x00"
        data += b"\x2c" + bytes(4) + SIZE.to_bytes(2, "little") * 2 + b"\x00"
        encoded = lzw(face(frame), 2)
        data += b"\x02"
        for start in range(0, len(encoded), 255):
            block = encoded[start:start + 255]
            data += bytes([len(block)]) + block
        data += b"\x00"
    data += b"\x3b"
    return bytes(data)


def main():
    data = gif()
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[1])), exist_ok=True)
    lines = [", ".join(str(b) for b in data[i:i + 20]) for i in range(0, len(data), 20)]
    with open(sys.argv[1], "w", encoding="ascii") as out:
        out.write("// Drawn by scripts/gen_smiley_gif.py.\n")
        out.write(",\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
