/*
 * Shows a document's print preview in a frame of its own and lends that frame's command submenu to
 * a menu shared by all previews. Only one preview's item stands in that menu at a time:
 * s_menuOwner names its frame, and activating another preview swaps the items. Menu commands and
 * their enabled state both go through the control bar. A new preview can replace the shown one
 * inside the same frame, which needs the sizer that Initialize sets up. Closing drops the slot,
 * the document and the menu item at once, since the frame itself is deleted later.
 */
#include "cmn/gui/document/previewframe.h"

#include <limits>
#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include <wx/docview.h>

// The named frame's item is inside the shared menu and belongs to it; a frame not named here owns
// its item itself.
PreviewFrame* PreviewFrame::s_menuOwner = nullptr;

namespace {

constexpr int ID_PREVIEW_PREVIOUS = 7426;
constexpr int ID_PREVIEW_NEXT = 7427;
constexpr int ID_PREVIEW_LAST = 7428;
constexpr int ID_PREVIEW_ZOOM_OUT = 7429;

// wxTRANSLATE only marks the texts for translation. The table is filled as the program starts,
// before a translation is loaded, so the lookup has to come later.
const std::vector<WindowCommand> previewCommands{
    {ID_PREVIEW_FIRST, wxTRANSLATE("First page"), "Up", wxTRANSLATE("displays the first page"),
     " (Ctrl+Alt+Up)", wxART_GOTO_FIRST, true},
    {ID_PREVIEW_PREVIOUS, wxTRANSLATE("Previous page"), "Left",
     wxTRANSLATE("displays the previous page"), " (Ctrl+Alt+Left)", wxART_GO_BACK, true},
    {ID_PREVIEW_NEXT, wxTRANSLATE("Next page"), "Right", wxTRANSLATE("displays the next page"),
     " (Ctrl+Alt+Right)", wxART_GO_FORWARD, true},
    {ID_PREVIEW_LAST, wxTRANSLATE("Last page"), "Down", wxTRANSLATE("displays the last page"),
     " (Ctrl+Alt+Down)", wxART_GOTO_LAST, true},
    {0, "", "", "", "", ""},
    {ID_PREVIEW_ZOOM_OUT, wxTRANSLATE("Zoom Out"), "-",
     wxTRANSLATE("reduces the size of the preview"), " (Alt+Ctrl+\"-\")", wxART_MINUS},
    {ID_PREVIEW_ZOOM_IN, wxTRANSLATE("Zoom In"), "+",
     wxTRANSLATE("augments the size of the preview"), " (Alt+Ctrl+\"+\")", wxART_PLUS},
};

wxMenu* previewmenu() {
    return CmnApp::global_preview_menu;
}

} // namespace

