/*
 * Turns the included XPM table into one bitmap per row and column; Build has to run before Bitmap,
 * which only returns what was stored.
 */
#include "vrt/gui/tipbitmaps.h"

#include <wx/debug.h>

#include "tipbitmaps_xpm.inc"

void TipBitmaps::Build() {
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            m_bitmaps[row][column] = wxBitmap(tip_xpm_table[row][column]);
        }
    }
}

const wxBitmap& TipBitmaps::Bitmap(int row, int column) const {
    wxASSERT(row >= 0 && row < rowCount && column >= 0 && column < columnCount);
    return m_bitmaps[row][column];
}
