// One match row of a pools document: name, chances, bookmakers' odds, result, pooling and
// over-/underbetting settings, and the tip of every line.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <vector>
#include <wx/string.h>

class TipsDocumentModel;

// One bookmaker's odds for home win, draw and away win, times 100; -1 when unset.
struct Quote {
    int iOdds1 = -1;
    int iOddsX = -1;
    int iOdds2 = -1;
    const TipsDocumentModel* pDocument = nullptr;

    bool operator==(const Quote&) const = default;
    // An entry without home odds is an empty entry.
    bool IsEmpty() const { return iOdds1 == -1; }
    // Only an entry with all three odds gives chances.
    bool IsValid() const { return iOdds1 > 0 && iOddsX > 0 && iOdds2 > 0; }
};

using ArrayOfQuotes = std::vector<Quote>;

class Match {
public:
    explicit Match(TipsDocumentModel& document);

    // Grows the tip column to the document's line count, new lines without tip; never shrinks.
    void ResizeTips();

    bool SetName(const wxString& name);
    bool SetNotes(const wxString& notes);
    bool SetResult(int result);
    bool SetInterim(bool interim);
    // The result that counts: none while it is an interim result.
    int EffectiveResult() const;
    // Whether the match has a result (0, 1 or 2) that is not an interim result.
    bool HasFinalResult() const {
        return EffectiveResult() >= tipHome && EffectiveResult() <= tipAway;
    }
    // Takes the home and away chance of a home, draw, away triple.
    bool SetEnteredChances(const ChanceTriple& chances);
    void SetTip(int line, unsigned char tip) { pcTips[line] = tip; }
    // Takes over the entries of the list when they differ from the present ones (trailing
    // empty entries do not count); returns whether the odds changed.
    bool SetQuotes(ArrayOfQuotes quotes);
    int CountValidQuotes() const;
    // which = 1: the current chances are set; otherwise those of the last calculation.
    bool HasChances(int which) const;
    // The lines that get a real tip at this match: the document's lines minus the empty tips.
    int LinesWithTips() const;
    // The chance of tip 0, 1 or 2, current or of the last calculation; -1 for other tips.
    int Chance(int tip, bool current) const;
    // Whether the tip counts are those that the chances in use give.
    bool CheckTipCounts() const;
    bool TargetsEqualCounts() const { return aiTipCount == aiTargetCount; }
    void KeepForCalculation();
    bool TakeDuplicatesFlag();
    void ApplyOverbetting();
    void ApplyOverbettingCalc();
    // Entered chances, else the margin-free mean of the valid odds; returns whether the
    // current chances changed.
    bool ChancesFromQuotes();
    // Chances that stand for the tip counts of an imported text file.
    void ChancesFromTips();
    // The tips and empty tips of the document's calculated lines.
    void CountTips();
    void CalcTargetTipCounts();

    // Pooling during a calculation. In the document of the empty-tips run, takes the targets
    // and chances that stand for the source match's empty tips: tip 1 a line that keeps a tip,
    // tip X a line with an empty tip.
    void SetEmptyTipsTargets(const Match& source);
    // The list of the lines with a tip: one entry per line of the document.
    void AllocTipLines();
    // Returns whether there was a list.
    bool FreeTipLines();
    // Without a result of the empty-tips run the list holds every line. Otherwise the lines
    // with tip 1 in that result come first, at most LinesWithTips() of them, then the others;
    // the other tips of the result become empty tips.
    void BuildTipLines(Match* emptyTipsResult);

    TipsDocumentModel* pDocument;
    ArrayOfQuotes aQuotes;
    // The tip (a TipCode) of every line index.
    std::vector<unsigned char> pcTips;
    ChancePair aiChance{-1, -1};
    ChancePair aiEnteredChance{-1, -1};
    ChancePair aiChanceCalc{-1, -1};
    wxString strName;
    int iResult = -1;
    bool bInterim = false;
    wxString strNotes;
    bool bHasTips = false;
    TipCounts aiTipCount{-1, -1, -1};
    int iEmptyCounted = -1;
    TipCounts aiTargetCount{-1, -1, -1};
    int iOverbetting = 0;
    int iOverbettingCalc = 0;
    ChancePair aiAdjustedChance{-1, -1};
    ChancePair aiAdjustedChanceCalc{-1, -1};
    int iPoolEmptyTips = 0;
    bool bPooled = false;
    int iPoolWeight = 10;
    // During a calculation: the lines that keep a tip at this match, in line order, followed by
    // those with an empty tip. Empty otherwise.
    std::vector<int> aiTipLines;
    bool bDuplicates = true;
    bool bDuplicatesCalc = true;
    // Rank of tip 1, X, 2: 0 favourite, 1 neutral, 2 outsider; set by the classification.
    TipCounts aiTipRank{0, 1, 2};
    TipCounts aiKeptTipCount{};
    TipCounts aiKeptTipCountSaved{};
    ChanceTriple aiImportChance{-1, -1, -1};
    TipCounts aiImportCount{-1, -1, -1};

private:
    // The chances the tip counts follow: adjusted while over-/underbetting is in force.
    const ChancePair& ChancesInUse() const;
};
