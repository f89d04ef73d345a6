// The usage box: the program's command line options with what they do, the command line that was
// not understood and, where a file named on it was not opened, why. The options and their
// meanings stand in two columns, so that the meanings line up in any font and language. It is a
// message box to whatever watches the program's message boxes: its text is the usage text as
// "--help" prints it.
#pragma once

#include <wx/msgdlg.h>

class UsageBox : public wxMessageDialogBase {
public:
    // `kind` as for `usageoptions`; `commandLine` is empty when nothing went wrong, `notOpened`
    // unless a file to open was not opened.
    UsageBox(wxWindow* parent, const wxString& programName, int kind, const wxString& commandLine,
             const wxString& notOpened = wxString());
};
