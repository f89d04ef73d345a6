// The report document: the choice between the core font and the added fonts, text preparation,
// font selection, fitting texts, placing sections, the footer's text and the progress display.
#include "tests/vrt/report/reportfixture.h"

#include "vrt/report/vrtpdf.h"

namespace reporttest {
namespace {

// One character, so a shortened text is its prefix plus exactly one; FitsTextsToAWidth relies on
// that when it cuts the dots off again.
const wxString ellipsis(wxUniChar(0x2026));

// The tests change doc, source or format first and construct the report afterwards, because the
// constructor already chooses the fonts and builds the footer's text. A setting that changes
// within a test therefore gets a new TipsPdfDocument.
class ReportDocument : public ReportTest {
protected:
    ReportDocument() { filldocument(doc, 3, 6, 3); }
};

// The first pass over the texts takes the added fonts exactly when a text would lose a character.
TEST_F(ReportDocument, FirstPassChoosesTheFonts) {
    // The core font has the letter Š, so that name needs nothing. It lacks Ł and ź: with similar
    // characters allowed they become L and z and the core font stays, without them the same name
    // takes the added fonts. Cyrillic has no similar letters, so there the permission does not
    // help.
    const struct {
        const char* name; // UTF-8
        bool similar;
        bool added;
    } cases[] = {
        {"Team A - Club a", true, false},
        {"\xD0\xA1\xD0\xBF\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0\xD0\xBA", true, true}, // Спартак
        {"\xC5\xA0koda", true, false},                                            // Škoda
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", true, false},                            // Łódź
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", false, true},
    };
    for (const auto& c : cases) {
        doc.aMatches[1].strName = wxString::FromUTF8(c.name);
        format.bSimilarChars = c.similar;
        TipsPdfDocument report(source);
        EXPECT_EQ(report.m_bAddedFonts, c.added) << c.name;
        EXPECT_EQ(report.m_bRegularFontOk, c.added) << c.name;
        // The first pass only tries the conversions. Had it left its counts behind, the two
        // replaced letters of Łódź would be counted before anything is written.
        EXPECT_EQ(report.m_nSimilar + report.m_nUnsupported + report.m_nEnglish, 0u) << c.name;
    }
}

TEST_F(ReportDocument, ConvertsUserTextsForTheCoreFont) {
    TipsPdfDocument report(source);
    ASSERT_FALSE(report.m_bAddedFonts);
    // Ł and ź are replaced and counted, ó exists in the core font and stays: two similar
    // characters, not three.
    EXPECT_EQ(report.ConvertText(wxString::FromUTF8("\xC5\x81\xC3\xB3\x64\xC5\xBA")),
              wxString::FromUTF8("L\xC3\xB3\x64z"));
    EXPECT_EQ(report.m_nSimilar, 2u);
    // A Cyrillic Es has no similar letter, so it becomes the replacement character and raises the
    // other counter.
    EXPECT_EQ(report.ConvertText(wxString::FromUTF8("\xD0\xA1")), "?");
    EXPECT_EQ(report.m_nUnsupported, 1u);
    format.uiReplacementChar = 8;
    TipsPdfDocument starred(source);
    EXPECT_EQ(starred.ConvertText(wxString::FromUTF8("\xD0\xA1")), "*");
}

// A translated format whose replaced characters became conversions is not used: the English one
// stands in.
TEST_F(ReportDocument, PreparedFormatsKeepTheirConversions) {
    // The letter stands directly before %d, so its replacement meets the conversion. With a
    // percent sign in its place the format would read "Spiel %%d", which prints a percent sign and
    // a d and takes no number.
    const wxString german = wxString::FromUTF8("Spiel \xD0\x94%d"); // a Cyrillic De
    // An empty result stands for a text without translation, which is why "Res." comes back
    // unchanged below.
    const auto translate = [&german](const wxString& text) {
        return text == "Match %d" ? german : wxString();
    };
    const struct {
        unsigned replacement; // index of the replacement character
        const char* format;
    } cases[] = {{0, "Spiel ?%d"}, {8, "Spiel *%d"}, {5, "Match %d"}};
    format.bEnglish = 0; // the translation, whatever it loses
    for (const auto& c : cases) {
        format.uiReplacementChar = c.replacement;
        TipsPdfDocument report(source);
        ASSERT_FALSE(report.m_bAddedFonts);
        // Set only after the report exists, so the choice of fonts was made without the Cyrillic
        // letter and the core font's conversion is what gets tested.
        setnewtranslationsource(translate);
        EXPECT_EQ(report.PrepareFormat("Match %d", false), c.format) << c.replacement;
        EXPECT_EQ(report.PrepareFormat("Res.", false), "Res.") << c.replacement;
        if (c.replacement == 5) {
            // As a plain text the same translation is accepted, since no number is put into it.
            EXPECT_EQ(report.PrepareText("Match %d", false), "Spiel %%d") << "not as a format";
        }
        // Taken away before the next round constructs its report, and before the test ends:
        // translate holds german by reference.
        setnewtranslationsource({});
    }
}

// With the added fonts, italic falls back to the regular font and bold italic to the bold one.
TEST_F(ReportDocument, SelectsTheAddedFonts) {
    // One Cyrillic name is enough to switch the whole report to the added fonts.
    doc.aMatches[0].strName =
        wxString::FromUTF8("\xD0\xA1\xD0\xBF\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0");
    TipsPdfDocument report(source);
    ASSERT_TRUE(report.m_bAddedFonts);
    ASSERT_TRUE(report.m_bBoldFontOk);
    std::vector<PdfDrawnItem> cells;
    report.SetDrawingRecorder([&](const PdfDrawnItem& item) { cells.push_back(item); });
    const struct {
        int style;
        bool bold;
        const char* font;
    } cases[] = {{PDF_REGULAR, false, "VrtNormalFont"},
                 {PDF_ITALIC, false, "VrtNormalFont"},
                 {PDF_BOLD, true, "VrtBoldFont"},
                 {PDF_BOLD_ITALIC, true, "VrtBoldFont"}};
    for (const auto& c : cases) {
        report.SelectFont(c.style, 10);
        // The flag follows the bold part of the style alone; italic changes neither the flag nor
        // the font.
        EXPECT_EQ(report.m_bBoldFontSelected, c.bold) << c.style;
        // The recorder sees drawn cells only, so a cell has to be drawn before the selected font
        // can be read.
        report.Cell(50, 10, "x");
        EXPECT_EQ(cells.back().font, c.font) << c.style;
    }
}

TEST_F(ReportDocument, SelectsTheCoreFontStyles) {
    TipsPdfDocument report(source);
    std::vector<PdfDrawnItem> cells;
    report.SetDrawingRecorder([&](const PdfDrawnItem& item) { cells.push_back(item); });
    // The index is the style handed to SelectFont: 1 is oblique, 2 bold and 3 both.
    const char* fonts[] = {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold",
                           "Helvetica-BoldOblique"};
    for (int style = 0; style < 4; ++style) {
        report.SelectFont(style, 9);
        report.Cell(50, 10, "x");
        EXPECT_EQ(cells.back().font, fonts[style]);
        EXPECT_EQ(cells.back().fontSize, 9);
    }
}

TEST_F(ReportDocument, FitsTextsToAWidth) {
    TipsPdfDocument report(source);
    // Widths are measured in the selected font, so it has to be chosen before the first
    // GetStringWidth.
    report.SelectFont(PDF_REGULAR, 10);
    const wxString name = "Borussia Moenchengladbach - Eintracht Frankfurt";
    wxString text = name;
    // The limit is inclusive: a text exactly as wide as the room stays whole, and false says that
    // nothing was cut.
    EXPECT_FALSE(report.FitText(&text, report.GetStringWidth(name), true));
    EXPECT_EQ(text, name);

    // The last two widths are too narrow for the ellipsis itself, so no dots appear although they
    // are asked for.
    const struct {
        double width;
        bool ellipsis;
        bool withDots;
    } cases[] = {{60, true, true}, {60, false, false}, {3, true, false}, {0.5, true, false}};
    for (const auto& c : cases) {
        // FitText shortens the text in place, so each case starts again from the full name.
        text = name;
        EXPECT_TRUE(report.FitText(&text, c.width, c.ellipsis)) << c.width;
        EXPECT_LE(report.GetStringWidth(text), c.width) << text;
        EXPECT_EQ(text.EndsWith(ellipsis), c.withDots) << text;
        const wxString prefix = c.withDots ? text.Left(text.length() - 1) : text;
        EXPECT_TRUE(name.StartsWith(prefix)) << text;
        // The longest prefix that fits: one more character would not.
        const wxString longer = name.Left(prefix.length() + 1) + (c.withDots ? ellipsis : "");
        // Without dots, a longer text that only just reaches the width still passes; the 1e-9
        // keeps rounding from deciding the test.
        EXPECT_GT(report.GetStringWidth(longer), c.width - (c.withDots ? 0 : 1e-9)) << text;
    }
}

// A header on the first page only leaves the second page without the header's 48 points.
TEST_F(ReportDocument, BeginsSectionsBelowTheHeaderOrOnANewPage) {
    // 1 puts the header on both pages, 2 on the first page only and 0 on neither.
    for (const uint32_t uiHeader : {1u, 2u, 0u}) {
        const bool header = uiHeader != 0;
        format.uiHeader = uiHeader;
        TipsPdfDocument report(source);
        report.SetPageGeometry();
        report.AddPage();
        const double top = report.GetY();
        // The result tells whether the section shares its page with an earlier one: false for the
        // first section and after a page break, true for a section placed below another.
        EXPECT_FALSE(report.BeginSection(100));
        EXPECT_DOUBLE_EQ(report.GetY(), top + (header ? 16 : 0));
        EXPECT_TRUE(report.BeginSection(100));
        EXPECT_DOUBLE_EQ(report.GetY(), top + (header ? 16 : 0) + dP[8 * 6 + 2]);
        EXPECT_TRUE(report.m_bSharedPage);
        // What is left for a third section once the gap before it is taken off. Asking for one
        // point more must start page 2.
        const double room = report.m_dBottom - report.GetY() - dP[8 * 6 + 2];
        EXPECT_FALSE(report.BeginSection(room + 1));
        EXPECT_EQ(report.PageNo(), 2);
        EXPECT_FALSE(report.m_bSharedPage);
        EXPECT_DOUBLE_EQ(report.GetY(), 36 + (uiHeader == 1 ? 48 : 0));
        EXPECT_EQ(report.m_bHeaderOnPage, uiHeader == 1);
    }
}

TEST_F(ReportDocument, BuildsTheFooterText) {
    // The four details are the file name, the date, the full path and the time. The time brings
    // the date with it, and both flags together write the date once. A requested but empty name
    // still leaves the blank before the bracket, while a footer setting of 0 suppresses the text
    // whatever the details say.
    const struct {
        const char* path;
        std::array<uint8_t, 4> details;
        uint32_t footer;
        const char* text;
    } cases[] = {
        {"/home/player/round 12.vrt", {1, 0, 0, 0}, 1, "round 12.vrt"},
        {"/home/player/round 12.vrt", {0, 0, 1, 0}, 1, "/home/player/round 12.vrt"},
        {"/home/player/round 12.vrt",
         {0, 0, 1, 1},
         2,
         "/home/player/round 12.vrt (2023-08-15, 14:05)"},
        {"/home/player/round12", {1, 1, 0, 0}, 1, "round12 (2023-08-15)"},
        {"", {1, 1, 0, 0}, 1, " (2023-08-15)"},
        {"", {0, 1, 0, 0}, 1, "(2023-08-15)"},
        {"", {0, 0, 0, 1}, 1, "(2023-08-15, 14:05)"},
        {"", {0, 1, 0, 1}, 1, "(2023-08-15, 14:05)"},
        {"/a/b.vrt", {0, 0, 0, 0}, 1, ""},
        {"/a/b.vrt", {1, 1, 1, 1}, 0, ""},
    };
    for (const auto& c : cases) {
        source.strPath = c.path;
        std::copy(c.details.begin(), c.details.end(), format.abFooterDetails);
        format.uiFooter = c.footer;
        TipsPdfDocument report(source);
        EXPECT_EQ(report.m_strFooter, c.text) << c.path;
        const bool footer = std::string(c.text) != "";
        EXPECT_EQ(report.m_bFooterDue, footer) << c.path;
        // The footer's room above the bottom margin is kept only for a footer that is printed.
        report.SetPageGeometry();
        EXPECT_DOUBLE_EQ(report.m_dBottom, report.GetPageHeight() - 28 - (footer ? 20 : 0));
    }
}

// The footer writes the date as the user's language does: its form is a text of the catalogs.
TEST_F(ReportDocument, TheFootersDateIsWrittenInTheUsersLanguage) {
    source.strPath = "/home/player/round 12.vrt";
    const std::array<uint8_t, 4> details{1, 1, 0, 1};
    std::copy(details.begin(), details.end(), format.abFooterDetails);
    format.uiFooter = 1;
    // Each expectation constructs its own document, since the text is fixed at construction. The
    // catalog then changes the date's form for the second one, while the time stays as it was.
    EXPECT_EQ(TipsPdfDocument(source).m_strFooter, "round 12.vrt (2023-08-15, 14:05)");
    GermanCatalog german;
    ASSERT_TRUE(german.loaded);
    EXPECT_EQ(TipsPdfDocument(source).m_strFooter, "round 12.vrt (15.08.2023, 14:05)");
}

// The dialog opens from ten expected pages; saving moves it only for the pages expected.
TEST_F(ReportDocument, ShowsProgressForLongReports) {
    RecordingProgress& progress = host.progress;
    {
        TipsPdfDocument report(source);
        report.StartProgress(9);
        EXPECT_TRUE(progress.opened.empty());
        // Without a dialog the update still answers true, so the caller carries on, and no value
        // is sent.
        EXPECT_TRUE(report.updateprogressdialog(1, 9));
        EXPECT_TRUE(progress.values.empty());
        report.HideProgress();
        EXPECT_EQ(progress.busy, -1);
    }
    // Reset so that the next block shows its own change: there busy is already -1 when the dialog
    // has opened, before HideProgress.
    progress.busy = 0;
    {
        TipsPdfDocument report(source);
        report.StartProgress(10);
        ASSERT_EQ(progress.opened.size(), 1u);
        EXPECT_EQ(progress.opened[0], "Creating document");
        // Twice the expected pages: creating them fills the first half, saving them the second.
        EXPECT_EQ(progress.range, 20);
        EXPECT_EQ(progress.busy, -1);
        for (int page = 1; page <= 12; ++page)
            EXPECT_TRUE(report.updateprogressdialog(page, 12));
        // Saving page 1 shows 10 + 1 = 11 and page 10 shows 20. Pages 11 and 12 go beyond the ten
        // expected and send neither a value nor a message, so the last message stays at page 10 of
        // 12.
        EXPECT_EQ(progress.values, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        EXPECT_EQ(progress.messages.back(), "Saving the PDF, page 10/12");
        report.HideProgress();
        EXPECT_FALSE(progress.open);
    }
    progress.values.clear();
    // Saving page 3 reaches 10 + 3 = 13 and is refused there; page 2, at 12, still goes on.
    progress.stopAt = 13;
    TipsPdfDocument report(source);
    report.StartProgress(10);
    EXPECT_TRUE(report.updateprogressdialog(2, 10));
    EXPECT_FALSE(report.updateprogressdialog(3, 10));
    EXPECT_TRUE(report.m_bStopped);
}

TEST_F(ReportDocument, TheProgressSpeaksTheProgramsLanguage) {
    const GermanCatalog german;
    ASSERT_TRUE(german.loaded);
    TipsPdfDocument report(source);
    // Ten is the smallest count that opens the dialog; with fewer there would be no texts to
    // compare.
    report.StartProgress(10);
    EXPECT_EQ(host.progress.opened, std::vector<wxString>{"Dokument wird erstellt"});
    EXPECT_TRUE(report.updateprogressdialog(3, 12));
    // The opening text is recorded in opened and not here, so the single update leaves a single
    // message.
    EXPECT_EQ(host.progress.messages,
              std::vector<wxString>{"PDF-Bericht wird gespeichert, Seite 3/12"});
    report.HideProgress();
}

} // namespace
} // namespace reporttest
