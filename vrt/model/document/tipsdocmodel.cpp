/*
 * Sets up a pools document from its defaults, links it to its tool windows and recounts what
 * follows from matches, chances and tips. RecountAfterLoad is the hub: it counts pooled matches
 * and chances, lets SetTipsValid decide whether the stored tips still fit, then has the lines
 * evaluated and sorted and their kept orders rebuilt. iMatches and iLines are the current
 * settings, iCalcMatches and iCalcLines those of the stored lines, and several tests turn on that
 * difference. RefreshToolWindows passes a change on, with iRefreshOrigin naming the window it came
 * from.
 */
#include "vrt/model/document/tipsdocmodel.h"

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmnprogress.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/tips/tiparith.h"
#include "vrt/model/tips/tipbits.h"

#include <algorithm>
#include <wx/intl.h>

namespace {

// The widest per-line limits of a condition, (0, this) for every pair.
constexpr int openLimit = 268435455;

// Without `always`, RefreshToolWindows leaves out the window whose id equals iRefreshOrigin.
struct RefreshStep {
    int windowId;
    bool always; // also when the window made the change itself
};

// The tool windows in the order in which a change reaches them.
constexpr std::array<RefreshStep, 11> refreshOrder{{
    {idOptionsWindow, false},
    {idInputWindow, false},
    {idStatisticsWindow, true},
    {idConditionsWindow, false},
    {idOverbettingWindow, false},
    {idPoolingWindow, false},
    {idStandardFilterWindow, false},
    {idProfessionalFilterWindow, false},
    {idDecimationWindow, false},
    {idChartsWindow, true},
    {idPotentialWindow, true},
}};

// The statistics window keeps taking commands; the calculation window is added while no
// calculation runs.
constexpr std::array<int, 10> neutralizedWindows{
    idInputWindow,          idOptionsWindow,
    idDecimationWindow,     idConditionsWindow,
    idChartsWindow,         idOverbettingWindow,
    idPoolingWindow,        idPotentialWindow,
    idStandardFilterWindow, idProfessionalFilterWindow,
};

// Unlike neutralizedWindows, this list includes the calculation and statistics windows.
constexpr std::array<int, 12> closingOrder{
    idCalculationWindow,        idInputWindow,      idOptionsWindow,
    idConditionsWindow,         idChartsWindow,     idStandardFilterWindow,
    idProfessionalFilterWindow, idStatisticsWindow, idDecimationWindow,
    idOverbettingWindow,        idPoolingWindow,    idPotentialWindow,
};

// Stands in when a document has no host, so Progress can return a reference in either case; such
// documents share this one object.
SilentProgress silentProgress;

} // namespace

// Takes the current settings from the defaults and sets the calculated limits and equals to -1,
// apart from the current ones. The first entry of each probability bound likewise starts at -1,
// the second at the default.
TipsDocumentModel::TipsDocumentModel(const DocumentDefaults& defaults)
    : bAppCondAsCounts(defaults.bCondAsCounts), iMatches(defaults.iMatches),
      iLines(defaults.iLines), iLinesPerTicket(defaults.iLinesPerTicket), iRounds(defaults.iRounds),
      iUnsuccessfulTries(defaults.iUnsuccessfulTries), iDifference(defaults.iDifference),
      iExtraTries(defaults.iExtraTries), iSortKind(defaults.iSortKind),
      aiSortOptions(defaults.aiSortOptions), iTipNotation(defaults.iTipNotation),
      iCalcMatches(defaults.iMatches), bPooling(defaults.bPooling),
      iFloatingMatches(defaults.iFloatingMatches), iPoolingHeuristic(defaults.iPoolingHeuristic),
      bCondAsCounts(defaults.bCondAsCounts), aiCondRange(defaults.aiCondRange),
      bProbPerMille(defaults.bCondAsCounts), aiProbMin{-1, defaults.iProbMin},
      aiProbMax{-1, defaults.iProbMax} {
    std::copy(defaults.abCondEnabled.begin(), defaults.abCondEnabled.end(), abCondEnabled.begin());
    // Only the odd entries are upper limits; the even ones, the lower limits, are left alone.
    for (std::size_t i = 1; i < aiCondLimits.size(); i += 2) {
        aiCondLimits[i] = openLimit;
    }
    aiCondLimitsCalc.fill(-1);
    std::copy(defaults.aiCondEquals.begin(), defaults.aiCondEquals.end(), aiCondEquals.begin());
    aiCondEqualsCalc.fill(-1);
    std::copy(defaults.aiCondOrder.begin(), defaults.aiCondOrder.end(), aiCondOrder.begin());
    for (int match = 0; match < maxMatches; ++match) {
        for (int tip = 0; tip < 3; ++tip) {
            // Collects the bits of one outcome over all matches: for tip 2 these are entries 2, 5,
            // 8 and so on of g_bcMaske.
            aulTipMasks[tip] |= g_bcMaske[3 * match + tip];
        }
    }
    // Room for all matches is reserved first, so none is moved while the list grows.
    aMatches.reserve(maxMatches);
    for (int m = 0; m < maxMatches; ++m) {
        Match& match = aMatches.emplace_back(*this);
        match.bDuplicates = defaults.abDuplicates[m];
        match.bPooled = defaults.abPooled[m];
    }
    aiRankTable.fill({0, 1, 2});
    aiRankTableCalc.fill({0, 1, 2});
    BuildDuplicatesMask();
    abSlotValid[unsortedSlot] = true;
    aiSlotTipsOrder.fill(-1);
    // Needs the matches with their pooled flags, so it cannot come earlier. With 13 matches, 4 of
    // them pooled and 2 floating, 13 + 2 - 4 = 11 tips remain per line, and the mean for each of
    // the three outcomes is 11 / 3.
    iPooledMatches = CountPooledMatches();
    const int tipped = bPooling ? iMatches + iFloatingMatches - iPooledMatches : iMatches;
    afCondMean.fill(static_cast<float>(tipped) / 3.0f);
}

