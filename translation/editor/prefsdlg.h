// The translation tool's preferences: the translator's identity, the editor's behaviour, line
// ends of written catalogs, the external editor, fonts and the source parsers. The dialog edits
// configuration keys only, and only when it closes with OK.
//
// Use: construct, init, TransferTo, show modally, TransferFrom after OK.
#pragma once

#include <wx/dialog.h>

#include "translation/catalog/gettext/parsers.h"

class wxNotebook;
class wxTextCtrl;
class wxConfigBase;

class PreferencesDialog : public wxDialog {
public:
    // Loads the layout "preferences": the translation-memory page is removed and the spelling
    // check hidden.
    virtual void init(wxWindow* parent);
    // Fills every control from its key, and the parser list.
    void TransferTo(wxConfigBase* cfg);
    // Writes every key from its control, and the whole parser list.
    void TransferFrom(wxConfigBase* cfg);
    // Edits parser `index` of the working list in the parser editor; true after OK.
    bool EditParser(int index);
    // Lets the user choose the font that `field` names (its native description).
    void DoChooseFont(wxTextCtrl* field);

protected:
    // Deletes the notebook's page whose window is the panel of that name, when there is one.
    void DeletePage(wxNotebook* notebook, const char* panel);
    // Hides the control of that name through the sizer that holds it.
    void HideInSizer(const char* name);
    // Fits the dialog and its smallest size to its sizer, then makes it one pixel wider and
    // higher.
    void FitLayout();

private:
    void OnNewParser(wxCommandEvent& event);
    void OnEditParser(wxCommandEvent& event);
    void OnDeleteParser(wxCommandEvent& event);
    void OnChooseListFont(wxCommandEvent& event);
    void OnChooseTextFont(wxCommandEvent& event);
    void OnUILanguage(wxCommandEvent& event);
    // Enables Edit and Delete while there is a parser.
    void EnableParserButtons();

    ParsersDB m_parsers;

    wxDECLARE_EVENT_TABLE();
};
