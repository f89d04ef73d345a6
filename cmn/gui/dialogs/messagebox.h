// The program's message boxes: one kind everywhere, the toolkit's native box, whose text the user
// can select and copy, with its caption as the title.
#pragma once

#include <wx/string.h>

class wxWindow;

// Shows `text` under the title `caption` with the buttons and icon of `style` (the toolkit's
// wxOK, wxYES_NO, wxCANCEL, wxICON_... flags; without an icon flag a question gets the question
// icon and anything else the information icon). Returns wxOK, wxYES, wxNO or wxCANCEL.
int messagebox(const wxString& text, const wxString& caption, long style,
               wxWindow* parent = nullptr);

// Shows `text` with the caption "Message", an OK button, centred.
void showmessage(const wxString& text, wxWindow* parent = nullptr);