ProgressMonitor& TipsDocumentModel::Progress() const {
    return pHost != nullptr ? pHost->Progress() : silentProgress;
}

void TipsDocumentModel::AttachToolWindow(ToolWindowLink& window) {
    // Only the pointer is kept, so a window must be detached before it is destroyed. A second
    // window with the same id takes the place of the first.
    toolWindows[window.WindowId()] = &window;
}

void TipsDocumentModel::DetachToolWindow(int windowId) {
    toolWindows.erase(windowId);
}

ToolWindowLink* TipsDocumentModel::ToolWindow(int windowId) const {
    const auto found = toolWindows.find(windowId);
    return found != toolWindows.end() ? found->second : nullptr;
}

void TipsDocumentModel::RefreshToolWindows() {
    // An origin of -1 holds back refreshes altogether, as does a temporary document; the origin is
    // then left as it is.
    if (bTemporary || iRefreshOrigin == -1) {
        return;
    }
    for (const RefreshStep& step : refreshOrder) {
        ToolWindowLink* window = ToolWindow(step.windowId);
        if (window != nullptr && (step.always || step.windowId != iRefreshOrigin)) {
            window->RefreshValues();
        }
    }
    if (pHost != nullptr) {
        pHost->RefreshView();
    }
    // The origin holds for one refresh only; a window must set it again before its next change if
    // it is to be passed over.
    iRefreshOrigin = 0;
}

void TipsDocumentModel::NeutralizeToolWindows(bool on) {
    for (const int windowId : neutralizedWindows) {
        if (ToolWindowLink* window = ToolWindow(windowId)) {
            window->Neutralize(on);
        }
    }
    if (ToolWindowLink* window = ToolWindow(idCalculationWindow); window && !bCalculating) {
        window->Neutralize(on);
    }
}

// Stops at the first window that refuses to close; those closed before it stay closed. On a
// refusal a held-back refresh (-1) is released, because the document lives on.
bool TipsDocumentModel::CloseToolWindows() {
    for (const int windowId : closingOrder) {
        ToolWindowLink* window = ToolWindow(windowId);
        if (window != nullptr && !window->CloseWindow()) {
            if (iRefreshOrigin == -1) {
                iRefreshOrigin = 0;
            }
            return false;
        }
    }
    return true;
}

