/*
 * Draws a check box as a button whose label is one of two pictures: the constructor and SetValue
 * keep the value and let ShowValue choose the picture. Nothing here reacts to a click, so the
 * handler of the button event has to call SetValue.
 */
#include "vrt/gui/potential/bmpcheckbox.h"

#include <wx/bitmap.h>

namespace {

// An empty box: a dark frame around a white square.
const char* const unchecked_xpm[] = {
    "15 15 3 1",       "  c None",        ". c #404040",     "+ c #FFFFFF",     "               ",
    " ............. ", " .+++++++++++. ", " .+++++++++++. ", " .+++++++++++. ", " .+++++++++++. ",
    " .+++++++++++. ", " .+++++++++++. ", " .+++++++++++. ", " .+++++++++++. ", " .+++++++++++. ",
    " .+++++++++++. ", " .+++++++++++. ", " ............. ", "               ",
};

// The same box with a tick.
const char* const checked_xpm[] = {
    "15 15 4 1",       "  c None",        ". c #404040",     "+ c #FFFFFF",     "x c #000000",
    "               ", " ............. ", " .+++++++++++. ", " .+++++++++xx. ", " .++++++++xxx. ",
    " .+++++++xxx+. ", " .+x+++++xx++. ", " .+xx+++xx+++. ", " .+xxx+xxx+++. ", " .++xxxxx++++. ",
    " .+++xxx+++++. ", " .++++x++++++. ", " .+++++++++++. ", " ............. ", "               ",
};

// The bitmap is built at the first call and then shared by all boxes; at namespace scope it would
// be built before wxWidgets is initialised.
const wxBitmap& uncheckedbitmap() {
    static const wxBitmap bitmap(unchecked_xpm);
    return bitmap;
}

const wxBitmap& checkedbitmap() {
    static const wxBitmap bitmap(checked_xpm);
    return bitmap;
}

} // namespace

BmpCheckBox::BmpCheckBox(wxWindow* parent, wxWindowID id, bool value, const wxPoint& pos,
                         const wxSize& size, long style, const wxValidator& validator)
    : wxBitmapButton(parent, id, wxNullBitmap, pos, size, style, validator, "BmpCheckBox"),
      m_value(value) {
    // The base class was given an empty bitmap, so the first picture is set here.
    ShowValue();
}

void BmpCheckBox::SetValue(bool value) {
    if (value == m_value)
        return;
    m_value = value;
    ShowValue();
    Refresh();
}

void BmpCheckBox::ShowValue() {
    SetBitmapLabel(m_value ? checkedbitmap() : uncheckedbitmap());
}
