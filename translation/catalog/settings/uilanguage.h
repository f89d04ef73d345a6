// The translation tool's own user-interface language, kept in "lexaro/ui_language" apart from
// the program's language: "default" (also an empty value) or a canonical language name such as
// "pt_BR". It is read once at start-up; a change takes effect at the next start.
#pragma once

#include <array>
#include <wx/language.h>
#include <wx/string.h>

class LocaleNameTranslations;

// One row of the language choice: its label (shown in English) and the toolkit's language;
// the first row stands for the default language.
struct UILanguageChoice {
    const char* label;
    wxLanguage language;
};

// The 68 rows of the language choice, the default language first.
extern const std::array<UILanguageChoice, 68> uiLanguageChoices;

// What the choice shows of a row: the default row's label translated; a language by its name in
// that language, followed in brackets by its name in the interface language of `names` where the
// two differ, so that every translator finds the own language: "shqip (Albanisch)" in German.
// Where `names` has no name, the English label stands in for it: "shqip (Albanian)".
wxString uilanguagelabel(const UILanguageChoice& choice, const LocaleNameTranslations& names);

// Stores the language: the default language as "default", any other by its canonical name;
// the unknown language stores nothing.
void SaveUILanguage(wxLanguage lang);
// The stored language; the default language for an empty value, "default", or a name that
// the toolkit does not know, which the error log reports.
wxLanguage GetUILanguage();
