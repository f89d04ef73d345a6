// A large catalog of the program's kind for the live lookup's tests and benchmark: menu texts
// with accelerators, texts with escaped line feeds and quotation marks, c-format entries checked
// and unchecked, fuzzy and untranslated entries, and msgids that stand twice.
#pragma once

#include <string>

#include "translation/catalog/po/catalog.h"

namespace largecatalog {

// Entry `i` of the catalog.
inline std::string entry(int i) {
    const std::string n = std::to_string(i);
    switch (i % 8) {
    case 0:
        return "msgid \"&Menu item " + n + "\"\nmsgstr \"&Menüeintrag " + n + "\"\n\n";
    case 1:
        return "msgid \"Line " + n + "\\nnext line\"\nmsgstr \"Zeile " + n +
               "\\nnächste Zeile\"\n\n";
    case 2:
        return "#, c-format\nmsgid \"%d lines of " + n + "\"\nmsgstr \"%d Zeilen von " + n +
               "\"\n\n";
    case 3:
        return "#, fuzzy\nmsgid \"Say \\\"" + n + "\\\"\"\nmsgstr \"Sag \\\"" + n + "\\\"\"\n\n";
    case 4:
        return "msgid \"Untranslated " + n + "\"\nmsgstr \"\"\n\n";
    case 5: // the same msgid as the entry before the last
        return "msgid \"Say \\\"" + std::to_string(i - 2) + "\\\"\"\nmsgstr \"Nochmal\"\n\n";
    default:
        return "msgid \"Text number " + n + "\"\nmsgstr \"Text Nummer " + n + "\"\n\n";
    }
}

// Fills `catalog` with the first `entries` entries; false when they cannot be read. The
// entries that repeat a msgid, which gettext's tools refuse in a file, are read apart and put in
// their places in memory.
inline bool fill(Catalog& catalog, int entries) {
    const std::string header = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
                               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    std::string first = header;
    std::string repeats = header;
    for (int i = 0; i < entries; ++i)
        (i % 8 == 5 ? repeats : first) += entry(i);
    Catalog firsts;
    Catalog repeated;
    if (!catalog.LoadFromBuffer(header) || !firsts.LoadFromBuffer(first) ||
        !repeated.LoadFromBuffer(repeats))
        return false;
    size_t nextFirst = 0;
    size_t nextRepeat = 0;
    for (int i = 0; i < entries; ++i)
        catalog.AddItem(i % 8 == 5 ? repeated[nextRepeat++] : firsts[nextFirst++]);
    return true;
}

} // namespace largecatalog
