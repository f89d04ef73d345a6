// The progress window of a catalog update: a picture, a message, a gauge and Cancel. While it
// is shown every other window of the program is disabled.
#pragma once

#include <memory>
#include <wx/dialog.h>

#include "translation/catalog/gettext/progressinfo.h"

class wxWindowDisabler;

// The dialog "parser_progress"; Cancel sets the flag it was given and disables itself.
class ProgressDlg : public wxDialog {
public:
    explicit ProgressDlg(bool* cancelled);

private:
    void OnCancel(wxCommandEvent& event);

    bool* m_cancelled;
};

// The catalogs' progress display as a window, shown at its last place.
class ProgressWindow final : public ProgressInfo {
public:
    ProgressWindow();
    // Enables the other windows again, stores the place and destroys the window.
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void SetTitle(const wxString& title) override;
    void UpdateMessage(const wxString& message) override;
    void SetGaugeMax(int count) override;
    void UpdateGauge(int increment) override;
    void ResetGauge(int value) override;
    bool Cancelled() const override { return m_cancelled; }

    ProgressDlg* GetDialog() const { return m_dialog; }

private:
    bool m_cancelled = false;
    ProgressDlg* m_dialog;
    std::unique_ptr<wxWindowDisabler> m_disabler;
};
