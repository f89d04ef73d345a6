// Calculation inputs for the engine's tests and benchmark: random matches, chances and
// conditions built from a seed, each owning the line lists and the filter it points to.
#pragma once

#include "vrt/calc/calcsetup.h"
#include "vrt/model/vrtfilter.h"

#include <cstdint>
#include <memory>
#include <vector>

struct InputOptions {
    int matches = 13;
    int lines = 100;
    bool conditions = false;
    bool filter = false;
    // Pooled matches get empty tips in a random part of the lines.
    bool pooling = false;
    int unsuccessfulTries = 2;
    int extraTries = 0;
};

struct OwnedInput {
    CalculationInput input;
    std::vector<std::vector<int>> candidates;
    FilterSet filters;
};

// Chances and tip counts for every match, the lines that carry a tip, and, when asked for,
// conditions of every kind and a filter; the same seed gives the same input.
std::unique_ptr<OwnedInput> MakeRandomInput(std::uint32_t seed, const InputOptions& options);

// A clock that moves on by a fixed step at every reading, so that the rounds see the same
// times however fast they run.
// With a bound, the round is asked to stop after that many readings, which keeps the literal
// scoring of large inputs short.
class SteppingHost : public SilentCalculationHost {
public:
    explicit SteppingHost(long long step = 7, int bound = 0) : step(step), bound(bound) {}
    long long Milliseconds() override {
        if (bound > 0 && ++readings >= bound) {
            requests.stopRound = true;
        }
        return now += step;
    }

private:
    long long step;
    int bound;
    int readings = 0;
    long long now = 0;
};
