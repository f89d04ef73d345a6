#!/usr/bin/env python3
"""Checks that every catalog the program ships translates every text of its template, so that no
text of the program, of the translation tool or of the toolkit ships in English.

   translatedcatalogs_test.py MSGUNFMT SOURCE_DATA_DIR DATA_DIR

A language the program ships is a folder of SOURCE_DATA_DIR named by a two-letter code that holds
the program's catalog "vrt.po". Its catalogs and the templates the build made in DATA_DIR/locale:

    template          catalog
    locale/vrt.po     <code>/vrt.po of SOURCE_DATA_DIR
    locale/lexaro.po  <code>/lexaro.po of SOURCE_DATA_DIR, where the language has one
    locale/wxstd.po   <code>/wxstd.mo of DATA_DIR, the toolkit's compiled catalog (read through
                      msgunfmt)

Every entry of a template, known by its context and its text, needs an entry of the catalog that
is not fuzzy, has the template's plural text and a translation in each of its forms. Each entry
that lacks one is named with the file and line of the text in the sources.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

# The keywords of an entry's texts and the attributes that keep them.
FIELDS = {"msgctxt": "context", "msgid": "msgid", "msgid_plural": "plural"}
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unquoted(text):
    """The text of a quoted PO string, its C escapes undone."""
    body = text.strip()[1:-1]
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m[1], m[1]), body)


class Entry:
    def __init__(self):
        self.context = None
        self.msgid = None
        self.plural = None
        self.translations = {}
        self.fuzzy = False
        self.reference = ""
        self.obsolete = False

    def key(self):
        return (self.context, self.msgid)


def entries(path):
    """The entries of a PO file, without its header and without obsolete entries. An entry ends
    at an empty line, or where the next one's comments, context or text follow its
    translations."""
    found = []
    entry = Entry()
    field = None  # the text that a quoted line continues: an attribute, or a plural form

    def finish():
        nonlocal entry, field
        if entry.msgid and not entry.obsolete:
            found.append(entry)
        entry, field = Entry(), None

    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        keyword, _, value = line.partition(" ")
        if not line or (entry.obsolete and not line.startswith("#~")):
            finish()
            if not line:
                continue
        if entry.translations and (line.startswith("#") or keyword in ("msgctxt", "msgid")):
            finish()
        if line.startswith("#~"):
            entry.obsolete = True
        elif line.startswith("#,"):
            entry.fuzzy = entry.fuzzy or "fuzzy" in [flag.strip() for flag in value.split(",")]
        elif line.startswith("#:"):
            entry.reference = entry.reference or value.split(" ")[0]
        elif line.startswith('"') and isinstance(field, int):
            entry.translations[field] += unquoted(line)
        elif line.startswith('"') and field is not None:
            setattr(entry, field, getattr(entry, field) + unquoted(line))
        elif keyword in FIELDS:
            field = FIELDS[keyword]
            setattr(entry, field, unquoted(value))
        elif keyword.startswith("msgstr"):
            field = int(keyword[7:-1]) if keyword.startswith("msgstr[") else 0
            entry.translations[field] = unquoted(value)
    finish()
    return found


def catalog_entries(path, msgunfmt, work):
    if path.suffix != ".mo":
        return entries(path)
    decompiled = pathlib.Path(work, path.parent.name + "-" + path.stem + ".po")
    subprocess.run([msgunfmt, "--output-file=" + str(decompiled), str(path)], check=True)
    return entries(decompiled)


def shown(entry):
    text = '"' + entry.msgid.replace("\n", "\\n") + '"'
    if entry.context is not None:
        text += ' in the context "' + entry.context + '"'
    return text + (" (" + entry.reference + ")" if entry.reference else "")


def lacking(template, catalog):
    """Each text of the template that the catalog does not translate, with why."""
    translated = {entry.key(): entry for entry in catalog}
    found = []
    for wanted in template:
        entry = translated.get(wanted.key())
        if entry is None:
            why = "the catalog has no entry for it"
        elif entry.fuzzy:
            why = "its translation is fuzzy"
        elif entry.plural != wanted.plural:
            why = "the catalog's entry has another plural text"
        elif not entry.translations or not all(entry.translations.values()):
            why = "it is not translated"
        else:
            continue
        found.append(shown(wanted) + ": " + why)
    return found


def languages(source_data):
    return sorted(
        folder
        for folder in pathlib.Path(source_data).iterdir()
        if re.fullmatch(r"[a-z]{2}", folder.name) and (folder / "vrt.po").is_file()
    )


def main(msgunfmt, source_data, data):
    locale = pathlib.Path(data, "locale")
    failures = []
    shipped = languages(source_data)
    if not shipped:
        failures.append(f"{source_data} ships no language")
    with tempfile.TemporaryDirectory() as work:
        for folder in shipped:
            pairs = [
                (locale / "vrt.po", folder / "vrt.po"),
                (locale / "lexaro.po", folder / "lexaro.po"),
                (locale / "wxstd.po", pathlib.Path(data, folder.name, "wxstd.mo")),
            ]
            for template, catalog in pairs:
                if catalog.name == "lexaro.po" and not catalog.exists():
                    continue
                for text in lacking(entries(template), catalog_entries(catalog, msgunfmt, work)):
                    failures.append(f"{catalog} lacks a translation of {text}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