// The order of the steps matters, as later ones read the counts left by earlier ones.
// CountTippedMatches uses iMatchesWithChances, SetTipsValid uses iPooledMatches and may reset
// bHasTips, which UpdateAllResultsKnown then reads, and the kept orders are drawn from the sorted
// slots.
void TipsDocumentModel::RecountAfterLoad() {
    iPooledMatches = 0;
    iMaxTipsPerLine = 0;
    if (!bTemporary) {
        iPooledMatches = CountPooledMatches();
        iMaxTipsPerLine = CountMaxTipsPerLine();
        // -1 means that an import is still to be checked. ClearLonePooledMatch sets it to 0, so
        // the tip count check at the end is then skipped.
        if (iImportCheck == -1 && iPooledMatches == 1) {
            ClearLonePooledMatch();
        }
    }
    CalcPoolingTips();
    CountOddsSources();
    iMatchesWithChances = CountMatchesWithChances();
    iCalcMatchesWithChances = CountMatchesWithLastChances();
    iTippedMatches = CountTippedMatches();
    ClassifyTips();
    SetTipsValid(-1);
    UpdateAllResultsKnown();
    BuildDuplicatesMask();
    EvaluateLines();
    SortLines();
    RebuildKeptLineOrders();
    UpdateOfferedResults();
    if (iImportCheck == -1) {
        CheckImportedTipCounts();
    }
}

int TipsDocumentModel::CountPooledMatches() const {
    return static_cast<int>(std::count_if(aMatches.begin(), aMatches.begin() + iMatches,
                                          [](const Match& match) { return match.bPooled; }));
}

int TipsDocumentModel::CountMatchesWithChances() const {
    return static_cast<int>(std::count_if(aMatches.begin(), aMatches.begin() + iMatches,
                                          [](const Match& match) { return match.HasChances(1); }));
}

int TipsDocumentModel::CountMaxTipsPerLine() const {
    // The matches with tips are gathered once, so that the loop over the lines needs to look at
    // these alone.
    std::vector<const Match*> tipped;
    for (int m = 0; m < iCalcMatches; ++m) {
        if (aMatches[m].bHasTips) {
            tipped.push_back(&aMatches[m]);
        }
    }
    int most = 0;
    for (int line = 0; line < iCalcLines; ++line) {
        const auto tips = std::count_if(tipped.begin(), tipped.end(), [line](const Match* match) {
            // A value above tipAway stands for no tip in this line.
            return match->pcTips[line] <= tipAway;
        });
        most = std::max(most, static_cast<int>(tips));
    }
    return most;
}

// A text file with a single pooled match comes from an import that could not mean pooling.
void TipsDocumentModel::ClearLonePooledMatch() {
    for (int m = 0; m < iMatches; ++m) {
        aMatches[m].iPoolEmptyTips = 0;
        aMatches[m].bPooled = false;
    }
    iPooledMatches = 0;
    iImportCheck = 0;
    bFromTextImport = false;
}

void TipsDocumentModel::CheckImportedTipCounts() {
    iImportCheck = 0;
    if (!bFromTextImport) {
        return;
    }
    // Off while the loop runs and on again after it, also when a mismatch ends the loop early.
    bFromTextImport = false;
    for (int m = 0; m < iMatches; ++m) {
        const Match& match = aMatches[m];
        // The expected counts come from the chances and the lines that carry a tip: with 100 lines
        // and 20 empty pool tips, 80 tips are shared out. The first match that differs from the
        // imported counts settles the check, so at most one message is logged.
        const TipCounts counts =
            calctipcount(match.aiChance, iLines - match.iPoolEmptyTips, &match);
        if (counts != match.aiImportCount) {
            iImportCheck = 1;
            const wxString title = pHost != nullptr ? pHost->Title() : wxString();
            logmessage(title + ": " + translatetext(strSourceImportedTextFile));
            break;
        }
    }
    bFromTextImport = true;
}

void TipsDocumentModel::CountOddsSources() {
    // Starts at 1, so a document without any quotes still reports one source.
    std::size_t most = 1;
    for (int m = 0; m < iMatches; ++m) {
        most = std::max(most, aMatches[m].aQuotes.size());
    }
    iOddsSources = static_cast<int>(most);
}

// The counting also does the work: ChancesFromQuotes is called on each of the first iMatches
// matches, and a match that yields false does not stop the rest.
int TipsDocumentModel::ChancesFromAllQuotes() {
    return static_cast<int>(std::count_if(aMatches.begin(), aMatches.begin() + iMatches,
                                          [](Match& match) { return match.ChancesFromQuotes(); }));
}

int TipsDocumentModel::CountMatchesWithLastChances() const {
    return static_cast<int>(std::count_if(aMatches.begin(), aMatches.begin() + iCalcMatches,
                                          [](const Match& match) { return match.HasChances(0); }));
}

