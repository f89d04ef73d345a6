// The filter sections of the report: the widths of the results' bar and texts, the bar's parts,
// the captions in the filter chart's order and the messages, read back from the files, and the
// bars as drawn.
#include "tests/vrt/report/reportfixture.h"

#include <algorithm>
#include <sstream>

#include "tests/casename.h"
#include "vrt/charts/filterchart.h"

namespace reporttest {
namespace {

// Covers the list of the filter's sequences and the table of their results. Tables of cases check
// how a row is narrowed and how a bar is split; the fixture then adds sequences to the current
// filter and either writes the file and reads its text, or draws one section and records its
// items. The results section depends on doc.pEvaluatedFilters as well as on the list itself, so
// tests that expect counts must set both.
struct WidthCase {
    const char* name;
    double text;
    double pageWidth;
    double bar;
    double textWidth;
    bool shortened;
};

class FilterResultsWidths : public testing::TestWithParam<WidthCase> {};

// Captions 50, counts 20 and 30, mark 5, gaps 6: the row needs 347 + text.
TEST_P(FilterResultsWidths, NarrowTheBarBeforeTheTexts) {
    // The bar gives way first, from 200 down to a third, 200 / 3; only after that are the texts
    // cut and the row marked as shortened. A page 400 / 3 + 40 too narrow takes 400 / 3 from the
    // bar and 40 from the texts, leaving 60.
    const WidthCase& param = GetParam();
    FilterResultColumns columns{50, param.text, 20, 30, 5, 6};
    const FilterResultWidths widths = filterresultwidths(columns, param.pageWidth);
    EXPECT_NEAR(widths.bar, param.bar, 1e-9);
    EXPECT_NEAR(widths.text, param.textWidth, 1e-9);
    EXPECT_EQ(widths.shortened, param.shortened);
}

// Cut to nothing, the text column still keeps a width of 0.1, so it is never zero or negative in
// these cases.
INSTANTIATE_TEST_SUITE_P(
    Examples, FilterResultsWidths,
    testing::Values(WidthCase{"room for all", 100, 447, 200, 100, false},
                    WidthCase{"bar narrowed", 100, 397, 150, 100, false},
                    WidthCase{"bar nearly at its least", 100, 447 - 400.0 / 3 + 0.5,
                              200.0 / 3 + 0.5, 100, false},
                    WidthCase{"texts cut", 100, 447 - 400.0 / 3 - 40, 200.0 / 3, 60, true},
                    WidthCase{"texts cut to nothing", 100, 447 - 400.0 / 3 - 100, 200.0 / 3, 0.1,
                              true}),
    [](const testing::TestParamInfo<WidthCase>& info) { return casename(info.param.name); });

// Totals and kept counts each hold the complying lines first and the failing ones second. The
// bar's four parts are complying kept, complying removed, failing kept and failing removed.
struct BarCase {
    const char* name;
    std::array<int, 2> totals;
    std::array<int, 2> kept;
    double width;
    FilterBar bar;
};

class FilterResultsBar : public testing::TestWithParam<BarCase> {};

// The width is cut to whole points first: 150.7 becomes 150, split 75 and 75. A side with few
// lines gets at least 8: 5 of 1000 on 200 points would be 1, so the split is 192 and 8. Within a
// side the removed lines take their share: 600 lines have 120 points, of which the 10 removed get
// 3.
TEST_P(FilterResultsBar, SplitsIntoWholePoints) {
    const BarCase& param = GetParam();
    EXPECT_EQ(filterbarwidths(param.totals, param.kept, 1000, param.width), param.bar);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FilterResultsBar,
    testing::Values(
        BarCase{"few failing get 8", {995, 5}, {995, 5}, 200, {192, 0, 8, 0}},
        BarCase{"kept and removed shares", {600, 400}, {590, 1}, 200, {117, 3, 0, 80}},
        BarCase{"narrowed bar cut to points", {500, 500}, {500, 500}, 150.7, {75, 0, 75, 0}},
        BarCase{"few complying get 8 of a narrow bar", {20, 980}, {20, 980}, 100.5, {8, 0, 92, 0}}),
    [](const testing::TestParamInfo<BarCase>& info) { return casename(info.param.name); });

// A sequence of one cell with its counts over all and over the kept lines.
FilterSequence sequence(bool standard, int id, std::array<int, 4> hits, bool resultsComply) {
    FilterSequence made(standard, id, {FilterValue(filterTip1), FilterValue(filterTipX)});
    std::copy(hits.begin(), hits.end(), made.aiHits.begin());
    made.bResultsComply = resultsComply;
    return made;
}

class FilterSections : public ReportTest {
protected:
    FilterSections() {
        filldocument(doc, 12, 1000, 12);
        format.uiHeader = 0;
        for (uint8_t& entry : format.abContent)
            entry = 0;
    }

