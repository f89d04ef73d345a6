#include "cmn/gui/help/helpsettings.h"

#include <algorithm>
#include <optional>
#include <wx/config.h>
#include <wx/fontenum.h>

#include "cmn/gui/app/screenplace.h"

namespace {

// The size the toolkit gives the help window when none is stored.
const wxSize toolkitHelpWindowSize{700, 480};
// The page's own settings, which the toolkit keeps in a group of their own.
const wxString pageGroup = "wxHtmlWindow/";
// The page's seven font sizes, from HTML's size 1 to size 7.
constexpr int pageFontSizes = 7;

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

// A stored face that the system lacks is removed: the page takes the toolkit's face.
void removeunknownface(wxConfigBase& config, const wxString& key) {
    wxString face;
    if (config.Read(key, &face) && !face.empty() && !wxFontEnumerator::IsValidFacename(face))
        config.DeleteEntry(key, false);
}

// A stored start of the window along one side, moved so that the window lies on the screen.
void boundplace(wxConfigBase& config, const wxString& key, long length, long screenStart,
                long screenLength) {
    if (const std::optional<long> stored = readstored(config, key))
        if (const long place = boundedplace(*stored, length, screenStart, screenLength);
            place != *stored)
            config.Write(key, place);
}

// A side of the window as the toolkit will take it, bounded: the stored length or else the
// toolkit's own, at least the minimum unless the screen is smaller, at most the screen.
long boundside(wxConfigBase& config, const wxString& key, long minimum, long toolkits,
               long screen) {
    const std::optional<long> stored = readstored(config, key);
    const long side = boundedlength(stored.value_or(toolkits), minimum, screen);
    if (stored && *stored != side)
        config.Write(key, side);
    return side;
}

// The bookmarks stored one after the other from the first, at most the maximum.
long storedbookmarks(const wxConfigBase& config, const wxString& path) {
    const long count = std::clamp(readstored(config, helpkey(path, "hcBookmarksCnt")).value_or(0),
                                  0L, long{MAX_HELP_BOOKMARKS});
    long stored = 0;
    while (stored < count &&
           config.HasEntry(helpkey(path, wxString::Format("hcBookmark_%ld", stored))))
        ++stored;
    return stored;
}

// The page's margin, fonts and faces.
void boundpagesettings(wxConfigBase& config, const wxString& path) {
    removeoutside(config, helpkey(path, pageGroup + "Borders"), 0, MAX_HELP_PAGE_BORDER);
    for (int size = 0; size < pageFontSizes; ++size)
        removeoutside(config, helpkey(path, pageGroup + wxString::Format("FontsSize%d", size)),
                      MIN_HELP_PAGE_FONT_SIZE, MAX_HELP_PAGE_FONT_SIZE);
    for (const char* face : {"FontFaceNormal", "FontFaceFixed"})
        removeunknownface(config, helpkey(path, pageGroup + face));
    for (const char* face : {"hcNormalFace", "hcFixedFace"})
        removeunknownface(config, helpkey(path, face));
}

} // namespace

wxString helpkey(const wxString& path, const wxString& key) {
    return path.empty() ? key : "/" + path + "/" + key;
}

void boundhelpsettings(wxConfigBase& config, const wxString& path, const wxRect& screen) {
    const long w = boundside(config, helpkey(path, "hcW"), minHelpWindowSize.x,
                             toolkitHelpWindowSize.x, screen.width);
    const long h = boundside(config, helpkey(path, "hcH"), minHelpWindowSize.y,
                             toolkitHelpWindowSize.y, screen.height);
    boundplace(config, helpkey(path, "hcX"), w, screen.x, screen.width);
    boundplace(config, helpkey(path, "hcY"), h, screen.y, screen.height);
    removeoutside(config, helpkey(path, "hcSashPos"), 0, w - MIN_HELP_PAGE_WIDTH);
    removeoutside(config, helpkey(path, "hcBaseFontSize"), MIN_HELP_FONT_SIZE, MAX_HELP_FONT_SIZE);
    boundpagesettings(config, path);

    const wxString bookmarks = helpkey(path, "hcBookmarksCnt");
    if (config.HasEntry(bookmarks))
        bound(config, bookmarks, 0, storedbookmarks(config, path));
}

wxRect helpscreen(const wxConfigBase& config, const wxString& path) {
    return screenat(readstored(config, helpkey(path, "hcX")).value_or(0),
                    readstored(config, helpkey(path, "hcY")).value_or(0));
}
