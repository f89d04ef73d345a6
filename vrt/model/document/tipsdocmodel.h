// The pools-system document without its windows: one pools round with its 20 matches, the
// calculation settings, conditions, pooling and over-/underbetting, the calculated lines with
// their sort orders and statistics, and the links to the windows that show it.
//
// The toolkit's document derives from this class as well as from the framework document; the
// model reaches its view, frame and tool windows only through the links of doclinks.h.
#pragma once

#include "vrt/model/document/doclinks.h"
#include "vrt/model/document/resultselection.h"
#include "vrt/model/filters/vrtfilter.h"
#include "vrt/model/lines/equals.h"
#include "vrt/model/lines/linesort.h"
#include "vrt/model/lines/systemline.h"
#include "vrt/model/tips/match.h"
#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

struct DocumentDefaults;

// Statistics of the correct tips of the lines against the results.
struct CorrectTipStats {
    // Lines by correct tips, over all lines, the kept lines and the lines kept in the
    // decimation snapshot, each with the highest count of correct tips that occurs.
    std::array<int, 21> aiHistogram{};
    std::array<int, 21> aiHistogramKept{};
    std::array<int, 21> aiHistogramSaved{};
    int iMaxCorrect = 0;
    int iMaxCorrectKept = 0;
    int iMaxCorrectSaved = 0;
    int iMinOpenTips = 0;
    int iMaxOpenTips = 0;
    int iTippedWithResult = 0;
    int iMatchesWithResult = 0;
    // The largest line count of the histogram among 0..iTippedWithResult correct tips.
    int iHistogramPeak = 0;
    // Mean chance of the results (entry 0, all results known), else the lowest, highest and
    // two interim-based estimates (entries 1..4); -1 when not computed, with their classes.
    std::array<int, 5> aiResultProbability{-1, -1, -1, -1, -1};
    std::array<int, 5> aiResultProbClass{-1, -1, -1, -1, -1};
};

// The kept and removed state that the decimation window can return to.
struct DecimationState {
    int iKeptLines = 0;
    int iKeptLinesSaved = 0;
    std::array<int, 42> aiStats{};
    std::array<int, 42> aiStatsSaved{};
    std::array<int, 8> aiExtra{};
    std::array<int, 8> aiExtraSaved{};
};

class TipsDocumentModel {
public:
    // A new document takes its options, conditions and pooling from the application defaults.
    explicit TipsDocumentModel(const DocumentDefaults& defaults);
    TipsDocumentModel(const TipsDocumentModel&) = delete;
    TipsDocumentModel& operator=(const TipsDocumentModel&) = delete;

    // Windows.
    void AttachHost(DocumentHost* host) { pHost = host; }
    DocumentHost* Host() const { return pHost; }
    ProgressMonitor& Progress() const;
    void AttachToolWindow(ToolWindowLink& window);
    void DetachToolWindow(int windowId);
    ToolWindowLink* ToolWindow(int windowId) const;
    // Refreshes every open tool window but the one in iRefreshOrigin, then the view.
    void RefreshToolWindows();
    void NeutralizeToolWindows(bool on);
    // Closes the tool windows of a closing document; false when one of them stays open.
    bool CloseToolWindows();

    // Line storage, grown to max(iLines, iCalcLines) and never shrunk; false when memory ran
    // out, with the earlier storage kept.
    bool AllocateLines();
    bool ResizeMatchLines();
    void BuildLineMasks();
    void BuildResultMasks();

    // Recomputes every derived field after loading or a change of the settings.
    void RecountAfterLoad();
    void CountOddsSources();
    int ChancesFromAllQuotes();
    int CountMatchesWithLastChances() const;
    int CountTippedMatches() const;
    int SetEnteredChances(std::span<const ChanceTriple> values);
    void KeepChancesForCalculation();
    // n = -1 asks TipsFitChances.
    void SetTipsValid(int n);
    bool TipsFitChances() const;
    bool TargetsEqualCounts() const;
    void UpdateAllResultsKnown();

