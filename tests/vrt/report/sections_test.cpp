// The matches, options and conditions sections: their arithmetic, their texts read back from the
// files by pdftotext, and their layouts through the drawing recorder.
#include "tests/vrt/report/reportfixture.h"

#include <functional>
#include <sstream>

#include "vrt/report/matchessection.h"

namespace reporttest {
namespace {

// The blocks of a table of two odds sets whose groups measure: numbers 10, match 100, result
// 20, chances 3 x 30, odds 3 x 30 per set, notes 40 (440 in all).
TEST(MatchesBlocks, WrapTheGroupsWholeIntoBlocks) {
    const MatchesColumnWidths widths{10, 100, 20, 30, 30, 40};
    const struct {
        double width;
        bool hasNotes;
        int blocks;
        bool notes;
        std::vector<bool> newBlock; // result, chances, odds 1, odds 2, notes
    } cases[] = {
        {440, false, 1, true, {false, false, false, false, false}},
        {400, false, 1, false, {false, false, false, false, false}},
        {400, true, 2, true, {false, false, false, false, true}},
        {300, false, 2, false, {false, false, true, false, false}},
        {300, true, 2, true, {false, false, true, false, false}},
        {200, false, 3, true, {false, true, false, true, false}},
        {125, true, 5, true, {true, false, true, true, true}},
    };
    for (const auto& c : cases) {
        const MatchesBlocks plan = matchesblocks(widths, 2, c.hasNotes, c.width);
        EXPECT_EQ(plan.blocks, c.blocks) << c.width << " " << c.hasNotes;
        EXPECT_EQ(plan.notes, c.notes) << c.width << " " << c.hasNotes;
        EXPECT_EQ(plan.newBlock, c.newBlock) << c.width << " " << c.hasNotes;
    }
}

// Names so long that the result cannot follow them open a block with the result; notes that
// do not fit behind the last odds open a block of their own.
TEST(MatchesBlocks, ResultAndNotesOpenBlocks) {
    const MatchesBlocks names = matchesblocks({10, 150, 20, 30, 30, 40}, 1, false, 170);
    EXPECT_TRUE(names.BeginsBlock(matchesresultgroup()));
    EXPECT_FALSE(names.BeginsBlock(matcheschancegroup()));
    EXPECT_TRUE(names.BeginsBlock(matchesoddsgroup(0)));
    EXPECT_TRUE(names.notes);
    EXPECT_EQ(names.blocks, 3);
    const MatchesBlocks notes = matchesblocks({10, 100, 20, 30, 30, 100}, 2, true, 195);
    EXPECT_TRUE(notes.BeginsBlock(matchesnotesgroup(2)));
    EXPECT_EQ(notes.blocks, 4);
    EXPECT_TRUE(notes.EndsBlock(matchesoddsgroup(1)));
    EXPECT_TRUE(notes.EndsBlock(matchesnotesgroup(2)));
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream split(line);
    std::vector<std::string> found;
    for (std::string word; split >> word;)
        found.push_back(word);
    return found;
}

// The first line of the text that contains `what`.
std::string linewith(const std::string& text, const std::string& what) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(what) != std::string::npos)
            return line;
    }
    return "";
}

class Sections : public ReportTest, protected DrawingLog {
protected:
    Sections() {
        filldocument(doc, 3, 10, 10);
        for (uint8_t& entry : format.abContent)
            entry = 0;
        Match& first = doc.aMatches[0];
        first.aiEnteredChance = {450, 300};
        first.aQuotes = {Quote{250, 320, 280}};
        doc.aMatches[1].aQuotes = {Quote{-1, 300, 300}, Quote{190, 350, 410}};
        doc.aMatches[1].iResult = 1;
        doc.aMatches[2].iResult = 2;
        doc.aMatches[2].bInterim = true;
    }