    // Standard sequences 0..standard-1 and professional 0..professional-1, merged in an order
    // of their own: the professional ones first, each group from its last column.
    void AddSequences(int standard, int professional) {
        auto& sequences = doc.filterCurrent.Sequences();
        for (int id = professional - 1; id >= 0; --id)
            sequences.push_back(sequence(false, id, {500, 500, 500, 500}, true));
        for (int id = standard - 1; id >= 0; --id)
            sequences.push_back(sequence(true, id, {500, 500, 500, 500}, false));
    }

    std::string Written(int entry) {
        format.abContent[static_cast<std::size_t>(entry)] = 1;
        // A fatal assertion needs a function without a return value, so a failed export is only
        // noted here and the reading goes on.
        EXPECT_EQ(Write("filter.pdf").result, PdfExportOutcome::Result::Written);
        return Layout(Path("filter.pdf"));
    }

    // The report's cells, drawn by one of its filter sections.
    std::vector<PdfDrawnItem> Drawn(bool results) {
        std::vector<PdfDrawnItem> items;
        TipsPdfDocument report(source);
        // `items` is declared before the report, so the recorder's reference stays good as long as
        // the report can draw.
        report.SetDrawingRecorder([&](const PdfDrawnItem& item) { items.push_back(item); });
        report.SetPageGeometry();
        report.AddPage();
        if (results)
            written = report.WriteFilterResults();
        else
            report.WriteFilterSection();
        // Has to be read before the return, as the report ends with this function.
        shortened = report.m_bShortened;
        return items;
    }

    bool written = false;
    bool shortened = false;
};

// The lines of the text from the one that holds `first` on.
std::vector<std::string> linesfrom(const std::string& text, const std::string& first) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!lines.empty() || line.find(first) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    const auto last = line.find_last_not_of(' ');
    // A line of blanks alone gives an empty string; without the check, substr would be called with
    // npos and throw.
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

TEST_F(FilterSections, ListsTheCaptionsInTheChartsOrder) {
    // 28 standard sequences go past the 26 letters, so the captions must run on from Z to AA and
    // AB; with the 2 professional ones that makes 30.
    AddSequences(28, 2);
    const std::string text = Written(8);
    const auto lines = linesfrom(text, "Filter");
    ASSERT_GE(lines.size(), 32u) << text;
    std::vector<std::string> captions;
    for (std::size_t k = 1; k < lines.size() && captions.size() < 30; ++k) {
        const std::string line = trimmed(lines[k]);
        if (!line.empty())
            captions.push_back(line.substr(0, line.find(':') + 1));
    }
    ASSERT_EQ(captions.size(), 30u) << text;
    EXPECT_EQ(captions[0], "Fltr. A:");
    EXPECT_EQ(captions[25], "Fltr. Z:");
    EXPECT_EQ(captions[26], "Fltr. AA:");
    EXPECT_EQ(captions[27], "Fltr. AB:");
    EXPECT_EQ(captions[28], "Prof. Fltr. A:");
    EXPECT_EQ(captions[29], "Prof. Fltr. B:");
    EXPECT_NE(text.find("Fltr. A:   1-X"), std::string::npos) << text;
    // The list itself keeps its order.
    EXPECT_FALSE(doc.filterCurrent.Sequences().front().bStandard);
}

TEST_F(FilterSections, WithoutSequencesSayNoFilter) {
    const std::string text = Written(8);
    const auto lines = linesfrom(text, "Filter");
    ASSERT_GE(lines.size(), 2u) << text;
    EXPECT_EQ(trimmed(lines[1]), "No filter");
}

TEST_F(FilterSections, ResultsOfAFilterNeverCountedAreIgnored) {
    AddSequences(1, 0);
    // Counts of -1 mean that the sequence was never counted, unlike 0, which is a real count.
    doc.filterCurrent.Sequences()[0].aiHits.fill(-1);
    doc.pEvaluatedFilters = &doc.filterCurrent;
    const auto items = Drawn(true);
    EXPECT_FALSE(written);
    std::vector<wxString> texts;
    for (const PdfDrawnItem& item : items)
        texts.push_back(item.text);
    // The texts of all items are compared, empty ones included, so this also proves that no bar or
    // column heading was drawn.
    EXPECT_EQ(texts, (std::vector<wxString>{"Filter", "Filter is ignored."}));
}

TEST_F(FilterSections, ResultsWithoutCountedListSayNoFilter) {
    // The sequence is in the current filter, but no evaluated list is set, and the results go by
    // the latter.
    AddSequences(1, 0);
    const auto items = Drawn(true);
    EXPECT_FALSE(written);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].text, "No filter");
}

