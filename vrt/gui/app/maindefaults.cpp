// The main frame's windows of the application's defaults: the default options, the default
// pooling and the default conditions for new documents, and the More Options window.
#include "cmn/core/cmnids.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/pdfsettings/pdfdefaultsframe.h"
#include "cmn/gui/tools/moreoptions.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/settings/moreoptionspages.h"
#include "vrt/gui/settings/optionsframe.h"
#include "vrt/gui/settings/poolingframe.h"

namespace {

constexpr int ID_DEFAULT_OPTIONS = 7454;
constexpr int ID_DEFAULT_POOLING = 7537;

// The format's drawing and preview show numbers with the application's decimal separator.
void refreshformateditor(FormatDocManager* manager) {
    // Null without a format editor, and also when the manager's current document is absent or of
    // another type; there is nothing to redraw then.
    auto* format =
        manager ? dynamic_cast<TicketFormatDocument*>(manager->GetCurrentDocument()) : nullptr;
    if (format)
        format->RefreshViews();
}

} // namespace

void MainFrame::BindDefaultsCommands() {
    Bind(wxEVT_MENU, &MainFrame::OnDefaultOptions, this, ID_DEFAULT_OPTIONS);
    Bind(wxEVT_MENU, &MainFrame::OnDefaultPooling, this, ID_DEFAULT_POOLING);
    Bind(wxEVT_MENU, &MainFrame::OnDefaultConditions, this, ID_DEFAULT_CONDITIONS);
    Bind(wxEVT_MENU, &MainFrame::OnMoreOptions, this, ID_MORE_OPTIONS);
}

void MainFrame::OnDefaultOptions(wxCommandEvent&) {
    if (IsBusy())
        return;
    RunBusy([this] {
        // At most one such window exists: a second command brings the open one to the front, with
        // whatever its entries hold, instead of making another.
        if (pDefaultOptionsFrame) {
            putframetofront(pDefaultOptionsFrame);
            return;
        }
        // The null document makes this the window of the defaults rather than of one document's
        // options.
        pDefaultOptionsFrame = new OptionsFrame(nullptr, this, _("+++ Default Options +++"),
                                                wxPoint(140, 90), wxSize(746, 278));
        // wxTRANSLATE yields the text untranslated, as a key, while the constructor was given its
        // translation.
        pDefaultOptionsFrame->SetTitleKey(wxTRANSLATE("+++ Default Options +++"));
        pDefaultOptionsFrame->RefreshValues();
        pDefaultOptionsFrame->Show();
    });
}

void MainFrame::OnDefaultPooling(wxCommandEvent&) {
    if (IsBusy())
        return;
    RunBusy([this] {
        if (pDefaultPoolingFrame) {
            putframetofront(pDefaultPoolingFrame);
            return;
        }
        pDefaultPoolingFrame = new PoolingFrame(nullptr, this);
        pDefaultPoolingFrame->Show();
    });
}

void MainFrame::OnDefaultConditions(wxCommandEvent&) {
    if (IsBusy())
        return;
    // Finding or making the window is left to opendefaultconditions, unlike the two handlers
    // above, which keep their own pointers.
    RunBusy([] { opendefaultconditions(); });
}

void MainFrame::OnMoreOptions(wxCommandEvent&) {
    if (IsBusy())
        return;
    OpenMoreOptions(addmoreoptionspages);
}

// Each open window is refreshed unless it sent the change itself, so the sender's entries are not
// rewritten under the user. A change sent with the id of the default options window, for example,
// refreshes pooling, conditions and More Options but not the options. The PDF defaults and the
// format editor are refreshed whoever sent it. Windows that are not open are skipped by their null
// pointers.
void MainFrame::RefreshDefaultsWindows(int senderId) {
    if (pDefaultOptionsFrame && senderId != pDefaultOptionsFrame->GetId())
        pDefaultOptionsFrame->RefreshValues();
    if (pDefaultPoolingFrame && senderId != pDefaultPoolingFrame->GetId())
        pDefaultPoolingFrame->RefreshValues();
    if (pDefaultConditions && senderId != pDefaultConditions->GetId())
        pDefaultConditions->RefreshValues();
    if (pMoreOptionsFrame && senderId != pMoreOptionsFrame->GetId())
        RefreshMoreOptions();
    if (pPdfDefaultsFrame)
        pPdfDefaultsFrame->RefreshNumberEntries();
    refreshformateditor(formatDocManager);
}
