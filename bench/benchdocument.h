// Documents of random lines for the benchmarks of the line analysis.
#pragma once

#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

// 20 matches with random chances and results; every line has a random tip at every match.
inline std::unique_ptr<TipsDocumentModel> makeanalysisdocument(int lines) {
    DocumentDefaults defaults;
    defaults.iMatches = maxMatches;
    defaults.iLines = lines;
    defaults.abCondEnabled = {true, true, true, true};
    auto doc = std::make_unique<TipsDocumentModel>(defaults);
    doc->iCalcLines = lines;
    doc->bHasDistribution = true;
    doc->iSortProgress = 0;
    doc->ResizeMatchLines();
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> tip(0, 2);
    std::uniform_int_distribution<int> chance(150, 550);
    for (int m = 0; m < maxMatches; ++m) {
        Match& match = doc->aMatches[m];
        const int home = chance(random);
        match.aiChance = {home, (1000 - home) / 2};
        match.bHasTips = true;
        match.bDuplicates = m % 3 != 0;
        for (int line = 0; line < lines; ++line) {
            match.SetTip(line, static_cast<unsigned char>(tip(random)));
        }
        match.CountTips();
    }
    doc->KeepChancesForCalculation();
    doc->BuildLineMasks();
    doc->BuildDuplicatesMask();
    doc->ClassifyTipsAtLastCalculation();
    for (int line = 0; line < lines; line += 7) {
        doc->apLines[line]->cDecimation = 1;
    }
    return doc;
}

// A grid column of cells in the notation 1X2; cell r is parsed with row r, empty cells are
// skipped.
inline FilterSequence benchcolumn(bool standard, int id, const std::vector<std::string>& cells) {
    std::vector<FilterValue> values;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (!cells[row].empty()) {
            values.emplace_back().Parse(cells[row], static_cast<int>(row), 0);
        }
    }
    return FilterSequence(standard, id, std::move(values));
}

// 20 standard sequences of single tips and classes, and 30 professional ones, most of them
// with placeholders, some with fixed cells.
inline void addbenchfilters(TipsDocumentModel& doc) {
    const char* const letters[] = {"1", "X", "2", "A", "B", "C"};
    std::mt19937 random(17);
    std::uniform_int_distribution<int> letter(0, 5);
    std::uniform_int_distribution<int> length(3, 5);
    ArrayOfFilterSequences standard;
    for (int id = 0; id < 20; ++id) {
        std::vector<std::string> cells(static_cast<std::size_t>(length(random)));
        for (std::string& cell : cells) {
            cell = letters[letter(random)];
        }
        standard.push_back(benchcolumn(true, id, cells));
    }
    ArrayOfFilterSequences professional;
    for (int id = 0; id < 30; ++id) {
        std::vector<std::string> cells(static_cast<std::size_t>(length(random) + 2));
        for (std::size_t row = 0; row < cells.size(); ++row) {
            cells[row] = std::string(letters[letter(random)]) + letters[letter(random)];
            cells[row] += row % 2 == 0 && id % 5 != 4 ? "*" : "";
        }
        if (id % 3 == 0) {
            cells[2] = "=" + cells[2];
        }
        professional.push_back(benchcolumn(false, id, cells));
    }
    doc.filterStandard.ReplaceIfDifferent(std::move(standard));
    doc.filterProfessional.ReplaceIfDifferent(std::move(professional));
    doc.UpdateFilterList(false);
    doc.RebuildFilterList();
}
