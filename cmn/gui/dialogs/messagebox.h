// The program's message boxes: one kind everywhere, the toolkit's native box, whose text the user
// can select and copy, with its caption as the title.
#pragma once

#include <wx/log.h>
#include <wx/string.h>

class wxWindow;

// Shows `text` under the title `caption` with the buttons and icon of `style` (the toolkit's
// wxOK, wxYES_NO, wxCANCEL, wxICON_... flags; without an icon flag a question gets the question
// icon and anything else the information icon). Returns wxOK, wxYES, wxNO or wxCANCEL.
int messagebox(const wxString& text, const wxString& caption, long style,
               wxWindow* parent = nullptr);

// Shows `text` with the caption "Message", an OK button, centred.
void showmessage(const wxString& text, wxWindow* parent = nullptr);

// The target of the toolkit's log whose boxes are titled "Error", "Warning" or "Information" by
// the worst of what they show, as the program titles its own boxes, rather than with the program's
// name in front ("Pellaro Error"): one message shows in one of the program's message boxes,
// several in the toolkit's dialog that lists them with their details.
class MessageBoxLog : public wxLogGui {
public:
    void Flush() override;

private:
    void DoShowSingleLogMessage(const wxString& message, const wxString& title, int style) override;
};
