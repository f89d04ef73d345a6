// Calculation inputs for the engine's tests and benchmark: random matches, chances and
// conditions built from a seed, each owning the line lists and the filter it points to.
#pragma once

#include "vrt/calc/calcsetup.h"
#include "vrt/model/filters/vrtfilter.h"

#include <cstdint>
#include <memory>
#include <vector>

class TipsDocumentModel;

// Which conditions are in effect, and how many equal tips they allow.
enum class Conditions {
    none,
    // Duplicates, the counts of "1"/"X"/"2" and of classes, and probability, each with a limit
    // of its own, so that only the equal tips decide.
    ownLimits,
    // The same four with the default limit of 2 shared by all and every match a duplicates
    // match, so that the conditions decide first while the pairs keep within the limit.
    defaults,
    // The condition InputOptions::single alone, with the default limit.
    single,
};

struct InputOptions {
    int matches = 13;
    int lines = 100;
    Conditions conditions = Conditions::none;
    // The condition of Conditions::single, 0..3.
    int single = 0;
    // The filter condition; with the default limit unless the conditions have their own.
    bool filter = false;
    // Pooled matches get empty tips in a random part of the lines.
    bool pooling = false;
    // The chances are over- or underbet by a random value at every match.
    bool overbetting = false;
    int unsuccessfulTries = 2;
    int extraTries = 0;
    int difference = 2;
};

// The options of a new document: 10 unsuccessful tries, 10 extra tries, difference 5.
InputOptions DefaultOptions(int matches, int lines, Conditions conditions);

struct OwnedInput {
    CalculationInput input;
    std::vector<std::vector<int>> candidates;
    FilterSet filters;
};

// Chances and tip counts for every match, the lines that carry a tip, and, when asked for,
// conditions of every kind and a filter; the same seed gives the same input.
std::unique_ptr<OwnedInput> MakeRandomInput(std::uint32_t seed, const InputOptions& options);

struct DocumentOptions {
    int matches = 13;
    int lines = 100;
    int rounds = 3;
    // The four conditions enabled with tight ranges and the default limits.
    bool conditions = false;
    // Every match over- or underbet by a random value.
    bool overbetting = false;
    // Every third match pooled.
    bool pooling = false;
};

// Random chances in a document that otherwise has the options of a new one, ready to
// calculate.
void MakeCalcDocument(TipsDocumentModel& doc, std::uint32_t seed, const DocumentOptions& options);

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
