// The writer's layout conventions, read back through its drawing recorder.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <string>
#include <vector>
#include <wx/mstream.h>

#include "cmn/pdf/pdfdocument.h"
#include "tests/cmn/pdf/pdftestfiles.h"

namespace {

// A4 in points, 72 to the inch: 210 mm * 72 / 25.4 = 595.2756 and 297 mm gives 841.8898.
constexpr double A4_WIDTH = 595.2756;
constexpr double A4_HEIGHT = 841.8898;

// A document whose drawing is recorded, and whose page hooks say when they ran.
class RecordedDocument : public PdfDocument {
public:
    // The lambda captures this, so the recorder is tied to the object built here; the tests use
    // each document in place and never copy it.
    RecordedDocument() : PdfDocument(PdfOrientation::Portrait, A4_WIDTH, A4_HEIGHT) {
        SetDrawingRecorder([this](const PdfDrawnItem& item) { items.push_back(item); });
    }
    // Runs when a page starts, with PageNo() already that of the new page. The font, red text and
    // line width set here differ from the body's, so a leak out of the hook would show in the
    // items recorded later.
    void Header() override {
        events.push_back("header " + std::to_string(PageNo()));
        if (!headerText.empty()) {
            SetFont("Arial", "B", 17);
            SetTextColour(255, 0, 0);
            SetLineWidth(3);
            Cell(100, 19, headerText, 0, PDF_LN_NEXTLINE);
        }
    }
    // Sets no font or colour of its own, so its cell records whatever state the document gives the
    // hook. SetY(-20) counts from the lower edge and also returns to the left margin; width 0 then
    // reaches to the right margin.
    void Footer() override {
        events.push_back("footer " + std::to_string(PageNo()));
        if (withFooter) {
            SetY(-20);
            Cell(0, 10, "footer");
        }
    }