    // Draws one section on a fresh report.
    std::unique_ptr<TipsPdfDocument> Draw(const std::function<void(TipsPdfDocument&)>& section) {
        auto report = std::make_unique<TipsPdfDocument>(source);
        Attach(*report);
        report->SetPageGeometry();
        report->AddPage();
        section(*report);
        return report;
    }
    // Exports the sections of the content entries; the text of the file as laid out.
    std::string Text(std::initializer_list<int> entries) {
        for (int entry : entries)
            format.abContent[static_cast<std::size_t>(entry)] = 1;
        outcome = Write("sections.pdf");
        EXPECT_EQ(outcome.result, PdfExportOutcome::Result::Written);
        ExpectClean(Path("sections.pdf"));
        return Layout(Path("sections.pdf"));
    }
    // The narrowest page: margins that leave `width` points on an A4 page.
    void PageWidth(double width) {
        const double side = (595.2756 - width) / 2;
        format.adMargins[2] = format.adMargins[3] = side;
    }

    PdfExportOutcome outcome;
};

TEST_F(Sections, MatchesShowChancesOddsAndResults) {
    format.bLandscape = 1;
    const std::string text = Text({2});
    using W = std::vector<std::string>;
    EXPECT_EQ(
        words(linewith(text, "Matches")),
        (W{"Matches", "Res.", "Chance", "1", "Chance", "X", "Chance", "2", "Odds", "1", "Odds", "X",
           "Odds",    "2",    "Odds",   "1", "Odds",   "X", "Odds",   "2", "Notes"}));
    EXPECT_EQ(words(linewith(text, "Team A")), (W{"1", "Team", "A", "-", "Club", "a", "1", "45.0",
                                                  "25.0", "30.0", "2.50", "3.20", "2.80"}));
    // Odds without home odds are left out whole; the interim result is not shown.
    EXPECT_EQ(words(linewith(text, "Team B")),
              (W{"2", "Team", "B", "-", "Club", "b", "X", "1.90", "3.50", "4.10"}));
    EXPECT_EQ(words(linewith(text, "Team C")), (W{"3", "Team", "C", "-", "Club", "c"}));
    EXPECT_EQ(doc.iOddsSources, 2);
}

TEST_F(Sections, MatchesWithTheDecimalComma) {
    source.bDecimalComma = true;
    format.bLandscape = 1;
    const std::string text = Text({2});
    EXPECT_EQ(words(linewith(text, "Team A")),
              (std::vector<std::string>{"1", "Team", "A", "-", "Club", "a", "1", "45,0", "25,0",
                                        "30,0", "2,50", "3,20", "2,80"}));
}

TEST_F(Sections, OptionsShowTheSettingsOfTheCalculation) {
    doc.iLines = 1234;
    doc.iTipNotation = 2;
    doc.iSortKind = 0;
    doc.aiSortOptions[0] = 2;
    doc.iRounds = 7;
    const std::string text = Text({4});
    EXPECT_EQ(words(linewith(text, "Number of Lines")),
              (std::vector<std::string>{"Number", "of", "Lines", "1,234"}));
    EXPECT_EQ(words(linewith(text, "Representation")),
              (std::vector<std::string>{"Representation", "of", "tips", "1N2"}));
    EXPECT_EQ(words(linewith(text, "Sorting of the Lines")),
              (std::vector<std::string>{"Sorting", "of", "the", "Lines", "Tips"}));
    Draw([](TipsPdfDocument& pdf) { pdf.WriteOptionsSection(); });
    EXPECT_EQ(Row("Details of the Sorting"),
              (std::vector<wxString>{"Details of the Sorting", "N 1 2"}));
    EXPECT_EQ(words(linewith(text, "Rounds")), (std::vector<std::string>{"Rounds", "7"}));
}

