/*
 * Calculates a new distribution of tips for a document and writes it back if a round beats what
 * was there. Run copies the document's settings into `input`, scores a fitting earlier
 * distribution as the first `best`, lets RunRounds compete against it and has StoreBest write the
 * winner into the matches. With pooling, each round first runs EmptyTipsStep, which starts a
 * second driver on a temporary document to choose the lines that get empty tips. The tip lines
 * must be allocated and built before the input is taken, and are freed on every way out of Run.
 */
#include "vrt/calc/calcdriver.h"

#include "cmn/core/cmnlog.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"
#include "vrt/model/tips/tipbits.h"

#include <wx/intl.h>

#include <algorithm>
#include <numeric>

namespace {

// Potential-search state: the stored distribution changed.
constexpr int potentialDistributionChanged = 3;
// The sort kind that StoreBest replaces with sortTips once it has written a distribution.
constexpr int unsortedKind = 3;

// A match without chances keeps the default setup, with only bHasChances set to false.
MatchSetup matchsetup(const Match& match) {
    MatchSetup setup;
    setup.bHasChances = match.HasChances(1);
    if (!setup.bHasChances) {
        return setup;
    }
    setup.aiTarget = match.aiTargetCount;
    const int home = match.aiChance[0];
    const int away = match.aiChance[1];
    // Chances are in thousandths and the middle one is the remainder: 500 for home and 200 for
    // away leave 300.
    setup.aiChance = {home, 1000 - home - away, away};
    setup.bDuplicates = match.bDuplicates;
    const auto tipped = static_cast<std::size_t>(std::max(match.LinesWithTips(), 0));
    // A view into the match's array, not a copy, so the array must outlive the setup. The count is
    // held between 0 and the array's size.
    setup.candidateLines =
        std::span<const int>(match.aiTipLines).first(std::min(tipped, match.aiTipLines.size()));
    return setup;
}

} // namespace

CalculationInput calculationinput(const TipsDocumentModel& doc, const DriverSettings& settings) {
    CalculationInput input;
    input.lineCount = doc.iLines;
    input.matchCount = doc.iMatches;
    for (int m = 0; m < doc.iMatches; ++m) {
        input.matches[m] = matchsetup(doc.aMatches[m]);
    }
    input.unsuccessfulTries = doc.iUnsuccessfulTries;
    input.difference = doc.iDifference;
    input.extraTries = doc.iExtraTries;
    input.rounds = doc.iRounds;
    for (int c = 0; c < conditionCount; ++c) {
        input.conditionLimits[c] = doc.aiCondEquals[c];
        input.priority[c] = doc.aiCondOrder[c];
    }
    // Only the lowest bit of the first value counts: 3 switches the condition on, 2 does not. The
    // last condition has no value of its own and holds when there are filters.
    input.enabled = {(doc.aiCondInForce[0] & 1) != 0, doc.aiCondInForce[1] != 0,
                     doc.aiCondInForce[2] != 0, doc.aiCondInForce[3] != 0,
                     !doc.filterCurrent.Empty()};
    for (int kind = 0; kind < 2; ++kind) {
        for (int tip = 0; tip < 3; ++tip) {
            // The limits lie in pairs of minimum and maximum, three pairs to a kind: kind 1 and
            // tip 2 give 2 * (3 + 2) = 10, so entries 10 and 11.
            const int pair = 2 * (3 * kind + tip);
            input.tipRange[kind][tip] = {doc.aiCondLimits[pair], doc.aiCondLimits[pair + 1]};
        }
    }
    input.probabilityMin = doc.aiProbLimitMin[1];
    input.probabilityMax = doc.aiProbLimitMax[1];
    input.tippedMatchesPerLine = doc.iTippedMatches;
    input.filters = &doc.filterCurrent;
    input.nested = doc.bTemporary;
    // A temporary document never pools, which keeps EmptyTipsStep from starting itself again
    // inside its own calculation.
    input.poolingInEffect = !doc.bTemporary && doc.bPooling && doc.bPoolingActive;
    input.fixedStart = settings.fixedStart;
    input.noTimeLimit = settings.noTimeLimit;
    return input;
}

