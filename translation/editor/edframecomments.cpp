// The editor window around its fields: the comment panes, the comment dialog, the references
// of an entry, the list's context menu, and how the list's selection, activation, focus and
// the Ctrl keys drive the window.
#include "translation/editor/edframe.h"

#include <wx/choicdlg.h>
#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/dialogs/messagebox.h"
#include "translation/catalog/editorlogic/translatorcomment.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/commentdlg.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/edtextctrl.h"
#include "translation/editor/fileviewer.h"

namespace {

constexpr int ID_TEXTCOMMENT = 22003;
// The popup menu gives reference i the id 16999 + i, and OnReference subtracts the base again.
// With at most 1000 references listed, the ids end at 17998 and stay below ID_REFERENCES_TITLE.
constexpr int ID_COMMENTS_REFERENCE = 16999;
constexpr int ID_REFERENCES_TITLE = 18999;
constexpr int ROWS_PER_PAGE = 10;

} // namespace

// Editable and read-only comment panes are different control classes, so a change of the setting
// destroys the field and builds a new one. The first call finds no field and creates it; later
// calls return early while the setting is unchanged.
void LexaroFrame::UpdateCommentWindowEditable() {
    const bool editable = lexarokey::commentWindowEditable.ReadFlag(*wxConfigBase::Get());
    if (m_textComment && editable == m_commentWindowEditable)
        return;
    m_commentWindowEditable = editable;
    if (m_bottomSplitter->IsSplit())
        m_bottomSplitter->Unsplit();
    if (m_textComment) {
        // m_cutFields is keyed by the field's address, which must not stay there once the control
        // is destroyed.
        ForgetCut(m_textComment);
        m_textComment->Destroy();
    }
    if (editable)
        m_textComment =
            new wxTextCtrl(m_bottomRightPanel, ID_TEXTCOMMENT, wxEmptyString, wxDefaultPosition,
                           wxDefaultSize, wxTE_MULTILINE | wxTE_RICH);
    else
        m_textComment =
            new UnfocusableTextCtrl(m_bottomRightPanel, ID_TEXTCOMMENT, wxEmptyString,
                                    wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_RICH);
    m_textComment->Bind(wxEVT_KEY_DOWN, &LexaroFrame::OnFieldKey, this);
    // UpdateDisplayCommentWin puts the new field into the sizer and refreshes the window, which
    // has to wait until the translation field exists.
    if (m_textTrans)
        UpdateDisplayCommentWin();
}

// Takes the two pane flags from the menu's check marks and keeps the right side of the bottom
// splitter open as long as at least one pane is wanted.
void LexaroFrame::UpdateDisplayCommentWin() {
    m_displayCommentWin = GetMenuBar()->IsChecked(XRCID("menu_comment_win"));
    if (hasautocommentswin_menuitem())
        m_displayAutoCommentsWin = GetMenuBar()->IsChecked(XRCID("menu_auto_comments_win"));
    if (m_displayCommentWin || getdisplayautocommentswin()) {
        if (!m_bottomSplitter->IsSplit())
            m_bottomSplitter->SplitVertically(
                m_bottomLeftPanel, m_bottomRightPanel,
                lexarokey::bottomSplitter.ReadNumber(*wxConfigBase::Get()));
        m_bottomRightPanel->Show();
        wxSizer* sizer = m_bottomRightPanel->GetSizer();
        // Both fields are taken out and added again, so the automatic comments come first in the
        // sizer and a comment field that was just rebuilt gets its place. Detaching a window the
        // sizer does not hold does nothing.
        sizer->Detach(m_textAutoComments);
        sizer->Detach(m_textComment);
        sizer->Add(m_textAutoComments, 1, wxEXPAND);
        sizer->Add(m_textComment, 1, wxEXPAND);
        sizer->Show(m_textComment, m_displayCommentWin);
        sizer->Show(m_textAutoComments, getdisplayautocommentswin());
        sizer->Layout();
        m_bottomRightPanel->Layout();
    } else {
        if (m_bottomSplitter->IsSplit()) {
            wxConfigBase& cfg = *wxConfigBase::Get();
            // The sash position has to be read before Unsplit; the next split starts from this
            // stored value.
            lexarokey::bottomSplitter.WriteNumber(cfg, m_bottomSplitter->GetSashPosition());
            m_bottomRightPanel->Hide();
            m_bottomSplitter->Unsplit();
        }
    }
    m_list->SetDisplayLines(m_displayLines);
    RefreshControls();
}

void LexaroFrame::OnCommentWinFlag(wxCommandEvent&) {
    UpdateDisplayCommentWin();
    // UpdateToTextCtrl fills a comment pane only while its flag is set, so a pane that was just
    // switched on gets its text here.
    UpdateToTextCtrl();
}

