/*
 * Opens the settings window from the main frame, builds its notebook through a callback and moves
 * check box states into the application's settings. OpenMoreOptions creates the frame, whose
 * constructor creates the notebook, which runs the callback before it fixes the window size. On a
 * page, UpdateValues copies the boxes into the working bits, and Apply stores them if they differ
 * from the applied word. The main frame's pMoreOptionsFrame decides between a new window and the
 * open one, and ClearOwnerReference resets it.
 */
#include "cmn/gui/tools/moreoptions.h"

#include <algorithm>
#include <wx/checkbox.h>

#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"

namespace {

// wxTRANSLATE only marks the text for the message catalogue. It is translated at each use, so
// applytranslatorchanges can set the title anew after a language change.
const char* const titleKey = wxTRANSLATE("+++ Settings +++");

} // namespace

// ---- Frame ----------------------------------------------------------------------------------

MoreOptionsFrame::MoreOptionsFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size,
                                   const MoreOptionsPages& addPages)
    : NotebookToolFrame(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE, "MyNotebookFrame") {
    SetNotebook(new MoreOptionsNotebook(this, addPages, size));
}

void MoreOptionsFrame::ShowFrameHelp() {
    getcmnapp()->ShowHelp("More Options");
}

void MoreOptionsFrame::ClearOwnerReference() {
    if (g_frame_cmn && g_frame_cmn->pMoreOptionsFrame == this)
        g_frame_cmn->pMoreOptionsFrame = nullptr;
}

void MoreOptionsFrame::applytranslatorchanges() {
    SetTitle(translatetext(titleKey));
    GetNotebook()->RefreshValues();
}

void CmnParentFrame::OpenMoreOptions(const MoreOptionsPages& addPages) {
    RunBusy([this, &addPages] {
        if (pMoreOptionsFrame) {
            putframetofront(pMoreOptionsFrame);
            return;
        }
        pMoreOptionsFrame =
            new MoreOptionsFrame(this, ID_MORE_OPTIONS_WINDOW, translatetext(titleKey),
                                 wxPoint(120, 70), wxSize(500, 310), addPages);
        pMoreOptionsFrame->Show();
    });
}

void CmnParentFrame::RefreshMoreOptions() {
    if (pMoreOptionsFrame)
        pMoreOptionsFrame->GetNotebook()->RefreshValues();
}

// ---- Notebook -------------------------------------------------------------------------------

MoreOptionsNotebook::MoreOptionsNotebook(MoreOptionsFrame* frame, const MoreOptionsPages& addPages,
                                         const wxSize& size)
    : ToolNotebook(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "notebook") {
    // The pages must exist before the size is read, since they report their needs through
    // UpdateNeededSize. If they ask for a width of 340 and no height, the frame becomes 340 wide
    // and takes size.y as its height. At least one page has to be added, because page 0 is
    // selected and focused below.
    addPages(*this);
    if (m_neededWidth == 0)
        m_neededWidth = size.x;
    if (m_neededHeight == 0)
        m_neededHeight = size.y;
    frame->SetSize(m_neededWidth, m_neededHeight);
    SetSelection(0);
    GetButtonPage(0)->SetFocus();
    GetButtonPage(0)->UpdateDefaultButton(true);
    FitTabs();
    for (size_t index = 0; index < GetPageCount(); ++index) {
        ButtonPanel* page = GetButtonPage(index);
        page->PlaceButtonsAtBottom();
        // The toolkit gives a page its final size only once the window shows.
        page->Bind(wxEVT_SIZE, [page](wxSizeEvent& event) {
            event.Skip();
            page->PlaceButtonsAtBottom();
        });
    }
}

void MoreOptionsNotebook::UpdateNeededSize(int width, int height) {
    m_neededWidth = std::max(m_neededWidth, width);
    m_neededHeight = std::max(m_neededHeight, height);
}

void MoreOptionsNotebook::PropagateChanges() {
    if (g_frame_cmn)
        g_frame_cmn->RefreshDefaultsWindows(GetFrame()->GetId());
    if (m_displayPage)
        m_displayPage->RefreshValues();
    if (CmnDocManager* manager = getcmnapp()->GetDocManager())
        manager->ApplyDisplayModeToAllViews();
}

void MoreOptionsNotebook::LogChanges() {
    logmessage(_("Settings changed"));
}

// ---- Page -----------------------------------------------------------------------------------

SettingsPage::SettingsPage(MoreOptionsNotebook* notebook, std::initializer_list<int> bits,
                           uint64_t factory)
    : ButtonPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                  wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      m_bits(bits, factory) {}

MoreOptionsNotebook* SettingsPage::Notebook() const {
    return static_cast<MoreOptionsNotebook*>(GetNotebook());
}

wxCheckBox* SettingsPage::AddCheckBox(int id, const wxString& label, int bit, const wxPoint& pos) {
    auto* box = new wxCheckBox(this, id, label, pos);
    // The box starts from the working copy, so LoadFromSettings has to run before. A later load
    // would leave the box as it is, and the next UpdateValues would write the old state back over
    // the copy.
    box->SetValue(m_bits.Bit(bit));
    m_controls.emplace_back(box, bit);
    return box;
}

void SettingsPage::Relabel(wxCheckBox* box, const wxString& label) {
    if (box->GetLabel() == label)
        return;
    box->SetLabel(label);
    box->InvalidateBestSize();
    box->SetSize(box->GetBestSize());
}

void SettingsPage::InitControls() {
    int widest = 0;
    for (const auto& [box, bit] : m_controls)
        widest = std::max(widest, box->GetBestSize().x);
    Notebook()->UpdateNeededSize(widest + 40, 0);
    ButtonPanel::InitControls();
}

void SettingsPage::RefreshValues() {
    RelabelControls();
    UpdateValues(0);
}

void SettingsPage::UpdateValues(int relayout) {
    bool changed = false;
    // SetBit stands before the || so that it still runs for the remaining boxes once one change is
    // found.
    for (const auto& [box, bit] : m_controls)
        changed = m_bits.SetBit(bit, box->GetValue()) || changed;
    if (changed || relayout)
        Refresh();
    // A nonzero relayout repaints the page but leaves the pages unmarked, even if bits changed.
    if (changed && !relayout)
        Notebook()->MarkAllPagesChanged();
}

void SettingsPage::Apply() {
    // The applied word is read anew, so the comparison and the merge work on what the application
    // holds now.
    const uint64_t applied = AppliedWord();
    if (const uint64_t changed = m_bits.ChangedBits(applied)) {
        StoreWord(m_bits.Merged(applied), changed);
        Notebook()->SetChanged();
    }
    ButtonPanel::Apply();
}

// Only the boxes move here. wxCheckBox::SetValue sends no event, so the working copy keeps its
// bits until UpdateValues reads the boxes.
void SettingsPage::ResetToDefaults() {
    for (const auto& [box, bit] : m_controls)
        box->SetValue(m_bits.FactoryBit(bit));
}
