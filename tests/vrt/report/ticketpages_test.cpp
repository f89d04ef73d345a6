// The ticket pages as drawn: every cell recorded with its text, font and colour. The layouts
// that the files show are read back in pdfexport_test.cpp.
#include "tests/vrt/report/reportfixture.h"

#include "vrt/model/filters/filtervalue.h"

namespace reporttest {
namespace {

class TicketPages : public ReportTest, protected DrawingLog {
protected:
    TicketPages() { filldocument(doc, 12, 50, 12); }

    // Draws the ticket pages into a report of the settings; the report for its flags.
    std::unique_ptr<TipsPdfDocument> Draw(int morePages = 0, bool approximate = false) {
        auto report = std::make_unique<TipsPdfDocument>(source);
        Attach(*report);
        report->SetPageGeometry();
        report->AddPage();
        report->WriteTicketPages(morePages, approximate);
        return report;
    }
};

// The longest heading that fits the ticket's width at the largest numbers.
TEST_F(TicketPages, ChoosesTheHeadingByTheTicketWidth) {
    const struct {
        int perTicket;
        const char* heading;
    } cases[] = {
        {12, "Ticket No. 1 of 5 (Line 1-12)"}, {8, "Ticket No. 1 of 7"}, {4, "1/13"}, {1, "1"}};
    for (const auto& c : cases) {
        doc.iLinesPerTicket = c.perTicket;
        const auto report = Draw();
        ASSERT_FALSE(report->m_bTooSmall);
        EXPECT_TRUE(Has(c.heading)) << c.perTicket;
    }
}

TEST_F(TicketPages, HighlightsTipsByTheResults) {
    doc.aMatches[2].strName.clear();
    doc.aMatches[3].bInterim = true;
    doc.aMatches[3].iResult = tipHome;
    const auto report = Draw();
    const auto placeholder = Cells("Match 3");
    ASSERT_EQ(placeholder.size(), 3u);
    EXPECT_EQ(placeholder[0].font, "Helvetica-Oblique");
    EXPECT_EQ(Cells("Team A - Club a")[0].font, "Helvetica");
    // The tips of match 1 against its result 1: the hits bold and red, the others smaller.
    std::vector<PdfDrawnItem> tips;
    for (const PdfDrawnItem& cell : cells) {
        if (cell.page == 1 && cell.y == Cells("Team A - Club a")[0].y && cell.w == 12)
            tips.push_back(cell);
    }
    // Two tickets of twelve lines side by side.
    ASSERT_EQ(tips.size(), 24u);
    for (const PdfDrawnItem& tip : tips) {
        if (tip.text == "1") {
            EXPECT_EQ(tip.font, "Helvetica-Bold");
            EXPECT_EQ(tip.textColour, PdfColour::Rgb(255, 0, 0));
            EXPECT_EQ(tip.fontSize, 10);
        } else {
            EXPECT_EQ(tip.font, "Helvetica");
            EXPECT_EQ(tip.textColour, PdfColour::Grey(0));
            EXPECT_EQ(tip.fontSize, 8);
        }
    }
    // An interim result is no result: "-", no highlighted tips.
    const double interimY = Cells("Team D - Club d")[0].y;
    for (const PdfDrawnItem& cell : cells) {
        if (cell.page == 1 && cell.y == interimY && cell.w == 12) {
            EXPECT_EQ(cell.fontSize, 10) << cell.text;
        }
        if (cell.page == 1 && cell.y == interimY && cell.w == 40) {
            EXPECT_EQ(cell.text, "-");
        }
    }
}

TEST_F(TicketPages, EmptyTipsAndGroupedRemovedLines) {
    std::vector<std::string> lines(1300, "1-2");
    lines[0] = "1 2";
    filllines(doc, lines);
    doc.iLinesPerTicket = 10;
    for (int line = 0; line < 1234; ++line)
        doc.apLines[static_cast<std::size_t>(line)]->cDecimation = 1;
    doc.decimation.iKeptLines = 66;
    doc.RebuildKeptLineOrders();
    source.bHideRemoved = false;
    ASSERT_FALSE(Draw()->m_bTooSmall);
    // An empty tip and a missing one read "-"; two tickets of ten lines.
    const auto row = Row("Team B - Club b");
    EXPECT_EQ(std::count(row.begin(), row.end(), "-"), 20);
    EXPECT_TRUE(Has("1 = Home win, X = Draw, 2 = Away win, *) 1,234 removed lines"));
    EXPECT_TRUE(Has("*"));
    source.bDecimalComma = true;
    source.bHideRemoved = true;
    Draw();
    EXPECT_TRUE(Has("1 = Home win, X = Draw, 2 = Away win, *) 1.234 removed lines"));
    EXPECT_FALSE(Has("*"));
    EXPECT_TRUE(Has("Ticket No. 7 of 7 (Line 61-66)"));
}

// Which condition rows stand below the tickets, their labels and their summaries.
TEST_F(TicketPages, ShowsTheConditionRowsInForce) {
    doc.aiCondFailLines = {3, 0, 5, 0};
    doc.iFilterFailLines = 0;
    const struct {
        bool atOnce;
        std::array<int, 4> current;
        std::array<int, 5> calc;
        int matches;
        std::array<bool, 4> shown;
    } cases[] = {
        {true, {2, 1, 1, 1}, {0, 0, 0, 0, 0}, 12, {true, true, true, true}},
        {true, {1, 0, 1, 0}, {1, 1, 1, 1, 0}, 12, {false, false, true, false}},
        {true, {2, 1, 1, 1}, {0, 0, 0, 0, 0}, 13, {true, false, false, false}},
        {false, {2, 1, 1, 1}, {1, 0, 0, 1, 0}, 12, {true, false, false, true}},
        {false, {0, 0, 0, 0}, {1, 1, 1, 1, 0}, 13, {true, false, false, false}},
    };
    const char* titles[] = {"Conditions for Duplicates", "Conditions for 1, X and 2",
                            "Conditions for Favourites", "Conditions for Probabilities"};
    for (const auto& c : cases) {
        doc.bComplianceAtOnce = c.atOnce;
        doc.aiCondInForce = c.current;
        doc.aiCondInForceCalc = c.calc;
        doc.iMatches = c.matches;
        Draw();
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(Has(titles[k]), c.shown[k]) << k << " " << c.atOnce << c.matches;
    }
    doc.bComplianceAtOnce = true;
    doc.iMatches = 12;
    doc.aiCondInForce = {2, 1, 1, 0};
    Draw();
    EXPECT_EQ(Row("Conditions for Duplicates")[1], "(-3)");
    EXPECT_EQ(Row("Conditions for 1, X and 2")[1], "(+)");
    EXPECT_EQ(Row("Conditions for Favourites")[1], "(-5)");
    doc.equals.bDuplicatesValid = false;
    Draw();
    const auto duplicates = Row("Conditions for Duplicates");
    EXPECT_EQ(duplicates[1], "n.a.");
    EXPECT_EQ(std::count(duplicates.begin(), duplicates.end(), "?"), 12);
    // Narrow label columns take the short labels.
    doc.iLinesPerTicket = 24;
    ASSERT_FALSE(Draw()->m_bTooSmall);
    EXPECT_TRUE(Has("Dupl.") || Has(wxString("Dupl") + wxUniChar(0x2026)));
    EXPECT_FALSE(Has("Conditions for Duplicates"));
}

// The filter row stands below the tickets while the filters in force hold a sequence.
TEST_F(TicketPages, ShowsTheFilterRowWhileAFilterIsInForce) {
    doc.bComplianceAtOnce = true;
    Draw();
    EXPECT_FALSE(Has("Filter"));
    doc.filterStandard.Sequences().emplace_back(
        true, 0, std::vector<FilterValue>{FilterValue(filterTip1), FilterValue(filterTip1)});
    doc.UpdateFilterList(false);
    for (int line = 0; line < doc.iCalcLines; ++line)
        doc.apLines[static_cast<std::size_t>(line)]->bFailsFilter = 0;
    doc.apLines[static_cast<std::size_t>(doc.LineAtRow(1, true, false))]->bFailsFilter = 1;
    doc.iFilterFailLines = 1;
    Draw();
    // Label, summary and two tickets of twelve lines; the second line fails.
    const auto row = Row("Filter");
    ASSERT_EQ(row.size(), 26u);
    EXPECT_EQ(row[1], "(-1)");
    EXPECT_EQ(row[3], "-");
    EXPECT_EQ(std::count(row.begin(), row.end(), "-"), 1);
    EXPECT_EQ(std::count(row.begin(), row.end(), "+"), 23);
    EXPECT_EQ(Cells("Filter")[0].textColour, PdfColour::Rgb(0, 0, 255));
    // Without compliance at once the filter of the last calculation decides: it has none.
    doc.bComplianceAtOnce = false;
    Draw();
    EXPECT_FALSE(Has("Filter"));
}

// Font step 2: rows 12 high with 4 more before the 4th, 7th and 10th match; line columns 12
// wide with 5 more before the 3rd, 5th ... column and 10 between two tickets.
TEST_F(TicketPages, SpacesTheMatchesInThreesAndTheLinesInPairs) {
    Draw();
    double previous = Cells("1:")[0].y;
    for (int match = 2; match <= 12; ++match) {
        const double y = Cells(wxString::Format("%d:", match))[0].y;
        EXPECT_NEAR(y - previous, match % 3 == 1 ? 16 : 12, 1e-9) << match;
        previous = y;
    }
    const PdfDrawnItem res = Cells("Res.")[0];
    std::vector<double> columns;
    for (const PdfDrawnItem& cell : cells) {
        if (cell.page == 1 && cell.y == res.y && cell.x > res.x && !cell.text.empty())
            columns.push_back(cell.x);
    }
    ASSERT_EQ(columns.size(), 24u);
    EXPECT_NEAR(columns[0], res.x + res.w, 1e-9);
    for (std::size_t k = 1; k < 12; ++k)
        EXPECT_NEAR(columns[k] - columns[k - 1], k % 2 == 0 ? 17 : 12, 1e-9) << k;
    EXPECT_NEAR(columns[12] - columns[11], 22, 1e-9);
}

TEST_F(TicketPages, TooWideForOneTicketDrawsNothing) {
    doc.iLinesPerTicket = 50;
    const auto report = Draw();
    EXPECT_TRUE(report->m_bTooSmall);
    EXPECT_FALSE(report->m_bSectionStarted);
    EXPECT_EQ(report->PageNo(), 1);
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(),
                             [](const PdfDrawnItem& cell) { return cell.text == "Matches"; }));
}

