/*
 * Keeps the result, odds, chances and tip counts of one match, taking line counts and flags from
 * its document. Chances come from entered values, from odds or from counted tips, and each of
 * these ways also renews the adjusted chances. Tip counts are then checked against, or calculated
 * from, whichever pair is in use. A second set of chances for the calculation is renewed by
 * KeepForCalculation and ChancesFromTips and is not touched by new odds. A first value of -1 marks
 * chances or counts as unset.
 */
#include "vrt/model/tips/match.h"

#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/overbetting.h"
#include "vrt/model/tips/tiparith.h"

#include <algorithm>

namespace {

// Reports whether the value differed, which the setters pass on to their callers.
template <typename T> bool setvalue(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

// The length of a list of odds without its trailing empty entries.
std::size_t usedlength(const ArrayOfQuotes& quotes) {
    const auto last = std::find_if(quotes.rbegin(), quotes.rend(),
                                   [](const Quote& quote) { return !quote.IsEmpty(); });
    return static_cast<std::size_t>(quotes.rend() - last);
}

} // namespace

// Only a pointer is kept, so the document must outlive the match; its line counts are read already
// here.
Match::Match(TipsDocumentModel& document) : pDocument(&document) {
    ResizeTips();
}

void Match::ResizeTips() {
    const int lines = std::max(pDocument->iLines, pDocument->iCalcLines);
    // The storage only grows and keeps its tips, so it can be longer than the current number of
    // lines.
    if (lines > 0 && pcTips.size() < static_cast<std::size_t>(lines)) {
        pcTips.resize(static_cast<std::size_t>(lines), tipNone);
    }
}

bool Match::SetName(const wxString& name) {
    return setvalue(strName, name);
}

bool Match::SetNotes(const wxString& notes) {
    return setvalue(strNotes, notes);
}

bool Match::SetResult(int result) {
    return setvalue(iResult, result);
}

bool Match::SetInterim(bool interim) {
    return setvalue(bInterim, interim);
}

int Match::EffectiveResult() const {
    // An interim result stays stored but counts as no result.
    return bInterim ? -1 : iResult;
}

bool Match::SetEnteredChances(const ChanceTriple& chances) {
    return setvalue(aiEnteredChance, ChancePair{chances[0], chances[2]});
}

bool Match::SetQuotes(ArrayOfQuotes quotes) {
    const std::size_t used = usedlength(quotes);
    // The lengths are compared first, so std::equal never runs past the stored list. Trailing
    // empty odds make no difference.
    const bool differ = used != usedlength(aQuotes) ||
                        !std::equal(quotes.begin(), quotes.begin() + used, aQuotes.begin());
    if (differ) {
        aQuotes = std::move(quotes);
    }
    aQuotes.resize(usedlength(aQuotes));
    return differ;
}

int Match::CountValidQuotes() const {
    return static_cast<int>(std::count_if(aQuotes.begin(), aQuotes.end(),
                                          [](const Quote& quote) { return quote.IsValid(); }));
}

bool Match::HasChances(int which) const {
    return (which == 1 ? aiChance : aiChanceCalc)[0] != -1;
}

int Match::LinesWithTips() const {
    return pDocument->iLines - iPoolEmptyTips;
}

int Match::Chance(int tip, bool current) const {
    const ChancePair& chances = current ? aiChance : aiChanceCalc;
    switch (tip) {
    case tipHome:
        return chances[0];
    case tipDraw:
        return 1000 - chances[0] - chances[1];
    case tipAway:
        return chances[1];
    default:
        return -1;
    }
}

const ChancePair& Match::ChancesInUse() const {
    // The adjusted pair is only as current as the last ApplyOverbetting, which must follow a
    // change of aiChance or iOverbetting.
    return pDocument->bOverbetting && iOverbetting != 0 ? aiAdjustedChance : aiChance;
}

bool Match::CheckTipCounts() const {
    if (!HasChances(1)) {
        // Without chances, only unset counts agree with them.
        return aiTipCount == TipCounts{-1, -1, -1};
    }
    return checktipswithchances(LinesWithTips(), aiTipCount, ChancesInUse(), *this);
}

void Match::KeepForCalculation() {
    aiChanceCalc = aiChance;
    aiAdjustedChanceCalc = aiAdjustedChance;
    iOverbettingCalc = iOverbetting;
}

bool Match::TakeDuplicatesFlag() {
    return setvalue(bDuplicatesCalc, bDuplicates);
}

void Match::ApplyOverbetting() {
    aiAdjustedChance = calc_overbettingchances(aiChance, iOverbetting);
}

void Match::ApplyOverbettingCalc() {
    aiAdjustedChanceCalc = calc_overbettingchances(aiChanceCalc, iOverbettingCalc);
}

bool Match::ChancesFromQuotes() {
    ChancePair chances{-1, -1};
    // Entered chances take precedence over odds; with neither, the chances become unset.
    if (aiEnteredChance[0] != -1) {
        chances = aiEnteredChance;
    } else if (const int valid = CountValidQuotes(); valid > 0) {
        float home = 0.0f;
        float away = 0.0f;
        for (const Quote& quote : aQuotes) {
            if (!quote.IsValid()) {
                continue;
            }
            // Dividing by the sum removes the bookmaker's margin and the unit of the odds: 180,
            // 360, 360 give shares of 0.5, 0.25, 0.25, thus 500 and 250 for home and away. The
            // shares are averaged over the valid odds.
            const float p1 = 100.0f / static_cast<float>(quote.iOdds1);
            const float pX = 100.0f / static_cast<float>(quote.iOddsX);
            const float p2 = 100.0f / static_cast<float>(quote.iOdds2);
            const float sum = p1 + pX + p2;
            home += p1 / sum;
            away += p2 / sum;
        }
        home /= static_cast<float>(valid);
        away /= static_cast<float>(valid);
        chances = {arrondir(static_cast<double>(home) * 1000.0),
                   arrondir(static_cast<double>(away) * 1000.0)};
    }
    const bool changed = setvalue(aiChance, chances);
    // Runs even when the chances are unchanged, so the adjusted pair also picks up a new
    // iOverbetting.
    ApplyOverbetting();
    return changed;
}

void Match::ChancesFromTips() {
    // No tips means no proportions to derive chances from, so the present ones stay.
    if (aiTipCount[0] + aiTipCount[1] + aiTipCount[2] == 0) {
        return;
    }
    aiImportChance = do_calcchancenfromtips(aiTipCount);
    aiChance = {aiImportChance[0], aiImportChance[2]};
    // Also stored as entered, so that a later ChancesFromQuotes yields these chances instead of
    // replacing them from odds.
    aiEnteredChance = aiChance;
    aiChanceCalc = aiChance;
    aiImportCount = aiTipCount;
    // The over- and underbetting a player set applies to the new chances.
    ApplyOverbetting();
    ApplyOverbettingCalc();
}

void Match::CountTips() {
    if (!bHasTips) {
        aiTipCount = {-1, -1, -1};
        iEmptyCounted = -1;
        return;
    }
    aiTipCount = {0, 0, 0};
    iEmptyCounted = 0;
    // The line storage keeps the lines of longer distributions before: only the calculated
    // lines count.
    const auto lines =
        std::min(pcTips.size(), static_cast<std::size_t>(std::max(pDocument->iCalcLines, 0)));
    for (std::size_t line = 0; line < lines; ++line) {
        const unsigned char tip = pcTips[line];
        // Values up to tipAway index the three counts; of the others only tipEmpty is counted.
        if (tip <= tipAway) {
            ++aiTipCount[tip];
        } else if (tip == tipEmpty) {
            ++iEmptyCounted;
        }
    }
}

void Match::CalcTargetTipCounts() {
    if (!HasChances(1)) {
        aiTargetCount = {-1, -1, -1};
        return;
    }
    // A temporary document keeps the targets it has, except that missing chances have already
    // cleared them above.
    if (pDocument->bTemporary) {
        return;
    }
    const int lines = LinesWithTips();
    const ChancePair& chances = ChancesInUse();
    // Targets that still fit are kept, then the counted tips are taken if they fit, and only
    // otherwise are new ones calculated. This order avoids changing targets without need.
    if (checktipswithchances(lines, aiTargetCount, chances, *this)) {
        return;
    }
    aiTargetCount = checktipswithchances(lines, aiTipCount, chances, *this)
                        ? aiTipCount
                        : calctipcount(chances, lines, this);
}
