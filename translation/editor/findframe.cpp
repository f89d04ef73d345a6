/*
 * Runs the find dialog over the rows of the entry list. The buttons call DoFind, which searches
 * from m_row in one direction, selects the row of a hit in the list and marks the text in the
 * matching field. A change to the text or a checkbox goes through Reset, which sets a new starting
 * row and enables both buttons if there is text to find. The checkboxes and position are loaded by
 * the constructor and stored by the destructor.
 */
#include "translation/editor/findframe.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/editorlogic/entrysearch.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edframe.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/windowplace.h"

// Static, so a dialog opened later starts with the text last searched for.
wxString FindFrame::ms_text;

namespace {

struct FindOption {
    const char* control;
    LexaroKey key;
};

// The constructor loads and the destructor stores each checkbox listed here. A new one also has to
// exist in the dialog resource, and to be read in DoFind or Reset to have an effect.
const FindOption options[] = {
    {"in_orig", lexarokey::findInOrig},
    {"in_trans", lexarokey::findInTrans},
    {"in_comments", lexarokey::findInComments},
    {"in_auto_comments", lexarokey::findInAutoComments},
    {"case_sensitive", lexarokey::findCaseSensitive},
    {"from_first", lexarokey::findFromFirst},
    {"whole_words", lexarokey::wholeWords},
};

} // namespace

FindFrame::FindFrame(LexaroFrame* parent, LexaroListCtrl* list, Catalog* catalog,
                     wxTextCtrl* textOrig, wxTextCtrl* textTrans, wxTextCtrl*,
                     wxTextCtrl* textAutoComments)
    : m_frame(parent), m_list(list), m_catalog(catalog), m_origField(textOrig),
      m_transField(textTrans), m_autoCommentField(textAutoComments) {
    const wxConfigBase& cfg = *wxConfigBase::Get();
    // Makes Escape act as the close button, which ends in OnClose.
    SetEscapeId(wxID_CLOSE);
    wxXmlResource::Get()->LoadDialog(this, parent, "find_frame");
    // Of() finds the dialog by this name.
    SetName("find_frame");
    // A stored x of -1 leaves the dialog where it was created.
    if (lexarokey::findPosX.ReadNumber(cfg) != -1)
        movewindow(*this, lexarokey::findPosX, lexarokey::findPosY);
    m_prevButton = XRCCTRL(*this, "find_prev", wxButton);
    m_nextButton = XRCCTRL(*this, "find_next", wxButton);
    if (!ms_text.empty()) {
        auto* field = XRCCTRL(*this, "string_to_find", wxTextCtrl);
        // ChangeValue sets the text without sending a text event.
        field->ChangeValue(ms_text);
        field->SelectAll();
    }
    for (const FindOption& option : options)
        XRCCTRL(*this, option.control, wxCheckBox)->SetValue(option.key.ReadFlag(cfg));
    Bind(wxEVT_BUTTON, &FindFrame::OnNext, this, XRCID("find_next"));
    Bind(wxEVT_BUTTON, &FindFrame::OnPrev, this, XRCID("find_prev"));
    Bind(wxEVT_BUTTON, &FindFrame::OnClose, this, wxID_CLOSE);
    Bind(wxEVT_TEXT, &FindFrame::OnTextChange, this, XRCID("string_to_find"));
    Bind(wxEVT_CHECKBOX, &FindFrame::OnCheckbox, this);
    // Comes last because it reads the from_first checkbox and enables the two buttons fetched
    // above.
    Reset(catalog);
}

FindFrame* FindFrame::Of(wxWindow* parent) {
    for (wxWindow* child : parent->GetChildren()) {
        // Destroy() may delete a dialog later rather than at once, so a closed one can still be
        // among the children and has to be passed over.
        if (child->GetName() == "find_frame" && !child->IsBeingDeleted())
            return dynamic_cast<FindFrame*>(child);
    }
    return nullptr;
}

FindFrame::~FindFrame() {
    wxConfigBase& cfg = *wxConfigBase::Get();
    const wxPoint position = GetPosition();
    lexarokey::findPosX.WriteNumber(cfg, position.x);
    lexarokey::findPosY.WriteNumber(cfg, position.y);
    // The child controls still exist while this body runs, so their values can be read.
    for (const FindOption& option : options)
        option.key.WriteFlag(cfg, Checked(option.control));
}

bool FindFrame::Checked(const char* name) const {
    return XRCCTRL(*this, name, wxCheckBox)->GetValue();
}

void FindFrame::Reset(Catalog* catalog) {
    m_catalog = catalog;
    // Row -1 lies before the first row; otherwise the search starts from the selected row, which
    // is also -1 if there is none.
    m_row = Checked("from_first") ? -1 : static_cast<int>(m_list->GetFirstSelected());
    m_prevButton->Enable(!ms_text.empty());
    m_nextButton->Enable(!ms_text.empty());
}

void FindFrame::OnTextChange(wxCommandEvent&) {
    ms_text = XRCCTRL(*this, "string_to_find", wxTextCtrl)->GetValue();
    Reset(m_catalog);
}

void FindFrame::OnCheckbox(wxCommandEvent&) {
    Reset(m_catalog);
}

void FindFrame::OnNext(wxCommandEvent&) {
    // A hit means there may be something to find the other way again, so that button comes back. A
    // miss disables this direction until a hit the other way or a Reset.
    if (DoFind(1))
        m_prevButton->Enable();
    else
        m_nextButton->Disable();
}

void FindFrame::OnPrev(wxCommandEvent&) {
    if (DoFind(-1))
        m_nextButton->Enable();
    else
        m_prevButton->Disable();
}

void FindFrame::OnClose(wxCommandEvent&) {
    Destroy();
}

bool FindFrame::DoFind(int direction) {
    if (!m_catalog)
        return false;
    SearchOptions search;
    search.inOriginal = Checked("in_orig");
    search.inTranslation = Checked("in_trans");
    search.inComment = Checked("in_comments");
    search.inAutoComment = Checked("in_auto_comments");
    search.caseSensitive = Checked("case_sensitive");
    search.wholeWords = Checked("whole_words");
    const SearchStep step =
        searchrows(*m_catalog, m_list->Rows(), m_row, direction, ms_text, search);
    // A miss leaves m_row alone, so a search the other way continues from the last hit.
    if (step.hit == SearchHit::none)
        return false;
    m_row = step.row;
    // The row is selected before MarkHit runs, because MarkHit searches the text the fields hold
    // at that moment.
    m_list->SelectRow(m_row);
    m_list->Refresh();
    wxTextCtrl* const fields[] = {m_origField, m_transField, m_frame->GetCommentWindow(),
                                  m_autoCommentField};
    // The values of SearchHit after none have to follow the order of fields: a hit with value 2
    // takes fields[1], the translation.
    MarkHit(fields[static_cast<int>(step.hit) - 1], search.caseSensitive);
    return true;
}

void FindFrame::MarkHit(wxTextCtrl* field, bool caseSensitive) {
    if (!field)
        return;
    // Without case sensitivity both texts are lowered, so "File" is found in "profile" at position
    // 3 and characters 3 to 7 are selected, the end not included. If the text isn't found, the
    // field's selection stays as it is.
    const wxString text = caseSensitive ? field->GetValue() : field->GetValue().Lower();
    const wxString needle = caseSensitive ? ms_text : ms_text.Lower();
    const size_t position = text.find(needle);
    if (position != wxString::npos)
        field->SetSelection(static_cast<long>(position),
                            static_cast<long>(position + needle.length()));
}
