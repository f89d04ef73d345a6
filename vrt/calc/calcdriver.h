// A whole calculation of a document: the document's earlier distribution competes with one
// round after the other, the empty tips of pooled matches are decided first by a calculation of
// their own, and the best distribution is written into the document.
#pragma once

#include "vrt/calc/calcsetup.h"
#include "vrt/calc/distcalc.h"

#include <memory>

class TipsDocumentModel;
struct DocumentDefaults;

// Testing settings of the application, read at start-up.
struct DriverSettings {
    // Every round starts the generator at 7 plus its index.
    bool fixedStart = false;
    // Pooled matches are calculated without a time limit.
    bool noTimeLimit = false;
};

enum class CalculationOutcome {
    // A round beat the document's earlier distribution, which it replaced.
    improved,
    // The document keeps its lines.
    noImprovement,
    // No distribution of the empty tips was found; the document keeps its lines.
    aborted,
};

// The calculation's input as the document holds it; its line lists point into the matches.
CalculationInput calculationinput(const TipsDocumentModel& doc, const DriverSettings& settings);

// The rounds of the empty-tips run for a number of lines.
int emptytipsrounds(int lines);

class CalculationDriver {
public:
    // `defaults` make the temporary document of the empty-tips run; `scorer` scores the trial
    // exchanges of every round (the tests and the benchmark put the literal scoring in its place).
    CalculationDriver(TipsDocumentModel& doc, CalculationState& state, CalculationHost& host,
                      const DocumentDefaults& defaults, DriverSettings settings,
                      PairScorerFactory scorer = MakeIncrementalScorer);

    CalculationOutcome Run();
    // The round being calculated, or none.
    const DistributionCalculator* Current() const { return current; }

private:
    bool Temporary() const;
    void PrepareCompetitor();
    // False when the calculation is to end at once.
    bool RunRounds();
    bool EmptyTipsStep(bool& skipRound);
    bool BalancedEmptyTips(const TipsDocumentModel& temp) const;
    void KeepRound(std::unique_ptr<DistributionCalculator> round);
    bool StoreBest();
    void Finish(bool changed);

    TipsDocumentModel& doc;
    CalculationState& state;
    CalculationHost& host;
    const DocumentDefaults& defaults;
    DriverSettings settings;
    PairScorerFactory scorer;
    CalculationInput input;
    std::unique_ptr<DistributionCalculator> best;
    const DistributionCalculator* current = nullptr;
    bool noImprovement = false;
    bool competitorUsable = false;
};
