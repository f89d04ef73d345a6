// The user-interface and help languages.
//
// For now the program runs in English only: no message catalogs or help books are installed
// yet. The stored choices of language are kept as they are, so that nothing the user chose is
// lost before the languages arrive.
#pragma once

#include <functional>
#include <memory>
#include <wx/intl.h>
#include <wx/string.h>

class Languages {
public:
    // Chooses the program and the help language from the configured codes ("nx" = none).
    void Init(const wxString& programCode, const wxString& helpCode);
    // Starts the help system; false, after telling the user, when it cannot be started.
    bool InitHelp();

    const wxString& ProgramLanguageCode() const { return m_programCode; }
    const wxString& HelpLanguageCode() const { return m_helpCode; }
    // The toolkit's locale of the program's language, set up by Init; the translation tool adds
    // its own catalog to it. Null before Init.
    wxLocale* GetLocale() const { return m_locale.get(); }

private:
    std::unique_ptr<wxLocale> m_locale;
    wxString m_programCode = "nx";
    wxString m_helpCode = "nx";
};

// True for a text that can be an ISO 639-1 language code (two lower-case letters).
bool islanguagecode(const wxString& code);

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