// Stores what the user types in the comment pane. Text set by the program, a selected comment row
// and a field marked as cut are left out; a cut field shows only a shortened text, and storing
// that would lose the rest.
void LexaroFrame::OnCommentWindowText(wxCommandEvent&) {
    CatalogItem* item = GetCurrentItem();
    if (!m_commentWindowEditable || m_showingEntry || !item || IsCommentRowSelected() ||
        m_cutFields.contains(m_textComment))
        return;
    const wxString text = AddStartHash(m_textComment->GetValue());
    // With comment rows shown in the list, the pane holds the plain comment of such an entry, as
    // CommentOfEntry chooses it. The comparison below must use the same form, or untouched text
    // would count as an edit.
    const bool plainOnly = m_list->m_showCommentRows &&
                           m_list->Rows().GetRowKind(SelectedRow()) == ROW_WITH_COMMENT_ROWS;
    if (text == (plainOnly ? item->GetPlainComment() : item->GetComment()))
        return;
    item->SetFullComment(text);
    if (plainOnly)
        item->SetPlainComment(text);
    RefreshSelectedItem();
    if (!m_modified) {
        m_modified = true;
        UpdateTitle();
    }
}

// Edits the same form of the comment as the pane shows, but in a dialog, so it does not depend on
// the pane being editable. Cancel or an unchanged text leaves the catalog unmodified.
void LexaroFrame::OnEditComment(wxCommandEvent&) {
    CatalogItem* item = GetCurrentItem();
    if (!item)
        return;
    const bool plainOnly = m_list->m_showCommentRows &&
                           m_list->Rows().GetRowKind(SelectedRow()) == ROW_WITH_COMMENT_ROWS;
    CommentDialog dialog(this, plainOnly ? item->GetPlainComment() : item->GetComment());
    if (dialog.ShowModal() != wxID_OK || !dialog.IsChanged())
        return;
    m_modified = true;
    UpdateTitle();
    const wxString text = dialog.GetComment();
    item->SetFullComment(text);
    if (plainOnly)
        item->SetPlainComment(text);
    RefreshSelectedItem();
    // The flag keeps OnCommentWindowText from taking the new pane text for typing.
    m_showingEntry = true;
    m_textComment->ChangeValue(RemoveStartHash(text));
    m_showingEntry = false;
}

void LexaroFrame::OnReferencesMenu(wxCommandEvent&) {
    const CatalogItem* item = GetCurrentItem();
    if (!item)
        return;
    const wxArrayString& references = item->GetReferences();
    if (references.size() == 1) {
        ShowReference(0);
    } else if (references.empty()) {
        messagebox(_("No references to this string found."), _("Message"), wxOK | wxCENTRE, this);
    } else {
        wxSingleChoiceDialog dialog(nullptr, _("Please choose the reference you want to show:"),
                                    _("References"), references);
        dialog.SetSize(200, 150);
        dialog.SetSelection(0);
        if (dialog.ShowModal() == wxID_OK)
            ShowReference(dialog.GetSelection());
    }
}

// Turns the menu id back into an index: id 17001 gives 2, the third reference.
void LexaroFrame::OnReference(wxCommandEvent& event) {
    ShowReference(event.GetId() - ID_COMMENTS_REFERENCE);
}

// Works on the entry selected now. An index outside its references does nothing.
void LexaroFrame::ShowReference(int n) {
    wxBusyCursor busy;
    const CatalogItem* item = GetCurrentItem();
    if (!item || n < 0 || static_cast<size_t>(n) >= item->GetReferences().size())
        return;
    // Source paths are relative to the header's base path, itself relative to the catalog's folder
    // unless absolute. For /work/po/de.po and the base path "src/", b is "/work/po/src/" and loses
    // its last slash. A catalog opened by a relative name gets the working directory in front; one
    // without a file name leaves the base empty.
    wxString base;
    if (!m_fileName.empty()) {
        const wxString basePath = m_catalog->Header().BasePath;
        wxString b = wxFileName(basePath).IsAbsolute()
                         ? basePath
                         : wxFileName(m_fileName).GetPath() + "/" + basePath;
        if (b.EndsWith("/") || b.EndsWith("\\"))
            b.RemoveLast();
        base = wxFileName(b).IsAbsolute() ? b : wxGetCwd() + "/" + b;
    }
    wxString reference = item->GetReferences()[static_cast<size_t>(n)];
    if (lexarokey::openEditorImmediately.ReadFlag(*wxConfigBase::Get())) {
        reference.Replace("\\", "/");
        FileViewer::OpenInEditor(base, reference);
        return;
    }
    auto* viewer = new FileViewer(this, base, item->GetReferences(), static_cast<size_t>(n));
    // A viewer with no reference to show is closed before it ever appears.
    if (viewer->GetShownReference().empty())
        viewer->Close();
    else
        viewer->Show();
}

