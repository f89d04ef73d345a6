// The help window's settings that the toolkit keeps in the configuration: the window's place
// and size, the sash between its navigation panel and its page, the pages' font size, the page's
// own margin, font sizes and faces, and the user's bookmarks. A damaged configuration could put
// the window off every screen, squeeze its page to a sliver, blank it with a margin or a font
// larger than the window, stop the program on a font size beyond what the toolkit can scale, or
// have it fill its bookmarks list for minutes; so the stored values are bounded before the help
// window reads them, and the toolkit writes back only what it was given.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxConfigBase;

// The bookmarks a person keeps; the help window takes no more.
constexpr int MAX_HELP_BOOKMARKS = 100;
// The smallest help window that still shows its page beside the navigation panel.
inline const wxSize minHelpWindowSize{320, 240};
// The narrowest page that a stored sash may leave beside the navigation panel.
constexpr int MIN_HELP_PAGE_WIDTH = 100;
// The base font sizes of the pages that the toolkit's options dialog offers.
constexpr int MIN_HELP_FONT_SIZE = 2;
constexpr int MAX_HELP_FONT_SIZE = 100;
// The sizes of the page's seven fonts that those base sizes give, from the smallest of the
// smallest base to the largest of the largest.
constexpr int MIN_HELP_PAGE_FONT_SIZE = 1;
constexpr int MAX_HELP_PAGE_FONT_SIZE = 2 * MAX_HELP_FONT_SIZE;
// The widest margin around a page: the narrowest page keeps half its width for the text.
constexpr int MAX_HELP_PAGE_BORDER = MIN_HELP_PAGE_WIDTH / 4;

// The key of a stored value of the help window under `path`, as the toolkit names it.
wxString helpkey(const wxString& path, const wxString& key);

// Bounds the help window's stored values under `path`: its size to at least the minimum and at
// most `screen`, its place so that it lies on `screen`, and the count of bookmarks to those
// stored one after the other, at most the maximum. A sash that stands left of the window or
// leaves the page narrower than the minimum, a font size that the options dialog does not offer,
// a page's margin beyond the widest, and a face that the system lacks, are removed, so that they
// take the toolkit's defaults (the sash then stands where the navigation panel needs it). A
// missing or unreadable value is left to the toolkit's default.
void boundhelpsettings(wxConfigBase& config, const wxString& path, const wxRect& screen);

// The work area of the screen on which the stored window starts, or of the main screen when it
// starts on none.
wxRect helpscreen(const wxConfigBase& config, const wxString& path);
