/*
 * Reads rendered tip bitmaps pixel by pixel and compares them with two tables of expected values,
 * one indexed by bitmap row and one by bitmap column. The shared fixture builds the bitmaps once
 * and keeps them as images; the pixel tests only read those images, so they do not depend on each
 * other's order. The two style tests need no bitmaps and check how a setting and a state lead to a
 * row. The program has its own main because wxWidgets must be running before the fixture builds
 * and must outlive its teardown.
 */
#include "vrt/gui/app/tipbitmaps.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Splits a 0xRRGGBB value into its channels, so 0x8DEEEE gives 141, 238, 238. Bits above the
// lowest 24 are dropped.
constexpr Rgb hex(unsigned v) {
    return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
}

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    // Holds "#", six hex digits and the terminating null, which is enough as long as each channel
    // stays within 0 to 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return os << text;
}

// A pixel: its colour, or none where the bitmap is transparent.
using Pixel = std::optional<Rgb>;

std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return p ? os << *p : os << "transparent";
}

// The tolerance applies to each channel separately, not to their sum: with 24 against black, (24,
// 24, 24) matches and (25, 0, 0) does not. A transparent pixel matches only an expected
// transparent one, whatever the tolerance.
bool near(const Pixel& p, const Pixel& expected, int tolerance) {
    if (!p || !expected) {
        return p.has_value() == expected.has_value();
    }
    return std::abs(p->r - expected->r) <= tolerance && std::abs(p->g - expected->g) <= tolerance &&
           std::abs(p->b - expected->b) <= tolerance;
}

// Sums the channel differences, from 0 for equal colours to 765 between black and white.
// symbolShape uses it to decide which of two colours a blended pixel is closer to.
int distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

constexpr Rgb lightGreen = hex(0xC1FFC1);
constexpr Rgb white = hex(0xFFFFFF);
constexpr Rgb pink = hex(0xFFBBFF);

// What a bitmap column should show. The symbol is never compared with pixels; it only tells which
// columns must have equal shapes, as columns 0 and 9 do with '1'.
struct Column {
    char symbol;
    Rgb background;
    Rgb tint;
};

// The symbols and the plain and tinted backgrounds of the columns.
const std::array<Column, TipBitmaps::columnCount> columns = {{
    {'1', lightGreen, hex(0x00FFFF)},
    {'X', white, hex(0x8DEEEE)},
    {'2', pink, hex(0xCAE1FF)},
    {'A', lightGreen, hex(0x00FFFF)},
    {'B', white, hex(0x8DEEEE)},
    {'C', pink, hex(0xCAE1FF)},
    {'0', white, hex(0x8DEEEE)},
    {'N', white, hex(0x8DEEEE)},
    {'3', lightGreen, hex(0x00FFFF)},
    {'1', white, hex(0x8DEEEE)},
    {'0', pink, hex(0xCAE1FF)},
    {'2', white, hex(0x8DEEEE)},
    {'3', pink, hex(0xCAE1FF)},
}};

// Which of the column's two colours fills the circle; none leaves the inside transparent.
enum class Fill { plain, tinted, none };

constexpr Rgb black = hex(0x000000);
constexpr Rgb red = hex(0xFF0000);
constexpr Rgb darkGreen = hex(0x006400);
constexpr Rgb grey = hex(0x979797);

// What a bitmap row should show, whatever the column. An empty outside means that the corners are
// transparent, and shaded selects the tolerance for the ring and symbol colours.
struct Look {
    Rgb outline;
    Rgb symbol;
    Fill fill;
    Pixel outside;
    bool shaded;
};

// The position is the row number. Rows 0 to 4 are tinted and shaded, rows 5 to 9 plain with exact
// colours, and the last two are unfilled grey, one shaded and one not.
const std::array<Look, TipBitmaps::rowCount> looks = {{
    {black, black, Fill::tinted, std::nullopt, true},
    {black, darkGreen, Fill::tinted, hex(0x008B00), true},
    {red, red, Fill::tinted, hex(0xEEB4B4), true},
    {black, darkGreen, Fill::tinted, hex(0x0000FF), true},
    {red, red, Fill::tinted, std::nullopt, true},
    {black, black, Fill::plain, std::nullopt, false},
    {black, darkGreen, Fill::plain, darkGreen, false},
    {red, red, Fill::plain, hex(0xFFB6C1), false},
    {black, darkGreen, Fill::plain, hex(0x0000FF), false},
    {red, red, Fill::plain, std::nullopt, false},
    {grey, grey, Fill::none, std::nullopt, true},
    {grey, grey, Fill::none, std::nullopt, false},
}};

