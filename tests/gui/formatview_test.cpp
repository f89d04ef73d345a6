// The format editor's drawing of a format as the user sees it: the ticket with its X boxes in the
// colours of their tips, the red dimension lines and the totals 144.00mm and 108.00mm of the
// default format. PELLARO_SCREENSHOT names a folder for the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "tests/gui/apprunner.h"
#include "vrt/gui/formatviewpainter.h"
#include "vrt/model/ticketformat.h"

namespace {

void savepicture(const wxImage& picture, const wxString& name) {
    const char* folder = getenv("PELLARO_SCREENSHOT");
    if (!folder)
        return;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    picture.SaveFile(wxString(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

bool colourat(const wxImage& image, int x, int y, const wxColour& colour) {
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
           image.GetBlue(x, y) == colour.Blue();
}

// Whether any pixel of the square of radius 1 about (x, y) has the colour.
bool colournear(const wxImage& image, int x, int y, const wxColour& colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (colourat(image, x + dx, y + dy, colour))
                return true;
    return false;
}

struct Drawn {
    wxImage image;
    FormatViewPicture picture;
    FormatHitRects rects{};
};

// The format drawn on white at the size of the editor's canvas.
Drawn drawformat(const TicketFormatModel& format, const FormatViewOptions& options) {
    Drawn drawn;
    wxBitmap bitmap(760, 480);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxFont font = formatviewfont();
        const DcFormatTextMeasure measure(dc, font);
        FormatViewPlace place;
        FormatViewLayout layout(format, options, measure, place, drawn.rects);
        drawn.picture = layout.Draw();
        drawformatview(dc, drawn.picture, font);
    }
    drawn.image = bitmap.ConvertToImage();
    return drawn;
}

FormatViewOptions normal() {
    FormatViewOptions options;
    options.fontSize = formatviewfont().GetPointSize();
    options.tipsOrderText = "12X";
    return options;
}

TEST(FormatView, TheDefaultFormatIsDrawnInTheColoursOfItsValues) {
    ConfigFolder folder;
    runapplication({}, [] {
        const TicketFormatModel format;
        const Drawn drawn = drawformat(format, normal());
        savepicture(drawn.image, "formatview-default");
        // The last box of the first line is the X, blue; the middle one the 2, green; the first
        // the 1, in the pen's black. Each X's centre is drawn.
        const int y = (3360 + 2079) / 35;
        EXPECT_TRUE(colournear(drawn.image, (1120 + 2 * 380) / 35, y, *wxBLUE));
        EXPECT_TRUE(colournear(drawn.image, (1120 + 380) / 35, y, *wxGREEN));
        EXPECT_TRUE(colournear(drawn.image, 1120 / 35, y, *wxBLACK));
        // The red line of the space to the top, left of the first column.
        const int x = 1120 / 35 - (100 + 55) / 35;
        EXPECT_TRUE(colourat(drawn.image, x, (y + 96) / 2, *wxRED));
        // The totals' labels in black, where their rectangles say.
        for (const int index : {int(hitTotalLength), int(hitTotalHeight)}) {
            const HitRect& rect = drawn.rects[static_cast<std::size_t>(index)];
            EXPECT_GT(rect.width, 60);
            int dark = 0;
            for (int py = rect.top; py < rect.top + rect.height; ++py)
                for (int px = rect.left; px < rect.left + rect.width; ++px)
                    dark += colourat(drawn.image, px, py, *wxBLACK);
            EXPECT_GT(dark, 30) << index;
        }
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
