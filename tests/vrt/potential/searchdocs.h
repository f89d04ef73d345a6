// Documents for the potential search: lines given as tip codes, results allowed per match, removed
// lines and the conditions the results are tested against.
#pragma once

#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace searchdocs {

// Tip codes per line and match: 0..2, tipEmpty or tipNone.
using Lines = std::vector<std::vector<unsigned char>>;

inline std::unique_ptr<TipsDocumentModel> makedocument(const Lines& lines, int matches) {
    auto doc = std::make_unique<TipsDocumentModel>(DocumentDefaults{});
    doc->iMatches = doc->iCalcMatches = matches;
    doc->iLines = doc->iCalcLines = static_cast<int>(lines.size());
    doc->bHasDistribution = true;
    doc->ResizeMatchLines();
    for (int m = 0; m < matches; ++m) {
        Match& match = doc->aMatches[m];
        match.bHasTips = true;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            match.SetTip(static_cast<int>(line), lines[line][m]);
        }
    }
    doc->BuildLineMasks();
    doc->psSearched.bPresent = true;
    for (int m = 0; m < matches; ++m) {
        doc->psSearched.abAllowed[m] = {true, true, true};
    }
    return doc;
}

// Lines whose tips are drawn at random; `emptyShare` of the tips (in per cent) empty or none.
inline Lines randomlines(std::mt19937& random, int count, int matches, int emptyShare) {
    Lines lines(static_cast<std::size_t>(count), std::vector<unsigned char>(maxMatches, tipNone));
    std::uniform_int_distribution<int> tip(0, 2);
    std::uniform_int_distribution<int> percent(0, 99);
    for (auto& line : lines) {
        for (int m = 0; m < matches; ++m) {
            const bool empty = percent(random) < emptyShare;
            const int code = empty ? (percent(random) < 50 ? tipEmpty : tipNone) : tip(random);
            line[m] = static_cast<unsigned char>(code);
        }
    }
    return lines;
}

// Lines with one tip each at a random match and empty tips at the others, as the pooled matches
// of a document leave them.
inline Lines pooledlines(std::mt19937& random, int count, int matches) {
    Lines lines(static_cast<std::size_t>(count), std::vector<unsigned char>(maxMatches, tipNone));
    std::uniform_int_distribution<int> match(0, matches - 1);
    std::uniform_int_distribution<int> tip(0, 2);
    for (auto& line : lines) {
        std::fill_n(line.begin(), matches, static_cast<unsigned char>(tipEmpty));
        line[static_cast<std::size_t>(match(random))] = static_cast<unsigned char>(tip(random));
    }
    return lines;
}

// The lines of a linear code over GF(3): every combination of the generator's rows.
inline Lines codelines(const std::vector<std::vector<int>>& generator) {
    const std::size_t rows = generator.size();
    const std::size_t length = generator.front().size();
    std::size_t words = 1;
    for (std::size_t r = 0; r < rows; ++r) {
        words *= 3;
    }
    Lines lines;
    for (std::size_t word = 0; word < words; ++word) {
        std::vector<unsigned char> line(maxMatches, tipNone);
        std::size_t rest = word;
        std::vector<int> factors(rows);
        for (std::size_t r = 0; r < rows; ++r, rest /= 3) {
            factors[r] = static_cast<int>(rest % 3);
        }
        for (std::size_t m = 0; m < length; ++m) {
            int sum = 0;
            for (std::size_t r = 0; r < rows; ++r) {
                sum += factors[r] * generator[r][m];
            }
            line[m] = static_cast<unsigned char>(sum % 3);
        }
        lines.push_back(line);
    }
    return lines;
}

// Switches condition k (0 tips, 1 classes, 2 probability, 3 filter) on for the search and as
// offered by the document.
inline void testcondition(TipsDocumentModel& doc, int k) {
    doc.psOffered.abConditions[k] = true;
    doc.psSearched.abConditions[k] = true;
}

// Conditions whose limits cut through the results: counts of tips and classes near a third of
// the matches, a narrow probability range, and filters of a run of three 1s and of a fixed
// outsider.
inline void setconditions(TipsDocumentModel& doc, const std::array<bool, 4>& conditions,
                          std::mt19937& random) {
    const int matches = doc.iCalcMatches;
    const int third = matches / 3;
    for (int j = 0; j < 6; ++j) {
        doc.aiCondLimits[2 * j] = std::max(third - 1, 0);
        doc.aiCondLimits[2 * j + 1] = third + 1;
    }
    doc.aulClassMasks = {};
    std::uniform_int_distribution<int> chance(50, 600);
    for (int m = 0; m < matches; ++m) {
        TipCounts ranks{0, 1, 2};
        std::shuffle(ranks.begin(), ranks.end(), random);
        doc.aiRankTable[m] = ranks;
        for (int t = 0; t < 3; ++t) {
            doc.aulClassMasks[ranks[t]] |= LineMask{1} << (3 * m + t);
        }
        const int home = chance(random);
        doc.aMatches[m].aiChance = {home,
                                    std::uniform_int_distribution<int>(50, 950 - home)(random)};
    }
    doc.aiProbLimitMin[1] = 310;
    doc.aiProbLimitMax[1] = 350;
    doc.filterCurrent.Sequences().emplace_back(
        true, 0, std::vector<FilterValue>(3, FilterValue(filterTip1)));
    doc.filterCurrent.Sequences().emplace_back(
        true, 1,
        std::vector<FilterValue>{
            FilterValue(filterFixed | (2 << filterPositionShift) | filterOutsider)});
    for (int k = 0; k < 4; ++k) {
        if (conditions[k]) {
            testcondition(doc, k);
        }
    }
}

} // namespace searchdocs
