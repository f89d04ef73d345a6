// The progress display of a long operation of a document, with a stop button.
//
// Operations that may run long (sorting lines, preparing their pair statistics) show a busy
// cursor and, when they see that they will take a while, a progress dialog that the user can
// stop. They reach both through this interface, so that they run without any window in tests
// and in documents that have none.
#pragma once

#include <wx/string.h>

class ProgressMonitor {
public:
    virtual ~ProgressMonitor() = default;

    // A clock in milliseconds; only differences are used.
    virtual long long Milliseconds() = 0;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Opens the dialog with a message and the number of steps to come.
    virtual void Open(const wxString& message, int range) = 0;
    // Moves the open dialog to a step and, unless it is empty, shows a new message; false when
    // the user has asked to stop.
    virtual bool Update(int value, const wxString& message) = 0;
    virtual void Close() = 0;
};

// No cursor, no dialog, and a clock that stands still, so no dialog is ever asked for.
class SilentProgress final : public ProgressMonitor {
public:
    long long Milliseconds() override { return 0; }
    void BeginBusy() override {}
    void EndBusy() override {}
    void Open(const wxString&, int) override {}
    bool Update(int, const wxString&) override { return true; }
    void Close() override {}
};