TEST_F(Sections, OptionsNumbersAndUnsortedLines) {
    const struct {
        int lines;
        bool comma;
        const char* shown;
    } cases[] = {{1234, false, "1,234"}, {1234, true, "1.234"}, {999, false, "999"}};
    for (const auto& c : cases) {
        doc.iLines = c.lines;
        doc.iSortKind = 3;
        source.bDecimalComma = c.comma;
        Draw([](TipsPdfDocument& pdf) { pdf.WriteOptionsSection(); });
        EXPECT_EQ(Row("Number of Lines"), (std::vector<wxString>{"Number of Lines", c.shown}));
        EXPECT_EQ(Row("Sorting of the Lines"),
                  (std::vector<wxString>{"Sorting of the Lines", "Unsorted"}));
        EXPECT_EQ(Row("Details of the Sorting"),
                  (std::vector<wxString>{"Details of the Sorting", "Unsorted"}));
    }
}

class Conditions : public Sections {
protected:
    Conditions() {
        filldocument(doc, 13, 10, 10);
        for (int m = 0; m < 13; ++m) {
            Match& match = doc.aMatches[static_cast<std::size_t>(m)];
            match.aiChance = {400, 300};
            match.bDuplicates = m == 0 || m == 1 || m == 2 || m == 4;
        }
        doc.abCondEnabled[0] = true;
        doc.aiCondInForce = {1, 1, 1, 1};
        doc.aiCondLimits = {4, 7, 2, 5, 1, 4, 5, 9, 2, 6, 0, 3};
        doc.aiProbLimitMin[1] = 125;
        doc.aiProbLimitMax[1] = 800;
        doc.aiCondOrder = {4, 0, 1, 2, 3, 0};
        doc.aiCondEquals = {3, 4, 5, 6, 2, 0};
    }
};

// In German the duplicates are lines alike on the marked matches, no "doppelte Tipps", which a
// tipster reads as two outcomes on one match.
TEST_F(Conditions, InGermanTheDuplicatesAreLinesAlike) {
    const GermanCatalog german;
    ASSERT_TRUE(german.loaded);
    const std::string text = Text({6});
    EXPECT_NE(linewith(text, "Bedingungen für Doppelte")
                  .find("Keine doppelten Reihen in den Spielen 1-3,5"),
              std::string::npos)
        << text;
}

TEST_F(Conditions, ShowTheLimitsInForceAndThePriorities) {
    const std::string text = Text({6});
    EXPECT_NE(linewith(text, "Conditions for Duplicates").find("No duplicates: matches 1-3,5"),
              std::string::npos)
        << text;
    EXPECT_NE(
        linewith(text, "Conditions for 1, X and 2").find("Tip 1: 4-7, Tip X: 2-5, Tip 2: 1-4"),
        std::string::npos)
        << text;
    EXPECT_NE(linewith(text, "Conditions for Favourites")
                  .find("Favourites 5-9, Neutrals 2-6, Outsiders 0-3"),
              std::string::npos);
    EXPECT_NE(linewith(text, "Conditions for Probabilities").find("12.5%-80.0%"),
              std::string::npos);
    // The filter moved to the top: every priority row shows the limit of its own condition.
    std::istringstream lines(text.substr(text.find("Limits for Conditions:")));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line) && rows.size() < 6;)
        rows.push_back(words(line));
    using W = std::vector<std::string>;
    EXPECT_EQ(rows[1], (W{"Filter", "11"}));
    EXPECT_EQ(rows[2], (W{"Conditions", "for", "Duplicates", "10"}));
    EXPECT_EQ(rows[3], (W{"Conditions", "for", "1,", "X", "and", "2", "9"}));
    EXPECT_EQ(rows[4], (W{"Conditions", "for", "Favourites", "8"}));
    EXPECT_EQ(rows[5], (W{"Conditions", "for", "Probabilities", "7"}));
}

