// The program and help language of a run with the toolkit's locale and message catalogs.
//
// The catalogs of a language lie in its language directory: "wxstd.mo" (the toolkit's texts) and
// "vrt.mo" (the program's); the help-topic catalog "help_id.mo" lies in the data directory
// itself. English runs untranslated, without catalogs of the program's.
#pragma once

#include <memory>
#include <wx/intl.h>

#include "cmn/core/languagechoices.h"

class Languages : public LanguageChoices {
public:
    Languages() = default;
    // Gives gettext the user's own language back.
    ~Languages();
    Languages(const Languages&) = delete;
    Languages& operator=(const Languages&) = delete;

    // The language start-up: chooses the languages (the system's language standing in for an
    // uninstalled program language), sets up the locale, adds the catalogs and makes gettext
    // speak the program's language (below). A locale that the system lacks is no message; the
    // catalogs are used as far as the toolkit loads them.
    void InitLanguage(const wxString& dataDir, const wxString& language,
                      const wxString& helpLanguage);
    // Adds the catalog of another part of the program (the translation tool's, by its path)
    // behind the program's own: a text asked for without a domain, as the program and the toolkit
    // ask for theirs, takes the program's translation first. False when it cannot be loaded.
    bool AddCatalogBehindProgram(const wxString& domain);

    // The program runs in English without catalogs of its own.
    bool IsUntranslated() const { return m_bUntranslated; }
    wxLocale* GetLocale() const { return m_locale.get(); }

private:
    void InitLocale(const wxString& code);

    std::unique_ptr<wxLocale> m_locale;
    bool m_bUntranslated = true;
};

// The canonical name of the system's language, such as "de_DE"; empty when it is unknown.
wxString systemlanguagename();

// GTK writes its own texts, among them the names of the keys in the menus' shortcuts ("Strg+N",
// "Umschalt+Strg+W", "Bild ab"), in the language that gettext speaks, which the user's LANGUAGE
// chooses before the locale does: the language start-up makes gettext speak the program's
// language. The programs that the program starts get the user's own setting: while an object of
// this class exists, LANGUAGE is the user's again.
class UserGettextLanguage {
public:
    UserGettextLanguage();
    ~UserGettextLanguage();
    UserGettextLanguage(const UserGettextLanguage&) = delete;
    UserGettextLanguage& operator=(const UserGettextLanguage&) = delete;
};
