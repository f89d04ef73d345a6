// The application's side of the translation window: its File menu of translatable languages, the
// choice among them, the catalogs it opens and the re-translation of the open windows.
#include <algorithm>
#include <wx/choicdlg.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "cmn/core/languagelist.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/messagebox.h"

namespace {

// "Open Deutsch (German)": the translated "Open %s" with the language's label in the program's
// language, "Deutsch öffnen" and "français (Französisch) öffnen" in German.
wxString translationlabel(const LanguageEntry& entry, const LanguageLists& lists) {
    // The label is put in after the lookup, so a catalog needs one entry for "Open %s" and none
    // for each language.
    return wxString::Format(TR("Open %s"), entry.Label(lists.Names()));
}

// Caps the direct menu items and so the ids they use: two languages give two items, and a longer
// list stops at the maximum, the rest being reached through ID_MORE_TRANSLATIONS.
size_t translationfileitems(const ArrayOfLang& languages) {
    return std::min(MAX_TRANSLATION_FILE_ITEMS, languages.size());
}

} // namespace

// Takes out what AppendTranslationMenu put in. The ids are counted again from the list of
// languages, so the list must be as long as it was then.
void CmnApp::RemoveTranslationMenuItems(wxMenu* menu) {
    const ArrayOfLang& languages = m_languages.Lists().TranslatableLanguages();
    if (!menu)
        return;
    // Destroying an id the menu lacks would raise a toolkit assertion, so each is looked up first
    // and a menu without these items is left unchanged.
    for (size_t i = 0; i < translationfileitems(languages); ++i)
        if (menu->FindChildItem(ID_FIRST_TRANSLATION_FILE + static_cast<int>(i)))
            menu->Destroy(ID_FIRST_TRANSLATION_FILE + static_cast<int>(i));
    if (languages.size() > MAX_TRANSLATION_FILE_ITEMS && menu->FindChildItem(ID_MORE_TRANSLATIONS))
        menu->Destroy(ID_MORE_TRANSLATIONS);
}

void CmnApp::AppendTranslationMenu(wxMenu* menu) {
    const ArrayOfLang& languages = m_languages.Lists().TranslatableLanguages();
    if (!menu)
        return;
    // Inserting at position i puts the languages above the items already there, in list order: two
    // languages before "Exit" give language 0, language 1, "Exit".
    for (size_t i = 0; i < translationfileitems(languages); ++i)
        menu->Insert(
            i, ID_FIRST_TRANSLATION_FILE + static_cast<int>(i),
            translationlabel(*languages[i], m_languages.Lists()),
            wxString::Format(TR("opens the file '%s'"), getpofileformenuitem(static_cast<int>(i))));
    if (languages.size() > MAX_TRANSLATION_FILE_ITEMS)
        menu->Insert(MAX_TRANSLATION_FILE_ITEMS, ID_MORE_TRANSLATIONS, TR("More languages..."),
                     TR("Choose from all translations"));
}

wxString CmnApp::getpofileformenuitem(int index) {
    const ArrayOfLang& languages = m_languages.Lists().TranslatableLanguages();
    // With three languages the indices 0 to 2 pass; others show the message and give an empty
    // path.
    if (index < 0 || index >= static_cast<int>(languages.size())) {
        messagebox("internal error in CmnApp::getpofileformenuitem", "Message", wxOK | wxCENTRE);
        return "";
    }
    return languagepath(GetDataDir(), languages[static_cast<size_t>(index)]->code) + "vrt.po";
}

// Without a translatable language there is nothing to choose.
wxString CmnApp::OpenTranslation(wxWindow* parent) {
    const ArrayOfLang& languages = m_languages.Lists().TranslatableLanguages();
    std::vector<wxString> labels;
    for (const LanguageEntry* entry : languages)
        labels.push_back(translationlabel(*entry, m_languages.Lists()));
    if (labels.empty())
        return "";
    // The labels were built in list order, so the chosen position is also the index for
    // getpofileformenuitem. A negative result means that nothing was chosen.
    const int chosen = getsinglechoiceindex(
        TR("Please select the po-file\nthat you want to translate."), TR("Open Translation"),
        static_cast<int>(labels.size()), labels.data(), parent, 0, wxCHOICEDLG_STYLE);
    return chosen < 0 ? wxString() : getpofileformenuitem(chosen);
}

bool CmnApp::AddTranslationCatalog(const wxString& path) {
    wxLocale* locale = m_languages.GetLocale();
    // Only a run without the program's own catalogs takes one here. The ending is compared with
    // its case, so "a.PO" is refused.
    if (!locale || !m_languages.IsUntranslated() || !path.EndsWith(".po"))
        return false;
    // Keeps the toolkit's log messages about the catalog away until the return; true means the
    // catalog was handed to the locale.
    const wxLogNull quiet;
    locale->AddCatalog(path);
    return true;
}

void CmnApp::applytranslatorchanges() {
    const wxBusyCursor busy;
    if (m_windowMenu)
        m_windowMenu->applytranslatorchanges();
}