TEST_F(FilterSections, ResultsShowCountsBarsAndMarks) {
    doc.aMatches[2].iResult = tipAway;
    doc.bAllResultsKnown = true;
    auto& sequences = doc.filterCurrent.Sequences();
    // The sequence with id 1 goes in first; the expected texts below start with "Fltr. A:", id 0,
    // so the results are sorted as well.
    sequences.push_back(sequence(true, 1, {600, 400, 590, 1}, false));
    sequences.push_back(sequence(true, 0, {995, 5, 995, 5}, true));
    doc.pEvaluatedFilters = &doc.filterCurrent;
    format.bColoured = 1;
    const auto items = Drawn(true);
    EXPECT_TRUE(written);
    EXPECT_FALSE(shortened);
    std::vector<std::pair<double, PdfColour>> bars;
    for (const PdfDrawnItem& item : items)
        if (item.fill)
            bars.emplace_back(item.w, item.fillColour);
    const auto green = PdfColour::Rgb(0, 255, 0);
    const auto red = PdfColour::Rgb(255, 0, 0);
    const auto removed = PdfColour::Grey(200);
    // The second sequence has only three bars: its single kept failing line comes to a width of
    // zero and is not drawn. Its 10 and 399 removed lines share the grey.
    EXPECT_EQ(bars, (std::vector<std::pair<double, PdfColour>>{
                        {192, green}, {8, red}, {117, green}, {3, removed}, {80, removed}}));
    std::vector<wxString> texts;
    for (const PdfDrawnItem& item : items)
        if (!item.text.empty())
            texts.push_back(item.text);
    // The counts shown are those of the kept lines, 590 and 1, not the totals 600 and 400.
    EXPECT_EQ(texts, (std::vector<wxString>{"Filter", "+", "-", "Res.", "Fltr. A: ", "1-X", "995",
                                            "5", "+", "Fltr. B: ", "1-X", "590", "1", "-"}));
}

TEST_F(FilterSections, CountsTakeTheDecimalCommasSeparator) {
    source.bDecimalComma = true;
    doc.filterCurrent.Sequences().push_back(sequence(true, 0, {12345, 0, 12345, 0}, false));
    doc.pEvaluatedFilters = &doc.filterCurrent;
    const auto items = Drawn(true);
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const PdfDrawnItem& item) { return item.text == "12.345"; }));
}

TEST_F(FilterSections, NarrowPageCutsTheTextsAndMarksTheReport) {
    // Leaves about 595 - 460 = 135 points, too little for a sequence of 30 tips.
    format.adMargins[2] = format.adMargins[3] = 230;
    doc.filterCurrent.Sequences().push_back(
        FilterSequence(true, 0, std::vector<FilterValue>(30, FilterValue(filterTip1))));
    const auto items = Drawn(false);
    EXPECT_TRUE(shortened);
    ASSERT_EQ(items.size(), 4u);
    // The cut text ends in an ellipsis, the character 0x2026, so a reader can see that tips are
    // missing.
    EXPECT_TRUE(items[3].text.EndsWith(wxString(wxUniChar(0x2026)))) << items[3].text;
}

} // namespace
} // namespace reporttest
