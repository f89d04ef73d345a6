// The creation of a new translation language, from the translation window's File menu.
//
// The translator chooses one of the uninstalled languages. Its directory D in the data directory
// is made, after a file or directory of that name is moved aside to the first free backup name
// (D.bak, D1.bak, D2.bak, ...), with copies of the templates "vrt.po" and "wxstd.po" of "locale".
// Existing translations of the translation tool's texts in "locale/lexaro" are taken into the
// program's catalog, and the toolkit's own translations of its texts in "locale/wxstd" (its
// catalog as the system installs it) into the toolkit's; both catalogs take the plural rule of that
// installed catalog, which is gettext's rule of the language, and are saved and compiled. The
// language is then installed for the run and chosen for the next start, the translation window's
// File menu is renewed and the new catalog opened in it. A report of the steps goes to the log and
// to a message box. Every failure is told in a message box and ends the creation, keeping what was
// done so far.
#pragma once

#include <optional>
#include <wx/string.h>
#include <wx/utils.h>

class CmnApp;
class Catalog;
struct LanguageEntry;
class LexaroFrame;
class wxMenu;

class NewLanguage {
public:
    NewLanguage(CmnApp& app, LexaroFrame* frame, wxMenu* fileMenu);
    void Run();

private:
    bool ChooseLanguage();
    bool MoveAside();
    bool MakeDirectory();
    bool CopyTemplates();
    // The existing translations of the source ("lexaro" or "wxstd") into the language; empty
    // when there are none.
    wxString ExistingTranslations(const wxString& source) const;
    void ReportIncluded(const wxString& source, unsigned replaced, unsigned added);
    void IncludeToolTranslations(Catalog& catalog);
    // `installed` is the toolkit's catalog of the language as the system installs it, or null.
    void IncludeToolkitTranslations(Catalog& catalog, const Catalog* installed);
    void MakeCatalogs();
    void Install();
    void Finish();
    // A message box, with the busy cursor ended.
    int Show(const wxString& text, const wxString& caption, long style);

    CmnApp& m_app;
    LexaroFrame* m_frame;
    wxMenu* m_fileMenu;
    wxString m_report;
    wxString m_code;
    wxString m_dir;       // the language directory
    wxString m_templates; // "locale/" in the data directory
    std::optional<wxBusyCursor> m_busy;
};