    // Pooling: the empty tips of every match by the pooling settings (an imported text file
    // keeps its own), and whether they make a distribution.
    void CalcPoolingTips();
    // The matches with a tip in a line.
    int TipsPerLine() const;
    // In the document of the empty-tips run: the targets for the empty tips of `source`.
    void SetEmptyTipsTargets(const TipsDocumentModel& source);
    // The lists of the lines with a tip, kept by the matches during a calculation;
    // FreeTipLines returns the number of lists released.
    void AllocTipLines();
    int FreeTipLines();
    // Fills the lists from the result of the empty-tips run, or with every line without one.
    void BuildTipLines(TipsDocumentModel* emptyTipsResult);
    // Keeps the pooling state of a calculation and gives every line its empty tips; true when
    // the state changed.
    bool StorePoolingAtCalculation();
    // Class 0..15 of a line probability; -1 below and 16 above the displayed range.
    int ProbabilityClassOf(int probability) const;

    // Calculated lines.
    void SortLines();
    void CountCorrectTips();
    void SaveDecimationState();
    bool RestoreDecimationState();
    void ClearDecimationState();
    void InitDecimationState();
    bool RebuildKeptLineOrders();

    // Filters. The merged list of the current filters is rebuilt after the filters changed, and
    // counted at once when countNow is set and compliance is shown at once.
    void UpdateFilterList(bool countNow);
    // Takes the current filters as those of a calculation; true when they changed.
    bool RebuildFilterList();
    // The filter bytes of line `line` by the current ranks of its tips.
    FilterBits LineFilterBits(int line) const;
    // Tells every sequence of the list last counted whether the results contain it.
    void CheckFiltersAgainstResults();
    // Counts the lines containing each sequence of the list in use (the current list when
    // forceCurrent is set or compliance is shown at once).
    void CountFilterHits(bool forceCurrent);

    // Line analysis: ranks of the tips, the limits of the conditions, and the evaluation of
    // every line against the conditions and the filters.
    void ClassifyTips();
    void ClassifyTipsAtLastCalculation();
    void CalcConditionLimits();
    void CalcProbabilityLimits();
    void EvaluateLines();
    void ProbabilityClasses();
    void CountKeptConditionFailures();
    // Takes the current condition settings as those of a calculation; true when a change
    // matters for the lines.
    bool CheckSettingsChanged();
    // Each line's mean current chance (value 29 of its statistics), and the lowest and highest.
    void LineProbabilityRange(int& lowest, int& highest);

    // What the main view shows of the calculated lines.
    bool HasCalculatedTips() const { return bHasDistribution && iCalcLines >= 0; }
    // The kept lines (keptOnly) or all lines.
    int ShownLineCount(bool keptOnly) const;
    // Whether the calculated tips still answer the current conditions.
    bool IsCalculationCurrent() const;
    // The text of a tip (0..2) in the document's notation or of a class (3..5, "A" to "C");
    // any other code gives "-" with bit 0 of `flags` set, else the empty text.
    wxString TipClassLabel(int code, int flags) const;
    // The sort slot of the document's sorting.
    int SortColumn() const;
    // The index of the line at position `row` of the document's order (sorted) or unsorted,
    // counted over the kept lines or over all lines.
    int LineAtRow(int row, bool sorted, bool keptOnly) const;
    int CorrectTipsOfRow(int row, bool sorted, bool keptOnly) const;
    // Whether the compliance row of condition 0..3, or of the filter (4), is shown.
    bool ConditionShown(int index) const;
    // The filters that lines are judged by: the current ones or those of the last calculation.
    const FilterSet& FiltersInForce() const;

    // Equals and duplicates.
    void BuildDuplicatesMask();
    void BuildDuplicatesMaskCalc();
    void PrepareEqualsAndDuplicates(bool current);
    // The numbers of the tipped matches of the lines in the duplicates condition (current or at
    // the last calculation), runs joined by "-".
    wxString DuplicateMatchesText(bool current) const;
    // The same of the matches that the next calculation gives tips.
    wxString DuplicateMatchesToCalculate() const;

    // The application's setting "show compliance immediately": lines are judged by the current
    // settings rather than those of the last calculation. The document manager keeps it in step.
    bool bComplianceAtOnce = true;
    // The form in which the application holds the condition ranges, the count form or the
    // percent form (as read at start-up).
    const bool bAppCondAsCounts;

    bool bFromTextImport = false;
    // Why the text file last imported makes no document, and in which line; empty when unknown.
    wxString strImportFault;
    // Window id of the tool window whose change is being applied; 0 none, -1 no refreshing.
    int iRefreshOrigin = 0;

