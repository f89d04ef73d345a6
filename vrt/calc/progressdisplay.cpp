/*
 * Turns a calculator's scores into bars, numbers and headings, without drawing anything.
 * progressscores first gathers pointers and settings from the calculator; buildprogress then hands
 * them to three helpers that fill separate members of one ProgressPicture, so their order is free.
 * The condition rows reduce a score to its worst violation through conditionpair and make a bar
 * and a text of it, while the level rows share one histogram scale. Nothing is kept between calls,
 * and cells that do not apply keep touched at false.
 */
#include "vrt/calc/progressdisplay.h"

#include "cmn/core/cmntext.h"
#include "vrt/calc/distcalc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <wx/intl.h>

namespace {

constexpr int probabilityCondition = 3;

bool iscountcondition(int condition) {
    return condition == 1 || condition == 2;
}

// The sine share of a violation, a third of it for the counts conditions.
double violationshare(int condition, ConditionPair pair, int lineCount) {
    // The cap is the value at which the share reaches 1. It is at least 1, so a line count of 0
    // cannot cause a division by zero, and larger values are cut to it because the sine falls
    // again past a quarter turn. With 100 lines, a value of 50 gives 0.707 for duplicates and a
    // third of that, 0.236, for a counts condition.
    const double cap = std::max(1.0, static_cast<double>(lineCount) *
                                         (condition == probabilityCondition ? 100 : 1));
    const double share =
        std::sin(std::min(static_cast<double>(pair.value), cap) * 1.5707963269 / cap);
    return iscountcondition(condition) ? share / 3 : share;
}

wxString conditiontext(int condition, ConditionPair pair, bool bestSide, bool decimalComma) {
    if (pair.Kept())
        return "+";
    // Counters are 64 bits wide; the cut keeps the casts below from changing a large one.
    const long long value = std::min<long long>(pair.value, INT_MAX);
    // Levels start at 0 but are written from 1: level 2 occurring 7 times reads "3:7".
    if (iscountcondition(condition))
        return wxString::Format("%d:%s", pair.level + 1,
                                int32tostring(static_cast<int>(value), decimalComma, false));
    if (condition == probabilityCondition)
        return int2groupedstring(static_cast<int>(value), 100, 2, decimalComma);
    return bestSide ? int32tostring(static_cast<int>(value), decimalComma, false)
                    : uint32tostring(static_cast<uint32_t>(value), decimalComma, false);
}

wxString countertext(std::int64_t count, bool decimalComma) {
    return count == 0 ? wxString("-")
                      : uint32tostring(static_cast<uint32_t>(count), decimalComma, false);
}

// A full-length bar whose text is unset, which is not the same as empty: a caller that wants the
// number blanked has to assign an empty string.
ProgressCell greybar() {
    return {true, 1000, BarColour::grey, std::nullopt};
}

void fillconditions(const ProgressScores& s, int withCurrent, int criterion, ProgressPicture& p) {
    for (int c = 0; c < conditionCount; ++c) {
        if (!s.enabled[c])
            continue;
        // Without a best the pair stays (0, 0), so the current bar is then measured against level
        // 0.
        const ConditionPair best = s.best ? conditionpair(*s.best, c) : ConditionPair{};
        if (s.best) {
            p.bestCondition[c] = {true, best.Kept() ? 0 : bestconditionbar(c, best, s.lineCount),
                                  best.Kept() ? BarColour::keep : BarColour::red,
                                  conditiontext(c, best, true, s.decimalComma)};
        } else {
            p.bestCondition[c] = greybar();
        }
        if (withCurrent < 1) {
            p.currentCondition[c] = greybar();
            p.currentCondition[c].text = wxString();
            continue;
        }
        // Only conditions 0 to 2 follow the current score, which may be the working one; the later
        // ones are read from the accepted score.
        const ConditionPair current = conditionpair(c <= 2 ? *s.current : *s.accepted, c);
        wxString text = conditiontext(c, current, false, s.decimalComma);
        if (criterion == c + 1)
            text += " *";
        p.currentCondition[c] = {
            true, current.Kept() ? 0 : currentconditionbar(c, current, best.level, s.lineCount),
            current.Kept() ? BarColour::keep : BarColour::red, text};
    }
}

void filllevels(const ProgressScores& s, int withCurrent, int criterion, ProgressPicture& p) {
    // Both columns use this one scale, so equal counts give equal bars. Without a best the current
    // score sets it, so s.current must be valid then even when withCurrent is below 1.
    const float scale = histogramscale(s.best ? *s.best : *s.current, s.matchCount);
    for (int k = 0; k <= s.matchCount && k < equalsLevels; ++k) {
        if (s.best) {
            const std::int64_t count = (*s.best)[k];
            p.bestLevel[k] = {true, histogrambar(count, scale), BarColour::keep,
                              countertext(count, s.decimalComma)};
        }
        if (withCurrent < 1) {
            p.currentLevel[k] = {true, 0, BarColour::keep, wxString("-")};
            continue;
        }
        const std::int64_t count = (*s.current)[k];
        wxString text = countertext(count, s.decimalComma);
        if (criterion == 6 + k)
            text += count > 99999 ? "*" : " *";
        p.currentLevel[k] = {true, histogrambar(count, scale), BarColour::keep, text};
    }
}

wxString differencetext(int difference) {
    // The two lowest and two highest int values are markers, not differences, and must not reach
    // the number format.
    switch (difference) {
    case INT_MIN:
        return _("Difference: ") + "-";
    case INT_MIN + 1:
        return _("Conditions ok");
    case INT_MAX - 1:
        return _("Conditions fault");
    case INT_MAX:
        return _("Difference: ") + "+";
    default:
        return wxString::Format(_("Difference: %d"), difference);
    }
}

wxString bestheading(const ProgressScores& s, int withCurrent, bool shortName) {
    // Rounds count from 0 and are shown from 1: bestRound 4 gives "Round 5", or "5" in the short
    // form.
    const bool old = s.bestRound == -1;
    const wxString round = int32tostring(s.bestRound + 1, s.decimalComma, false);
    const wxString name =
        shortName ? (old ? _("old") : round)
                  : (old ? _("old distribution") : wxString::Format(_("Round %s"), round));
    return wxString::Format(withCurrent == 0 ? _("best: %s") : _("best so far: %s"), name);
}

void fillheadings(const ProgressScores& s, int withCurrent,
                  const std::function<bool(const wxString&)>& headingFits, ProgressPicture& p) {
    if (s.best) {
        p.bestHeading = bestheading(s, withCurrent, false);
        // The short form is taken without testing whether it fits.
        if (!headingFits(*p.bestHeading))
            p.bestHeading = bestheading(s, withCurrent, true);
        p.differenceText = withCurrent < 1 ? wxString() : differencetext(s.difference);
    }
    p.currentHeading = withCurrent >= 1
                           ? wxString::Format(_("Current Round: %s"),
                                              int32tostring(s.round + 1, s.decimalComma, false))
                       : withCurrent == 0 ? _("Calculation finished")
                                          : wxString("-");
}

} // namespace

