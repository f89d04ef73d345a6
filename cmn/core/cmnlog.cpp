#include "cmn/core/cmnlog.h"

#include <wx/log.h>

// The application's log window is the active log target and a log chain: it keeps the line
// and would pass it on to the earlier target. Any other active target means that there is no
// log window (yet, or any more), and the line is dropped.
void logmessage(const wxString& text) {
    auto* logWindow = dynamic_cast<wxLogChain*>(wxLog::GetActiveTarget());
    if (!logWindow)
        return;
    const bool passing = logWindow->IsPassingMessages();
    logWindow->PassMessages(false);
    wxLogVerbose("%s", text);
    logWindow->PassMessages(passing);
}