TEST_F(Conditions, OffOrWithoutEffectShowADash) {
    doc.iTipNotation = 1;
    doc.aiCondInForce = {2, 0, 0, 0};
    source.bDecimalComma = true;
    Draw([](TipsPdfDocument& pdf) { pdf.WriteConditionsSection(); });
    EXPECT_EQ(Row("Conditions for Duplicates")[1], "-");
    EXPECT_EQ(Row("Conditions for 1, 0 and 2")[1], "-");
    EXPECT_EQ(Row("Conditions for Probabilities")[1], "-");
    doc.aiCondInForce = {1, 1, 0, 1};
    Draw([](TipsPdfDocument& pdf) { pdf.WriteConditionsSection(); });
    EXPECT_EQ(Row("Conditions for Probabilities")[1], "12,5%-80,0%");
    EXPECT_EQ(Row("Conditions for 1, 0 and 2")[1], "Tip 1: 4-7, Tip 0: 2-5, Tip 2: 1-4");
}

} // namespace
} // namespace reporttest

namespace reporttest {
namespace {

class SectionLayout : public Sections {
protected:
    std::vector<PdfDrawnItem> NumberCells(int number) const {
        return Cells(wxString::Format(" %d ", number));
    }
    PdfDrawnItem One(const wxString& text) const {
        const auto found = Cells(text);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? PdfDrawnItem() : found[0];
    }
};

// On narrow pages the table wraps into blocks that each begin with the match numbers; the three
// columns of a group stay side by side, and each block is closed on the right.
TEST_F(SectionLayout, NarrowPagesWrapTheMatchesIntoBlocks) {
    const struct {
        double width;
        std::size_t blocks;
    } cases[] = {{700, 1}, {300, 2}, {200, 4}};
    for (const auto& c : cases) {
        PageWidth(c.width);
        format.bLandscape = c.width > 500 ? 1 : 0;
        const auto report = Draw([](TipsPdfDocument& pdf) { pdf.WriteMatchesSection(); });
        EXPECT_EQ(NumberCells(1).size(), c.blocks) << c.width;
        const auto chances = Cells(wxString("Chance X"));
        ASSERT_EQ(chances.size(), 1u);
        const PdfDrawnItem first = One("Chance 1");
        const PdfDrawnItem third = One("Chance 2");
        EXPECT_EQ(first.y, chances[0].y);
        EXPECT_EQ(third.y, chances[0].y);
        EXPECT_DOUBLE_EQ(first.x + first.w, chances[0].x);
        EXPECT_DOUBLE_EQ(chances[0].x + chances[0].w, third.x);
        for (const PdfDrawnItem& cell : cells) {
            EXPECT_LE(cell.x + cell.w, report->GetLeftMargin() + report->m_dWidth + 1e-9)
                << cell.text;
        }
        // Every block ends with a cell bordered on the right in its heading row.
        std::size_t closed = 0;
        for (const PdfDrawnItem& number : NumberCells(1)) {
            for (const PdfDrawnItem& cell : cells)
                closed += cell.page == number.page && cell.y == number.y - cell.h &&
                          (cell.border & PDF_BORDER_RIGHT) != 0;
        }
        EXPECT_EQ(closed, c.blocks) << c.width;
    }
}

// Rows are banded in threes; the heading and the numbers have their own fill; only the last
// match is bordered below.
TEST_F(SectionLayout, MatchRowsAreBandedInThrees) {
    filldocument(doc, 9, 10, 10);
    format.bLandscape = 1;
    for (const bool coloured : {false, true}) {
        format.bColoured = coloured;
        Draw([](TipsPdfDocument& pdf) { pdf.WriteMatchesSection(); });
        const PdfColour even = coloured ? PdfColour::Rgb(193, 238, 193) : PdfColour::Grey(220);
        const PdfColour odd = coloured ? PdfColour::Rgb(173, 218, 173) : PdfColour::Grey(240);
        const PdfColour heading = coloured ? PdfColour::Rgb(224, 224, 224) : PdfColour::Grey(200);
        for (int m = 0; m < 9; ++m) {
            const auto name = Cells(" " + doc.aMatches[static_cast<std::size_t>(m)].strName + " ");
            ASSERT_EQ(name.size(), 1u);
            EXPECT_EQ(name[0].fillColour, m / 3 == 1 ? odd : even) << m;
            EXPECT_EQ((name[0].border & PDF_BORDER_BOTTOM) != 0, m == 8) << m;
            EXPECT_EQ(NumberCells(m + 1)[0].fillColour, heading);
        }
        EXPECT_EQ(One(" Matches ").fillColour, heading);
        EXPECT_EQ(One("Chance 1").fillColour, heading);
    }
}

// A table taller than the page that begins on its own page is cut at the page end; the export
// reports the shortening.
TEST_F(SectionLayout, RowsAreCutAtThePageEndOfAFreshPage) {
    filldocument(doc, 20, 10, 10);
    format.bLandscape = 1;
    format.adMargins[0] = format.adMargins[1] = 150;
    const auto report = Draw([](TipsPdfDocument& pdf) { pdf.WriteMatchesSection(); });
    EXPECT_TRUE(report->m_bShortened);
    const int rows = report->m_iShortenedAt;
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 20);
    EXPECT_TRUE(NumberCells(rows + 1).empty());
    EXPECT_EQ(NumberCells(rows).size(), 1u);
    for (const PdfDrawnItem& cell : cells) {
        EXPECT_LE(cell.y + cell.h, report->m_dBottom + 1e-9) << cell.text;
        EXPECT_EQ(cell.border & PDF_BORDER_BOTTOM, 0) << cell.text;
    }
    EXPECT_TRUE(Has(" Team " + wxString(wxUniChar('A' + rows - 1)) + " - Club " +
                    wxString(wxUniChar('a' + rows - 1)) + " "));
    Text({2});
    EXPECT_TRUE(outcome.bWarning);
    EXPECT_NE(outcome.strMessage.Find("Data were shortened because the document is too small."),
              wxNOT_FOUND);
}

// Numbers on a page shared with an earlier section are never cut.
TEST_F(SectionLayout, NumbersOnASharedPageAreNotCut) {
    filldocument(doc, 20, 10, 10);
    const auto report = Draw([](TipsPdfDocument& pdf) {
        pdf.m_iShortenedAt = 20;
        pdf.SetY(pdf.m_dBottom - 100);
        pdf.m_bSharedPage = true;
        pdf.WriteMatchNumbers();
    });
    EXPECT_FALSE(report->m_bShortened);
    EXPECT_EQ(report->m_iShortenedAt, 20);
    EXPECT_EQ(NumberCells(20).size(), 1u);
}

// Two columns when labels and values fit side by side, else one line per row with the value at
// the right margin, else the value on a line of its own.
TEST_F(SectionLayout, ConditionsTakeOneOfThreeLayouts) {
    filldocument(doc, 13, 10, 10);
    doc.aiCondInForce = {0, 1, 0, 1};
    doc.aiCondLimits = {4, 7, 2, 5, 1, 4, 5, 9, 2, 6, 0, 3};
    doc.aiProbLimitMin[1] = 125;
    doc.aiProbLimitMax[1] = 800;
    const wxString tips = "Tip 1: 4-7, Tip X: 2-5, Tip 2: 1-4";
    // The widths that choose: the label column with its gap, the widest value, the widest row.
    PageWidth(500);
    const auto measured = Draw([](TipsPdfDocument& pdf) { pdf.WriteConditionsSection(); });
    const double labels = One("---").w;
    const double gap = measured->Size(13);
    const double values = measured->GetStringWidth(tips);
    const double row =
        std::max(measured->GetStringWidth("Conditions for 1, X and 2") + gap + values,
                 measured->GetStringWidth("Conditions for Probabilities") + gap +
                     measured->GetStringWidth("12.5%-80.0%"));
    ASSERT_LT(row, labels + values);
    enum Layout { TwoColumns, OneLine, TwoLines };
    const struct {
        double width;
        Layout layout;
    } cases[] = {{labels + values + 1, TwoColumns},
                 {(row + labels + values) / 2, OneLine},
                 {row - 1, TwoLines}};
    for (const auto& c : cases) {
        PageWidth(c.width);
        const auto report = Draw([](TipsPdfDocument& pdf) { pdf.WriteConditionsSection(); });
        const double left = report->GetLeftMargin();
        const double right = left + report->m_dWidth;
        const double line = report->Size(3);
        // The row of the tips with its value, and the separator row.
        const auto at = std::find_if(cells.begin(), cells.end(), [](const PdfDrawnItem& cell) {
            return cell.text == "Conditions for 1, X and 2";
        });
        ASSERT_TRUE(at != cells.end() && at + 1 != cells.end());
        const PdfDrawnItem label = *at;
        const PdfDrawnItem value = *(at + 1);
        EXPECT_EQ(label.text, "Conditions for 1, X and 2");
        EXPECT_EQ(value.text, tips);
        const PdfDrawnItem other = One("---");
        switch (c.layout) {
        case TwoColumns:
            EXPECT_EQ(value.y, label.y);
            EXPECT_EQ(value.align, PDF_ALIGN_LEFT);
            EXPECT_DOUBLE_EQ(label.w, other.w);
            break;
        case OneLine:
            EXPECT_EQ(value.y, label.y);
            EXPECT_EQ(value.align, PDF_ALIGN_RIGHT);
            EXPECT_NEAR(value.x + value.w, right, 1e-9);
            EXPECT_LT(other.w, label.w);
            break;
        case TwoLines:
            EXPECT_NEAR(value.y, label.y + line, 1e-9);
            EXPECT_NEAR(value.x, left, 1e-9);
            EXPECT_NEAR(value.w, report->m_dWidth, 1e-9);
            EXPECT_EQ(value.align, PDF_ALIGN_RIGHT);
            break;
        }
    }
}

// The values align on their right edge; a row too wide for the page shortens its label, and a
// value wider than the page stands alone, shortened.
TEST_F(SectionLayout, OptionsRowsFitThePageWidth) {
    doc.iSortKind = 1;
    doc.aiSortOptions[1] = 0;
    const auto draw = [this](double width, int letters) {
        PageWidth(width);
        return Draw([letters](TipsPdfDocument& pdf) {
            pdf.m_astrSortDetails[1][0] = wxString(wxUniChar('x'), letters);
            pdf.WriteOptionsSection();
        });
    };
    auto report = draw(500, 30);
    const PdfDrawnItem matches = One("Number of Matches");
    const PdfDrawnItem detailLabel = One("Details of the Sorting");
    EXPECT_DOUBLE_EQ(matches.w, detailLabel.w);
    EXPECT_DOUBLE_EQ(One("3").w, One(wxString(wxUniChar('x'), 30)).w);
    EXPECT_EQ(One("3").align, PDF_ALIGN_RIGHT);

    report = draw(250, 30);
    const double right = report->GetLeftMargin() + report->m_dWidth;
    const double value = report->GetStringWidth(wxString(wxUniChar('x'), 30));
    EXPECT_DOUBLE_EQ(One("Number of Matches").w, matches.w);
    EXPECT_NEAR(One("3").x + One("3").w, right, 1e-9);
    const auto shortened = Row(wxString(wxUniChar('x'), 30));
    ASSERT_EQ(shortened.size(), 2u);
    EXPECT_TRUE(shortened[0].StartsWith("Details"));
    EXPECT_TRUE(shortened[0].EndsWith(wxString(wxUniChar(0x2026))));
    EXPECT_NEAR(Cells(shortened[0])[0].w, report->m_dWidth - value, 1e-9);

    report = draw(250, 50);
    EXPECT_TRUE(Cells("Details of the Sorting").empty());
    const auto alone = std::find_if(cells.begin(), cells.end(), [](const PdfDrawnItem& cell) {
        return cell.text.StartsWith("xxxx");
    });
    ASSERT_TRUE(alone != cells.end());
    EXPECT_TRUE(alone->text.EndsWith(wxString(wxUniChar(0x2026))));
    EXPECT_NEAR(alone->w, report->m_dWidth, 1e-9);
    EXPECT_EQ(Row(alone->text).size(), 1u);
}

} // namespace
} // namespace reporttest