int emptytipsrounds(int lines) {
    if (lines >= 800) {
        return 3;
    }
    if (lines >= 500) {
        return 4;
    }
    if (lines >= 200) {
        return 5;
    }
    // Integer division gives steps of 25 lines: 100 lines make 100 / 25 + 6 = 10 rounds, and 199
    // lines make 0 + 6 = 6.
    return lines <= 50 ? 10 : (200 - lines) / 25 + 6;
}

CalculationDriver::CalculationDriver(TipsDocumentModel& doc, CalculationState& state,
                                     CalculationHost& host, const DocumentDefaults& defaults,
                                     DriverSettings settings, PairScorerFactory scorer)
    : doc(doc), state(state), host(host), defaults(defaults), settings(settings), scorer(scorer) {}

bool CalculationDriver::Temporary() const {
    return doc.bTemporary;
}

CalculationOutcome CalculationDriver::Run() {
    // Tells whether there is a distribution to fall back on when no balanced choice of empty tips
    // is found; EmptyTipsStep sets it after its first balanced run.
    competitorUsable = Temporary() || doc.bTipsFitChances;
    state.speedMeasured = false;
    state.trialsPerSecond = 0;
    // The order matters: the input holds views of the tip lines, so these are allocated and filled
    // first.
    doc.AllocTipLines();
    doc.BuildTipLines(nullptr);
    input = calculationinput(doc, settings);
    if (Temporary()) {
        host.ShowEmptyTipsRound(-1, input.rounds, false);
    }
    // An earlier distribution competes only if it fits the chances and has as many lines as are
    // wanted now.
    if (doc.bTipsFitChances && doc.bHasDistribution && doc.iCalcLines == doc.iLines) {
        PrepareCompetitor();
    }
    if (!RunRounds()) {
        doc.FreeTipLines();
        return CalculationOutcome::aborted;
    }
    if (!Temporary()) {
        host.EndCalculation(best.get(), input.poolingInEffect);
    }
    bool changed = doc.CheckSettingsChanged();
    // The call stands in front of `changed`, so that it is made even when a change is already
    // known; the other way round, || would skip it.
    changed = doc.RebuildFilterList() || changed;
    if (!Temporary()) {
        changed = doc.StorePoolingAtCalculation() || changed;
    }
    // `best` may still be the earlier distribution, which is no improvement.
    const bool improved = best != nullptr && !noImprovement;
    if (best != nullptr) {
        // New lines, every line kept again or the duplicates taken from the settings: the
        // recount below counts the equals and duplicates of the lines anew.
        doc.bPrepareEquals = true;
        // Read before InitDecimationState resets it: if fewer lines were kept than calculated,
        // having all of them again is a change even without a better round.
        const int keptLines = doc.decimation.iKeptLines;
        doc.InitDecimationState();
        doc.KeepChancesForCalculation();
        if (improved) {
            if (!StoreBest()) {
                doc.FreeTipLines();
                return CalculationOutcome::aborted;
            }
            changed = true;
        } else {
            logmessage(_("Calculation brought no improvement."));
            changed = changed || keptLines != doc.iCalcLines;
        }
        doc.RecountAfterLoad();
        best.reset();
    }
    Finish(changed);
    return improved ? CalculationOutcome::improved : CalculationOutcome::noImprovement;
}

// The document's earlier distribution, scored as a round, is the best so far.
void CalculationDriver::PrepareCompetitor() {
    best = std::make_unique<DistributionCalculator>(input, state, host, -1);
    best->SetBest(best.get());
    best->PrepareMatches();
    const auto lines = best->Lines();
    for (int i = 0; i < doc.iLines; ++i) {
        LineMask tips = 0;
        for (int m = 0; m < doc.iMatches; ++m) {
            const Match& match = doc.aMatches[m];
            const unsigned char tip = match.pcTips[i];
            // An empty tip lies above tipAway and sets no bit. Each match has three mask entries,
            // so match 2 with tip 1 takes entry 7.
            if (match.bHasTips && match.HasChances(1) && tip <= tipAway) {
                tips |= g_bcMaske[3 * m + tip];
            }
        }
        lines[i] = best->PositionsOfTips(tips);
    }
    best->ScoreAll(true);
    // Holds until KeepRound finds a round that beats this distribution.
    noImprovement = true;
}

