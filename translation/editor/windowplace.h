// The place of the tool's windows in the configuration.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;
struct LexaroKey;

// The smallest client area of the editor and the translation window: some lines of the list
// and the fields of an entry.
inline const wxSize smallestEditorSize{400, 300};
// The smallest client area of the catalogs manager: the projects and some lines of their
// catalogs.
inline const wxSize smallestManagerSize{300, 200};
// The smallest client area of the source file viewer: its references and some lines of the file.
inline const wxSize smallestViewerSize{300, 200};

// Gives the window the client size stored under `w` and `h` and, when `move`, the position
// stored under `x` and `y`, where a coordinate of -1 leaves the window where the system placed it
// along that side. Both are bounded so that the window lies on the work area of the screen it
// starts on and its client area is at least `smallest` unless that screen is smaller; a stored
// value that was bounded is written back as the window takes it.
void placewindow(wxWindow& window, const LexaroKey& x, const LexaroKey& y, const LexaroKey& w,
                 const LexaroKey& h, const wxSize& smallest, bool move);

// Moves the window, as it is sized, to the position stored under `x` and `y` as `placewindow`
// does: for dialogs whose size is their own.
void movewindow(wxWindow& window, const LexaroKey& x, const LexaroKey& y);

// Stores the window's position and client size under the four keys. A window destroyed with
// the program's last windows finds the configuration closed and stores nothing.
void storewindowplace(const wxWindow& window, const LexaroKey& x, const LexaroKey& y,
                      const LexaroKey& w, const LexaroKey& h);
