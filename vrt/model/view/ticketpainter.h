// What the ticket drawing needs of a drawing surface: fonts, colours, text, tip bitmaps and a
// frame. The screen and the printer implement it on a device context; tests record the calls.
#pragma once

#include <array>
#include <wx/string.h>

enum class TicketColour { Black, Red, Blue };

struct TextSize {
    int iWidth = 0;
    int iHeight = 0;
};

class TicketPainter {
public:
    virtual ~TicketPainter() = default;

    // The point size of the surface's normal font.
    virtual int BaseSize() const = 0;
    virtual void SetFont(int pointSize, bool bold, bool slanted) = 0;
    virtual void SetTextColour(TicketColour colour) = 0;
    virtual TextSize Measure(const wxString& text) = 0;
    // Draws text with its top at y.
    virtual void DrawText(const wxString& text, int x, int y) = 0;
    // Draws the tip bitmap of a column in the state `group` (0 no result, 1 correct final,
    // 2 wrong final, 3 correct interim, 4 wrong interim).
    virtual void DrawTipBitmap(int column, int group, int x, int y) = 0;
    // A black frame three pixels wide around the rectangle, not filled.
    virtual void DrawFrame(int left, int top, int right, int bottom) = 0;
};

// The bitmap column of tip code `code` (0..2 a tip in the notation, 3..5 a class).
inline int tipbitmapcolumn(int notation, int code) {
    static constexpr std::array<int, 18> aiBitmapOrder{0, 1, 2,  0, 6,  2,  0, 7, 2,
                                                       8, 9, 10, 0, 11, 12, 3, 4, 5};
    const int row = code >= 3 ? 5 : (notation >= 0 && notation < 5 ? notation : 0);
    return aiBitmapOrder[static_cast<std::size_t>(row * 3 + code % 3)];
}
