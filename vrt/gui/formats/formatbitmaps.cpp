/*
 * Finds pictures by name in the XPM tables of the included file and makes a bitmap from the entry
 * found.
 */
#include "vrt/gui/formats/formatbitmaps.h"

namespace {

struct FormatXpm {
    const char* name;
    const char* const* light;
    const char* const* dark;
};

#include "formatbitmaps_xpm.inc"

template <std::size_t N> const FormatXpm* find(const FormatXpm (&table)[N], const wxString& name) {
    for (const FormatXpm& entry : table)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

} // namespace

wxBitmap formattoolicon(const wxString& name, bool dark) {
    const FormatXpm* icon = find(format_icons, name);
    if (!icon)
        return wxNullBitmap;
    // A null dark picture means that the icon has no variant, so the light one is used even when
    // dark is asked for.
    return wxBitmap(dark && icon->dark ? icon->dark : icon->light);
}

wxBitmap formatpictogram(const wxString& name) {
    const FormatXpm* pictogram = find(format_pictograms, name);
    return pictogram ? wxBitmap(pictogram->light) : wxNullBitmap;
}