TEST_F(TicketPages, ProgressTextsCountThePages) {
    filldocument(doc, 12, 2000, 10);
    Draw(3, true);
    const auto& messages = host.progress.messages;
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(host.progress.opened, std::vector<wxString>{"Creating document"});
    const int total = host.progress.range / 2;
    EXPECT_EQ(messages[0], wxString::Format("Creating document, page 2/~%d", total));
    EXPECT_EQ(host.progress.values[0], 2);
}

TEST_F(TicketPages, TheNoteTellsWhichConditionsAreShown) {
    doc.bTipsFitChances = false;
    for (const bool atOnce : {true, false}) {
        doc.bComplianceAtOnce = atOnce;
        auto report = Draw();
        const std::size_t headings = Cells("Tips are not up-to-date!").size();
        report->WriteUpToDateNote(true);
        EXPECT_EQ(Cells("Tips are not up-to-date!").size(), headings + 1);
        EXPECT_TRUE(Has(atOnce ? "Current conditions and filter are shown."
                               : "Conditions and filter used in last calculation are shown."));
    }
    doc.bTipsFitChances = true;
    auto report = Draw();
    report->WriteUpToDateNote(true);
    EXPECT_FALSE(Has("Tips are not up-to-date!"));
}

} // namespace
} // namespace reporttest
