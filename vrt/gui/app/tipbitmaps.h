#pragma once

#include <wx/bitmap.h>

#include <array>

// The tip bitmaps: 12 rows (looks) by 13 columns (symbols) of 15 x 17 pixels.
//
// Columns: 0-2 the tips "1", "X", "2"; 3-5 the classes "A", "B", "C"; 6 the draw "0" of the
// notation 102; 7 the draw "N" of 1N2; 8-10 "3", "1", "0" of 310; 11-12 "2", "3" of 123.
//
// Rows: each tip style has five rows, one per state (0 no result known, 1 correct final,
// 2 wrong final, 3 correct interim, 4 wrong interim); style 0 'Summer' uses rows 0-4 and
// style 1 'Autumn' rows 5-9. Rows 10 and 11 are the grey marks, anti-aliased and plain.
class TipBitmaps {
public:
    static constexpr int rowCount = 12;
    static constexpr int columnCount = 13;
    static constexpr int stateCount = 5;
    static constexpr int width = 15;
    static constexpr int height = 17;
    static constexpr int greyShadedRow = 10;
    static constexpr int greyRow = 11;

    // Loads all images from the program's XPM data; the toolkit must be running. Until then
    // every bitmap is invalid.
    void Build();

    const wxBitmap& Bitmap(int row, int column) const;

    // The style drawn for the stored setting (0..15): only style 1 exists besides style 0,
    // and every other value is drawn as style 0.
    static constexpr int DrawnStyle(int setting) { return setting == 1 ? 1 : 0; }

    // The row of a state (0..4) in the style of the stored setting.
    static constexpr int Row(int setting, int state) {
        return DrawnStyle(setting) * stateCount + state;
    }

private:
    std::array<std::array<wxBitmap, columnCount>, rowCount> m_bitmaps;
};

// The picture of a ticket or line navigation tool by its name: "southlightblue" and
// "northlightblue" (next and previous ticket), "southendlightblue" and "northendlightblue" (last
// and first ticket), "wforwardblue" and "wbackblue" (next and previous line). Invalid for any
// other name; the toolkit must be running.
wxBitmap navigationpicture(const wxString& name);
