// The format editor's tool icons and the pictograms of its view: every name gives a picture of
// its size, the dark variants exist where the menus use them, and the pictograms point their way.
#include "vrt/gui/formats/formatbitmaps.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/casename.h"

namespace {

struct Icon {
    const char* name;
    bool dark;
};

const std::vector<Icon> icons = {
    {"wupdowngreen", true},
    {"insert", false},
    {"prozent", true},
    {"disthorgreenhorizontal", false},
    {"disthorgreen", false},
    {"x2i", true},
    {"x", true},
    {"xx", true},
    {"sides", true},
    {"spacematches", true},
    {"spacelines", true},
    {"emedit", true},
    {"emdefault", true},
    {"numbersign", true},
    {"redcenter", true},
    {"empty", false},
};

bool samepixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.IsTransparent(x, y) != b.IsTransparent(x, y) ||
                (!a.IsTransparent(x, y) &&
                 (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                  a.GetBlue(x, y) != b.GetBlue(x, y))))
                return false;
    return true;
}

int opaquepixels(const wxImage& image) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += !image.IsTransparent(x, y);
    return count;
}

class FormatToolIcon : public testing::TestWithParam<Icon> {};

TEST_P(FormatToolIcon, IsSixteenPixelsSquareWithItsDarkVariantWhereThereIsOne) {
    const Icon icon = GetParam();
    const wxBitmap light = formattoolicon(icon.name, false);
    const wxBitmap dark = formattoolicon(icon.name, true);
    ASSERT_TRUE(light.IsOk());
    ASSERT_TRUE(dark.IsOk());
    EXPECT_EQ(light.GetSize(), wxSize(16, 16));
    EXPECT_EQ(dark.GetSize(), wxSize(16, 16));
    EXPECT_NE(samepixels(light.ConvertToImage(), dark.ConvertToImage()), icon.dark);
    // The corners stay clear for the tool bar's background, except for icons filling the square.
    if (std::string(icon.name) == "empty")
        EXPECT_EQ(opaquepixels(light.ConvertToImage()), 0);
    else
        EXPECT_GT(opaquepixels(light.ConvertToImage()), 12);
}

INSTANTIATE_TEST_SUITE_P(EveryIcon, FormatToolIcon, testing::ValuesIn(icons),
                         [](const testing::TestParamInfo<Icon>& info) {
                             return casename(info.param.name);
                         });

TEST(FormatBitmaps, UnknownNamesGiveNoPicture) {
    EXPECT_FALSE(formattoolicon("wupgreen", false).IsOk());
    EXPECT_FALSE(formattoolicon("new", true).IsOk());
    EXPECT_FALSE(formatpictogram("x").IsOk());
    EXPECT_FALSE(formatpictogram("").IsOk());
}

// The mean position of the opaque pixels, in the rows from `top` to `bottom`.
struct Mean {
    double x = 0;
    double y = 0;
};

Mean opaquemean(const wxImage& image, int top, int bottom) {
    Mean mean;
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.IsTransparent(x, y)) {
                mean.x += x + 0.5;
                mean.y += y + 0.5;
                ++count;
            }
    if (count > 0) {
        mean.x /= count;
        mean.y /= count;
    }
    return mean;
}

bool greenish(const wxImage& image, int x, int y) {
    return !image.IsTransparent(x, y) && image.GetGreen(x, y) > image.GetRed(x, y) + 40 &&
           image.GetGreen(x, y) > image.GetBlue(x, y) + 40;
}

// An arrow ends in the point of its head and begins with the end of its shaft, which is wider.
TEST(FormatBitmaps, TheDirectionArrowsAreGreenAndPointTheirWay) {
    struct Arrow {
        const char* name;
        int dx;
        int dy;
    };
    for (const Arrow& arrow : {Arrow{"wupgreen", 0, -1}, Arrow{"wforwardgreen", 1, 0},
                               Arrow{"wdowngreen", 0, 1}, Arrow{"wbackgreen", -1, 0}}) {
        SCOPED_TRACE(arrow.name);
        const wxImage image = formatpictogram(arrow.name).ConvertToImage();
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(16, 16));
        EXPECT_TRUE(greenish(image, 8, 8));
        // The opaque pixels across the arrow, line by line in the direction it points.
        std::vector<int> widths(16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (!image.IsTransparent(x, y))
                    ++widths[static_cast<std::size_t>(arrow.dx != 0 ? x : y)];
        if (arrow.dx + arrow.dy < 0)
            std::reverse(widths.begin(), widths.end());
        std::erase(widths, 0);
        ASSERT_GT(widths.size(), 10u);
        EXPECT_LE(widths.back(), 3);
        EXPECT_GE(widths.front(), 6);
        const Mean mean = opaquemean(image, 0, 15);
        EXPECT_NEAR((mean.x - 8) * arrow.dy + (mean.y - 8) * arrow.dx, 0.0, 0.5);
    }
}

TEST(FormatBitmaps, TheJustificationArrowsStandLeftInTheMiddleAndRight) {
    struct Strip {
        const char* name;
        double low;
        double high;
    };
    for (const Strip& strip :
         {Strip{"insertleft", 2, 6}, Strip{"insertcentre", 7, 10}, Strip{"insertright", 11, 15}}) {
        SCOPED_TRACE(strip.name);
        const wxImage image = formatpictogram(strip.name).ConvertToImage();
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(17, 16));
        // The arrow's head, above the strip.
        const Mean head = opaquemean(image, 1, 6);
        EXPECT_GE(head.x, strip.low);
        EXPECT_LE(head.x, strip.high);
        EXPECT_TRUE(greenish(image, static_cast<int>(head.x), 5));
        // The strip runs across the whole width.
        EXPECT_FALSE(image.IsTransparent(0, 14));
        EXPECT_FALSE(image.IsTransparent(16, 14));
    }
}

} // namespace
