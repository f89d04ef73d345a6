// Sorting lines: the order of the sort objects, the thirteen sort slots, and the progress
// dialog of long sorts.
#include <gtest/gtest.h>

#include "cmn/core/cmnprogress.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

#include <algorithm>
#include <random>

namespace {

// The order the sort is defined by: each object inserted into a sorted list in turn, before
// the objects equal to it.
std::vector<int> insertionorder(const std::vector<SortObject>& objects) {
    std::vector<SortObject> list;
    for (const SortObject& object : objects) {
        // lower_bound stops at the first element that is not less than the new object, so an
        // object lands in front of its equals. Equal objects inserted as A, B, C end up as C, B,
        // A.
        const auto at = std::lower_bound(
            list.begin(), list.end(), object,
            [](const SortObject& a, const SortObject& b) { return CmpSortObjects(a, b) < 0; });
        list.insert(at, object);
    }
    std::vector<int> indices;
    for (const SortObject& object : list) {
        // The two orders are compared by iIndex, because objects with equal keys could not be told
        // apart by their keys.
        indices.push_back(object.iIndex);
    }
    return indices;
}

// Takes the objects by value, because sortobjects reorders the vector it is given and the test
// parameter has to stay as it is.
std::vector<int> fastorder(std::vector<SortObject> objects) {
    std::vector<SortObject> scratch;
    sortobjects(objects, scratch);
    std::vector<int> indices;
    for (const SortObject& object : objects) {
        indices.push_back(object.iIndex);
    }
    return indices;
}

// count objects whose keys come from key(i); indices are not positions.
template <typename Key> std::vector<SortObject> makeobjects(int count, Key key) {
    std::vector<SortObject> objects;
    for (int i = 0; i < count; ++i) {
        SortObject object = key(i);
        // Set after key(i), so the index the key function filled in is overwritten. The values 3,
        // 10, 17 differ from the positions 0, 1, 2, which exposes a sort that returns positions.
        object.iIndex = 7 * i + 3;
        objects.push_back(object);
    }
    return objects;
}

struct ObjectSet {
    const char* name;
    std::vector<SortObject> objects;
};

std::vector<ObjectSet> objectsets() {
    // The fixed seed makes the drawn sets repeat from run to run, so a failure can be reproduced.
    std::mt19937 random(20240607);
    // Draws from 0 to values - 1, so draw(3) gives 0, 1 or 2. values must be at least 1, since 0 -
    // 1 wraps round to the largest unsigned number.
    const auto draw = [&](std::uint32_t values) {
        return std::uniform_int_distribution<std::uint32_t>(0, values - 1)(random);
    };
    const std::uint32_t top = 0xFFFFFFFFu;
    return {
        {"AllEqual", makeobjects(3000,
                                 [](int) {
                                     // With equal keys throughout, the expected result is the
                                     // exact reverse of the input.
                                     return SortObject{0, 5, 1, 9};
                                 })},
        {"AllDistinct", makeobjects(3000,
                                    [](int i) {
                                        // The factor is odd, so the products stay distinct modulo
                                        // 2^32: i = 1 gives 2654435761 and i = 2 wraps round to
                                        // 1013904226.
                                        return SortObject{0, 2654435761u * i, 0, 0};
                                    })},
        {"Ascending", makeobjects(3000,
                                  [](int i) {
                                      return SortObject{0, 0, 0, 1u * i};
                                  })},
        {"Reversed", makeobjects(3000,
                                 [](int i) {
                                     // The keys fall from 3000 to 1, so the smallest key comes
                                     // last in the input.
                                     return SortObject{0, 0, 0, 3000u - i};
                                 })},
        {"ReversedTipsKeys", makeobjects(3000,
                                         [](int i) {
                                             return SortObject{0, 3000u - i, 3000u - i, 0};
                                         })},
        {"FewKeysManyTies", makeobjects(5000,
                                        [&](int) {
                                            // There are 3 * 2 * 4 = 24 possible keys for 5000
                                            // objects, about 208 objects to a key, so the rule for
                                            // ties decides most of the order.
                                            return SortObject{0, draw(3), draw(2), draw(4)};
                                        })},
        {"RandomTipsKeys", makeobjects(5000,
                                       [&](int) {
                                           return SortObject{0, draw(1u << 20), draw(256), 0};
                                       })},
        {"RandomWithExtremes",
         makeobjects(5000,
                     [&](int) {
                         // The ends of the unsigned range catch a comparison done by signed
                         // subtraction: top - 0 would look like -1 and put the largest key before
                         // the smallest.
                         const std::uint32_t ends[] = {0, 1, top - 1, top};
                         return SortObject{0, ends[draw(4)], ends[draw(4)], ends[draw(4)]};
                     })},
        {"Empty", {}},
        {"Single", makeobjects(1, [](int) { return SortObject{}; })},
    };
}

class SortObjectOrder : public testing::TestWithParam<ObjectSet> {};

// Agreement in every place is required, so the order among equal objects is checked along with the
// order of the keys.
TEST_P(SortObjectOrder, EqualsInsertionBeforeEqualObjects) {
    EXPECT_EQ(fastorder(GetParam().objects), insertionorder(GetParam().objects));
}

INSTANTIATE_TEST_SUITE_P(Sets, SortObjectOrder, testing::ValuesIn(objectsets()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SortObjects, CompareByPrimaryKeyThenLowerThenUpperHalf) {
    // The last field is the primary key: 1 against 2 decides, although both middle fields point
    // the other way.
    EXPECT_LT(CmpSortObjects({0, 9, 9, 1}, {1, 0, 0, 2}), 0);
    EXPECT_LT(CmpSortObjects({0, 1, 9, 5}, {1, 2, 0, 5}), 0);
    // Primary key and second field are equal here, so the third field decides with 1 against 0.
    EXPECT_GT(CmpSortObjects({0, 2, 1, 5}, {1, 2, 0, 5}), 0);
    // The objects differ in iIndex alone, which takes no part in the comparison.
    EXPECT_EQ(CmpSortObjects({0, 2, 1, 5}, {1, 2, 1, 5}), 0);
}

// A progress display whose clock moves on by `step` milliseconds at every reading.
class FakeProgress : public ProgressMonitor {
public:
    // The counter goes up before it is used, so with a step of 600 the first reading is 600 and
    // the second 1200. Time passes through readings alone, which keeps the tests independent of
    // the machine's speed.
    long long Milliseconds() override { return ++readings * step; }
    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
    void Open(const wxString& message, int openRange) override {
        opened.push_back(message);
        range = openRange;
    }
    bool Update(int value, const wxString& message) override {
        updates.push_back(value);
        // An empty message changes no text, so opened holds the texts shown, whether they came
        // from Open or from an update.
        if (!message.empty()) {
            opened.push_back(message);
        }
        // Returns false, the request to stop, from update number stopAtUpdate on. With 3, the
        // first two updates return true and the third false.
        return static_cast<int>(updates.size()) < stopAtUpdate;
    }
    void Close() override { ++closed; }

    long long step = 0;
    long long readings = 0;
    int busy = 0;
    int range = 0;
    int closed = 0;
    int stopAtUpdate = 1000000;
    std::vector<wxString> opened;
    std::vector<int> updates;
};

// Gives the document the fake progress display and counts the resets of the ticket position; the
// other notifications have no effect here.
class SortingHost : public DocumentHost {
public:
    wxString Title() const override { return {}; }
    void MarkModified() override {}
    void RefreshView() override {}
    void ResetTicketPosition() override { ++ticketResets; }
    void ShowAllocationFailure() override {}
    ProgressMonitor& Progress() override { return progress; }

    FakeProgress progress;
    int ticketResets = 0;
};

class LineSortTest : public testing::Test {
protected:
    LineSortTest() { doc.AttachHost(&host); }

    std::vector<int> slotorder(int slot) const {
        std::vector<int> order;
        for (int k = 0; k < doc.iCalcLines; ++k) {
            order.push_back(doc.apLines[k]->aiSortSlot[slot]);
        }
        return order;
    }

    void sortby(int kind, int option, int tipsOrder = 0) {
        doc.iSortKind = kind;
        doc.aiSortOptions[kind] = option;
        // Written after the option of the kind, so for sortTips itself tipsOrder replaces option.
        // Tests of the tips sort therefore pass the order as the third argument.
        doc.aiSortOptions[sortTips] = tipsOrder;
        doc.SortLines();
    }

    // Declared before doc, because members are constructed in this order and doc is built from
    // defaults.
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    SortingHost host;
};

// Five lines over three matches, two of them equal, one with an empty tip.
class TipsOrders : public LineSortTest {
protected:
    TipsOrders() {
        filllines(doc, {"1X2", "212", "X11", "1X2", "2-1"});
        const int probabilities[] = {400, 300, 400, 350, 300};
        for (int i = 0; i < 5; ++i) {
            doc.apLines[i]->iProbability = probabilities[i];
        }
    }
};

// The order asked for, the expected content of its slot, and the slot that the same sort fills
// with the exact reverse.
struct TipsOrderCase {
    int order;
    std::vector<int> sorted;
    int reverseSlot;
    std::vector<int> reversed;
};

class TipsOrderSort : public TipsOrders, public testing::WithParamInterface<TipsOrderCase> {};

TEST_P(TipsOrderSort, SortsByTheWeightsOfTheOrder) {
    const TipsOrderCase& c = GetParam();
    sortby(sortTips, 0, c.order);
    EXPECT_EQ(slotorder(c.order), c.sorted);
    EXPECT_EQ(slotorder(c.reverseSlot), c.reversed);
    EXPECT_TRUE(doc.abSlotValid[c.order]);
    EXPECT_TRUE(doc.abSlotValid[c.reverseSlot]);
    // The basic order 0 is expected to be valid whichever order was asked for.
    EXPECT_TRUE(doc.abSlotValid[0]);
    EXPECT_EQ(host.ticketResets, 1);
}

// Orders 0..2 are sorted; 3 is the reverse of 0; 4 and 5 are sorted and give 1 and 2 as
// their reverse. Equal lines: the later one first.
INSTANTIATE_TEST_SUITE_P(Orders, TipsOrderSort,
                         testing::Values(TipsOrderCase{0, {3, 0, 2, 1, 4}, 3, {4, 1, 2, 0, 3}},
                                         TipsOrderCase{1, {3, 0, 1, 4, 2}, 4, {2, 4, 1, 0, 3}},
                                         TipsOrderCase{2, {2, 3, 0, 1, 4}, 5, {4, 1, 0, 3, 2}},
                                         TipsOrderCase{3, {4, 1, 2, 0, 3}, 0, {3, 0, 2, 1, 4}},
                                         TipsOrderCase{4, {2, 1, 4, 3, 0}, 1, {0, 3, 4, 1, 2}},
                                         TipsOrderCase{5, {1, 4, 3, 0, 2}, 2, {2, 0, 3, 4, 1}}),
                         [](const testing::TestParamInfo<TipsOrderCase>& info) {
                             return "Order" + std::to_string(info.param.order);
                         });

TEST_F(TipsOrders, ProbabilityBreaksTiesByTheTipsOrder) {
    sortby(sortProbability, 1);
    EXPECT_EQ(slotorder(6), (std::vector<int>{1, 4, 3, 0, 2}));
    EXPECT_EQ(slotorder(7), (std::vector<int>{2, 0, 3, 4, 1}));
    EXPECT_EQ(doc.apLines[1]->ulTipsKey, 34u);
}

TEST_F(TipsOrders, ValidSlotsAreNotSortedAgain) {
    sortby(sortTips, 0, 0);
    // A marker: the sort had put 3 here, so a second sort of slot 0 would overwrite the 4. Order 3
    // was filled as the reverse of order 0 and is already valid.
    doc.apLines[0]->aiSortSlot[0] = 4;
    sortby(sortTips, 0, 3);
    EXPECT_EQ(doc.apLines[0]->aiSortSlot[0], 4);
    EXPECT_EQ(host.progress.busy, 0);
    EXPECT_EQ(host.ticketResets, 1);
}

TEST_F(TipsOrders, ProbabilityIsSortedAgainForAnotherTipsOrder) {
    sortby(sortProbability, 0, 0);
    EXPECT_EQ(doc.aiSlotTipsOrder[6], 0);
    // Kind and option are the same as before, so the changed tips order alone has to cause the new
    // sort. Both probability slots record the order that broke their ties.
    sortby(sortProbability, 0, 1);
    EXPECT_EQ(doc.aiSlotTipsOrder[6], 1);
    EXPECT_EQ(doc.aiSlotTipsOrder[7], 1);
}

TEST_F(TipsOrders, UnsortedNeedsNoSort) {
    sortby(sortUnsorted, 0);
    EXPECT_EQ(slotorder(unsortedSlot), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(doc.abSlotValid[0]);
    // Correct tips are counted even when there is nothing to sort.
    EXPECT_TRUE(doc.bCorrectTipsCounted);
}

// Six lines over five matches: final results 1 and 2, interim results X and 1, one match
// without result.
class CorrectTipsOrders : public LineSortTest {
protected:
    CorrectTipsOrders() {
        filllines(doc, {"12XX1", "1XX1X", "122X-", "12221", "12XX1", "1XX12"});
        const int results[] = {tipHome, tipAway, tipDraw, tipHome};
        for (int m = 0; m < 4; ++m) {
            doc.aMatches[m].SetResult(results[m]);
            doc.aMatches[m].SetInterim(m >= 2);
        }
        doc.BuildResultMasks();
    }
};

struct VariantCase {
    int variant;
    std::vector<int> sorted;
};

class CorrectTipsSort : public CorrectTipsOrders,
                        public testing::WithParamInterface<VariantCase> {};

TEST_P(CorrectTipsSort, SortsEachVariantByItsOwnKey) {
    sortby(sortCorrectTips, GetParam().variant);
    EXPECT_EQ(slotorder(8 + GetParam().variant), GetParam().sorted);
    // With interim tips the variants differ: no other variant is filled.
    EXPECT_EQ(std::count(doc.abSlotValid.begin() + 8, doc.abSlotValid.begin() + 12, true), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, CorrectTipsSort,
                         testing::Values(VariantCase{0, {4, 0, 2, 3, 1, 5}},
                                         VariantCase{1, {4, 0, 1, 5, 2, 3}},
                                         VariantCase{2, {4, 0, 1, 5, 3, 2}},
                                         VariantCase{3, {4, 0, 3, 2, 1, 5}}),
                         [](const testing::TestParamInfo<VariantCase>& info) {
                             return "Variant" + std::to_string(info.param.variant);
                         });

TEST_F(CorrectTipsOrders, VariantsWithoutInterimResultsShareTheirOrder) {
    doc.aMatches[2].SetInterim(false);
    doc.aMatches[3].SetInterim(false);
    doc.BuildResultMasks();
    // Variant 3 is slot 11. Without interim results it shares its order with variant 2, slot 10,
    // while slot 9 stays unfilled.
    sortby(sortCorrectTips, 3);
    EXPECT_TRUE(doc.abSlotValid[10]);
    EXPECT_FALSE(doc.abSlotValid[9]);
    EXPECT_EQ(slotorder(10), slotorder(11));
}

TEST_F(CorrectTipsOrders, AllResultsKnownFillsEveryVariant) {
    doc.aMatches[2].SetInterim(false);
    doc.aMatches[3].SetInterim(false);
    doc.aMatches[4].SetResult(tipHome);
    doc.BuildResultMasks();
    // With five final results no match is open or interim, so the four variants have nothing left
    // to differ in and one sort serves slots 8 to 11.
    doc.bAllResultsKnown = true;
    sortby(sortCorrectTips, 1);
    for (int slot = 8; slot < 12; ++slot) {
        EXPECT_TRUE(doc.abSlotValid[slot]);
        EXPECT_EQ(slotorder(slot), slotorder(9));
    }
    const int beginBusy = host.progress.busy;
    // Variant 2 was filled along with variant 1, so this call finds a valid slot and does not
    // reset the ticket position again.
    sortby(sortCorrectTips, 2);
    EXPECT_EQ(host.progress.busy, beginBusy);
    EXPECT_EQ(host.ticketResets, 1);
}

TEST_F(CorrectTipsOrders, SortingCountsTheCorrectTips) {
    sortby(sortCorrectTips, 0);
    EXPECT_TRUE(doc.bCorrectTipsCounted);
    // Matches 2 and 3 have interim results, and the count made for the sort records that.
    EXPECT_TRUE(doc.bInterimTips);
}

// The default is one line more than the 10000 that ShortLongSort uses to show a sort without a
// dialog. The lines are identical, so their content plays no part.
class LongSort : public LineSortTest {
protected:
    explicit LongSort(int lines = 10001) {
        filllines(doc, std::vector<std::string>(static_cast<std::size_t>(lines), "1X2"));
    }
};

TEST_F(LongSort, OpensAProgressDialogThatCanStop) {
    host.progress.step = 600;
    host.progress.stopAtUpdate = 3;
    sortby(sortTips, 0, 1);
    ASSERT_EQ(host.progress.opened.size(), 1u);
    EXPECT_EQ(host.progress.opened[0], "Sorting the lines (1 2 X)");
    // Two passes of 10001 lines, the first check point after 500 lines.
    EXPECT_EQ(host.progress.range, 2 * 10001 - 500);
    // Updates come 500 lines apart, and the third one returns false, which ends the sort.
    EXPECT_EQ(host.progress.updates, (std::vector<int>{500, 1000, 1500}));
    EXPECT_EQ(doc.iSortProgress, 1);
    // Stopped in the first pass: no order at all.
    EXPECT_FALSE(doc.abSlotValid[0]);
    EXPECT_EQ(doc.iSortKind, sortUnsorted);
    EXPECT_EQ(host.progress.closed, 1);
    EXPECT_EQ(host.progress.busy, 0);
}

TEST_F(LongSort, StoppingALaterPassFallsBackOnTheBasicOrder) {
    host.progress.step = 600;
    // A pass over 10001 lines has at most 20 updates at 500 lines apart, so the 25th falls in the
    // second pass, after the basic order is complete.
    host.progress.stopAtUpdate = 25;
    sortby(sortTips, 0, 1);
    EXPECT_TRUE(doc.abSlotValid[0]);
    EXPECT_FALSE(doc.abSlotValid[1]);
    EXPECT_EQ(doc.iSortKind, sortTips);
    // The option goes back from 1 to 0, so the document's sort setting names the order that was
    // actually finished.
    EXPECT_EQ(doc.aiSortOptions[sortTips], 0);
    // The second pass shows its name with its first update.
    EXPECT_EQ(host.progress.opened.size(), 2u);
}

TEST_F(LongSort, ASortTooFarOnForADialogGoesWithoutOne) {
    // A clock this slow, 30 instead of 600 milliseconds a reading, leaves the sort without a
    // dialog at 10001 lines.
    host.progress.step = 30;
    sortby(sortTips, 0, 0);
    EXPECT_TRUE(host.progress.opened.empty());
    EXPECT_EQ(doc.iSortProgress, 1);
    EXPECT_TRUE(doc.abSlotValid[0]);
    // Without clearing the flag the second call would find the slot valid and not sort. The clock
    // starts again too, so both sorts see the same times; after the second, iSortProgress has
    // dropped to 0.
    doc.abSlotValid[0] = false;
    host.progress.readings = 0;
    sortby(sortTips, 0, 0);
    EXPECT_EQ(doc.iSortProgress, 0);
    EXPECT_EQ(host.progress.busy, 0);
}

TEST_F(LongSort, NeverShowsProgressWhenTheDocumentSaysSo) {
    host.progress.step = 600;
    doc.iSortProgress = 0;
    sortby(sortTips, 0, 0);
    EXPECT_TRUE(host.progress.opened.empty());
    // One reading of the clock and no more: with iSortProgress at 0 the sort does not look at the
    // time at its check points.
    EXPECT_EQ(host.progress.readings, 1);
}

class ShortLongSort : public LongSort {
protected:
    ShortLongSort() : LongSort(10000) {}
};

TEST_F(ShortLongSort, TenThousandLinesNeverShowADialog) {
    // The same clock opens a dialog at 10001 lines, so the line count alone makes the difference.
    host.progress.step = 600;
    sortby(sortTips, 0, 1);
    EXPECT_TRUE(host.progress.opened.empty());
    EXPECT_TRUE(doc.abSlotValid[1]);
}

} // namespace