    // Items of all pages in drawing order; each holds its own page number.
    std::vector<PdfDrawnItem> items;
    std::vector<std::string> events;
    wxString headerText;
    bool withFooter = false;
};

// For a line, w and h are the signed distances from its start to its end, so they may be negative.
void expectbox(const PdfDrawnItem& item, double x, double y, double w, double h) {
    EXPECT_NEAR(item.x, x, 1e-9);
    EXPECT_NEAR(item.y, y, 1e-9);
    EXPECT_NEAR(item.w, w, 1e-9);
    EXPECT_NEAR(item.h, h, 1e-9);
}

TEST(PdfLayout, CellsMoveThePositionRightToTheNextLineOrBelow) {
    RecordedDocument doc;
    doc.SetMargins(45, 36, 40);
    doc.SetCellMargin(0);
    doc.SetAutoPageBreak(false, 28);
    doc.AddPage();
    EXPECT_EQ(doc.GetX(), 45);
    EXPECT_EQ(doc.GetY(), 36);
    doc.Cell(100, 12, "A", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
    EXPECT_EQ(doc.GetX(), 145);
    EXPECT_EQ(doc.GetY(), 36);
    // Width 0 fills the row up to the right margin: 595.2756 - 40 - 145 = 410.2756. The next line
    // starts below this cell's own height, 36 + 10 = 46, although the cell before it was 12 high.
    doc.Cell(0, 10, "B", PDF_BORDER_LEFT | PDF_BORDER_BOTTOM, PDF_LN_NEXTLINE);
    EXPECT_EQ(doc.GetX(), 45);
    EXPECT_EQ(doc.GetY(), 46);
    doc.SetX(60);
    // PDF_LN_BELOW keeps the cell's left edge, so x stays 60 instead of going back to the margin
    // at 45.
    doc.Cell(50, 20, "C", PDF_BORDER_NONE, PDF_LN_BELOW, PDF_ALIGN_RIGHT);
    EXPECT_EQ(doc.GetX(), 60);
    EXPECT_EQ(doc.GetY(), 66);
    // Without a height, Ln goes down by the height of the last cell, 66 + 20 = 86, and back to the
    // left margin. A negative height does the same: 86 + 20 = 106.
    doc.Ln();
    EXPECT_EQ(doc.GetX(), 45);
    EXPECT_EQ(doc.GetY(), 86);
    doc.Ln(-1);
    EXPECT_EQ(doc.GetY(), 106);
    doc.Ln(5);
    EXPECT_EQ(doc.GetY(), 111);

    // Only the cells are recorded; Ln and the setters move the position without leaving an item.
    ASSERT_EQ(doc.items.size(), 3u);
    expectbox(doc.items[0], 45, 36, 100, 12);
    EXPECT_EQ(doc.items[0].border, PDF_BORDER_FRAME);
    EXPECT_TRUE(doc.items[0].fill);
    expectbox(doc.items[1], 145, 36, A4_WIDTH - 40 - 145, 10);
    EXPECT_EQ(doc.items[1].text, "B");
    EXPECT_FALSE(doc.items[1].fill);
    expectbox(doc.items[2], 60, 46, 50, 20);
    EXPECT_EQ(doc.items[2].align, PDF_ALIGN_RIGHT);
    for (const PdfDrawnItem& item : doc.items) {
        EXPECT_EQ(item.page, 1);
        EXPECT_EQ(item.kind, PdfDrawnItem::Kind::Cell);
    }
}

TEST(PdfLayout, NegativePositionsCountFromTheRightAndLowerEdges) {
    RecordedDocument doc;
    doc.SetMargins(30, 30);
    doc.AddPage();
    doc.SetXY(-100, -50);
    EXPECT_NEAR(doc.GetX(), A4_WIDTH - 100, 1e-9);
    EXPECT_NEAR(doc.GetY(), A4_HEIGHT - 50, 1e-9);
    // Moves x off the margin first, so that the return made by SetY can be seen.
    doc.SetX(70);
    doc.SetY(200); // back to the left margin
    EXPECT_EQ(doc.GetX(), 30);
    EXPECT_EQ(doc.GetY(), 200);
    // Landscape swaps the sides, so the lower edge now lies at 595.2756 and -10 means 585.2756.
    doc.AddPage(PdfOrientation::Landscape);
    EXPECT_NEAR(doc.GetPageWidth(), A4_HEIGHT, 1e-9);
    doc.SetY(-10);
    EXPECT_NEAR(doc.GetY(), A4_WIDTH - 10, 1e-9);
}

TEST(PdfLayout, ColoursLineWidthAndFontAreRecordedWithEachItem) {
    RecordedDocument doc;
    doc.AddPage();
    doc.SetDrawColour(255, 0, 0);
    // One argument gives a grey, three give an RGB colour, and the two kinds are compared as such
    // below.
    doc.SetFillColour(200);
    doc.SetLineWidth(3);
    doc.Rect(10, 20, 30, 40, PDF_STYLE_DRAWFILL);
    // Changing the fill colour now must leave the first rectangle's item at grey 200: an item
    // keeps the state of the moment it was drawn.
    doc.SetFillColour(0, 255, 0);
    doc.Rect(1, 2, 3, 4, PDF_STYLE_FILL);
    doc.SetDrawColour(0);
    doc.Line(100, 110, 50, 200);
    // The style letters may be lower case; together they select the core font's bold oblique face.
    doc.SetFont("Helvetica", "bi", 9);
    doc.SetTextColour(0, 0, 255);
    doc.Cell(20, 10, "x");
    ASSERT_EQ(doc.items.size(), 4u);
    EXPECT_EQ(doc.items[0].kind, PdfDrawnItem::Kind::Rect);
    expectbox(doc.items[0], 10, 20, 30, 40);
    EXPECT_TRUE(doc.items[0].fill && doc.items[0].draw);
    EXPECT_EQ(doc.items[0].fillColour, PdfColour::Grey(200));
    EXPECT_EQ(doc.items[0].drawColour, PdfColour::Rgb(255, 0, 0));
    EXPECT_EQ(doc.items[0].lineWidth, 3);
    EXPECT_TRUE(doc.items[1].fill);
    EXPECT_FALSE(doc.items[1].draw);
    EXPECT_EQ(doc.items[1].fillColour, PdfColour::Rgb(0, 255, 0));
    EXPECT_EQ(doc.items[2].kind, PdfDrawnItem::Kind::Line);
    // From (100, 110) to (50, 200): 50 - 100 = -50 across and 200 - 110 = 90 down.
    expectbox(doc.items[2], 100, 110, -50, 90);
    EXPECT_EQ(doc.items[2].drawColour, PdfColour::Grey(0));
    EXPECT_EQ(doc.items[3].font, "Helvetica-BoldOblique");
    EXPECT_EQ(doc.items[3].fontSize, 9);
    EXPECT_EQ(doc.items[3].textColour, PdfColour::Rgb(0, 0, 255));
}

TEST(PdfLayout, PageHooksRunAroundEveryPageAndKeepTheirStateToThemselves) {
    RecordedDocument doc;
    doc.headerText = "Title";
    doc.withFooter = true;
    doc.SetMargins(20, 30);
    // Font and line width are set before there is a page. They must outlast the header, which
    // changes both, and hold for the body and the footer of both pages.
    doc.SetFont("Arial", "", 10);
    doc.SetLineWidth(1);
    // The header starts at the top margin of 30 and its cell is 19 high, so the body begins at 49.
    // Unlike the font, colour and line width, the position is not put back after the hook.
    doc.AddPage();
    // The header's cell moved the position below it.
    EXPECT_EQ(doc.GetY(), 49);
    doc.Cell(10, 10, "body");
    // Starting page 2 closes page 1, so footer 1 runs before header 2.
    doc.AddPage();
    doc.Cell(10, 10, "body");
    wxMemoryOutputStream out;
    // Saving closes the last page, which is when footer 2 runs; the events are complete only after
    // this.
    ASSERT_TRUE(doc.SaveFilestreamAsFile(out));
    EXPECT_EQ(doc.events,
              (std::vector<std::string>{"header 1", "footer 1", "header 2", "footer 2"}));
    std::vector<std::string> cells;
    for (const PdfDrawnItem& item : doc.items)
        cells.push_back(std::to_string(item.page) + " " + item.text.ToStdString());
    EXPECT_EQ(cells, (std::vector<std::string>{"1 Title", "1 body", "1 footer", "2 Title", "2 body",
                                               "2 footer"}));
    EXPECT_EQ(doc.items[0].font, "Helvetica-Bold");
    // The body and footer cells; items 0 and 3 are the headers.
    for (int i : {1, 2, 4, 5}) {
        EXPECT_EQ(doc.items[i].font, "Helvetica");
        EXPECT_EQ(doc.items[i].fontSize, 10);
        EXPECT_EQ(doc.items[i].textColour, PdfColour::Grey(0));
        EXPECT_EQ(doc.items[i].lineWidth, 1);
    }
    // Only the left and top margins were given, and the right one equals the left: the width is
    // the page less 2 * 20.
    expectbox(doc.items[2], 20, A4_HEIGHT - 20, A4_WIDTH - 40, 10);
    // Saved once: the document takes no more output.
    doc.AddPage();
    EXPECT_EQ(doc.PageNo(), 2);
}

TEST(PdfLayout, AutomaticPageBreaksKeepTheColumnAndCanBeSwitchedOff) {
    RecordedDocument doc;
    doc.SetMargins(20, 30);
    doc.SetAutoPageBreak(true, 100);
    doc.AddPage();
    // The break limit lies 100 above the lower edge. From 115 above it, a cell 14 high ends at 101
    // and fits, while one 16 high would end at 99 and breaks.
    doc.SetXY(200, A4_HEIGHT - 115);
    doc.Cell(50, 14, "fits");
    doc.SetXY(200, A4_HEIGHT - 115);
    doc.Cell(50, 16, "breaks");
    EXPECT_EQ(doc.PageNo(), 2);
    // The cell that didn't fit is drawn whole on the new page, at the top margin but still at x =
    // 200.
    expectbox(doc.items[1], 200, 30, 50, 16);
    EXPECT_EQ(doc.items[1].page, 2);

    doc.SetAutoPageBreak(false, 100);
    doc.SetY(A4_HEIGHT - 10);
    // Ends 30 points below the page edge and still starts no page.
    doc.Cell(50, 40, "beyond the page");
    EXPECT_EQ(doc.PageNo(), 2);
    // Page 2 has no footer yet, since nothing has closed it.
    EXPECT_EQ(doc.events, (std::vector<std::string>{"header 1", "footer 1", "header 2"}));
}

TEST(PdfLayout, DrawingBeforeTheFirstPageStartsOne) {
    RecordedDocument doc;
    // The line itself starts page 1, header included, without a call of AddPage.
    doc.Line(1, 2, 3, 4);
    EXPECT_EQ(doc.PageNo(), 1);
    EXPECT_EQ(doc.events, std::vector<std::string>{"header 1"});
    RecordedDocument empty;
    wxMemoryOutputStream out;
    // A document without any drawing is saved with one page.
    ASSERT_TRUE(empty.SaveFilestreamAsFile(out));
    EXPECT_EQ(empty.PageNo(), 1);
}

TEST(PdfLayout, StringWidthsFollowHelveticasMetrics) {
    PdfDocument doc(PdfOrientation::Portrait, A4_WIDTH, A4_HEIGHT);
    doc.SetFont("Arial", "B", 10);
    // The bold widths of the twelve characters add up to 5890 thousandths, times 10 / 1000 =
    // 58.90.
    EXPECT_NEAR(doc.GetStringWidth("Correct Tips"), 58.90, 1e-9);
    struct Case {
        const char* style;
        const wchar_t* text;
        double width; // thousandths of the font size
    };
    // Characters of WinAnsi beyond ASCII have their own widths, and a tab counts as a space of
    // 278. The last row is 1390 thousandths, or 27.8 at size 20.
    const Case cases[] = {
        {"", L"W", 944},
        {"", L"i", 222},
        {"", L"\u20ac", 556},
        {"", L"\u00e9\u00df", 556 + 611},
        {"B", L"W", 944},
        {"B", L"i", 278},
        {"I", L"i", 222},
        {"BI", L"m", 889},
        {"", L"\u2014", 1000},
        {"", L"\u0416", 556}, // not in the encoding: a question mark
        {"", L"a\tb", 556 + 278 + 556},
    };
    for (const Case& c : cases) {
        doc.SetFont("Arial", c.style, 20);
        EXPECT_NEAR(doc.GetStringWidth(c.text), c.width * 20 / 1000, 1e-9)
            << c.style << " " << wxString(c.text);
    }
    // A family the writer doesn't know is refused and the current font stays, here size 20 from
    // the last case.
    EXPECT_FALSE(doc.SetFont("Times", "", 10));
    EXPECT_EQ(doc.GetFontSize(), 20);
}

TEST(PdfLayout, AddedFontsMeasureByTheirGlyphs) {
    PdfDocument doc(PdfOrientation::Portrait, A4_WIDTH, A4_HEIGHT);
    ASSERT_TRUE(doc.SetFont(pdftest::cfffont(), 10));
    // Nimbus Sans has Helvetica's metrics.
    EXPECT_NEAR(doc.GetStringWidth("Correct Tips"), 54.45, 1e-9);
    EXPECT_NEAR(doc.GetStringWidth(L"\u0416"), 9.23, 1e-9);
    // A default-constructed PdfFont holds no font and is refused.
    EXPECT_FALSE(doc.SetFont(PdfFont(), 10));
    ASSERT_TRUE(doc.SetFont(pdftest::truetypefont(), 10));
    // DejaVu Sans: 2048 units to the em; Zhe is 2206 units wide.
    EXPECT_NEAR(doc.GetStringWidth(L"\u0416"), 10 * 2206 / 2048.0, 1e-9);
}

} // namespace
