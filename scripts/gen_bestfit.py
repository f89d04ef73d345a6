#!/usr/bin/python3
"""Writes "bestfit.txt", the table of similar characters for the report's added fonts, from the
decompositions in UnicodeData.txt (Debian's unicode-data).

A character whose decomposition, taken apart completely, leaves one character besides combining
marks gets that character as its replacement (À -> A, ﬃ gets none, Ａ -> A); when its own
decomposition begins with a character that is itself composed, that one is a replacement too
(ǖ -> ü and ǖ -> u), so that a font with ü shows ü. Code points above U+FFFF are left out. The
file holds the pairs alone, as hexadecimal numbers, one pair to a line.

    gen_bestfit.py UnicodeData.txt OUTPUT
"""
import os
import sys

MAX_CODE_POINT = 0xFFFF


def read_unicode_data(path):
    decompositions = {}
    categories = {}
    with open(path, encoding="ascii") as data:
        for line in data:
            fields = line.split(";")
            code = int(fields[0], 16)
            categories[code] = fields[2]
            parts = fields[5].split()
            if parts and parts[0].startswith("<"):
                parts = parts[1:]
            if parts:
                decompositions[code] = [int(p, 16) for p in parts]
    return decompositions, categories


def full_decomposition(code, decompositions):
    result = []
    for part in decompositions.get(code, [code]):
        result += full_decomposition(part, decompositions) if part != code else [part]
    return result


def replacements(code, decompositions, categories):
    """The characters that may stand in for `code`."""
    def base_of(sequence):
        bases = [c for c in sequence if not categories.get(c, "").startswith("M")]
        return bases[0] if len(bases) == 1 else None

    found = set()
    whole = base_of(full_decomposition(code, decompositions))
    if whole is not None:
        found.add(whole)
    own = decompositions[code]
    if own[0] in decompositions and all(categories.get(c, "").startswith("M") for c in own[1:]):
        found.add(own[0])
    is_space = categories.get(code) == "Zs"
    return sorted(r for r in found
                  if r != code and r <= MAX_CODE_POINT and (r != 0x20 or is_space))


def main():
    decompositions, categories = read_unicode_data(sys.argv[1])
    lines = []
    for code in sorted(decompositions):
        if code > MAX_CODE_POINT:
            continue
        for replacement in replacements(code, decompositions, categories):
            lines.append("%04X %04X" % (code, replacement))
    os.makedirs(os.path.dirname(sys.argv[2]) or ".", exist_ok=True)
    with open(sys.argv[2], "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


main()