bool CalculationDriver::RunRounds() {
    const CalculationRequests& requests = host.Requests();
    int result = 1;
    // A result of 3 from RunRound ends the loop, but only after that round was kept and reported.
    // A skipped round leaves the earlier result standing.
    for (state.round = 0; state.round < input.rounds && result != 3; ++state.round) {
        const int round = state.round;
        // The first round of a temporary calculation is not stopped here, so that the step waiting
        // for it gets a distribution to judge.
        if (Temporary() && round > 0 && (requests.stopRound || requests.stopCalculation)) {
            break;
        }
        if (!Temporary()) {
            host.BeginRound(round, input.rounds);
        }
        auto calc = std::make_unique<DistributionCalculator>(input, state, host, round, scorer);
        // Only borrowed: the calculator belongs to `calc` and then to KeepRound, so the pointer is
        // cleared before the next round or the return.
        current = calc.get();
        calc->SetBest(best.get());
        if (best == nullptr) {
            calc->PrepareMatches();
        } else {
            calc->CopySetupFromBest();
        }
        bool skipRound = false;
        if (input.poolingInEffect && !EmptyTipsStep(skipRound)) {
            current = nullptr;
            return false;
        }
        if (!Temporary()) {
            host.RefreshWindow();
        }
        if (!skipRound) {
            result = calc->RunRound();
            KeepRound(std::move(calc));
        }
        current = nullptr;
        if (Temporary()) {
            host.ShowEmptyTipsRound(round, input.rounds, state.showCountdown);
        } else {
            host.EndRound(round, input.rounds, best != nullptr ? best->RoundIndex() : -1,
                          input.poolingInEffect);
        }
    }
    return true;
}

void CalculationDriver::KeepRound(std::unique_ptr<DistributionCalculator> round) {
    // The first round becomes the best without a comparison. A later one must compare above 0, so
    // an equal one leaves the earlier best in place.
    if (best == nullptr) {
        best = std::move(round);
        // The round was given a null best when it started; now it refers to itself.
        best->SetBest(best.get());
        noImprovement = false;
    } else if (round->Accepted().isbetterthan(best->Accepted(), best->Rules()) > 0) {
        best->CopyFrom(*round);
        best->SetBest(best.get());
        noImprovement = false;
    }
    if (input.poolingInEffect && !host.Requests().frozen) {
        host.ShowProgress(*best, 1, -1, 0);
    }
}

// Decides the lines that get the empty tips of every pooled match by a calculation of its own,
// in which "1" stands for a tip and "X" for an empty tip. False when the calculation is to end.
bool CalculationDriver::EmptyTipsStep(bool& skipRound) {
    TipsDocumentModel temp(defaults);
    temp.bTemporary = true;
    temp.iMatches = doc.iMatches;
    temp.iLines = doc.iLines;
    if (!temp.ResizeMatchLines()) {
        host.EndOutOfMemory();
    }
    const int pooled = doc.iPooledMatches;
    const int floating = doc.iFloatingMatches;
    state.emptyTipsRounds = emptytipsrounds(doc.iLines);
    temp.iRounds = state.emptyTipsRounds;
    temp.iUnsuccessfulTries = 5;
    temp.iDifference = 5;
    temp.iExtraTries = 5;
    temp.iSortKind = 0;
    temp.bPooling = false;
    temp.SetEmptyTipsTargets(doc);
    temp.RecountAfterLoad();
    // Only the second condition is in force, and the tip ranges set below fix the make-up of each
    // line.
    temp.abCondEnabled = {false, true, false, false, false};
    temp.aiCondInForce = {0, 1, 0, 0};
    std::iota(temp.aiCondOrder.begin(), temp.aiCondOrder.begin() + 5, 0);
    temp.aiCondEquals.fill(0);
    // With 11 matches, 4 pooled and 1 floating, a line needs 11 - 4 + 1 = 8 tips and 4 - 1 = 3
    // empty tips. The limits become 8 to 8 for "1", 3 to 3 for "X" and 0 to 0 for the third.
    const int tips = doc.iMatches - pooled + floating;
    const int empties = pooled - floating;
    std::copy_n(std::array<int, 6>{tips, tips, empties, empties, 0, 0}.begin(), 6,
                temp.aiCondLimits.begin());

    CalculationState tempState;
    bool balanced = false;
    // Up to three runs, each with more effort: 5, 25 and 125 unsuccessful tries, and three times
    // the time limit unless it is -1. tempState lives outside the loop to carry the limit over.
    for (int run = 0; run < 3 && !balanced; ++run) {
        if (run > 0) {
            temp.iUnsuccessfulTries *= 5;
            if (tempState.timeLimit != -1) {
                tempState.timeLimit *= 3;
            }
        }
        if (!host.Requests().frozen) {
            host.RefreshWindow();
        }
        // A recount derives the targets from rounded chances; the run needs the exact counts.
        temp.SetEmptyTipsTargets(doc);
        state.emptyTipsRunActive = true;
        // The outcome is not used; BalancedEmptyTips judges the lines left in `temp`.
        CalculationDriver(temp, tempState, host, defaults, settings, scorer).Run();
        state.emptyTipsRunActive = false;
        balanced = BalancedEmptyTips(temp);
    }
    if (!balanced && !competitorUsable) {
        host.ReportEmptyTipsFailure();
        return false;
    }
    // With a usable distribution at hand, an unbalanced result costs only this round; without one
    // the whole calculation has ended above.
    skipRound = !balanced;
    competitorUsable = competitorUsable || balanced;
    doc.BuildTipLines(&temp);
    return true;
}