// Takes an index into the catalog, not a list row, and returns null when there is no catalog or no
// such entry. The caller owns the menu.
std::unique_ptr<wxMenu> LexaroFrame::GetPopupMenu(int entry) {
    if (!m_catalog || entry < 0 || entry >= m_list->GetItemCount())
        return nullptr;
    auto menu = std::make_unique<wxMenu>();
    menu->Append(XRCID("menu_insert_orig"), _("Copy original to translation field") + "\tAlt+C");
    menu->AppendSeparator();
    menu->Append(ID_REFERENCES_TITLE, _("References:"));
    const wxArrayString& references = (*m_catalog)[static_cast<size_t>(entry)].GetReferences();
    for (size_t i = 0; i < references.size() && i < 1000; ++i)
        menu->Append(ID_COMMENTS_REFERENCE + static_cast<int>(i), "    " + references[i]);
    return menu;
}

void LexaroFrame::OnListRightClick(wxMouseEvent& event) {
    int flags = 0;
    // The row under the pointer is selected first, because the menu's commands act on the
    // selection. A click beside the items keeps the old selection.
    const long row = m_list->HitTest(event.GetPosition(), flags);
    if (row != wxNOT_FOUND && (flags & wxLIST_HITTEST_ONITEM))
        m_list->SelectRow(static_cast<int>(row));
    const std::unique_ptr<wxMenu> menu = GetPopupMenu(m_list->GetIndexInCatalog(SelectedRow()));
    if (!menu) {
        event.Skip();
        return;
    }
    m_list->PopupMenu(menu.get(), event.GetPosition());
}

bool LexaroFrame::FocusInTranslation() const {
    const wxWindow* focus = FindFocus();
    // The plural fields are pages of the notebook, so testing the parent covers them all.
    return focus && (focus == m_textTrans || focus->GetParent() == m_pluralNotebook);
}

void LexaroFrame::FocusTranslation() {
    if (m_textTrans->IsShown())
        m_textTrans->SetFocus();
    else if (!m_textTransPlural.empty())
        m_textTransPlural.front()->SetFocus();
}

void LexaroFrame::OnListSel(wxListEvent& event) {
    if (m_list->choosenextseliftitle(0))
        return;
    event.Skip();
    // Asked before the fields change: UpdateToTextCtrl can swap the single field for the plural
    // tabs, hiding the one that had the focus. The focus then moves to the kind now shown.
    const bool inTranslation = FocusInTranslation();
    UpdateToTextCtrl();
    if (inTranslation)
        FocusTranslation();
}

// Activating a row does something only for an entry that failed its check: it shows the error
// text.
void LexaroFrame::OnListActivated(wxListEvent& event) {
    const int entry = m_list->GetIndexInCatalog(static_cast<int>(event.GetIndex()));
    if (!m_catalog || entry < 0)
        return;
    const CatalogItem& item = (*m_catalog)[static_cast<size_t>(entry)];
    if (item.FailedCheck())
        wxMessageBox(item.GetErrorString(), _("Gettext syntax error"), wxOK | wxICON_ERROR);
}

void LexaroFrame::OnListFocus(wxFocusEvent& event) {
    // The focus is passed on only where a translation field can take it; otherwise the list keeps
    // it.
    if (g_focusToText && m_catalog && (m_textTrans->IsShown() || !m_textTransPlural.empty())) {
        FocusTranslation();
        return;
    }
    event.Skip();
}

// A key that moves the selection or concerns a cut text is consumed; the others are skipped so
// that the control handles them.
void LexaroFrame::OnFieldKey(wxKeyEvent& event) {
    if (!MoveSelectionByKey(event) && !OfferToRemoveCutText(event))
        event.Skip();
}

bool LexaroFrame::MoveSelectionByKey(const wxKeyEvent& event) {
    // Ctrl has to be the only modifier, so combinations such as Ctrl+Shift+Up still reach the
    // field.
    if (event.GetModifiers() != wxMOD_CONTROL)
        return false;
    const int selected = SelectedRow();
    const int count = m_list->GetItemCount();
    int row = selected;
    switch (event.GetKeyCode()) {
    case WXK_UP:
        if (selected <= 0)
            return false;
        row = selected - 1;
        break;
    case WXK_DOWN:
        // With nothing selected, selected is -1: Down then goes to row 0, and in an empty list -1
        // >= -1 leaves the key to the field.
        if (selected >= count - 1)
            return false;
        row = selected + 1;
        break;
    case WXK_PAGEUP:
        // Page moves stop at the ends: from row 4 Page Up goes to 0, and from row 25 of 30 Page
        // Down goes to 29.
        row = std::max(selected - ROWS_PER_PAGE, 0);
        break;
    case WXK_PAGEDOWN:
        row = std::min(selected + ROWS_PER_PAGE, count - 1);
        break;
    default:
        return false;
    }
    m_list->SelectRow(row);
    return true;
}
