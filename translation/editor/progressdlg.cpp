/*
 * Shows the progress of a long task in a modeless window. ProgressWindow holds the cancel flag and
 * hands its address to the dialog, whose Cancel button sets it; the task learns of it by asking
 * Cancelled. SetTitle and UpdateMessage yield to pending events, which lets a click on Cancel
 * through while the task is busy.
 */
#include "translation/editor/progressdlg.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/confbase.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/windowplace.h"

ProgressDlg::ProgressDlg(bool* cancelled) : m_cancelled(cancelled) {
    wxXmlResource::Get()->LoadDialog(this, nullptr, "parser_progress");
    Bind(wxEVT_BUTTON, &ProgressDlg::OnCancel, this, wxID_CANCEL);
}

void ProgressDlg::OnCancel(wxCommandEvent&) {
    // The button takes one click; the window stays until ProgressWindow is destroyed.
    FindWindow(wxID_CANCEL)->Disable();
    *m_cancelled = true;
}

ProgressWindow::ProgressWindow() : m_dialog(new ProgressDlg(&m_cancelled)) {
    const wxConfigBase& cfg = *wxConfigBase::Get();
    // A value of -1 in either coordinate counts as no stored place, and the window stays where it
    // was created.
    if (lexarokey::progressPosX.ReadNumber(cfg) != -1 &&
        lexarokey::progressPosY.ReadNumber(cfg) != -1)
        movewindow(*m_dialog, lexarokey::progressPosX, lexarokey::progressPosY);
    m_dialog->Show();
    m_disabler = std::make_unique<wxWindowDisabler>(m_dialog);
}

ProgressWindow::~ProgressWindow() {
    // The other windows are enabled before the dialog goes; otherwise the system could find none
    // of them to activate and bring another program to the front.
    m_disabler.reset();
    wxConfigBase& cfg = *wxConfigBase::Get();
    const wxPoint place = m_dialog->GetPosition();
    lexarokey::progressPosX.WriteNumber(cfg, place.x);
    lexarokey::progressPosY.WriteNumber(cfg, place.y);
    m_dialog->Destroy();
}

void ProgressWindow::SetTitle(const wxString& title) {
    m_dialog->SetTitle(title);
    wxYieldIfNeeded();
}

void ProgressWindow::UpdateMessage(const wxString& message) {
    XRCCTRL(*m_dialog, "info", wxStaticText)->SetLabel(message);
    // The window grows to a longer message, so that it shows whole, and keeps its size for a
    // shorter one.
    const wxSize needed = m_dialog->ClientToWindowSize(m_dialog->GetSizer()->GetMinSize());
    // Each direction is compared by itself: a window of 300 by 120 that needs 420 by 100 becomes
    // 420 by 120.
    const wxSize size = m_dialog->GetSize();
    if (needed.x > size.x || needed.y > size.y)
        m_dialog->SetSize(wxSize(std::max(needed.x, size.x), std::max(needed.y, size.y)));
    m_dialog->Layout();
    m_dialog->Refresh();
    m_dialog->Update();
    wxYieldIfNeeded();
}

// A range of 0 would leave the gauge without a scale: it keeps at least 1.
void ProgressWindow::SetGaugeMax(int count) {
    XRCCTRL(*m_dialog, "progress", wxGauge)->SetRange(std::max(count, 1));
}

void ProgressWindow::UpdateGauge(int increment) {
    auto* gauge = XRCCTRL(*m_dialog, "progress", wxGauge);
    // The sum is kept within the gauge: at 8 of 10, an increment of 5 gives 10.
    gauge->SetValue(std::clamp(gauge->GetValue() + increment, 0, gauge->GetRange()));
}

void ProgressWindow::ResetGauge(int value) {
    auto* gauge = XRCCTRL(*m_dialog, "progress", wxGauge);
    gauge->SetValue(std::clamp(value, 0, gauge->GetRange()));
}