    // Settings.
    int iMatches;
    int iLines;
    int iLinesPerTicket;
    int iRounds;
    int iUnsuccessfulTries;
    int iDifference;
    int iExtraTries;
    int iSortKind;
    std::array<int, 4> aiSortOptions;
    int iTipNotation;

    // Distribution state.
    int iCalcMatches;
    int iCalcLines = -1;
    bool bTipsFitChances = false;
    bool bHasDistribution = false;
    bool bDistributionUnsaved = false;
    // Whether a long sort shows progress: -1 undecided, 1 yes, 0 never.
    int iSortProgress = -1;
    bool bCalculating = false;
    bool bTemporary = false;

    // Derived counts.
    int iOddsSources = 1;
    int iMatchesWithChances = 0;
    int iCalcMatchesWithChances = 0;
    int iTippedMatches = 0;
    int iMaxTipsPerLine = 0;
    bool bAllResultsKnown = false;
    bool bInterimTips = false;
    bool bCorrectTipsCounted = false;
    // -1 loaded and not yet checked; 1 imported tip counts differ from those of the chances.
    int iImportCheck = 0;

    bool bOverbetting = false;
    bool bOverbettingCalc = false;

    bool bPooling;
    // The empty tips make a distribution, so that a calculation pools; and that state at the
    // last calculation.
    bool bPoolingActive = false;
    bool bPoolingActiveCalc = false;
    int iPooledMatches = 0;
    int iFloatingMatches;
    int iPoolingHeuristic;
    bool bPoolingBalanced = false;

    // Conditions 0 duplicates, 1 tips 1/X/2, 2 favourites/neutrals/outsiders, 3 probability,
    // 4 filter; "Calc" fields are the values at the last calculation.
    std::array<bool, 5> abCondEnabled{};
    std::array<int, 4> aiCondInForce{};
    std::array<int, 5> aiCondInForceCalc{};
    bool bCondAsCounts;
    std::array<int, 12> aiCondRange;
    std::array<int, 12> aiCondLimits{};
    std::array<int, 12> aiCondLimitsCalc{};
    std::array<float, 6> afCondMean{};
    std::array<int, 6> aiCondEquals{};
    std::array<int, 6> aiCondEqualsCalc{};
    std::array<int, 6> aiCondOrder{};
    std::array<int, 6> aiCondOrderCalc{0, 1, 2, 3, 4, 0};
    // Probability condition: element 0 at the last calculation, element 1 current.
    bool bProbPerMille;
    std::array<int, 2> aiProbMin{};
    std::array<int, 2> aiProbMax{};
    std::array<int, 2> aiProbMean{-1, -1};
    std::array<int, 2> aiProbLow{-1, -1};
    std::array<int, 2> aiProbHigh{-1, -1};
    std::array<int, 2> aiProbLimitMin{-1, -1};
    std::array<int, 2> aiProbLimitMax{-1, -1};
    std::array<int, 16> aiProbClassBound{};
    int iProbDisplayMin = 0;
    int iProbDisplayMax = 0;
    // The bits of tip 1, of tip X and of tip 2 at all 20 matches.
    std::array<LineMask, 3> aulTipMasks{};

    // Rank of tip t at match m (0 favourite, 1 neutral, 2 outsider), by the current chances and
    // by those of the last calculation, and the bits of the favourite, neutral and outsider tip
    // of every match.
    std::array<TipCounts, maxMatches> aiRankTable{};
    std::array<TipCounts, maxMatches> aiRankTableCalc{};
    std::array<LineMask, 3> aulClassMasks{};
    std::array<LineMask, 3> aulClassMasksCalc{};
    // Sums of the target counts of tips 1, X, 2, then of the favourites, neutrals, outsiders.
    std::array<int, 6> aiTargetSum{};
    // Tips in a line.
    int iTipsPerLine = 0;
    // Lines flagged duplicate, failing the tips, the classes, the probability condition; and
    // kept lines with a kept duplicate or failing those conditions.
    std::array<int, 4> aiCondFailLines{};
    std::array<int, 4> aiCondFailKeptLines{};
    // Sum of the squared distances of the line probabilities outside the limits.
    long long iProbDeviation = 0;
    // Per probability class: lines, kept lines, lines kept in the snapshot, the lowest and the
    // highest line probability, and the most lines in one class.
    std::array<int, 16> aiProbClassLines{};
    std::array<int, 16> aiProbClassKept{};
    std::array<int, 16> aiProbClassSaved{};
    std::array<int, 16> aiProbClassMin{};
    std::array<int, 16> aiProbClassMax{};
    int iProbClassLinesMax = 0;

