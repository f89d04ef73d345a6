/*
 * Joins the headless pools model to the toolkit's document. The constructor gives the model the
 * calculator's defaults and registers the object as its host; the model's requests for the title,
 * the modified flag, a redraw, messages or progress then end in toolkit calls here.
 */
#include "vrt/gui/tipsdoc.h"

#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/gui/progressdlg.h"
#include "vrt/gui/tipsapp.h"
#include "vrt/gui/tipsview.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocument, wxDocument);

TipsDocument::TipsDocument()
    : TipsDocumentModel(wxGetApp().Calculator().defaults),
      m_progress(std::make_unique<DialogProgress>(nullptr)) {
    // By now m_progress exists, so Progress can dereference it from the first request on.
    AttachHost(this);
}

// Defined here because the header only declares ProgressMonitor, and unique_ptr needs the complete
// type to delete it.
TipsDocument::~TipsDocument() = default;

// The tool windows go first; while the document closes nothing is refreshed any more.
bool TipsDocument::Close() {
    // A running calculation refuses the close with a bell, before any tool window is touched.
    if (bCalculating) {
        wxBell();
        return false;
    }
    if (!CloseToolWindows())
        return false;
    return CmnDocument::Close();
}

bool TipsDocument::InitNewDocument() {
    return AllocateLines() && ResizeMatchLines();
}

void TipsDocument::RecountAfterLoad() {
    // The qualified name reaches the model's version; without it the method would call itself.
    TipsDocumentModel::RecountAfterLoad();
}

int TipsDocument::WriteHeader(wxOutputStream&) {
    return 1;
}

// Pools documents cannot be read yet.
int TipsDocument::ReadHeader(wxInputStream&) {
    wxMessageBox(_("This version cannot read pools documents yet."), _("Message"), wxOK | wxCENTRE,
                 GetDocumentWindow());
    return 1;
}

void TipsDocument::Neutralize(bool neutralize) {
    NeutralizeToolWindows(neutralize);
}

void TipsDocument::WriteBody(wxOutputStream&) const {}

int TipsDocument::LoadBody(wxInputStream&) {
    return 1;
}

void TipsDocument::RefreshToolWindows() {
    TipsDocumentModel::RefreshToolWindows();
}

std::span<const unsigned char> TipsDocument::GetExample() const {
    return {};
}

wxString TipsDocument::Title() const {
    return GetUserReadableName();
}

void TipsDocument::MarkModified() {
    Modify(true);
}

void TipsDocument::RefreshView() {
    UpdateAllViews();
}

void TipsDocument::ResetTicketPosition() {
    // Without a view of this type the cast gives null and nothing is reset.
    if (auto* view = dynamic_cast<TipsView*>(GetFirstView())) {
        view->position.iFirstLine = 0;
        view->position.iHighlighted = HIGHLIGHT_STOPPED;
    }
}

void TipsDocument::ShowAllocationFailure() {
    wxMessageBox(_("Not enough memory for the lines of this document."), strDocProgramName,
                 wxOK | wxICON_ERROR | wxCENTRE, GetDocumentWindow());
}

ProgressMonitor& TipsDocument::Progress() {
    return *m_progress;
}
