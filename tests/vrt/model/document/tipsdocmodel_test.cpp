// The pools document without windows: construction from the defaults, line storage, the
// tool-window links and the recount after loading.
#include <gtest/gtest.h>

#include "cmn/core/cmnprogress.h"
#include "tests/memorylimit.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>

namespace {

// A tool window that notes what the document asks of it.
class FakeWindow : public ToolWindowLink {
public:
    FakeWindow(TipsDocumentModel& doc, int id, std::vector<int>& refreshed)
        : doc(doc), id(id), refreshed(refreshed) {
        // Attaching in the body means that the id is already set when the document receives the
        // window. The destructor does not detach, so a test that goes on using the document after
        // the window is gone must close it first.
        doc.AttachToolWindow(*this);
    }
    int WindowId() const override { return id; }
    void RefreshValues() override { refreshed.push_back(id); }
    // Keeps a balance rather than a state: switching on and then off again ends at 0, and a lone
    // switching off at -1.
    void Neutralize(bool on) override { neutralized += on ? 1 : -1; }
    // A window that refuses stays attached; one that closes detaches itself, as the document
    // expects to find it gone.
    bool CloseWindow() override {
        if (keepOpen) {
            return false;
        }
        doc.DetachToolWindow(id);
        return true;
    }

    TipsDocumentModel& doc;
    const int id;
    // The list is shared by the windows of a test, so it records the order among them and not just
    // the number of calls.
    std::vector<int>& refreshed;
    int neutralized = 0;
    bool keepOpen = false;
};

// Stands in for the document's host and counts the calls, so that a test can also show that a call
// was not made.
class FakeHost : public DocumentHost {
public:
    wxString Title() const override { return "round.vrt"; }
    void MarkModified() override { modified = true; }
    void RefreshView() override { ++viewRefreshes; }
    void ResetTicketPosition() override { ++ticketResets; }
    void ShowAllocationFailure() override { ++allocationFailures; }
    ProgressMonitor& Progress() override { return progress; }

