// The lookup of the program's texts in the message catalogs, with the live translation.
#pragma once

#include <functional>
#include <wx/string.h>

// Live translation: while the translation window is open it answers with its current
// translation of a text, and every lookup of the program asks it before the catalogs.
using NewTranslationSource = std::function<wxString(const wxString& text)>;
// Installed by the translation window when it opens, cleared (an empty function) when it closes.
void setnewtranslationsource(NewTranslationSource source);
// The translation window's translation of the text; empty when it has none or is not open.
wxString getnewtranslation(const wxString& text);
// The translation of a text: the translation window's answer when it is not empty, else the
// message catalogs'. An empty text stays empty.
wxString translatetext(const wxString& text);
// The lookup of a literal text, marked for the extraction of the program's texts.
#define TR(text) translatetext(text)
