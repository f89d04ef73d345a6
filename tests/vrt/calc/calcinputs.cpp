/*
 * Turns a seed into calculation inputs, either a standalone input that owns its line lists and
 * filters or a filled document. Each builder seeds one generator and draws from it in a fixed
 * order, so an added, dropped or moved draw changes what follows for the same seed.
 * MakeRandomInput fills the matches first, because the condition ranges depend on how many of them
 * are left unpooled, then the conditions, and the filter last. The standard fixes mt19937 but not
 * its distributions, so another standard library may give other inputs.
 */
#include "calcinputs.h"

#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/overbetting.h"
#include "vrt/model/tips/tiparith.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// The three chances sum to 1000 and the middle one gets the remainder. Capping the last at 950 - h
// keeps that remainder at 50 or more: h = 800 allows at most 150.
ChanceTriple randomchances(std::mt19937& random) {
    std::uniform_int_distribution<int> home(50, 800);
    const int h = home(random);
    std::uniform_int_distribution<int> away(0, 950 - h);
    const int a = away(random);
    return {h, 1000 - h - a, a};
}

// Only the outer chances are passed on; the middle one is recomputed as the remainder, which keeps
// the sum at 1000.
ChanceTriple overbet(const ChanceTriple& chances, std::mt19937& random) {
    std::uniform_int_distribution<int> value(-20, 20);
    const ChancePair pair = calc_overbettingchances({chances[0], chances[2]}, value(random));
    return {pair[0], 1000 - pair[0] - pair[1], pair[1]};
}

void addfilter(OwnedInput& owned, std::mt19937& random) {
    const std::array<int, 6> cells{filterTip1,      filterTipX,    filterTip2,
                                   filterFavourite, filterNeutral, filterOutsider};
    std::uniform_int_distribution<int> pick(0, 5);
    for (int id = 0; id < 4; ++id) {
        std::vector<FilterValue> values;
        // Cells are drawn with replacement, so a filter may hold the same one twice.
        for (int i = 0; i < 3; ++i) {
            values.emplace_back(cells[pick(random)]);
        }
        owned.filters.Sequences().emplace_back(id % 2 == 0, id, std::move(values));
    }
    // Points into the same OwnedInput, which therefore has to stay at its address; a copy of it
    // would still refer to the filters of the first.
    owned.input.filters = &owned.filters;
}

// The ranges and limits of the conditions; `enabled` marks those in effect.
void addconditions(CalculationInput& input, const std::array<bool, 4>& enabled, int sharedLimit,
                   std::mt19937& random) {
    std::uniform_int_distribution<int> limit(std::max(0, input.matchCount - 8), input.matchCount);
    for (int c = 0; c < conditionCount; ++c) {
        input.enabled[c] = c < 4 && enabled[c];
        // Drawn even when a shared limit replaces it, so that the shuffle and the filter below see
        // the same generator state either way.
        input.conditionLimits[c] = limit(random);
        if (sharedLimit >= 0) {
            input.conditionLimits[c] = sharedLimit;
        }
    }
    std::shuffle(input.priority.begin(), input.priority.end(), random);
    // Nine tipped matches give 3 and the range 2 to 5; fewer than three give 0 to 2, with the
    // lower end held at zero.
    const int third = input.tippedMatchesPerLine / 3;
    for (auto& kind : input.tipRange) {
        for (auto& range : kind) {
            range = {std::max(0, third - 1), third + 2};
        }
    }
    input.probabilityMin = 330;
    input.probabilityMax = 450;
}

void addconditions(CalculationInput& input, const InputOptions& options, std::mt19937& random) {
    constexpr int defaultLimit = 2;
    switch (options.conditions) {
    case Conditions::none:
        // This case skips the loop that sets the limits, so the filter's limit is set here.
        if (options.filter) {
            input.conditionLimits[4] = defaultLimit;
        }
        return;
    case Conditions::ownLimits:
        addconditions(input, {true, true, true, true}, -1, random);
        return;
    case Conditions::defaults:
        addconditions(input, {true, true, true, true}, defaultLimit, random);
        return;
    case Conditions::single: {
        std::array<bool, 4> enabled{};
        enabled[options.single] = true;
        addconditions(input, enabled, defaultLimit, random);
        return;
    }
    }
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
    input.difference = options.difference;
    input.rounds = 1;
    input.fixedStart = true;
    input.poolingInEffect = options.pooling;
    owned->candidates.resize(options.matches);
    std::uniform_int_distribution<int> share(options.lines / 2, options.lines);
    // Counted down once per pooled match: 13 matches with pooling leave 9.
    input.tippedMatchesPerLine = options.matches;
    for (int m = 0; m < options.matches; ++m) {
        std::vector<int>& lines = owned->candidates[m];
        lines.resize(options.lines);
        std::iota(lines.begin(), lines.end(), 0);
        if (options.pooling && m % 3 == 2) {
            // Shuffling and then cutting picks a random subset without repeats, between half and
            // all of the lines; sorting brings it back to ascending order.
            std::shuffle(lines.begin(), lines.end(), random);
            lines.resize(share(random));
            std::sort(lines.begin(), lines.end());
            --input.tippedMatchesPerLine;
        }
        MatchSetup& match = input.matches[m];
        match.bHasChances = true;
        match.aiChance = randomchances(random);
        if (options.overbetting) {
            match.aiChance = overbet(match.aiChance, random);
        }
        // The tips are spread over the candidate lines only, so the list must have its final
        // length by now.
        match.aiTarget =
            calctipcount({match.aiChance[0], match.aiChance[2]}, static_cast<int>(lines.size()));
        match.bDuplicates = options.conditions == Conditions::defaults || m % 2 == 0;
        match.candidateLines = lines;
    }
    addconditions(input, options, random);
    if (options.filter) {
        // Has to follow addconditions, whose loop clears the flags from index 4 on.
        input.enabled[4] = true;
        addfilter(*owned, random);
    }
    return owned;
}

InputOptions DefaultOptions(int matches, int lines, Conditions conditions) {
    return {.matches = matches,
            .lines = lines,
            .conditions = conditions,
            .unsuccessfulTries = 10,
            .extraTries = 10,
            .difference = 5};
}

void MakeCalcDocument(TipsDocumentModel& doc, std::uint32_t seed, const DocumentOptions& options) {
    doc.iMatches = options.matches;
    doc.iLines = options.lines;
    doc.iRounds = options.rounds;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> home(150, 700);
    std::uniform_int_distribution<int> overbetting(-20, 20);
    for (int m = 0; m < options.matches; ++m) {
        Match& match = doc.aMatches[m];
        const int h = home(random);
        // The second chance is a third of what the first leaves, rounded down: 700 gives 100.
        match.aiChance = {h, (1000 - h) / 3};
        if (options.overbetting) {
            match.iOverbetting = overbetting(random);
            match.ApplyOverbetting();
        }
        match.bPooled = options.pooling && m % 3 == 2;
    }
    doc.bOverbetting = options.overbetting;
    doc.bPooling = options.pooling;
    if (options.conditions) {
        doc.abCondEnabled = {true, true, true, true, false};
        doc.aiCondRange.fill(40);
        doc.aiProbMin[1] = 40;
        doc.aiProbMax[1] = 40;
    }
    // Comes last, once the matches, pooling and conditions are in place.
    doc.RecountAfterLoad();
}