PreviewFrame::PreviewFrame(wxDocument* doc, PreviewFrame** slot, wxPrintPreviewBase* preview,
                           wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxPreviewFrame(preview, parent, "", pos, size, wxDEFAULT_FRAME_STYLE, "frame"),
      m_document(doc), m_slot(slot) {
    SetId(ID_PREVIEW_FRAME);
    // Shown at once, not after the window manager told the size of its decorations: meanwhile
    // the toolkit lays the frame out two pixels wide and may keep it at its least size.
    m_deferShow = false;
    // The argument is ignored; the override builds the title from m_document, which is already
    // set.
    SetTitle("");
    if (m_slot)
        *m_slot = this;
    sharemainshortcuts(this);
    // Handlers bound this way run before the toolkit's own, which get the event only through Skip.
    Bind(wxEVT_CLOSE_WINDOW, &PreviewFrame::OnCloseWindow, this);
    Bind(wxEVT_ACTIVATE, &PreviewFrame::OnActivate, this);
    Bind(wxEVT_CHAR_HOOK, &PreviewFrame::OnCharHook, this);
}

// Covers a frame destroyed without a close event; after OnCloseWindow the slot and item are null
// and nothing is left to do. The slot is cleared only if it still names this frame, as a newer
// preview may have taken it.
PreviewFrame::~PreviewFrame() {
    if (m_slot && *m_slot == this)
        *m_slot = nullptr;
    ReleaseCommandsItem();
}

// The item goes from the main frame's menu, or, when another preview's stands there, alone.
void PreviewFrame::ReleaseCommandsItem() {
    // The menu owns an item that stands in it, so Destroy has to remove and delete it together.
    // Otherwise the frame deletes its item, which may be null if none was built.
    if (s_menuOwner == this) {
        if (previewmenu())
            previewmenu()->Destroy(m_item);
        s_menuOwner = nullptr;
    } else {
        delete m_item;
    }
    m_item = nullptr;
}

// Other windows stay usable while the preview is open.
void PreviewFrame::Initialize() {
    if (previewmenu())
        BuildCommandsMenu();
    getcmnapp()->GetWindowMenuManager()->AddWindowMenu(this, nullptr, m_document, true,
                                                       std::numeric_limits<int>::max(), false);
    // This creates the canvas, control bar and sizer and shows the frame, so the size and focus
    // below can only be set afterwards.
    InitializeWithModality(wxPreviewFrame_NonModal);
    // At least as wide as the control bar, whose buttons would be squeezed otherwise.
    wxSize size = GetSize();
    // IncTo raises each dimension separately: 500 x 600 with a minimum of 640 x 300 becomes 640 x
    // 600.
    size.IncTo(GetMinSize());
    SetSize(size);
    if (m_previewCanvas)
        m_previewCanvas->SetFocus();
}

void PreviewFrame::BuildCommandsMenu() {
    // Meant to run once per frame: a second call would overwrite m_item and lose the first item.
    m_item = makecommandsitem(previewmenu(), static_cast<size_t>(CmnApp::indexofpreviewmenuitem),
                              ID_PREVIEW_COMMANDS, previewCommands);
    ShowCommandsItem();
}

void PreviewFrame::ShowCommandsItem() {
    // Also covers an activation that arrives after closing, when m_item is already null.
    if (!m_item || s_menuOwner == this || !previewmenu())
        return;
    // The previous owner takes its item out first, so the menu never holds the items of two
    // previews.
    if (s_menuOwner)
        s_menuOwner->HideCommandsItem();
    previewmenu()->Insert(static_cast<size_t>(CmnApp::indexofpreviewmenuitem) + 1, m_item);
    s_menuOwner = this;
}

void PreviewFrame::HideCommandsItem() {
    if (s_menuOwner != this)
        return;
    // Remove, unlike Destroy, keeps the item alive and hands it back to this frame, ready for the
    // next activation.
    previewmenu()->Remove(m_item);
    s_menuOwner = nullptr;
}

void PreviewFrame::SetTitle(const wxString&) {
    // After closing, m_document is null and the last title simply stays.
    if (m_document && m_document->GetDocumentWindow())
        wxPreviewFrame::SetTitle(m_document->GetUserReadableName() + ": " +
                                 translatetext("Print Preview"));
}

void PreviewFrame::applytranslatorchanges() {
    SetTitle("");
}

// The zoom is set before the control bar is made, which shows it.
void PreviewFrame::ReplacePreview(wxPrintPreviewBase* preview) {
    // The zoom must be read before DeletePreview frees the old preview; if none is shown, the new
    // one keeps its own.
    if (m_printPreview)
        preview->SetZoom(m_printPreview->GetZoom());
    DeletePreview();
    SetPreview(preview);
}

void PreviewFrame::DeletePreview() {
    if (!m_printPreview)
        return;
    m_printPreview->SetCanvas(nullptr);
    m_printPreview->SetFrame(nullptr);
    delete m_printPreview;
    // The null lets ReplacePreview and a repeated DeletePreview see that no preview is left to use
    // or delete.
    m_printPreview = nullptr;
}

void PreviewFrame::SetPreview(wxPrintPreviewBase* preview) {
    // Canvas and control bar are tied to a preview when they are made, so both are made anew. The
    // destroyed ones leave the sizer by themselves.
    if (m_controlBar)
        m_controlBar->Destroy();
    if (m_previewCanvas)
        m_previewCanvas->Destroy();
    // Has to precede the two Create calls, which pass m_printPreview on to the windows they make.
    m_printPreview = preview;
    CreateCanvas();
    CreateControlBar();
    preview->SetCanvas(m_previewCanvas);
    preview->SetFrame(this);
    GetSizer()->Add(m_controlBar, 0, wxGROW);
    GetSizer()->Add(m_previewCanvas, 1, wxGROW);
    Layout();
    preview->AdjustScrollbars(m_previewCanvas);
}

void PreviewFrame::OnPreviewCommand(wxCommandEvent& event) {
    wxPreviewControlBar* bar = GetControlBar();
    if (!bar)
        return;
    // The bar's own buttons end in the same calls, so menu and buttons act alike.
    switch (event.GetId()) {
    case ID_PREVIEW_PRINT:
        bar->OnPrint();
        break;
    case ID_PREVIEW_FIRST:
        bar->OnFirst();
        break;
    case ID_PREVIEW_PREVIOUS:
        bar->OnPrevious();
        break;
    case ID_PREVIEW_NEXT:
        bar->OnNext();
        break;
    case ID_PREVIEW_LAST:
        bar->OnLast();
        break;
    case ID_PREVIEW_ZOOM_OUT:
        bar->DoZoomOut();
        break;
    case ID_PREVIEW_ZOOM_IN:
        bar->DoZoomIn();
        break;
    default:
        break;
    }
}

void PreviewFrame::OnUpdatePreviewCommand(wxUpdateUIEvent& event) {
    wxPreviewControlBar* bar = GetControlBar();
    if (!bar)
        return;
    // The bar's handlers answer into a separate event, and only the enabled state is taken over.
    // On the first page, for example, the probe comes back disabled and so does the menu command.
    // An id without a case, such as ID_PREVIEW_PRINT, leaves the event untouched.
    wxUpdateUIEvent probe(event.GetId());
    switch (event.GetId()) {
    case ID_PREVIEW_FIRST:
        bar->OnUpdateFirstButton(probe);
        break;
    case ID_PREVIEW_PREVIOUS:
        bar->OnUpdatePreviousButton(probe);
        break;
    case ID_PREVIEW_NEXT:
        bar->OnUpdateNextButton(probe);
        break;
    case ID_PREVIEW_LAST:
        bar->OnUpdateLastButton(probe);
        break;
    case ID_PREVIEW_ZOOM_OUT:
        bar->OnUpdateZoomOutButton(probe);
        break;
    case ID_PREVIEW_ZOOM_IN:
        bar->OnUpdateZoomInButton(probe);
        break;
    default:
        return;
    }
    event.Enable(probe.GetEnabled());
}

// The toolkit's close deletes the preview at once and the frame later, when the document may
// be gone already.
void PreviewFrame::OnCloseWindow(wxCloseEvent& event) {
    WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    windows->RemoveFrame(this);
    if (m_slot && *m_slot == this)
        *m_slot = nullptr;
    if (m_document) {
        // Without a window manager no other window becomes active: the document's does.
        if (!windows->GetActiveFrame())
            windows->ActivateFrame(dynamic_cast<wxFrame*>(m_document->GetDocumentWindow()));
    }
    // The frame lives on for a while, so it must not keep pointers into a document that may go
    // first; SetTitle and the destructor test for null.
    m_document = nullptr;
    m_slot = nullptr;
    ReleaseCommandsItem();
    event.Skip();
}

// The main frame's menu is reached by leaving the preview, so its "&Commands" item stays until
// another preview is activated or this one closes.
void PreviewFrame::OnActivate(wxActivateEvent& event) {
    if (event.GetActive())
        ShowCommandsItem();
    getcmnapp()->GetWindowMenuManager()->FrameActivated(this, event.GetActive());
    event.Skip();
}

void PreviewFrame::OnCharHook(wxKeyEvent& event) {
    // Only the unmodified Help key is taken here; every other key, F1 included, goes on through
    // Skip.
    if (event.GetKeyCode() == WXK_HELP && event.GetModifiers() == wxMOD_NONE) {
        getcmnapp()->ShowHelp("Print and Print Preview");
        return;
    }
    event.Skip();
}
