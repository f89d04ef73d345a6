#include "calcinputs.h"

#include "vrt/model/tiparith.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

ChanceTriple randomchances(std::mt19937& random) {
    std::uniform_int_distribution<int> home(50, 800);
    const int h = home(random);
    std::uniform_int_distribution<int> away(0, 950 - h);
    const int a = away(random);
    return {h, 1000 - h - a, a};
}

void addfilter(OwnedInput& owned, std::mt19937& random) {
    const std::array<int, 6> cells{filterTip1,      filterTipX,    filterTip2,
                                   filterFavourite, filterNeutral, filterOutsider};
    std::uniform_int_distribution<int> pick(0, 5);
    for (int id = 0; id < 4; ++id) {
        std::vector<FilterValue> values;
        for (int i = 0; i < 3; ++i) {
            values.emplace_back(cells[pick(random)]);
        }
        owned.filters.Sequences().emplace_back(id % 2 == 0, id, std::move(values));
    }
    owned.input.filters = &owned.filters;
}

void addconditions(CalculationInput& input, std::mt19937& random) {
    std::uniform_int_distribution<int> limit(std::max(0, input.matchCount - 8), input.matchCount);
    for (int c = 0; c < conditionCount; ++c) {
        input.enabled[c] = c < 4;
        input.conditionLimits[c] = limit(random);
    }
    std::shuffle(input.priority.begin(), input.priority.end(), random);
    const int third = input.tippedMatchesPerLine / 3;
    for (auto& kind : input.tipRange) {
        for (auto& range : kind) {
            range = {std::max(0, third - 1), third + 2};
        }
    }
    input.probabilityMin = 330;
    input.probabilityMax = 450;
}

} // namespace

std::unique_ptr<OwnedInput> MakeRandomInput(std::uint32_t seed, const InputOptions& options) {
    auto owned = std::make_unique<OwnedInput>();
    CalculationInput& input = owned->input;
    std::mt19937 random(seed);
    input.matchCount = options.matches;
    input.lineCount = options.lines;
    input.unsuccessfulTries = options.unsuccessfulTries;
    input.extraTries = options.extraTries;
    input.difference = 2;
    input.rounds = 1;
    input.fixedStart = true;
    input.poolingInEffect = options.pooling;
    owned->candidates.resize(options.matches);
    std::uniform_int_distribution<int> share(options.lines / 2, options.lines);
    input.tippedMatchesPerLine = options.matches;
    for (int m = 0; m < options.matches; ++m) {
        std::vector<int>& lines = owned->candidates[m];
        lines.resize(options.lines);
        std::iota(lines.begin(), lines.end(), 0);
        if (options.pooling && m % 3 == 2) {
            std::shuffle(lines.begin(), lines.end(), random);
            lines.resize(share(random));
            std::sort(lines.begin(), lines.end());
            --input.tippedMatchesPerLine;
        }
        MatchSetup& match = input.matches[m];
        match.bHasChances = true;
        match.aiChance = randomchances(random);
        match.aiTarget =
            calctipcount({match.aiChance[0], match.aiChance[2]}, static_cast<int>(lines.size()));
        match.bDuplicates = m % 2 == 0;
        match.candidateLines = lines;
    }
    if (options.conditions) {
        addconditions(input, random);
    }
    if (options.filter) {
        input.enabled[4] = true;
        addfilter(*owned, random);
    }
    return owned;
}
