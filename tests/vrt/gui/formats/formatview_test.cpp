// The format editor's drawing of a format as the user sees it: the ticket with its X boxes in the
// colours of their tips, the red dimension lines and the totals 144.00mm and 108.00mm of the
// default format. PELLARO_SCREENSHOT names a folder for the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/formats/formatcanvas.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/formats/formatviewpainter.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/model/formats/ticketformat.h"

namespace {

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

// The pixels of the colour inside the rectangle.
int pixelsin(const wxImage& image, const HitRect& rect, const wxColour& colour) {
    int count = 0;
    for (int y = rect.top; y < rect.top + rect.height && y < image.GetHeight(); ++y)
        for (int x = rect.left; x < rect.left + rect.width && x < image.GetWidth(); ++x)
            count += colourat(image, x, y, colour);
    return count;
}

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
            EXPECT_GT(pixelsin(drawn.image, rect, *wxBLACK), 30) << index;
        }
    });
}

// Red, also where it fades into the white around it.
bool reddish(const wxImage& image, int x, int y) {
    const int red = image.GetRed(x, y);
    return red > image.GetGreen(x, y) + 40 && red > image.GetBlue(x, y) + 40;
}

bool white(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) > 240 && image.GetGreen(x, y) > 240 && image.GetBlue(x, y) > 240;
}

// The least room, in the rows of the label of the X's size, between the red size mark left of
// the label and the tips' X's left of the mark; -1 where the mark touches an X.
int roombeforesizemark(const Drawn& drawn) {
    const HitRect& label = drawn.rects[hitXSize];
    int least = label.left;
    for (int y = label.top; y < label.top + label.height; ++y) {
        int mark = -1;
        for (int x = label.left - 1; x > 0; --x) {
            if (reddish(drawn.image, x, y)) {
                mark = x;
            } else if (!white(drawn.image, x, y)) {
                if (mark >= 0)
                    least = std::min(least, mark - x - 1);
                break;
            }
        }
    }
    return least;
}

// The mark of the X's size and its label keep clear of the tips' X's, whatever their size.
TEST(FormatView, TheSizeOfTheXStandsClearOfTheTipsOrdersXs) {
    ConfigFolder folder;
    runapplication({}, [] {
        for (const int size : {100, 150, 200, 300, 500, 1000}) {
            TicketFormatModel format;
            format.xSize = size;
            const Drawn drawn = drawformat(format, normal());
            savepicture(drawn.image.GetSubImage(wxRect(200, 20, 400, 100)),
                        wxString::Format("formatview-xsize-%d", size));
            EXPECT_GE(roombeforesizemark(drawn), 4) << size;
        }
    });
}

// The editor with a new format, drawn on its canvas.
TicketFormatDocument* newformat(FormatEditorFrame*& editor) {
    choose(idFormatEditor);
    editor = g_frame->formatEditor;
    if (!editor)
        return nullptr;
    editor->Move(0, 0);
    wxCommandEvent command(wxEVT_MENU, idNewFormat);
    editor->GetEventHandler()->ProcessEvent(command);
    settle();
    return editor->Format();
}