// Every line of the empty-tips run has its number of tips and of empty tips.
bool CalculationDriver::BalancedEmptyTips(const TipsDocumentModel& temp) const {
    if (!temp.bHasDistribution) {
        return false;
    }
    const int tips = temp.aiCondLimits[0];
    for (int line = 0; line < temp.iLines; ++line) {
        int kept = 0;
        for (int m = 0; m < temp.iMatches; ++m) {
            // Counting the tips is enough, as whatever else a line holds is an empty tip: 8 tips
            // in 11 matches leave 3.
            kept += temp.aMatches[m].pcTips[line] == tipHome ? 1 : 0;
        }
        if (kept != tips) {
            return false;
        }
    }
    return true;
}

// Writes the best round's lines into the matches' tip columns and sorts them.
bool CalculationDriver::StoreBest() {
    // Brings the bits back into the document's order of matches, on which the shift by 3 * m below
    // relies.
    best->MapTipsBack();
    doc.iCalcMatches = doc.iMatches;
    doc.iCalcLines = doc.iLines;
    if (!doc.ResizeMatchLines()) {
        return false;
    }
    doc.ClassifyTipsAtLastCalculation();
    doc.bHasDistribution = true;
    const bool fits = competitorUsable || !input.poolingInEffect;
    doc.bTipsFitChances = fits;
    const auto lines = best->Lines();
    for (int m = 0; m < doc.iMatches; ++m) {
        Match& match = doc.aMatches[m];
        for (int i = 0; i < doc.iLines; ++i) {
            // Each match takes three bits of the line, so match 2 is read with a shift of 6; the
            // table turns the code into the stored tip.
            const auto code = static_cast<int>((lines[i] >> (3 * m)) & 7);
            match.SetTip(i, static_cast<unsigned char>(g_bcErgConv[code]));
        }
        // Tips that do not fit the chances leave the match's flag as it was, and a match without
        // tips gets -1 as its counts.
        match.bHasTips = fits ? match.HasChances(1) : match.bHasTips;
        if (match.bHasTips) {
            match.CountTips();
        } else {
            match.aiTipCount = {-1, -1, -1};
        }
    }
    if (doc.iSortKind == unsortedKind) {
        doc.iSortKind = sortTips;
    }
    doc.bDistributionUnsaved = true;
    // The new lines are sorted once by sortTips with the first option cleared, and then the
    // document gets its own sort settings back.
    const int sortKind = doc.iSortKind;
    const auto sortOptions = doc.aiSortOptions;
    doc.iSortKind = sortTips;
    doc.aiSortOptions[0] = 0;
    doc.abSlotValid.fill(false);
    doc.SortLines();
    doc.iSortKind = sortKind;
    doc.aiSortOptions = sortOptions;
    doc.BuildLineMasks();
    doc.bCorrectTipsCounted = false;
    if (Temporary()) {
        doc.EvaluateLines();
    }
    return true;
}

void CalculationDriver::Finish(bool changed) {
    if (changed && !Temporary()) {
        if (doc.Host() != nullptr) {
            doc.Host()->MarkModified();
        }
        doc.bPotentialDistributionChanged = true;
        doc.iPotentialStatus = potentialDistributionChanged;
    }
    // Frees what Run allocated, changed or not; the aborted ways out of Run free it themselves.
    doc.FreeTipLines();
}