Pixel fillOf(const Look& look, const Column& column) {
    switch (look.fill) {
    case Fill::plain:
        return column.background;
    case Fill::tinted:
        return column.tint;
    case Fill::none:
        break;
    }
    return std::nullopt;
}

// Anti-aliased edges may blend a little into the neighbouring colour.
int toleranceOf(const Look& look) {
    return look.shaded ? 24 : 0;
}

// The cell in the middle of the mark that holds the symbol.
constexpr int symbolLeft = 5, symbolTop = 4, symbolWidth = 5, symbolHeight = 9;

// IsTransparent covers both a mask and an alpha channel, with wxWidgets' default threshold for
// alpha. A partly transparent pixel that passes it is returned with its stored colour, not blended
// with anything.
Pixel pixelAt(const wxImage& image, int x, int y) {
    if (image.IsTransparent(x, y)) {
        return std::nullopt;
    }
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

class TipBitmapsTest : public testing::Test {
protected:
    // Runs once before the first test of this fixture, when main has already started wxWidgets,
    // which the bitmaps need. Converting here saves each test from converting again.
    static void SetUpTestSuite() {
        tips = std::make_unique<TipBitmaps>();
        tips->Build();
        for (int row = 0; row < TipBitmaps::rowCount; ++row) {
            for (int column = 0; column < TipBitmaps::columnCount; ++column) {
                images[row][column] = tips->Bitmap(row, column).ConvertToImage();
            }
        }
    }

    // Releases the images and bitmaps while wxWidgets is still up, since main cleans it up only
    // after all tests have run.
    static void TearDownTestSuite() {
        images = {};
        tips.reset();
    }

    static const wxImage& image(int row, int column) { return images[row][column]; }

    // Which pixels of the symbol's cell show the symbol rather than the fill.
    static std::string symbolShape(int row, int column) {
        const Look& look = looks[row];
        const Pixel fill = fillOf(look, columns[column]);
        std::string shape;
        for (int y = symbolTop; y < symbolTop + symbolHeight; ++y) {
            for (int x = symbolLeft; x < symbolLeft + symbolWidth; ++x) {
                const Pixel p = pixelAt(image(row, column), x, y);
                // A transparent pixel is never ink, and without a fill every opaque one is.
                // Otherwise the nearer colour wins and a tie goes to the fill: with a black symbol
                // on light green, (96, 128, 96) is 320 from black and 321 from the fill, so it is
                // ink.
                const bool ink = p && (!fill || distance(*p, look.symbol) < distance(*p, *fill));
                shape += ink ? '#' : '.';
            }
            shape += '\n';
        }
        return shape;
    }

    static inline std::unique_ptr<TipBitmaps> tips;
    static inline std::array<std::array<wxImage, TipBitmaps::columnCount>, TipBitmaps::rowCount>
        images;
};

TEST(TipBitmapsStyle, OnlyStyleOneIsDrawnAsItself) {
    struct Case {
        int setting;
        int style;
    };
    // Settings other than 1 fall back to style 0, including those above the range of the two
    // styles.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 0}, {8, 0}, {15, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TipBitmaps::DrawnStyle(c.setting), c.style) << "setting " << c.setting;
    }
}

TEST(TipBitmapsStyle, RowOfStyleAndState) {
    struct Case {
        int setting;
        int state;
        int row;
    };
    // The expected row is five times the drawn style plus the state: setting 1 with state 2 gives
    // 5 + 2 = 7, while setting 2 is drawn as style 0 and gives 3 for state 3.
    const Case cases[] = {
        {0, 0, 0}, {0, 4, 4}, {1, 0, 5}, {1, 2, 7}, {1, 4, 9}, {2, 3, 3}, {15, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TipBitmaps::Row(c.setting, c.state), c.row)
            << "setting " << c.setting << " state " << c.state;
    }
}

TEST_F(TipBitmapsTest, EveryBitmapIsValidAndOfTheTipSize) {
    for (int row = 0; row < TipBitmaps::rowCount; ++row) {
        for (int column = 0; column < TipBitmaps::columnCount; ++column) {
            const wxBitmap& bitmap = tips->Bitmap(row, column);
            // Stops the test here, because the size of an invalid bitmap must not be asked for.
            ASSERT_TRUE(bitmap.IsOk()) << "row " << row << " column " << column;
            EXPECT_EQ(bitmap.GetWidth(), TipBitmaps::width)
                << "row " << row << " column " << column;
            EXPECT_EQ(bitmap.GetHeight(), TipBitmaps::height)
                << "row " << row << " column " << column;
        }
    }
}

