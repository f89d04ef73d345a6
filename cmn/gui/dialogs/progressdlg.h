// The progress dialog of long work, and the progress display that documents reach through
// their ProgressMonitor.
#pragma once

#include <memory>
#include <wx/progdlg.h>

#include "cmn/core/cmnprogress.h"

// The toolkit's progress dialog, counting how many are open: the main frame refuses to close
// while one is.
class MyProgressDialog : public wxProgressDialog {
public:
    MyProgressDialog(const wxString& message, int range, wxWindow* parent);
    ~MyProgressDialog() override;

    static int iCtOpenProgressDlgs;
};

// A document's progress display: a busy cursor, and the dialog once the work asks for one.
class DialogProgress final : public ProgressMonitor {
public:
    explicit DialogProgress(wxWindow* parent) : m_parent(parent) {}

    long long Milliseconds() override;
    void BeginBusy() override;
    void EndBusy() override;
    void Open(const wxString& message, int range) override;
    bool Update(int value, const wxString& message) override;
    void Close() override;

private:
    wxWindow* m_parent;
    std::unique_ptr<MyProgressDialog> m_dialog;
};
