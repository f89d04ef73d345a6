/*
 * Converts a translator comment to plain lines for editing and back to the catalog's form when it
 * is read; the catalog itself is not touched here.
 */
#include "translation/editor/commentdlg.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/editorlogic/translatorcomment.h"

CommentDialog::CommentDialog(wxWindow* parent, const wxString& comment) {
    wxXmlResource::Get()->LoadDialog(this, parent, "comment_dlg");
    m_text = XRCCTRL(*this, "comment", wxTextCtrl);
    m_shown = RemoveStartHash(comment);
    m_text->SetValue(m_shown);
    Bind(wxEVT_BUTTON, &CommentDialog::OnClear, this, XRCID("clear"));
}

wxString CommentDialog::GetComment() const {
    return AddStartHash(m_text->GetValue());
}

// Compares the plain text on both sides, so the conversion to and from the catalog's form cannot
// count as a change.
bool CommentDialog::IsChanged() const {
    return m_text->GetValue() != m_shown;
}

void CommentDialog::OnClear(wxCommandEvent&) {
    m_text->Clear();
}
