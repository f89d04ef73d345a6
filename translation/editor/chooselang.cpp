/*
 * Offers the interface languages in a list and stores the one picked. Cancelling travels as
 * wxLANGUAGE_UNKNOWN from the list to the caller, and nothing is saved on the way.
 */
#include "translation/editor/chooselang.h"

#include <wx/choicdlg.h>
#include <wx/msgdlg.h>

#include "translation/catalog/po/isonames.h"
#include "translation/catalog/settings/uilanguage.h"
#include "translation/editor/lexaroapp.h"

wxLanguage ChooseLanguage(wxWindow* parent) {
    const LocaleNameTranslations names(LexaroApp::InterfaceLanguage());
    wxArrayString labels;
    for (const UILanguageChoice& choice : uiLanguageChoices)
        labels.Add(uilanguagelabel(choice, names));
    // The labels were added in table order, so the index returned is also the table row; a
    // negative one means cancelled.
    const int chosen =
        wxGetSingleChoiceIndex(_("Select your prefered language"), _("Language selection"), labels,
                               parent, wxDefaultCoord, wxDefaultCoord, true, 200, 150, 0);
    return chosen < 0 ? wxLANGUAGE_UNKNOWN : uiLanguageChoices[chosen].language;
}

wxLanguage ChangeUILanguage(wxWindow* parent) {
    const wxLanguage language = ChooseLanguage(parent);
    if (language == wxLANGUAGE_UNKNOWN)
        return language;
    SaveUILanguage(language);
    wxString text = _("You must restart Lexaro for this change to take effect.");
    // Replaced after the translation, so that the message is still looked up under its original
    // text.
    text.Replace("Lexaro", _("Pellaro 2 for Translators"));
    wxMessageBox(text, "Lexaro", wxOK | wxCENTRE | wxICON_INFORMATION);
    return language;
}
