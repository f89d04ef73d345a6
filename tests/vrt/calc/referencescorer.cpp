#include "referencescorer.h"

#include "vrt/calc/popcountclones.h"

#include <bit>

namespace {

// Line i against every later line: counters 0..20, and counter 21 when the duplicates are
// compared.
POPCOUNT_CLONES
void CountLater(const DistributionCalculator& calc, int i, Comp& part) {
    const auto lines = calc.Lines();
    const ScoreRules& rules = calc.Rules();
    for (int j = i + 1; j < calc.LineCount(); ++j) {
        const LineMask equal = lines[i] & lines[j];
        ++part[std::popcount(equal)];
        // A pair is a duplicate when its equal tips within the mask number the required matches:
        // with 8 required, 7 do not count, whatever is equal outside the mask.
        if (rules.duplicatesCompared && rules.enabled[0] &&
            std::popcount(equal & calc.DuplicatesMask()) == calc.DuplicatesMatchCount()) {
            ++part[duplicatesCounter];
        }
    }
}

class ReferenceScorer final : public PairScorer {
public:
    explicit ReferenceScorer(DistributionCalculator& calc) : calc(calc) {}

    void BeginPass() override { ScorePair(false, 1); }
    void BeginPair(int) override { ScorePair(false, 2); }
    // The arguments are unused because the lines are read from the calculator, which must already
    // hold the exchanged tips.
    int TryExchange(LineMask, int) override {
        ScorePair(true, 3);
        return pairAfter.isbetterthan(pairBefore, calc.Rules());
    }
    void Keep() override {
        const bool duplicates = calc.Rules().duplicatesCompared;
        line0Before.CopyFrom(line0After, duplicates);
        line1Before.CopyFrom(line1After, duplicates);
        pairBefore.CopyFrom(pairAfter, duplicates);
    }
    void UpdateWorking() override { calc.ScoreAll(false); }

private:
    // Bit 1 scores line 0's part, bit 2 line 1's part and the pair's total.
    void ScorePair(bool after, int which) {
        Comp& line0 = after ? line0After : line0Before;
        Comp& line1 = after ? line1After : line1Before;
        if ((which & 1) != 0) {
            ScoreLine(0, line0);
        }
        if ((which & 2) != 0) {
            ScoreLine(1, line1);
            Comp& pair = after ? pairAfter : pairBefore;
            pair = line0;
            pair.plus(line1);
        }
    }

    // Line i against every later line, and its own conditions.
    void ScoreLine(int i, Comp& part) const {
        const auto lines = calc.Lines();
        const ScoreRules& rules = calc.Rules();
        // Clearing the part would lose the duplicates counter, so its former value is carried over
        // while duplicates are not compared.
        const std::int64_t keptDuplicates = part[duplicatesCounter];
        part = Comp{};
        part[duplicatesCounter] = rules.duplicatesCompared ? 0 : keptDuplicates;
        CountLater(calc, i, part);
        if (calc.TipCountsEnabled()) {
            calc.AddCountDeviations(lines[i], part);
        }
        if (rules.enabled[3]) {
            part[probabilityCounter] = calc.ProbabilityDeviation(lines[i]);
        }
        if (rules.enabled[4]) {
            part[filterCounter] = calc.FilterFails(lines[i]) ? 1 : 0;
        }
    }

    DistributionCalculator& calc;
    Comp line0Before;
    Comp line1Before;
    Comp pairBefore;
    Comp line0After;
    Comp line1After;
    Comp pairAfter;
};

class TracedScorer final : public PairScorer {
public:
    TracedScorer(std::unique_ptr<PairScorer> scorer, ScorerTrace& trace)
        : scorer(std::move(scorer)), trace(trace) {}

    void BeginPass() override {
        ++trace.passes;
        scorer->BeginPass();
    }
    void BeginPair(int partner) override {
        ++trace.pairTrials;
        scorer->BeginPair(partner);
    }
    // Neither this nor a trial is counted, so scorers that try different numbers of exchanges but
    // keep equally many can leave equal traces.
    std::uint64_t Worse(std::span<const LineMask> groups, int first) override {
        return scorer->Worse(groups, first);
    }
    int TryExchange(LineMask group, int size) override { return scorer->TryExchange(group, size); }
    void Keep() override {
        ++trace.keeps;
        scorer->Keep();
    }
    void UpdateWorking() override { scorer->UpdateWorking(); }

private:
    std::unique_ptr<PairScorer> scorer;
    ScorerTrace& trace;
};

} // namespace

// The trace is held by reference and must outlive the factory and its scorers, which all add to it
// without resetting it.
PairScorerFactory Traced(PairScorerFactory scorer, ScorerTrace& trace) {
    return [scorer, &trace](DistributionCalculator& calc) -> std::unique_ptr<PairScorer> {
        return std::make_unique<TracedScorer>(scorer(calc), trace);
    };
}

std::unique_ptr<PairScorer> MakeReferenceScorer(DistributionCalculator& calculator) {
    return std::make_unique<ReferenceScorer>(calculator);
}