    // Always 20 matches; the first iMatches are in use, the first iCalcMatches hold the lines.
    std::vector<Match> aMatches;

    std::vector<std::unique_ptr<SystemLine>> apLines;
    int iLineRecords = 0;
    std::vector<LineMask> aulLineMasks;
    std::vector<LineMask> aulShownMasks;
    // Per sort slot: valid, and the tips order it was built with (-1 never built).
    std::array<bool, sortSlotCount> abSlotValid{};
    std::array<int, sortSlotCount> aiSlotTipsOrder{};
    LineSortSpace sortSpace;

    LineMask ulFinalResults = 0;
    LineMask ulFinalMatches = 0;
    LineMask ulInterimResults = 0;
    LineMask ulInterimMatches = 0;

    CorrectTipStats correctTips;
    DecimationState decimation;

    // The standard and the professional filter, their merged and sorted sequences, and the
    // merged list of the last calculation.
    FilterSet filterStandard;
    FilterSet filterProfessional;
    FilterSet filterCurrent;
    FilterSet filterCalc;
    // The merged current list equals the list of the last calculation.
    bool bFiltersUnchanged = false;
    // The list that the last filter-hit count evaluated (one of the two merged lists).
    FilterSet* pEvaluatedFilters = nullptr;
    // Lines, and kept lines, that contain at least one sequence of that list.
    int iFilterFailLines = 0;
    int iFilterFailKeptLines = 0;

    // All three bits of each match of the duplicates condition, current and at the last
    // calculation.
    LineMask ulDuplicatesMask = 0;
    LineMask ulDuplicatesMaskCalc = 0;
    // The next line evaluation prepares the equals and duplicates anew.
    bool bPrepareEquals = true;
    EqualsStatistics equals;

    // Potential search (tipsdocpotential.cpp). The offered results and conditions; the
    // selection the working figures were searched with; the one applied in the window and the
    // one the stored figures were searched with, both kept in the file.
    PotentialSettings psOffered;
    PotentialSettings psSearched;
    PotentialSettings psApplied;
    PotentialSettings psStored;
    PotentialCounts aiPotentialCounts{};
    PotentialCounts aiStoredPotentialCounts{};
    PotentialDetails aiPotentialDetails{};
    PotentialDetails aiStoredPotentialDetails{};
    std::array<bool, 4> abPotentialConditions{};
    std::array<bool, 4> abStoredPotentialConditions{};
    // Since the stored search: the distribution, the conditions or filters, the decimation
    // changed.
    bool bPotentialDistributionChanged = true;
    bool bPotentialConditionsChanged = false;
    bool bPotentialDecimationChanged = false;
    // The window's status text 0..8; 2 no search results saved.
    int iPotentialStatus = 2;
    // Matches minus this is the most correct tips a line can reach.
    int iPotentialTopOffset = 0;
    // Set by the window's progress timer, read at the search's yield points.
    bool bPotentialRefresh = false;
    // Rows 0 (totals), 1..21 (k + 1 correct tips) and 22 (headers) of the result table.
    std::array<std::array<wxString, 5>, 23> astrPotentialTable;

    // The results and conditions the distribution offers.
    void UpdateOfferedResults();
    // A change of condition `check` (0 tips, 1 classes, 2 probability, 3 filter): the stored
    // results are out of date when the search checked it and compliance is shown at once.
    void MarkPotentialConditionsChanged(int check);
    // The window's apply: the working figures become the stored ones.
    void StorePotentialResult(const PotentialSettings& selection);
    // The table of column 0..3 of the working or the stored figures.
    void PrepareResultTable(int column, bool stored, bool decimalComma);

private:
    int CountPooledMatches() const;
    bool DistributeEmptyTips(std::array<int, maxMatches>& emptyTips);
    int CountMatchesWithChances() const;
    int CountMaxTipsPerLine() const;
    void ClearLonePooledMatch();
    void CheckImportedTipCounts();
    void ReportAllocationFailure();
    void CountLineCorrectTips(SystemLine& line, LineMask tips);
    void CountCorrectTipHistograms();
    void CountMatchesWithResults();
    void CountResultProbabilities();

    DocumentHost* pHost = nullptr;
    std::map<int, ToolWindowLink*> toolWindows;
};
