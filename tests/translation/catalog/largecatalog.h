// A large catalog of the program's kind for the live lookup's tests and benchmark: menu texts
// with accelerators, texts with escaped line feeds and quotation marks, c-format entries checked
// and unchecked, fuzzy and untranslated entries, and msgids that stand twice.
#pragma once

#include <string>

namespace largecatalog {

inline std::string pofile(int entries) {
    std::string text = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
                       "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 8) {
        case 0:
            text += "msgid \"&Menu item " + n + "\"\nmsgstr \"&Menüeintrag " + n + "\"\n\n";
            break;
        case 1:
            text += "msgid \"Line " + n + "\\nnext line\"\nmsgstr \"Zeile " + n +
                    "\\nnächste Zeile\"\n\n";
            break;
        case 2:
            text += "#, c-format\nmsgid \"%d lines of " + n + "\"\nmsgstr \"%d Zeilen von " + n +
                    "\"\n\n";
            break;
        case 3:
            text +=
                "#, fuzzy\nmsgid \"Say \\\"" + n + "\\\"\"\nmsgstr \"Sag \\\"" + n + "\\\"\"\n\n";
            break;
        case 4:
            text += "msgid \"Untranslated " + n + "\"\nmsgstr \"\"\n\n";
            break;
        case 5: // the same msgid as the entry before the last
            text += "msgid \"Say \\\"" + std::to_string(i - 2) + "\\\"\"\nmsgstr \"Nochmal\"\n\n";
            break;
        default:
            text += "msgid \"Text number " + n + "\"\nmsgstr \"Text Nummer " + n + "\"\n\n";
        }
    }
    return text;
}

} // namespace largecatalog
