// The literal scoring of trial exchanges: both lines of the pair scored against every other
// line, before and after each exchange. The engine's own scorer must decide exactly as this one
// does; the tests and the benchmark compare the two.
#pragma once

#include "vrt/calc/distcalc.h"

std::unique_ptr<PairScorer> MakeReferenceScorer(DistributionCalculator& calculator);

// What a round did with its scorer.
struct ScorerTrace {
    long long passes = 0;
    long long pairTrials = 0;
    long long keeps = 0;

    bool operator==(const ScorerTrace&) const = default;
};

// `scorer`, counting what it is asked to do into `trace`.
PairScorerFactory Traced(PairScorerFactory scorer, ScorerTrace& trace);
