// Pooling in the document: the empty tips of the matches and the lists of the lines that keep a
// tip, which a calculation with pooling fills from its empty-tips run.
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/pooling.h"
#include "vrt/model/tips/tiparith.h"

#include <algorithm>
#include <numeric>

// Works out how many lines leave each match empty and which lines those are. CalcPoolingTips
// stores the distributed counts in the matches, and SetEmptyTipsTargets turns them into targets
// for a second document whose result says which lines keep a tip. BuildTipLines reads that result
// back as one ordered list per match. The counts must be current before it runs, and AllocTipLines
// must have sized the lists, since matches with empty lists are skipped.
void Match::SetEmptyTipsTargets(const Match& source) {
    const int lines = source.pDocument->iLines;
    const int empty = source.bPooled ? source.iPoolEmptyTips : 0;
    const int kept = lines - empty;
    aiTargetCount = {kept, empty, 0};
    // The empty tips take the middle outcome, whose chance is the rest to 1000: 100 lines with 30
    // empty give 700 here and leave 300.
    aiChance = {lines > 0 ? div_arr(1000LL * kept, lines) : 1000, 0};
}

void Match::AllocTipLines() {
    aiTipLines.assign(static_cast<std::size_t>(std::max(pDocument->iLines, 0)), 0);
}

bool Match::FreeTipLines() {
    const bool had = !aiTipLines.empty();
    std::vector<int>().swap(aiTipLines);
    return had;
}

void Match::BuildTipLines(Match* emptyTipsResult) {
    std::iota(aiTipLines.begin(), aiTipLines.end(), 0);
    if (emptyTipsResult == nullptr) {
        return;
    }
    std::vector<unsigned char>& tips = emptyTipsResult->pcTips;
    const int lines = static_cast<int>(aiTipLines.size());
    // Caps the front part, so that no more lines keep a tip than the match has tips to give.
    int room = lines - iPoolEmptyTips;
    auto front = aiTipLines.begin();
    auto back = aiTipLines.end();
    for (int line = 0; line < lines; ++line) {
        const bool inResult = static_cast<std::size_t>(line) < tips.size();
        const bool keeps = inResult && tips[line] == tipHome;
        if (inResult && !keeps) {
            tips[line] = tipEmpty;
        }
        if (keeps && room > 0) {
            --room;
            *front++ = line;
        } else {
            *--back = line;
        }
    }
    std::reverse(back, aiTipLines.end());
}

void TipsDocumentModel::CalcPoolingTips() {
    if (bFromTextImport) {
        bPoolingActive = bPooling;
        return;
    }
    // The document of an empty-tips run stands for the empty tips itself and has none.
    std::array<int, maxMatches> emptyTips{};
    // Without a distribution attempt the array stays zero, so the loop below clears counts left
    // from earlier settings.
    bPoolingActive = bPooling && !bTemporary && DistributeEmptyTips(emptyTips);
    for (int m = 0; m < maxMatches; ++m) {
        aMatches[m].iPoolEmptyTips = emptyTips[m];
    }
}

// Distributes by the plain chances; over- and underbetting only changes the tips of the lines
// that keep one.
bool TipsDocumentModel::DistributeEmptyTips(std::array<int, maxMatches>& emptyTips) {
    const int count = std::clamp(iMatches, 0, maxMatches);
    std::array<bool, maxMatches> pooled{};
    std::array<int, maxMatches> shares{};
    std::array<int, 3 * maxMatches> chances{};
    for (int m = 0; m < count; ++m) {
        const Match& match = aMatches[m];
        pooled[m] = match.bPooled;
        shares[m] = match.iPoolWeight;
        chances[3 * m] = match.aiChance[0];
        chances[3 * m + 1] = 1000 - match.aiChance[0] - match.aiChance[1];
        chances[3 * m + 2] = match.aiChance[1];
    }
    // Normalized in the member itself, so TipsPerLine and StorePoolingAtCalculation later work
    // with the adjusted number.
    iFloatingMatches = normalizectpooledmatches(iFloatingMatches, -1, count, pooled.data());
    return docalcntips(count, iLines, pooled.data(), shares.data(), chances.data(),
                       iFloatingMatches, iPoolingHeuristic, emptyTips.data());
}

int TipsDocumentModel::TipsPerLine() const {
    // With 14 matches, 6 pooled and 2 floating, a line has 14 + 2 - 6 = 10 tips.
    return bPooling ? iMatches + iFloatingMatches - iPooledMatches : iMatches;
}

void TipsDocumentModel::SetEmptyTipsTargets(const TipsDocumentModel& source) {
    const int count = std::clamp(iMatches, 0, maxMatches);
    for (int m = 0; m < count; ++m) {
        aMatches[m].SetEmptyTipsTargets(source.aMatches[m]);
    }
}

void TipsDocumentModel::AllocTipLines() {
    for (Match& match : aMatches) {
        match.AllocTipLines();
    }
}

int TipsDocumentModel::FreeTipLines() {
    int released = 0;
    for (Match& match : aMatches) {
        released += match.FreeTipLines() ? 1 : 0;
    }
    return released;
}

void TipsDocumentModel::BuildTipLines(TipsDocumentModel* emptyTipsResult) {
    for (std::size_t m = 0; m < aMatches.size(); ++m) {
        if (!aMatches[m].aiTipLines.empty()) {
            aMatches[m].BuildTipLines(emptyTipsResult != nullptr ? &emptyTipsResult->aMatches[m]
                                                                 : nullptr);
        }
    }
}

// Lines of a calculation without pooling in effect have no empty tips.
bool TipsDocumentModel::StorePoolingAtCalculation() {
    const bool changed = bPoolingActiveCalc != bPoolingActive;
    bPoolingActiveCalc = bPoolingActive;
    // The counterpart of TipsPerLine: 6 pooled and 2 floating matches leave 4 tips of a line
    // empty.
    const int emptyTips = bPoolingActive ? iPooledMatches - iFloatingMatches : 0;
    for (const auto& line : apLines) {
        line->iEmptyTips = emptyTips;
    }
    return changed;
}
