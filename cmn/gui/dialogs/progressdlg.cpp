/*
 * Shows the progress of long work in the toolkit's progress dialog. The static count goes up in
 * the constructor and down in the destructor, so it follows the dialog's lifetime.
 */
#include "cmn/gui/dialogs/progressdlg.h"

#include <wx/time.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"

int MyProgressDialog::iCtOpenProgressDlgs = 0;

MyProgressDialog::MyProgressDialog(const wxString& message, int range, wxWindow* parent)
    : wxProgressDialog(strDocProgramName, message, range, parent,
                       wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME |
                           wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME) {
    ++iCtOpenProgressDlgs;
}

MyProgressDialog::~MyProgressDialog() {
    --iCtOpenProgressDlgs;
}

long long DialogProgress::Milliseconds() {
    return wxGetLocalTimeMillis().GetValue();
}

void DialogProgress::BeginBusy() {
    wxBeginBusyCursor();
}

void DialogProgress::EndBusy() {
    wxEndBusyCursor();
}

void DialogProgress::Open(const wxString& message, int range) {
    m_dialog = std::make_unique<MyProgressDialog>(message, range, m_parent);
}

bool DialogProgress::Update(int value, const wxString& message) {
    // Without an open dialog the answer is true and the work goes on; otherwise the dialog's
    // false, given once the user aborts, passes through.
    return !m_dialog || m_dialog->Update(value, message);
}

void DialogProgress::Close() {
    m_dialog.reset();
}
