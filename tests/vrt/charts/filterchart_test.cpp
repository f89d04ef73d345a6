// The filter page without its window: the bar of a sequence, the order of the sequences and the
// cut texts.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "vrt/charts/filterchart.h"
#include "vrt/model/filters/vrtfilter.h"

#include <numeric>

namespace {

// The four parts of the bar are complying kept, complying removed, then not complying kept and not
// complying removed.
struct FilterBarCase {
    const char* name;
    std::array<int, 2> totals;
    std::array<int, 2> kept;
    int lines;
    FilterBar bar;
};

class FilterBarWidths : public testing::TestWithParam<FilterBarCase> {};

// An empty system gives four zeros; with lines, the parts always fill 200 pixels, however small
// parts are raised.
TEST_P(FilterBarWidths, SplitTwoHundredPixels) {
    const FilterBarCase& param = GetParam();
    const FilterBar bar = filterbarwidths(param.totals, param.kept, param.lines);
    EXPECT_EQ(bar, param.bar);
    EXPECT_EQ(std::accumulate(bar.begin(), bar.end(), 0), param.lines > 0 ? 200 : 0);
}

// With 1000 lines a pixel stands for 5. The two sides differ: 4 lines not complying still get 8
// pixels, so 199 shrinks to 192, but 4 complying lines come to 0 pixels and get none, while 35
// come to 7 and are raised to 8.
INSTANTIATE_TEST_SUITE_P(
    Examples, FilterBarWidths,
    testing::Values(
        FilterBarCase{"halves", {500, 500}, {500, 500}, 1000, {100, 0, 100, 0}},
        FilterBarCase{
            "complying 199 becomes 192 beside 8", {996, 4}, {996, 4}, 1000, {192, 0, 8, 0}},
        FilterBarCase{"complying few gets no part", {4, 996}, {4, 996}, 1000, {0, 0, 200, 0}},
        FilterBarCase{"complying 7 becomes 8", {35, 965}, {35, 965}, 1000, {8, 0, 192, 0}},
        FilterBarCase{"kept halves", {500, 500}, {250, 500}, 1000, {50, 50, 100, 0}},
        FilterBarCase{"a kept pixel grows to 3", {500, 500}, {6, 500}, 1000, {3, 97, 100, 0}},
        FilterBarCase{"a removed pixel grows to 3", {500, 500}, {494, 500}, 1000, {97, 3, 100, 0}},
        FilterBarCase{"no lines draw nothing", {0, 0}, {0, 0}, 0, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<FilterBarCase>& info) { return casename(info.param.name); });

TEST(FilterOrder, StandardSequencesComeFirstEachByColumn) {
    std::vector<FilterSequence> sequences;
    for (const auto& [standard, id] :
         std::vector<std::pair<bool, int>>{{false, 0}, {true, 3}, {false, 1}, {true, 0}})
        sequences.emplace_back(standard, id, std::vector<FilterValue>{});
    std::vector<const FilterSequence*> order;
    // The pointers are taken after the vector is filled, because its growth could move the
    // sequences.
    for (const FilterSequence& sequence : sequences)
        order.push_back(&sequence);
    // The comparison takes pointers to pointers, as qsort passes them, so the lambda hands over
    // the addresses of its parameters.
    std::sort(order.begin(), order.end(), [](const FilterSequence* a, const FilterSequence* b) {
        return FilterSequence_compare_for_charts(&a, &b) < 0;
    });
    const std::vector<const FilterSequence*> expected{&sequences[3], &sequences[1], &sequences[0],
                                                      &sequences[2]};
    EXPECT_EQ(order, expected);
    // Equal sequences give 1, not 0, so "< 0" is false for them, as std::sort requires.
    EXPECT_EQ(FilterSequence_compare_for_charts(&order[0], &order[0]), 1);
}

TEST(FilterText, IsCutWithDotsToFit) {
    const auto width = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };
    EXPECT_EQ(cutfiltertext("1-X-2", 190, width), "1-X-2");
    // 19 characters of 10 pixels are exactly the 190 allowed, so the text stays whole.
    EXPECT_EQ(cutfiltertext(wxString('1', 19), 190, width), wxString('1', 19));
    EXPECT_EQ(cutfiltertext(wxString('1', 25), 190, width), wxString('1', 17) + "...");
}

} // namespace