    SilentProgress progress;
    bool modified = false;
    int viewRefreshes = 0;
    int ticketResets = 0;
    int allocationFailures = 0;
};

// The order matters to the neutralizing test, which reaches the options window as element 0 and
// the calculation window as element 6.
const std::vector<int> allWindows{
    idOptionsWindow,     idInputWindow,          idOverbettingWindow,
    idPoolingWindow,     idStandardFilterWindow, idProfessionalFilterWindow,
    idCalculationWindow, idStatisticsWindow,     idConditionsWindow,
    idChartsWindow,      idDecimationWindow,     idPotentialWindow,
};

TEST(NewDocument, TakesTheApplicationDefaults) {
    DocumentDefaults defaults;
    defaults.iMatches = 11;
    defaults.iLines = 30;
    defaults.iLinesPerTicket = 8;
    defaults.iRounds = 50;
    defaults.iSortKind = 2;
    defaults.aiSortOptions = {4, 1, 3, 0};
    defaults.iTipNotation = 3;
    defaults.abCondEnabled = {true, false, true, false};
    defaults.aiCondEquals = {1, 2, 3, 4, 5};
    defaults.aiCondOrder = {4, 3, 2, 1, 0};
    defaults.abDuplicates[5] = false;
    defaults.bPooling = true;
    defaults.abPooled[2] = defaults.abPooled[4] = defaults.abPooled[15] = true;
    defaults.iFloatingMatches = 1;
    defaults.bCondAsCounts = true;
    defaults.iProbMin = 0;
    defaults.iProbMax = 1000;
    const TipsDocumentModel doc(defaults);

    EXPECT_EQ(doc.iMatches, 11);
    EXPECT_EQ(doc.iCalcMatches, 11);
    EXPECT_EQ(doc.iLines, 30);
    // -1 stands for a document that has not been calculated yet; iCalcMatches in contrast starts
    // at the number of matches.
    EXPECT_EQ(doc.iCalcLines, -1);
    EXPECT_EQ(doc.iLinesPerTicket, 8);
    EXPECT_EQ(doc.iRounds, 50);
    EXPECT_EQ(doc.iSortKind, 2);
    EXPECT_EQ(doc.aiSortOptions, (std::array<int, 4>{4, 1, 3, 0}));
    EXPECT_EQ(doc.iTipNotation, 3);
    // The defaults hold four of these flags and the document five; the extra one starts cleared.
    // The two arrays below grow from five to six entries in the same way, with 0 at the end.
    EXPECT_EQ(doc.abCondEnabled, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(doc.aiCondEquals, (std::array<int, 6>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(doc.aiCondOrder, (std::array<int, 6>{4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(doc.aiCondOrderCalc, (std::array<int, 6>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(doc.aiCondLimits[0], 0);
    // 268435455 is 2^28 - 1.
    EXPECT_EQ(doc.aiCondLimits[11], 268435455);
    EXPECT_EQ(doc.aiCondLimitsCalc[4], -1);
    EXPECT_TRUE(doc.bCondAsCounts);
    EXPECT_TRUE(doc.bProbPerMille);
    // The default range goes into entry 1, while entry 0 stays unset at -1.
    EXPECT_EQ(doc.aiProbMin, (std::array<int, 2>{-1, 0}));
    EXPECT_EQ(doc.aiProbMax, (std::array<int, 2>{-1, 1000}));
    EXPECT_EQ(doc.aMatches.size(), 20u);
    EXPECT_FALSE(doc.aMatches[5].bDuplicates);
    EXPECT_TRUE(doc.aMatches[6].bDuplicates);
    EXPECT_TRUE(doc.aMatches[15].bPooled);
    // Pooled among the first 11 matches: 2 and 4.
    EXPECT_EQ(doc.iPooledMatches, 2);
    // Of the two pooled matches one floats, so a line has 11 + 1 - 2 = 10 tips, and the mean is a
    // third of that. The pooled match 15 lies beyond the 11 matches and does not count.
    EXPECT_FLOAT_EQ(doc.afCondMean[0], (11 + 1 - 2) / 3.0f);
    // The tips of a match already have room for the 30 lines, although no line records exist yet.
    EXPECT_EQ(doc.aMatches[0].pcTips.size(), 30u);
    // Each match takes three bits of a mask. This value has the middle bit, the draw, set for all
    // 20 matches: bits 1, 4, 7 and so on up to 58.
    EXPECT_EQ(doc.aulTipMasks[1], 0x492492492492492ULL);
    EXPECT_EQ(doc.iLineRecords, 0);
}

// No sort order has been worked out for a new document, so the unsorted slot is the single valid
// one and the tips rank in their natural order.
TEST(NewDocument, HasOnlyTheUnsortedOrderValid) {
    const TipsDocumentModel doc(DocumentDefaults{});
    EXPECT_EQ(std::count(doc.abSlotValid.begin(), doc.abSlotValid.end(), true), 1);
    EXPECT_TRUE(doc.abSlotValid[unsortedSlot]);
    EXPECT_EQ(doc.aMatches[0].aiTipRank, (TipCounts{0, 1, 2}));
}

class DocumentTest : public testing::Test {
protected:
    // The body runs when all members exist, so host can be attached although it is declared after
    // doc. The defaults are declared before doc because doc is built from them.
    DocumentTest() { doc.AttachHost(&host); }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    FakeHost host;
    std::vector<int> refreshed;
};

// The number of records follows the larger of iLines and iCalcLines: 20 and 50 give 50. When both
// fall below that, nothing is given up.
TEST_F(DocumentTest, AllocatesLinesOnceAndOnlyGrows) {
    doc.iLines = 0;
    EXPECT_TRUE(doc.AllocateLines());
    EXPECT_EQ(doc.iLineRecords, 0);
    doc.iLines = 20;
    ASSERT_TRUE(doc.AllocateLines());
    ASSERT_EQ(doc.iLineRecords, 20);
    SystemLine* first = doc.apLines[0].get();
    doc.aulLineMasks[19] = 5;
    doc.iCalcLines = 50;
    ASSERT_TRUE(doc.AllocateLines());
    EXPECT_EQ(doc.iLineRecords, 50);
    // Growing may move the array, but it must not replace the line objects, since pointers to them
    // stay in use.
    EXPECT_EQ(doc.apLines[0].get(), first);
    EXPECT_EQ(doc.aulLineMasks[19], 5u);
    EXPECT_EQ(doc.aulShownMasks.size(), 50u);
    EXPECT_EQ(doc.apLines[37]->Index(), 37);
    // A new line starts at its own index in the kept orders.
    EXPECT_EQ(doc.apLines[37]->aiKeptOrder[4], 37);
    doc.iCalcLines = 10;
    EXPECT_TRUE(doc.AllocateLines());
    EXPECT_EQ(doc.iLineRecords, 50);
}

TEST_F(DocumentTest, ReportsLinesThatCannotBeAllocated) {
    if (!MemoryLimit::possible)
        GTEST_SKIP() << "no memory limit under AddressSanitizer";
    doc.iLines = 20;
    ASSERT_TRUE(doc.AllocateLines());
    // The pointers to 200,000,000 lines alone take 1.6 GB at eight bytes each, far above the limit
    // of 256 MiB set below.
    doc.iLines = 200000000;
    {
        // The limit ends with this block, so the checks after it can allocate again.
        const MemoryLimit limit(256 << 20);
        EXPECT_FALSE(doc.AllocateLines());
    }
    EXPECT_EQ(host.allocationFailures, 1);
    // A failed growth leaves the records and the arrays beside them at one common size; if they
    // differed, an index valid for one could run past the end of another.
    EXPECT_EQ(doc.iLineRecords, 20);
    EXPECT_EQ(doc.apLines.size(), 20u);
    EXPECT_EQ(doc.aulLineMasks.size(), 20u);
}

TEST_F(DocumentTest, ResizeMatchLinesKeepsTheTips) {
    filllines(doc, std::vector<std::string>(20, "1X2"));
    doc.iLines = 50;
    ASSERT_TRUE(doc.ResizeMatchLines());
    for (const Match& match : doc.aMatches) {
        ASSERT_EQ(match.pcTips.size(), 50u);
        // Lines that were added have no tip yet, which is tipNone and not the zero a plain resize
        // would give if that were a real tip.
        EXPECT_EQ(match.pcTips[49], tipNone);
    }
    EXPECT_EQ(doc.aMatches[1].pcTips[19], tipDraw);
    // Resizing the tips brings the line records along, so both can be indexed with the same line
    // number.
    EXPECT_EQ(doc.iLineRecords, 50);
}

TEST_F(DocumentTest, RefreshesEveryWindowButTheOrigin) {
    std::vector<std::unique_ptr<FakeWindow>> windows;
    for (const int id : allWindows) {
        windows.push_back(std::make_unique<FakeWindow>(doc, id, refreshed));
    }
    doc.iRefreshOrigin = idOptionsWindow;
    doc.RefreshToolWindows();
    // The order is fixed by the document and differs from the order of attachment. The options
    // window is missing as the origin, and the calculation window is not refreshed either.
    const std::vector<int> expected{
        idInputWindow,   idStatisticsWindow,     idConditionsWindow,         idOverbettingWindow,
        idPoolingWindow, idStandardFilterWindow, idProfessionalFilterWindow, idDecimationWindow,
        idChartsWindow,  idPotentialWindow,
    };
    EXPECT_EQ(refreshed, expected);
    EXPECT_EQ(host.viewRefreshes, 1);
    // The origin holds for one refresh and is then reset; otherwise the next refresh would skip
    // the same window again.
    EXPECT_EQ(doc.iRefreshOrigin, 0);
}

// The charts window is refreshed here although it is the origin itself.
TEST_F(DocumentTest, StatisticsAndChartsRefreshAlsoAsOrigin) {
    FakeWindow statistics(doc, idStatisticsWindow, refreshed);
    FakeWindow charts(doc, idChartsWindow, refreshed);
    doc.iRefreshOrigin = idChartsWindow;
    doc.RefreshToolWindows();
    EXPECT_EQ(refreshed, (std::vector<int>{idStatisticsWindow, idChartsWindow}));
}

TEST_F(DocumentTest, NoRefreshWhileClosingOrInATemporaryDocument) {
    FakeWindow input(doc, idInputWindow, refreshed);
    // An origin of -1 marks that the windows are being closed. The refresh then does nothing and
    // leaves the mark in place, whereas a normal refresh would set it to 0.
    doc.iRefreshOrigin = -1;
    doc.RefreshToolWindows();
    EXPECT_EQ(doc.iRefreshOrigin, -1);
    doc.iRefreshOrigin = 0;
    doc.bTemporary = true;
    doc.RefreshToolWindows();
    EXPECT_TRUE(refreshed.empty());
    EXPECT_EQ(host.viewRefreshes, 0);
}

TEST_F(DocumentTest, ClosedWindowsAreNoLongerReached) {
    {
        FakeWindow input(doc, idInputWindow, refreshed);
        EXPECT_EQ(doc.ToolWindow(idInputWindow), &input);
        // The window is destroyed at the end of this block, so it has to be detached before that
        // for the refresh below.
        ASSERT_TRUE(input.CloseWindow());
    }
    EXPECT_EQ(doc.ToolWindow(idInputWindow), nullptr);
    doc.RefreshToolWindows();
    EXPECT_TRUE(refreshed.empty());
}

// The calculation window is spared just while a calculation runs. The second call comes after the
// calculation, so it reaches that window as well and takes it to -1, while the options window
// returns from 1 to 0.
TEST_F(DocumentTest, NeutralizesAllButTheStatistics) {
    std::vector<std::unique_ptr<FakeWindow>> windows;
    for (const int id : allWindows) {
        windows.push_back(std::make_unique<FakeWindow>(doc, id, refreshed));
    }
    doc.bCalculating = true;
    doc.NeutralizeToolWindows(true);
    for (const auto& window : windows) {
        const bool spared = window->id == idStatisticsWindow || window->id == idCalculationWindow;
        EXPECT_EQ(window->neutralized, spared ? 0 : 1) << window->id;
    }
    doc.bCalculating = false;
    doc.NeutralizeToolWindows(false);
    EXPECT_EQ(windows[6]->neutralized, -1);
    EXPECT_EQ(windows[0]->neutralized, 0);
}

// The calculation window is closed before the input window refuses, and it stays closed. The
// options window is not reached. A refusal also takes the closing mark -1 back to 0, so that
// refreshes work again.
TEST_F(DocumentTest, ClosingStopsAtAWindowThatStaysOpen) {
    FakeWindow calculation(doc, idCalculationWindow, refreshed);
    FakeWindow input(doc, idInputWindow, refreshed);
    FakeWindow options(doc, idOptionsWindow, refreshed);
    input.keepOpen = true;
    doc.iRefreshOrigin = -1;
    EXPECT_FALSE(doc.CloseToolWindows());
    EXPECT_EQ(doc.iRefreshOrigin, 0);
    EXPECT_EQ(doc.ToolWindow(idCalculationWindow), nullptr);
    EXPECT_EQ(doc.ToolWindow(idOptionsWindow), &options);
    input.keepOpen = false;
    EXPECT_TRUE(doc.CloseToolWindows());
    EXPECT_EQ(doc.ToolWindow(idOptionsWindow), nullptr);
}

// Three matches, four lines whose tips fit the chances.
class RecountTest : public DocumentTest {
protected:
    RecountTest() {
        filllines(doc, {"1X1", "121", "X11", "221"});
        // The two chances are home and away in per mille, and the draw is the rest: 450 and 250
        // leave 300. Over four lines that asks for 1.8, 1.2 and 1 tips, which the counts 2, 1 and
        // 1 of match 0 fit.
        doc.aMatches[0].aiChance = {450, 250};
        doc.aMatches[1].aiChance = {200, 500};
        doc.aMatches[2].aiChance = {1000, 0};
        doc.aMatches[1].aQuotes = {Quote{200, 340, 300, &doc}, Quote{210, 330, 300, &doc}};
        // Keeps the chances as those the lines were calculated with; a test that changes aiChance
        // afterwards makes the two differ.
        doc.KeepChancesForCalculation();
    }
};

TEST_F(RecountTest, FillsEveryDerivedField) {
    doc.aMatches[0].SetResult(tipHome);
    doc.aMatches[1].SetResult(tipAway);
    doc.aMatches[2].SetResult(tipHome);
    doc.BuildResultMasks();
    doc.RecountAfterLoad();
    EXPECT_EQ(doc.iOddsSources, 2);
    EXPECT_EQ(doc.iMatchesWithChances, 3);
    EXPECT_EQ(doc.iCalcMatchesWithChances, 3);
    EXPECT_EQ(doc.iTippedMatches, 3);
    EXPECT_EQ(doc.iMaxTipsPerLine, 3);
    EXPECT_EQ(doc.iPooledMatches, 0);
    EXPECT_TRUE(doc.bTipsFitChances);
    EXPECT_TRUE(doc.bAllResultsKnown);
    EXPECT_TRUE(doc.bCorrectTipsCounted);
    EXPECT_EQ(doc.apLines[1]->cCorrect, 3);
    EXPECT_TRUE(doc.abSlotValid[0]);
    EXPECT_EQ(doc.decimation.iKeptLines, 4);
    // With no line removed, the kept order of a line is the same as its place in the sort order.
    EXPECT_EQ(doc.apLines[0]->aiKeptOrder[0], doc.apLines[0]->aiSortSlot[0]);
    EXPECT_EQ(host.ticketResets, 1);
}

TEST_F(RecountTest, AnalysesTheLines) {
    doc.RecountAfterLoad();
    // Match 1 has the chances 200, 300 and 500, so away comes first, the draw second and home
    // last.
    EXPECT_EQ(doc.aMatches[1].aiTipRank, (TipCounts{2, 1, 0}));
    EXPECT_EQ(doc.iTipsPerLine, 3);
    EXPECT_FALSE(doc.bPrepareEquals);
    int pairs = 0;
    for (const int count : doc.equals.aiEqualsPairs) {
        pairs += count;
    }
    // Four lines form 4 * 3 / 2 = 6 pairs, and each pair is counted under one number of equal
    // tips.
    EXPECT_EQ(pairs, 6);
    // Line 0 (1, X, 1) at the chances 450, 300 and 1000.
    EXPECT_EQ(doc.apLines[0]->iProbability, 583);
    EXPECT_EQ(doc.pEvaluatedFilters, &doc.filterCurrent);
}

TEST_F(RecountTest, TipsNoLongerFitChangedChances) {
    // Home 500 and away 0 leave 500 for the draw, which asks for two draws, but all four lines
    // have home at this match.
    doc.aMatches[2].aiChance = {500, 0};
    doc.RecountAfterLoad();
    EXPECT_FALSE(doc.bTipsFitChances);
    doc.aMatches[2].aiChance = {1000, 0};
    // The chances fit again, but the document now asks for five lines where four are filled.
    doc.iLines = 5;
    doc.RecountAfterLoad();
    EXPECT_FALSE(doc.bTipsFitChances);
}

TEST_F(RecountTest, InterimOrMissingResultsAreNotAllKnown) {
    doc.aMatches[0].SetResult(tipHome);
    doc.aMatches[1].SetResult(tipAway);
    doc.aMatches[1].SetInterim(true);
    doc.aMatches[2].SetResult(tipHome);
    doc.RecountAfterLoad();
    EXPECT_FALSE(doc.bAllResultsKnown);
    // All three results are final from here on, yet they do not count as known without a
    // distribution.
    doc.bHasDistribution = false;
    doc.aMatches[1].SetInterim(false);
    doc.RecountAfterLoad();
    EXPECT_FALSE(doc.bAllResultsKnown);
}

TEST_F(RecountTest, AcceptsImportedTipCountsThatFitTheChances) {
    for (Match& match : doc.aMatches) {
        match.aiImportCount = match.aiTipCount;
    }
    doc.bFromTextImport = true;
    // -1 means that the check is still to be done; the recount turns it into 0 for counts that fit
    // or 1 for counts that differ.
    doc.iImportCheck = -1;
    doc.RecountAfterLoad();
    EXPECT_EQ(doc.iImportCheck, 0);
    EXPECT_TRUE(doc.bFromTextImport);
}

TEST_F(RecountTest, NotesImportedTipCountsThatDiffer) {
    for (Match& match : doc.aMatches) {
        match.aiImportCount = match.aiTipCount;
    }
    // The lines really give 1, 1 and 2 here. The imported counts also add up to four lines, so the
    // difference shows in the single tips and not in the sum.
    doc.aMatches[1].aiImportCount = {2, 1, 1};
    doc.bFromTextImport = true;
    doc.iImportCheck = -1;
    doc.RecountAfterLoad();
    EXPECT_EQ(doc.iImportCheck, 1);
    EXPECT_TRUE(doc.bFromTextImport);
}

// Pooling needs at least two matches, so a single pooled one is turned back into a plain match
// along with its empty tips. Here the import mark is dropped too, unlike in the two tests above.
TEST_F(RecountTest, ALonePooledMatchOfAnImportIsNoPooling) {
    doc.aMatches[1].bPooled = true;
    doc.aMatches[1].iPoolEmptyTips = 2;
    doc.bFromTextImport = true;
    doc.iImportCheck = -1;
    doc.RecountAfterLoad();
    EXPECT_FALSE(doc.aMatches[1].bPooled);
    EXPECT_EQ(doc.aMatches[1].iPoolEmptyTips, 0);
    EXPECT_EQ(doc.iPooledMatches, 0);
    EXPECT_EQ(doc.iImportCheck, 0);
    EXPECT_FALSE(doc.bFromTextImport);
}

// The pooled matches, the tips per line and the ticket position are left alone while the document
// is temporary. The same document is counted normally once the flag is gone.
TEST_F(RecountTest, TemporaryDocumentsSkipThePoolingCount) {
    doc.aMatches[0].bPooled = true;
    doc.aMatches[1].bPooled = true;
    doc.bTemporary = true;
    doc.RecountAfterLoad();
    EXPECT_EQ(doc.iPooledMatches, 0);
    EXPECT_EQ(doc.iMaxTipsPerLine, 0);
    EXPECT_EQ(host.ticketResets, 0);
    doc.bTemporary = false;
    doc.RecountAfterLoad();
    EXPECT_EQ(doc.iPooledMatches, 2);
}

TEST_F(RecountTest, LineMasksHoldTheRealTips) {
    filllines(doc, {"1X-", "2 1"});
    // Match 0 has the lowest three bits, with home as bit 0, draw as bit 1 and away as bit 2. A
    // dash or a blank sets no bit, so the group of that match is 000.
    EXPECT_EQ(doc.aulLineMasks[0], 0b000'010'001u);
    EXPECT_EQ(doc.aulLineMasks[1], 0b001'000'100u);
    EXPECT_EQ(doc.aulShownMasks[1], doc.aulLineMasks[1]);
    // The stored tip stays, but a match marked as having no tips drops out of the mask when it is
    // rebuilt.
    doc.aMatches[0].bHasTips = false;
    doc.BuildLineMasks();
    EXPECT_EQ(doc.aulLineMasks[0], 0b000'010'000u);
}

TEST_F(RecountTest, ResultMasksSeparateFinalFromInterimResults) {
    doc.aMatches[0].SetResult(tipDraw);
    doc.aMatches[1].SetResult(tipAway);
    doc.aMatches[1].SetInterim(true);
    doc.BuildResultMasks();
    EXPECT_EQ(doc.ulFinalResults, 0b000'000'010u);
    // The match masks set all three bits of a match that has a result, so they tell which matches
    // to look at, while the result masks hold the one bit of the outcome.
    EXPECT_EQ(doc.ulFinalMatches, 0b000'000'111u);
    EXPECT_EQ(doc.ulInterimResults, 0b000'100'000u);
    EXPECT_EQ(doc.ulInterimMatches, 0b000'111'000u);
}

TEST_F(DocumentTest, QueriesOverTheMatches) {
    doc.iMatches = 3;
    // The middle triple is not a valid set of chances and is left out, so two of three are
    // accepted. Of a triple the first and last values are kept, as the draw follows from them.
    const std::vector<ChanceTriple> entered{{500, 300, 200}, {-1, 1002, -1}, {100, 200, 700}};
    EXPECT_EQ(doc.SetEnteredChances(entered), 2);
    EXPECT_EQ(doc.ChancesFromAllQuotes(), 2);
    EXPECT_EQ(doc.aMatches[2].aiChance, (ChancePair{100, 700}));
    doc.KeepChancesForCalculation();
    // The count runs over the matches of the calculation, here 0 and 1, of which just match 0 has
    // chances.
    doc.iCalcMatches = 2;
    EXPECT_EQ(doc.CountMatchesWithLastChances(), 1);
    doc.aMatches[0].aiTipCount = doc.aMatches[0].aiTargetCount = {1, 1, 1};
    EXPECT_TRUE(doc.TargetsEqualCounts());
    // Zero targets are unequal here, so the untouched tip counts of match 2 are something other
    // than zero.
    doc.aMatches[2].aiTargetCount = {0, 0, 0};
    EXPECT_FALSE(doc.TargetsEqualCounts());
}

TEST_F(DocumentTest, TippedMatchesWithActivePooling) {
    doc.iMatches = 4;
    for (int m = 0; m < 4; ++m) {
        doc.aMatches[m].aiChance = {400, 300};
    }
    doc.aMatches[1].bPooled = doc.aMatches[2].bPooled = true;
    doc.iFloatingMatches = 1;
    doc.iMatchesWithChances = 4;
    doc.bPooling = true;
    EXPECT_EQ(doc.CountTippedMatches(), 4);
    // Pooling switched on changes nothing until it is active. Then one of the two pooled matches
    // floats, which gives 4 - 2 + 1 = 3.
    doc.bPoolingActive = true;
    EXPECT_EQ(doc.CountTippedMatches(), 3);
}

TEST_F(DocumentTest, ProbabilityClasses) {
    doc.iProbDisplayMin = 300;
    doc.iProbDisplayMax = 460;
    for (int k = 0; k < 16; ++k) {
        // The 16 lower bounds run from 300 to 450 in steps of 10, so 309 is in class 0 and 310
        // opens class 1. The last class includes the upper end 460; values outside give -1 below
        // and 16 above.
        doc.aiProbClassBound[k] = 300 + 10 * k;
    }
    EXPECT_EQ(doc.ProbabilityClassOf(299), -1);
    EXPECT_EQ(doc.ProbabilityClassOf(300), 0);
    EXPECT_EQ(doc.ProbabilityClassOf(309), 0);
    EXPECT_EQ(doc.ProbabilityClassOf(310), 1);
    EXPECT_EQ(doc.ProbabilityClassOf(455), 15);
    EXPECT_EQ(doc.ProbabilityClassOf(460), 15);
    EXPECT_EQ(doc.ProbabilityClassOf(461), 16);
    // A range of a single value still has a class 0 for that value.
    doc.iProbDisplayMax = 300;
    EXPECT_EQ(doc.ProbabilityClassOf(300), 0);
}

} // namespace