TEST_F(TipBitmapsTest, CornersShowTheOutsideOfTheCircle) {
    const int right = TipBitmaps::width - 1, bottom = TipBitmaps::height - 1;
    const std::array<std::pair<int, int>, 4> corners = {
        {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}};
    for (int row = 0; row < TipBitmaps::rowCount; ++row) {
        for (int column = 0; column < TipBitmaps::columnCount; ++column) {
            for (const auto& [x, y] : corners) {
                // Compared exactly even in the shaded rows, so smoothing of the ring must not
                // reach the corners.
                EXPECT_EQ(pixelAt(image(row, column), x, y), looks[row].outside)
                    << "row " << row << " column " << column << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(TipBitmapsTest, CircleIsFilledWithItsBackground) {
    // Inside the ring, left and right of the symbol.
    const std::array<std::pair<int, int>, 2> points = {{{3, 8}, {11, 8}}};
    for (int row = 0; row < TipBitmaps::rowCount; ++row) {
        for (int column = 0; column < TipBitmaps::columnCount; ++column) {
            for (const auto& [x, y] : points) {
                // No tolerance here either. For the unfilled rows fillOf returns no colour, so
                // both points must be transparent.
                EXPECT_EQ(pixelAt(image(row, column), x, y), fillOf(looks[row], columns[column]))
                    << "row " << row << " column " << column << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(TipBitmapsTest, RingHasTheOutlineColour) {
    // The leftmost, rightmost, top and bottom points of the ring.
    const std::array<std::pair<int, int>, 4> points = {{{0, 8}, {14, 8}, {7, 1}, {7, 15}}};
    for (int row = 0; row < TipBitmaps::rowCount; ++row) {
        for (int column = 0; column < TipBitmaps::columnCount; ++column) {
            for (const auto& [x, y] : points) {
                const Pixel p = pixelAt(image(row, column), x, y);
                EXPECT_TRUE(near(p, looks[row].outline, toleranceOf(looks[row])))
                    << "row " << row << " column " << column << " at " << x << "," << y << ": " << p
                    << " instead of " << looks[row].outline;
            }
        }
    }
}

TEST_F(TipBitmapsTest, SymbolHasItsColour) {
    for (int row = 0; row < TipBitmaps::rowCount; ++row) {
        for (int column = 0; column < TipBitmaps::columnCount; ++column) {
            int count = 0;
            for (int y = symbolTop; y < symbolTop + symbolHeight; ++y) {
                for (int x = symbolLeft; x < symbolLeft + symbolWidth; ++x) {
                    count += near(pixelAt(image(row, column), x, y), looks[row].symbol,
                                  toleranceOf(looks[row]));
                }
            }
            // Three of the cell's 45 pixels are enough, since blended edge pixels may miss the
            // tolerance. This checks the colour only; the shapes are compared in the tests below.
            EXPECT_GE(count, 3) << "row " << row << " column " << column;
        }
    }
}

// Within every row, two columns show the same shape exactly when they hold the same symbol.
TEST_F(TipBitmapsTest, SymbolsDifferFromEachOther) {
    for (int row = 0; row < TipBitmaps::rowCount; ++row) {
        for (int a = 0; a < TipBitmaps::columnCount; ++a) {
            const std::string shapeA = symbolShape(row, a);
            // Without this check, two blank cells would pass as equal shapes.
            EXPECT_NE(shapeA.find('#'), std::string::npos) << "row " << row << " column " << a;
            for (int b = a + 1; b < TipBitmaps::columnCount; ++b) {
                const std::string shapeB = symbolShape(row, b);
                // Equal symbols can stand on different backgrounds, such as light green and white
                // for '1'. The shapes still compare equal because symbolShape reduces the colours
                // to ink or no ink.
                if (columns[a].symbol == columns[b].symbol) {
                    EXPECT_EQ(shapeA, shapeB) << "row " << row << " columns " << a << ", " << b;
                } else {
                    EXPECT_NE(shapeA, shapeB) << "row " << row << " columns " << a << ", " << b;
                }
            }
        }
    }
}

// Every plain row draws a symbol with the same pixels.
TEST_F(TipBitmapsTest, PlainRowsShareTheirSymbols) {
    for (int column = 0; column < TipBitmaps::columnCount; ++column) {
        const std::string shape = symbolShape(5, column);
        // Compared with row 5, these are the other unshaded rows. Row 10 is left out because it is
        // shaded.
        for (int row : {6, 7, 8, 9, 11}) {
            EXPECT_EQ(symbolShape(row, column), shape) << "row " << row << " column " << column;
        }
    }
}

// The whole table enlarged, over a checkerboard where the bitmaps are transparent, and
// below it at its real size on a light and on a dark ground.
TEST_F(TipBitmapsTest, ContactSheet) {
    wxString dir;
    if (!wxGetEnv("PELLARO_SCREENSHOT_DIR", &dir) || dir.empty()) {
        GTEST_SKIP() << "PELLARO_SCREENSHOT_DIR is not set";
    }
    // Each bitmap pixel becomes an 8 by 8 block; small is the extra space around a real-size copy,
    // one pixel on each side.
    constexpr int zoom = 8, gap = 8, small = 2;
    const int cellWidth = TipBitmaps::width * zoom + gap;
    const int cellHeight = TipBitmaps::height * zoom + gap;
    const int smallWidth = TipBitmaps::width + small;
    const int smallHeight = TipBitmaps::height + small;
    const int smallTop = gap + TipBitmaps::rowCount * cellHeight;
    // The enlarged table sets the width. The two real-size tables fit side by side beneath it, as
    // they need far less room per column.
    const int width = gap + TipBitmaps::columnCount * cellWidth;
    const int height = smallTop + TipBitmaps::rowCount * smallHeight + gap;

    wxImage sheet(width, height);
    sheet.SetRGB(wxRect(0, 0, width, height), 128, 128, 128);
    const std::array<Rgb, 2> grounds = {hex(0xFFFFFF), hex(0x303030)};
    for (std::size_t g = 0; g < grounds.size(); ++g) {
        // The second ground starts one whole table and a gap to the right of the first. The copies
        // drawn later repeat this offset and must stay in step with it.
        const int left = gap + int(g) * (TipBitmaps::columnCount * smallWidth + gap);
        sheet.SetRGB(wxRect(left, smallTop, TipBitmaps::columnCount * smallWidth,
                            TipBitmaps::rowCount * smallHeight),
                     grounds[g].r, grounds[g].g, grounds[g].b);
    }
    for (int row = 0; row < TipBitmaps::rowCount; ++row) {
        for (int column = 0; column < TipBitmaps::columnCount; ++column) {
            const int left = gap + column * cellWidth, top = gap + row * cellHeight;
            for (int y = 0; y < TipBitmaps::height * zoom; ++y) {
                for (int x = 0; x < TipBitmaps::width * zoom; ++x) {
                    // Squares of 4 sheet pixels, so one enlarged transparent pixel shows two by
                    // two of them and cannot be mistaken for a flat colour.
                    const bool dark = (x / 4 + y / 4) % 2 != 0;
                    const Rgb c = pixelAt(image(row, column), x / zoom, y / zoom)
                                      .value_or(dark ? hex(0xC8C8C8) : hex(0xFFFFFF));
                    sheet.SetRGB(left + x, top + y, c.r, c.g, c.b);
                }
            }
            for (std::size_t g = 0; g < grounds.size(); ++g) {
                const int smallLeft = gap + int(g) * (TipBitmaps::columnCount * smallWidth + gap) +
                                      column * smallWidth + small / 2;
                for (int y = 0; y < TipBitmaps::height; ++y) {
                    for (int x = 0; x < TipBitmaps::width; ++x) {
                        const Rgb c = pixelAt(image(row, column), x, y).value_or(grounds[g]);
                        sheet.SetRGB(smallLeft + x, smallTop + row * smallHeight + small / 2 + y,
                                     c.r, c.g, c.b);
                    }
                }
            }
        }
    }
    // Saving needs the PNG handler that main registers, and the folder must already exist.
    EXPECT_TRUE(sheet.SaveFile(wxFileName(dir, "tipbitmaps.png").GetFullPath(), wxBITMAP_TYPE_PNG));
}

} // namespace

int main(int argc, char** argv) {
    // Takes the test options out of the arguments before wxWidgets sees them.
    testing::InitGoogleTest(&argc, argv);
    // Set before wxEntryStart so that it uses this object; wxEntryCleanup deletes it. OnInit is
    // not called and no event loop runs.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        return EXIT_FAILURE;
    }
    // wxImage takes ownership of the handler.
    wxImage::AddHandler(new wxPNGHandler);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
