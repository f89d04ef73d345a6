#!/usr/bin/env python3
"""Zips the files of a help book's folder (project, contents, index and pages) into a help book.

    make_helpbook.py FOLDER BOOK.htb

The book is the same, byte for byte, whenever the files are: they stand in name order, with a
fixed time stamp.
"""
import os
import sys
import zipfile


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, book = sys.argv[1:]
    names = sorted(name for name in os.listdir(folder)
                   if os.path.isfile(os.path.join(folder, name)))
    temporary = book + ".part"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            with open(os.path.join(folder, name), "rb") as source:
                archive.writestr(entry, source.read())
    os.replace(temporary, book)


if __name__ == "__main__":
    main()
