// The dialog in which the translator edits an entry's translator comment, shown as plain lines
// and given back in the catalog's form (RemoveStartHash and AddStartHash).
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CommentDialog : public wxDialog {
public:
    // Shows `comment`, stored in the catalog's form, as plain lines.
    CommentDialog(wxWindow* parent, const wxString& comment);
    // The field's text in the catalog's form; read after OK.
    wxString GetComment() const;
    // True when the field no longer shows the comment it was opened with.
    bool IsChanged() const;

private:
    void OnClear(wxCommandEvent& event);

    wxTextCtrl* m_text = nullptr;
    wxString m_shown;
};