ConditionPair conditionpair(const Comp& score, int condition) {
    switch (condition) {
    case 0:
        return {0, score[duplicatesCounter]};
    case 1:
    case 2: {
        const int base = condition == 1 ? countsCounter : countsCounter + equalsLevels;
        // Searches from the largest deviation down, so the first nonzero counter is the worst.
        // Deviation 1 becomes level 0, which is why a kept condition is told by its value being 0
        // as well.
        for (int d = 20; d >= 1; --d)
            if (score[base + d] != 0)
                return {d - 1, score[base + d]};
        return {};
    }
    case probabilityCondition:
        return {0, score[probabilityCounter]};
    default:
        return {0, score[filterCounter]};
    }
}

// A counts condition stays within the lower two thirds here: level 0 fills the first third, any
// higher level the second. The top third is left for a current score that is worse than the best.
int bestconditionbar(int condition, ConditionPair pair, int lineCount) {
    double share = violationshare(condition, pair, lineCount);
    if (iscountcondition(condition) && pair.level > 0)
        share += 1.0 / 3;
    return std::clamp(static_cast<int>(share * 1000), 25, 994);
}

// For counts conditions the third shows how the level compares with the best's, and the value only
// moves the bar within it. With 100 lines, a value of 50 and best level 2, level 1 gives 235,
// level 2 gives 569 and level 4 gives 902. With best level 0, any higher level lies in the middle
// third.
int currentconditionbar(int condition, ConditionPair pair, int bestLevel, int lineCount) {
    double share = violationshare(condition, pair, lineCount);
    if (iscountcondition(condition)) {
        if (pair.level == bestLevel && pair.level > 0)
            share += 1.0 / 3;
        else if (pair.level > bestLevel)
            share += bestLevel == 0 ? 1.0 / 3 : 2.0 / 3;
    }
    return std::max(static_cast<int>(share * 1000), 25);
}

float histogramscale(const Comp& reference, int matchCount) {
    // Starting at 1 avoids a division by zero when all the counters are 0.
    std::int64_t largest = 1;
    for (int k = 0; k <= matchCount && k < equalsLevels; ++k)
        largest = std::max(largest, reference[k]);
    return (1000.0f / static_cast<float>(largest)) / 1.1f;
}

int histogrambar(std::int64_t count, float scale) {
    if (count == 0)
        return 0;
    const float x = static_cast<float>(count) * scale;
    // The factor on x shrinks as x grows, which lifts small counts: the largest entry has x = 909
    // and gives 985, while half of it gives 696 instead of 492. Any nonzero count gets at least 25
    // and so stays visible.
    const float f = (1500.0f - x) / 1350.0f * 8.0f + 2.0f;
    const int value = static_cast<int>(((f - 1.0f) * -0.5f + f) / 3.0f * x);
    return std::max(value, 25);
}

ProgressScores progressscores(const DistributionCalculator& calculator, int which,
                              bool decimalComma) {
    ProgressScores s;
    // The pointers lead into the calculator and its best, so the result must not outlive either of
    // them.
    s.current = (which & 1) != 0 ? &calculator.Working() : &calculator.Accepted();
    s.accepted = &calculator.Accepted();
    if (const DistributionCalculator* best = calculator.Best()) {
        s.best = &best->Accepted();
        s.bestRound = best->RoundIndex();
        s.difference = calculator.DifferenceToBest(*best);
    }
    s.round = calculator.RoundIndex();
    s.lineCount = calculator.LineCount();
    s.matchCount = calculator.MatchCount();
    s.enabled = calculator.Rules().enabled;
    s.decimalComma = decimalComma;
    return s;
}

ProgressPicture buildprogress(const ProgressScores& scores, int withCurrent, int criterion,
                              const std::function<bool(const wxString&)>& headingFits) {
    ProgressPicture picture;
    fillconditions(scores, withCurrent, criterion, picture);
    filllevels(scores, withCurrent, criterion, picture);
    fillheadings(scores, withCurrent, headingFits, picture);
    return picture;
}

// The parts are printed as given, without carrying: the caller must already have split the time,
// with hundredths in 0..99.
wxString timespenttext(int hours, int minutes, int seconds, long hundredths, bool decimalComma) {
    return wxString::Format(_("time spent: %s"),
                            wxString::Format("%d:%02d:%02d%c%02ld", hours, minutes, seconds,
                                             decimalComma ? ',' : '.', hundredths));
}
