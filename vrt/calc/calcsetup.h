// What one round of a calculation is given: the document's matches, lines, options and
// conditions as a plain record, the document's timing record that lasts from round to round,
// and the window through which a round shows its progress and hears the user's requests.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>

class FilterSet;
class DistributionCalculator;

// Conditions: 0 duplicates, 1 counts of "1"/"X"/"2", 2 counts of favourites/neutrals/outsiders,
// 3 probability, 4 filter.
inline constexpr int conditionCount = 5;

struct MatchSetup {
    // Lines that get "1", "X" and "2"; they add up to the lines with a tip.
    TipCounts aiTarget{};
    // Chances of "1", "X" and "2" in per mille.
    ChanceTriple aiChance{};
    bool bHasChances = false;
    bool bDuplicates = false;
    // The lines that carry a tip at this match, tippedLines of them.
    std::span<const int> candidateLines;
};

struct CalculationInput {
    int lineCount = 0;
    int matchCount = 0;
    std::array<MatchSetup, maxMatches> matches{};

    // The options "Unsuccessful Tries", "Difference", "Extra Tries" and the rounds.
    int unsuccessfulTries = 2;
    int difference = 0;
    int extraTries = 0;
    int rounds = 1;

    // Per condition: the number of matches minus the allowed equals, whether it is in effect,
    // and the conditions in order of priority.
    std::array<int, conditionCount> conditionLimits{};
    std::array<bool, conditionCount> enabled{};
    std::array<int, conditionCount> priority{0, 1, 2, 3, 4};
    // Allowed tips per line, minimum and maximum: [0] of "1", "X", "2", [1] of favourites,
    // neutrals, outsiders.
    std::array<std::array<std::array<int, 2>, 3>, 2> tipRange{};
    int probabilityMin = 0;
    int probabilityMax = 1000;
    // The matches that carry a tip in every line; line probabilities are means over them.
    int tippedMatchesPerLine = 0;
    const FilterSet* filters = nullptr;

    // The round works for the empty-tips run of pooled matches: nothing is shown and the
    // initial distribution balances the empty tips over the lines.
    bool nested = false;
    bool poolingInEffect = false;
    // Every round starts the generator at 7 plus its index.
    bool fixedStart = false;
    // Pooled matches are calculated without a time limit.
    bool noTimeLimit = false;
};

// The document's record of a calculation in progress, kept from one round to the next.
struct CalculationState {
    int round = 0;
    bool speedMeasured = false;
    int trialsPerSecond = 0;
    // Seconds the empty-tips rounds may take; -1 until the first round has set it.
    int timeLimit = -1;
    long long timeLimitBase = 0;
    bool showCountdown = false;
    // The empty-tips run of the current round is running, and its number of rounds.
    bool emptyTipsRunActive = false;
    int emptyTipsRounds = 0;
};

// The user's requests, set by the calculation window's commands and read by the rounds.
struct CalculationRequests {
    bool noMoreRounds = false;
    bool stopRound = false;
    bool stopCalculation = false;
    bool noMoreRoundsByUser = false;
    bool frozen = false;
};

// The calculation window as the rounds see it; a round without a window uses
// SilentCalculationHost.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;

    // A clock in milliseconds; only differences are used.
    virtual long long Milliseconds() = 0;
    // Lets the user interface handle its events.
    virtual void Yield() = 0;
    virtual CalculationRequests& Requests() = 0;
    // Disables "Stop the Calculation" once a stop has been noted.
    virtual void DisableStopCommand() = 0;
    virtual void ShowProgress(const DistributionCalculator& calculator, int which, int withCurrent,
                              int criterion) = 0;
    virtual void ShowTriesGauges(int unsuccessful, int extra, bool withExtra) = 0;
    virtual void ShowTries(int tries) = 0;
    virtual void ShowCountdown(int seconds, int round, int rounds) = 0;
    virtual void RefreshWindow() = 0;

    // What the whole calculation shows between its rounds. A round of the main run begins: the
    // tries start from 0 and the round commands are enabled for it.
    virtual void BeginRound(int round, int rounds) = 0;
    // A round of the main run has ended; bestRound is -1 while the earlier distribution is best.
    virtual void EndRound(int round, int rounds, int bestRound, bool pooling) = 0;
    // The empty-tips run has passed `round` + 1 of its rounds (0 before the first).
    virtual void ShowEmptyTipsRound(int round, int rounds, bool countdown) = 0;
    // Empties the tries gauges between rounds.
    virtual void ResetDisplay() = 0;
    // The rounds are over: the window is thawed and shows the best distribution, if any.
    virtual void EndCalculation(const DistributionCalculator* best, bool pooling) = 0;
    // No distribution of the empty tips was found; the calculation ends without a result.
    virtual void ReportEmptyTipsFailure() = 0;
    // The memory the calculation needs cannot be had: the program ends.
    [[noreturn]] virtual void EndOutOfMemory() = 0;
};

// No window: the requests stay clear and nothing is shown; running out of memory ends the
// program with a line on standard error.
class SilentCalculationHost : public CalculationHost {
public:
    long long Milliseconds() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void Yield() override {}
    CalculationRequests& Requests() override { return requests; }
    void DisableStopCommand() override {}
    void ShowProgress(const DistributionCalculator&, int, int, int) override {}
    void ShowTriesGauges(int, int, bool) override {}
    void ShowTries(int) override {}
    void ShowCountdown(int, int, int) override {}
    void RefreshWindow() override {}
    void BeginRound(int, int) override {}
    void EndRound(int, int, int, bool) override {}
    void ShowEmptyTipsRound(int, int, bool) override {}
    void ResetDisplay() override {}
    void EndCalculation(const DistributionCalculator*, bool) override {}
    void ReportEmptyTipsFailure() override {}
    [[noreturn]] void EndOutOfMemory() override {
        std::fputs("a memory allocation failed.\n", stderr);
        std::_Exit(1);
    }

    CalculationRequests requests;
};
