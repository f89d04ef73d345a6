#!/usr/bin/python3
"""Ticket-format files built independently of the program, with struct.

    vrxoracle.py example   the example format: 12 matches, 2 lines, two groups of marks
    vrxoracle.py v212      a version 212 format whose names are in Windows-1252
    vrxoracle.py v2123     the same format as version 2123 writes it, names in UTF-8

The bytes go to standard output.
"""
import struct
import sys

NAMES = ["Zürich €", "Größe", "Ça"]


def short(*values):
    return struct.pack("<%dh" % len(values), *values)


def text(data):
    return struct.pack("<H", len(data) + 1) + data


def layout(version, matches, lines, sides):
    body = b"Vrx" + short(version, 0, 1, 1000, matches, lines, 0, 200, 380)
    body += struct.pack("<4H", *sides)
    body += short(*([391] * (matches - 1))) + short(*([380] * (lines - 1)))
    return body


def mark(name, encoding):
    return text(name.encode(encoding)) + short(0, 200, 200, 200)


def group(name, marks, encoding):
    body = text(name.encode(encoding)) + short(1, len(marks))
    return body + b"".join(mark(m, encoding) for m in marks)


def example():
    body = layout(2123, 12, 2, (2079, 580, 4420, 520)) + short(2)
    body += group("ManyExtraMarks", ["unnamed%d" % i for i in range(1, 22)], "utf-8")
    body += group("Joker", ["test"], "utf-8")
    return body


def named(version, encoding):
    body = layout(version, 12, 2, (2079, 580, 4420, 520)) + short(1)
    body += group(NAMES[0], NAMES[1:], encoding)
    if version == 2123:
        body += short(0, 10, 1, 200, 200)
    return body


def main():
    kind = sys.argv[1]
    if kind == "example":
        data = example()
    elif kind == "v212":
        data = named(212, "cp1252")
    else:
        data = named(2123, "utf-8")
    sys.stdout.buffer.write(data)


main()