// The screenshot of the default format in the editor: the ticket to scale with the values'
// texts where the canvas takes their clicks, and its totals 144.00mm and 108.00mm.
TEST(FormatView, TheEditorShowsTheDefaultFormatWithItsTotals) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = nullptr;
        TicketFormatDocument* format = newformat(editor);
        ASSERT_TRUE(format);
        FormatCanvas* canvas = editor->canvas;
        const wxImage picture = settledpicture(canvas);
        savepicture(picture, "formateditor-default");

        // The canvas holds the rectangles of the drawing, as its own font measures them.
        wxClientDC dc(canvas);
        const wxFont font = formatviewfont();
        const DcFormatTextMeasure measure(dc, font);
        FormatViewOptions options = normal();
        options.tipsOrderText = tipsordertext(0);
        FormatViewPlace place;
        FormatHitRects rects{};
        FormatViewLayout(*format, options, measure, place, rects).Draw();
        EXPECT_TRUE(rects == canvas->hitRects);
        EXPECT_EQ(format->dialogOffset, wxPoint(15000 / 35, place.iTopOfTicket / 35));

        // Each total's label, in black.
        for (const int index : {int(hitTotalLength), int(hitTotalHeight)}) {
            const HitRect& rect = canvas->hitRects[static_cast<std::size_t>(index)];
            EXPECT_EQ(rect.width, measure
                                      .Measure(index == hitTotalLength ? "Total Length: 144.00mm"
                                                                       : "Total Height: 108.00mm",
                                               options.fontSize)
                                      .iWidth);
            EXPECT_GT(pixelsin(picture, rect, *wxBLACK), 30) << index;
        }
        // The labels of the values in red, the X boxes of the three tips.
        EXPECT_GT(pixelsin(picture, canvas->hitRects[hitFirstSide], *wxRED), 30);
        // A match space's label stands in the smaller font that fits the space.
        EXPECT_GT(pixelsin(picture, canvas->hitRects[hitFirstMatchSpace + 10], *wxRED), 20);
        const HitRect field{1120 / 35 - 5, (place.iTopOfTicket + 2079) / 35 - 5, 13300 / 35 + 10,
                            4301 / 35 + 10};
        for (const wxColour& tip : {*wxBLACK, *wxBLUE, *wxGREEN})
            EXPECT_GT(pixelsin(picture, field, tip), 144 * 4);
        format->Modify(false);
    });
}

// A click on a value's text as drawn raises the value, and the drawing follows.
TEST(FormatView, AClickOnTheDrawnRatioRaisesItAndTheTextFollows) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = nullptr;
        TicketFormatDocument* format = newformat(editor);
        ASSERT_TRUE(format);
        FormatCanvas* canvas = editor->canvas;
        settledpicture(canvas);
        const HitRect ratio = canvas->hitRects[hitOutputRatio];
        ASSERT_GT(ratio.width, 0);
        wxUIActionSimulator input;
        input.MouseMove(canvas->ClientToScreen(
            wxPoint(ratio.left + ratio.width / 2, ratio.top + ratio.height / 2)));
        settle();
        input.MouseClick(wxMOUSE_BTN_LEFT);
        settle();
        EXPECT_EQ(format->outputRatio, 1001);
        settledpicture(canvas);
        // "100.1%" is as wide as "100.0%", so the lines' rectangles stay where they are.
        EXPECT_EQ(canvas->hitRects[hitOutputRatio].left, ratio.left);
        format->Modify(false);
    });
}

// While a dialog of the editor is open, the drawing leaves the values out: only the insert
// direction's rectangle is written, and the ticket number shows in red.
TEST(FormatView, TheTicketNumbersDialogsModeShowsTheNumberAlone) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = nullptr;
        TicketFormatDocument* format = newformat(editor);
        ASSERT_TRUE(format);
        FormatCanvas* canvas = editor->canvas;
        settledpicture(canvas);
        const HitRect total = canvas->hitRects[hitTotalLength];
        TicketNumberingData shown;
        shown.print = 1;
        shown.fontSize = 12;
        shown.left = 3000;
        shown.top = 1000;
        format->shownNumbering = &shown;
        format->setdisplay(3);
        const wxImage picture = settledpicture(canvas);
        savepicture(picture, "formateditor-numbers");
        EXPECT_EQ(pixelsin(picture, total, *wxBLACK), 0);
        EXPECT_TRUE(canvas->hitRects[hitTotalLength] == total);
        // "123/456" from the number's place, its corner (30.00 mm, 10.00 mm) on the ticket.
        const HitRect number{(3000 + 600) / 35, (1000 + 3360) / 35, 80, 24};
        EXPECT_GT(pixelsin(picture, number, *wxRED), 20);
        format->setdisplay(0);
        format->shownNumbering = &format->numbering;
        format->Modify(false);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
