// The languages the program knows: their ISO 639-1 codes with the English name and the name of
// each language in itself.
#pragma once

#include <span>
#include <wx/string.h>

// One row of the table. The names are UTF-8; the native name is empty where none is known, and
// the native names of right-to-left languages stand between U+202B and U+202C, so that they show
// correctly inside left-to-right labels.
struct LanguageInfo {
    const char* code; // two lower-case letters
    const char* englishName;
    const char* nativeName;

    wxString Code() const { return wxString::FromUTF8(code); }
    wxString EnglishName() const { return wxString::FromUTF8(englishName); }
    wxString NativeName() const { return wxString::FromUTF8(nativeName); }
};

// The 186 rows in code order.
std::span<const LanguageInfo> languagetable();

// Orders two rows by their codes, character by character: -1, 0 or 1.
int CmpLI(const LanguageInfo& first, const LanguageInfo& second);
// The index of the row whose code is exactly `code`, -1 when there is none.
int IndexEx(std::span<const LanguageInfo> table, const wxString& code);
