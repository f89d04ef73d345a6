// The program's message boxes with the caption "Message".
#pragma once

#include <wx/string.h>

class wxWindow;

// Shows `text` with the caption "Message", an OK button, centred. The toolkit's native box on
// GTK shows no title at all when the caption equals the toolkit's own default caption, which
// is "Message" too; the generic box shows it.
void showmessage(const wxString& text, wxWindow* parent = nullptr);
