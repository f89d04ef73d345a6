/*
 * Loads the translator's preferences layout and trims it, deleting one page and disabling controls
 * that stay visible.
 */
#include "translation/editor/transprefsdlg.h"

#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

void TranslationPreferencesDialog::init(wxWindow* parent) {
    wxXmlResource::Get()->LoadDialog(this, parent, "preferences_translator");
    auto* notebook = dynamic_cast<wxNotebook*>(FindWindow(XRCID("notebook_translator")));
    // Without the notebook the trimming and the final fitting are left out.
    if (!notebook)
        return;
    DeletePage(notebook, "tm_page");
    if (wxWindow* parsers = FindWindow(XRCID("parsers_page")))
        parsers->Disable();
    for (const char* name :
         {"show_summary", "manager_startup", "ext_editor", "open_editor_immediately"}) {
        if (wxWindow* control = FindWindow(XRCID(name)))
            control->Disable();
    }
    // Hidden before FitLayout, so that the dialog is fitted without it.
    HideInSizer("enable_spellchecking");
    FitLayout();
}
