/*
 * Edits the application's default PDF settings in a single modeless window. openpdfdefaults raises
 * that window or builds it, and g_frame_cmn->pPdfDefaultsFrame, cleared by the frame's destructor,
 * tells which. Edits gather in the panel's working copy m_format; StoreDefaults copies it to the
 * application and has the open documents of the type strDocTypeName take it, after which OK closes
 * the window and Apply leaves it open. The frame enters the window list when built and leaves it
 * before it is destroyed.
 */
#include "cmn/gui/pdfsettings/pdfdefaultsframe.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmndocument.h"
#include "cmn/gui/tools/numberentry.h"

namespace {

const char* const frameTitle = wxTRANSLATE("+++ Default PDF-File Format +++");

} // namespace

PdfDefaultsFrame::PdfDefaultsFrame(const wxString& title, wxWindow* parent)
    : ToolFrame(parent, windowId, title), m_panel(new PdfDefaultsPanel(this)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxEXPAND);
    SetSizer(sizer);
    windowlist().AddWindowMenu(this, nullptr, nullptr, true, 0, false);
    windowlist().RelabelItems(0);
    Bind(wxEVT_CLOSE_WINDOW, &PdfDefaultsFrame::OnCloseWindow, this);
    Bind(wxEVT_SIZE, &PdfDefaultsFrame::OnSize, this);
    Bind(wxEVT_ACTIVATE, &PdfDefaultsFrame::OnActivateFrame, this);
    // The frame hooks the keys as well as the panel, so that they work while the focus is outside
    // the panel. The cast picks the panel's PdfFormatEditor part, on which the method runs.
    Bind(wxEVT_CHAR_HOOK, &PdfFormatEditor::OnCharHook, static_cast<PdfFormatEditor*>(m_panel));
}

PdfDefaultsFrame::~PdfDefaultsFrame() {
    if (g_frame_cmn && g_frame_cmn->pPdfDefaultsFrame == this)
        g_frame_cmn->pPdfDefaultsFrame = nullptr;
}

void PdfDefaultsFrame::RefreshNumberEntries() {
    for (int i = 0; i < 4; ++i)
        m_panel->GetMarginEntry(i)->RefreshValues();
}

void PdfDefaultsFrame::Neutralize(bool on) {
    neutralizewindow(this, on);
}

void PdfDefaultsFrame::applytranslatorchanges() {
    SetTitle(translatetext(frameTitle));
}

void PdfDefaultsFrame::OnCloseWindow(wxCloseEvent& event) {
    // A neutralized window answers a close with a bell, but a close that cannot be vetoed still
    // goes through.
    if (neutralized() && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    windowlist().RemoveFrame(this);
    Destroy();
}

void PdfDefaultsFrame::OnSize(wxSizeEvent& event) {
    Layout();
    m_panel->RefreshMarginFields();
    event.Skip();
}

void PdfDefaultsFrame::OnActivateFrame(wxActivateEvent& event) {
    // GetActive is tested first, so that a deactivation does not use up the first activation.
    if (event.GetActive() && m_panel->TakeFirstActivation())
        m_panel->SetFocus();
    event.Skip();
}

PdfDefaultsPanel::PdfDefaultsPanel(PdfDefaultsFrame* frame)
    : wxPanel(frame, 7470, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      PdfFormatEditor(nullptr, true), m_frame(frame) {
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        if (m_bControlsLive && event.GetId() != ID_PDF_KEY_CONTROL)
            EnableApply();
        event.Skip();
    });
    // wxWidgets calls the handler bound last first, so the one from BindEvents has dealt with the
    // page when this one runs.
    Bind(
        wxEVT_CHOICE,
        [this](wxCommandEvent& event) {
            event.Skip();
            windowlist().SetNormalSize(m_frame);
        },
        ID_PDF_PAGE_CHOICE);
}

void PdfDefaultsPanel::OnOk() {
    if (StoreDefaults())
        doonclose(1);
}

void PdfDefaultsPanel::ApplyChanges() {
    if (StoreDefaults())
        m_pApplyButton->Disable();
}

bool PdfDefaultsPanel::StoreDefaults() {
    // Reading the page on show is enough: ShowSelectedPage read the others into m_format as they
    // were left.
    if (!ReadPage(GetPageChoice()->GetSelection()))
        return false;
    CmnApp& app = *getcmnapp();
    app.defaultPdfFormat.copy(m_format);
    if (!m_bLogged) {
        logmessage(_("Default PDF-File Format changed"));
        m_bLogged = true;
    }
    for (wxDocument* doc : app.GetDocManager()->GetDocumentsVector())
        if (auto* pools = dynamic_cast<CmnDocument*>(doc);
            pools && doc->GetDocumentName() == strDocTypeName)
            pools->UseDefaultPdfFormat();
    FocusKeyControl();
    return true;
}

// Compares the margin texts as well as the settings, because a typed margin is not yet in
// m_format. If m_format holds the factory margins and a field was overtyped, the settings compare
// equal and only the text shows the change.
void PdfDefaultsPanel::SetDefaults() {
    const PDFFORMAT before = m_format;
    wxString texts[4];
    for (int i = 0; i < 4; ++i)
        texts[i] = GetMarginEntry(i)->GetTextCtrl()->GetValue();
    sethardcodedpdfvalues(&m_format, GetPageChoice()->GetSelection());
    ApplyUnitToMargins();
    UpdateControls();
    bool same = arePDFFORMATsequal(&before, &m_format);
    for (int i = 0; i < 4; ++i)
        same = same && texts[i] == GetMarginEntry(i)->GetTextCtrl()->GetValue();
    if (!same)
        EnableApply();
    FocusKeyControl();
}

void PdfDefaultsPanel::EnableApply() {
    m_pApplyButton->Enable();
}

void PdfDefaultsPanel::doonclose(int) {
    m_frame->Close();
}

void PdfDefaultsPanel::RefreshMarginFields() {
    if (PageShown() != pageMargins)
        return;
    wxWindow* focus = wxWindow::FindFocus();
    for (int i = 0; i < 4; ++i) {
        wxTextCtrl* field = GetMarginEntry(i)->GetTextCtrl();
        field->SetFocus();
        field->SetInsertionPointEnd();
    }
    if (focus)
        focus->SetFocus();
}

bool PdfDefaultsPanel::TakeFirstActivation() {
    const bool first = m_bFirstActivation;
    m_bFirstActivation = false;
    return first;
}

void openpdfdefaults() {
    CmnParentFrame* main = g_frame_cmn;
    if (main->pPdfDefaultsFrame) {
        putframetofront(main->pPdfDefaultsFrame);
        return;
    }
    auto* frame = new PdfDefaultsFrame(translatetext(frameTitle), main);
    main->pPdfDefaultsFrame = frame;
    PdfDefaultsPanel* panel = frame->GetPanel();
    // The pages must exist before LoadSettings fills their controls, and the settings must be
    // loaded before a page is shown.
    panel->CreatePages();
    panel->LoadSettings();
    panel->SelectPage(pagePaper);
    frame->Refresh();
    frame->Show();
    windowlist().SetNormalSize(frame);
}