int TipsDocumentModel::CountTippedMatches() const {
    if (!bPooling || !bPoolingActive) {
        return iMatchesWithChances;
    }
    // Pooled matches are replaced by the number of floating ones: 13 matches with chances, 4 of
    // them pooled, and 2 floating give 9 + 2 = 11.
    const auto unpooled =
        std::count_if(aMatches.begin(), aMatches.begin() + iMatches,
                      [](const Match& match) { return !match.bPooled && match.HasChances(1); });
    return static_cast<int>(unpooled) + iFloatingMatches;
}

int TipsDocumentModel::SetEnteredChances(std::span<const ChanceTriple> values) {
    // Surplus values are ignored, and matches without a value keep their chances.
    const auto count = std::min(values.size(), static_cast<std::size_t>(iMatches));
    int changed = 0;
    for (std::size_t m = 0; m < count; ++m) {
        changed += aMatches[m].SetEnteredChances(values[m]) ? 1 : 0;
    }
    return changed;
}

void TipsDocumentModel::KeepChancesForCalculation() {
    for (Match& match : aMatches) {
        match.KeepForCalculation();
    }
    bOverbettingCalc = bOverbetting;
}

// -1 lets TipsFitChances decide, 0 declares the tips unfit and other values declare them fit. Only
// when they fit is bHasTips set from the current chances; otherwise it still describes the stored
// lines.
void TipsDocumentModel::SetTipsValid(int n) {
    if (n == -1) {
        n = TipsFitChances() ? 1 : 0;
    }
    bTipsFitChances = n != 0;
    if (bTipsFitChances) {
        for (int m = 0; m < iMatches; ++m) {
            aMatches[m].bHasTips = aMatches[m].HasChances(1);
        }
    }
}

bool TipsDocumentModel::TipsFitChances() const {
    // This test comes first because the later ones compare stored lines with current settings,
    // which makes sense only for equal sizes.
    if (iMatches != iCalcMatches || iLines != iCalcLines) {
        return false;
    }
    if (!std::all_of(aMatches.begin(), aMatches.begin() + iMatches,
                     [](const Match& match) { return match.CheckTipCounts(); })) {
        return false;
    }
    // With pooling active, each line must leave out the same number of matches: 4 pooled and 2
    // floating require exactly 2 empty tips.
    const int emptyTips = iPooledMatches - iFloatingMatches;
    return !bPoolingActive ||
           std::all_of(apLines.begin(), apLines.begin() + iCalcLines,
                       [emptyTips](const auto& line) { return line->iEmptyTips == emptyTips; });
}

bool TipsDocumentModel::TargetsEqualCounts() const {
    return std::all_of(aMatches.begin(), aMatches.begin() + iMatches,
                       [](const Match& match) { return match.TargetsEqualCounts(); });
}

void TipsDocumentModel::UpdateAllResultsKnown() {
    int tipped = 0;
    bool allKnown = true;
    for (int m = 0; m < iCalcMatches; ++m) {
        if (aMatches[m].bHasTips) {
            ++tipped;
            allKnown = allKnown && aMatches[m].HasFinalResult();
        }
    }
    // The tipped matches must also equal the matches with chances in number, so a match that has
    // chances but no tips yet keeps the flag off.
    bAllResultsKnown = bHasDistribution && allKnown && tipped == iMatchesWithChances;
}

// Classes 0..15 lie within the displayed range, -1 below and 16 above it. A range of a single
// value has only class 0, which is settled before the upper end is given class 15.
int TipsDocumentModel::ProbabilityClassOf(int probability) const {
    if (probability < iProbDisplayMin) {
        return -1;
    }
    if (probability > iProbDisplayMax) {
        return 16;
    }
    if (iProbDisplayMin == iProbDisplayMax) {
        return 0;
    }
    if (probability == iProbDisplayMax) {
        return 15;
    }
    // The class is the number of bounds from entry 1 on that the value has reached: if these begin
    // 10, 20, 30, then 20 falls into class 2 and 9 into class 0. A value on a bound belongs to the
    // upper class.
    return static_cast<int>(
        std::count_if(aiProbClassBound.begin() + 1, aiProbClassBound.end(),
                      [probability](int bound) { return bound <= probability; }));
}
