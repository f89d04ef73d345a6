// Text helpers that need windows or device contexts.
#pragma once

#include <wx/string.h>

class wxDC;
class wxWindow;

// Shortens `text` from the end until it fits `maxWidth` pixels in the device context's current
// font. No ellipsis is added.
wxString shortenstring(wxDC& dc, const wxString& text, int maxWidth);

// Sets `label` as the window's label, shortened from the end until the window's best width fits
// its current width.
void setwindowlabelwithmaxlength(wxWindow* window, const wxString& label);

// Hides the tooltips on the screen, as a key press should. GTK hides them by itself; macOS
// needs the toolkit's call.
void removetooltips();

// Asks for one of `count` choices in the toolkit's single-choice dialog, with `selection`
// preselected when it is one of them. The chosen index, or -1 when the user cancels.
int getsinglechoiceindex(const wxString& message, const wxString& caption, int count,
                         const wxString choices[], wxWindow* parent, int selection, long style);

// Asks whether the existing file at `path` may be replaced; No is the default answer.
bool confirmreplacing(const wxString& path, const wxString& caption, wxWindow* parent);
