// What the calculation window shows of a calculator: per condition in effect and per equals
// level a bar and a number for the best distribution so far and for the one being worked on,
// the headings above them and the difference between the two. The window only paints what
// buildprogress works out.
#pragma once

#include "vrt/calc/comp.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <wx/string.h>

class DistributionCalculator;

// The worst violation of a condition in a score: the deviation level (counts conditions only)
// and how often it occurs. (0, 0) means the condition is kept.
struct ConditionPair {
    int level = 0;
    std::int64_t value = 0;
    bool Kept() const { return level == 0 && value == 0; }
};

ConditionPair conditionpair(const Comp& score, int condition);
// Bar values out of 1000 of a violated condition.
int bestconditionbar(int condition, ConditionPair pair, int lineCount);
int currentconditionbar(int condition, ConditionPair pair, int bestLevel, int lineCount);
// The histogram's scale: its largest entry of levels 0..matchCount reaches 985.
float histogramscale(const Comp& reference, int matchCount);
int histogrambar(std::int64_t count, float scale);

enum class BarColour { keep, red, grey };

// One bar with its number; an untouched cell stays as it is.
struct ProgressCell {
    bool touched = false;
    int bar = 0;
    BarColour colour = BarColour::keep;
    std::optional<wxString> text;
};

struct ProgressScores {
    const Comp* current = nullptr;
    const Comp* accepted = nullptr;
    // Null while there is no best distribution so far.
    const Comp* best = nullptr;
    // -1 when the best is the earlier distribution.
    int bestRound = 0;
    int round = 0;
    int lineCount = 0;
    int matchCount = 0;
    std::array<bool, conditionCount> enabled{};
    // DifferenceToBest, read only with a best.
    int difference = 0;
    bool decimalComma = false;
};

struct ProgressPicture {
    std::array<ProgressCell, conditionCount> bestCondition;
    std::array<ProgressCell, conditionCount> currentCondition;
    std::array<ProgressCell, equalsLevels> bestLevel;
    std::array<ProgressCell, equalsLevels> currentLevel;
    std::optional<wxString> bestHeading;
    std::optional<wxString> differenceText;
    wxString currentHeading;
};

// `which` bit 0 takes the working score as the current one; `withCurrent` is 1 during a round,
// -1 at its end and 0 when the calculation has finished.
ProgressScores progressscores(const DistributionCalculator& calculator, int which,
                              bool decimalComma);
// `criterion` marks the row that decided the last improvement (1..5 condition, 6 + k level k);
// `headingFits` tells whether a heading fits above its column.
ProgressPicture buildprogress(const ProgressScores& scores, int withCurrent, int criterion,
                              const std::function<bool(const wxString&)>& headingFits);

// The time a calculation took, "time spent: 1:02:03.45", or "1:02:03,45" with the decimal comma.
wxString timespenttext(int hours, int minutes, int seconds, long hundredths, bool decimalComma);
