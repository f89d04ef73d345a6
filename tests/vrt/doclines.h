// Calculated lines for tests, written as text: one string per line, one character per match
// ('1', 'X', '2', '-' for an empty tip, ' ' for no tip).
#pragma once

#include "vrt/model/document/tipsdocmodel.h"

#include <string>
#include <vector>

inline unsigned char tipfromchar(char tip) {
    switch (tip) {
    case '1':
        return tipHome;
    case 'X':
        return tipDraw;
    case '2':
        return tipAway;
    case '-':
        return tipEmpty;
    default:
        return tipNone;
    }
}

// Makes the lines the document's calculated distribution; every match carries tips.
inline void filllines(TipsDocumentModel& doc, const std::vector<std::string>& lines) {
    const int matches = static_cast<int>(lines.front().size());
    doc.iMatches = doc.iCalcMatches = matches;
    doc.iLines = doc.iCalcLines = static_cast<int>(lines.size());
    doc.bHasDistribution = true;
    doc.ResizeMatchLines();
    for (int m = 0; m < matches; ++m) {
        Match& match = doc.aMatches[m];
        match.bHasTips = true;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            match.SetTip(static_cast<int>(line), tipfromchar(lines[line][m]));
        }
        match.CountTips();
    }
    doc.BuildLineMasks();
}

// Makes the lines a current distribution as the view shows it: every line kept, the tips up to
// date, results 1 and X at the first two matches and the correct tips counted.
inline void settlelines(TipsDocumentModel& doc, int linesPerTicket) {
    doc.iLinesPerTicket = linesPerTicket;
    doc.InitDecimationState();
    doc.RebuildKeptLineOrders();
    doc.bTipsFitChances = true;
    doc.bFiltersUnchanged = true;
    doc.aMatches[0].iResult = tipHome;
    doc.aMatches[1].iResult = tipDraw;
    doc.BuildResultMasks();
    doc.bCorrectTipsCounted = false;
    doc.CountCorrectTips();
}
