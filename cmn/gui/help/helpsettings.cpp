#include "cmn/gui/help/helpsettings.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <wx/config.h>
#include <wx/display.h>

namespace {

// The size the toolkit gives the help window when none is stored.
const wxSize toolkitHelpWindowSize{700, 480};

wxString keyunder(const wxString& path, const wxString& key) {
    return path.empty() ? key : "/" + path + "/" + key;
}

std::optional<long> readstored(const wxConfigBase& config, const wxString& key) {
    long value = 0;
    if (!config.Read(key, &value))
        return std::nullopt;
    return value;
}

// A stored value within [low, high], written back only when it was stored and readable.
void bound(wxConfigBase& config, const wxString& key, long low, long high) {
    if (const std::optional<long> value = readstored(config, key))
        if (const long bounded = std::clamp(*value, low, std::max(low, high)); bounded != *value)
            config.Write(key, bounded);
}

// A stored value outside [low, high] is removed, and so takes the toolkit's default.
void removeoutside(wxConfigBase& config, const wxString& key, long low, long high) {
    if (const std::optional<long> value = readstored(config, key))
        if (*value < low || *value > high)
            config.DeleteEntry(key, false);
}

// A side of the window as the toolkit will take it, bounded: the stored length or else the
// toolkit's own, at least the minimum unless the screen is smaller, at most the screen.
long boundside(wxConfigBase& config, const wxString& key, long minimum, long toolkits,
               long screen) {
    const long low = std::min(minimum, screen);
    bound(config, key, low, screen);
    return std::clamp(readstored(config, key).value_or(toolkits), low, screen);
}

// The bookmarks stored one after the other from the first, at most the maximum.
long storedbookmarks(const wxConfigBase& config, const wxString& path) {
    const long count = std::clamp(readstored(config, keyunder(path, "hcBookmarksCnt")).value_or(0),
                                  0L, long{MAX_HELP_BOOKMARKS});
    long stored = 0;
    while (stored < count &&
           config.HasEntry(keyunder(path, wxString::Format("hcBookmark_%ld", stored))))
        ++stored;
    return stored;
}

} // namespace

void boundhelpsettings(wxConfigBase& config, const wxString& path, const wxRect& screen) {
    const long w = boundside(config, keyunder(path, "hcW"), minHelpWindowSize.x,
                             toolkitHelpWindowSize.x, screen.width);
    const long h = boundside(config, keyunder(path, "hcH"), minHelpWindowSize.y,
                             toolkitHelpWindowSize.y, screen.height);
    bound(config, keyunder(path, "hcX"), screen.x, screen.x + screen.width - w);
    bound(config, keyunder(path, "hcY"), screen.y, screen.y + screen.height - h);
    removeoutside(config, keyunder(path, "hcSashPos"), 0, w - MIN_HELP_PAGE_WIDTH);
    removeoutside(config, keyunder(path, "hcBaseFontSize"), MIN_HELP_FONT_SIZE, MAX_HELP_FONT_SIZE);

    const wxString bookmarks = keyunder(path, "hcBookmarksCnt");
    if (config.HasEntry(bookmarks))
        bound(config, bookmarks, 0, storedbookmarks(config, path));
}

wxRect helpscreen(const wxConfigBase& config, const wxString& path) {
    const auto coordinate = [&](const char* key) {
        return static_cast<int>(std::clamp(readstored(config, keyunder(path, key)).value_or(0),
                                           long{INT_MIN}, long{INT_MAX}));
    };
    const wxPoint start(coordinate("hcX"), coordinate("hcY"));
    const int display = wxDisplay::GetFromPoint(start);
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}
