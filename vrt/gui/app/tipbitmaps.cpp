/*
 * Turns built-in XPM data into bitmaps: Build fills the table of tip images once for later lookup
 * by row and column, while a navigation picture is created anew at each request.
 */
#include "vrt/gui/app/tipbitmaps.h"

#include <wx/debug.h>

namespace {

struct NavigationXpm {
    const char* name;
    const char* const* xpm;
};

#include "tipbitmaps_xpm.inc"

} // namespace

void TipBitmaps::Build() {
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            m_bitmaps[row][column] = wxBitmap(tip_xpm_table[row][column]);
        }
    }
}

const wxBitmap& TipBitmaps::Bitmap(int row, int column) const {
    wxASSERT(row >= 0 && row < rowCount && column >= 0 && column < columnCount);
    // The reference points into this object's table and must not outlive it.
    return m_bitmaps[row][column];
}

wxBitmap navigationpicture(const wxString& name) {
    for (const NavigationXpm& picture : navigation_xpms)
        if (name == picture.name)
            return wxBitmap(picture.xpm);
    return wxNullBitmap;
}
