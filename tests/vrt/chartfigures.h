// What the chart pages and the statistics window show of a document, as lists of counts and
// texts by page, and the document counted afresh from its lines: written as its file and read
// back, as saving and opening it again does. A page that shows figures of other lines than the
// document holds differs from the same page of the copy.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/mstream.h>

#include "vrt/charts/equalschart.h"
#include "vrt/charts/filterchart.h"
#include "vrt/charts/linecountchart.h"
#include "vrt/charts/matchtipschart.h"
#include "vrt/charts/probabilitychart.h"
#include "vrt/charts/statisticstable.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/vrtfile.h"

namespace chartfigures {

// Page name -> what it shows.
using Figures = std::map<std::string, std::vector<std::string>>;

// The six pages of a charts or decimation window, in the order of their tabs.
struct Pages {
    const ProbabilityChart& probability;
    const MatchTipsChart& tips;
    const EqualsChart& equals;
    const TipsPerLineChart& tipsPerLine;
    const TipsPerLineChart& favourites;
    const FilterChart& filter;
};

// All lines and kept lines of every class of the first `columns` columns.
inline void addcolumns(std::vector<std::string>& out, const LineCountChart& chart, int columns) {
    for (int c = 0; c < columns; ++c)
        for (int n = 0; n < countClasses; ++n)
            out.push_back(std::to_string(chart.Column(c).total[n]) + "/" +
                          std::to_string(chart.Column(c).kept[n]));
}

// What the six pages show: the labels and count texts of the probability and tips pages (one
// column in the charts window, the working state's beside it in the decimation window), the
// headline and headers of the duplicates page and the counts of every class of the others.
inline Figures read(const Pages& pages, bool decimation) {
    Figures figures;
    const int columns = decimation ? 2 : 1;
    auto& probability = figures["Probabilities"];
    for (int c = 0; c < probabilityClasses; ++c) {
        probability.push_back(pages.probability.ClassLabel(c).utf8_string());
        for (int column = 0; column < columns; ++column)
            probability.push_back(pages.probability.ClassCount(c, column).utf8_string());
    }
    for (int k = 0; k < correctTipRows; ++k)
        for (int column = 0; column < columns; ++column)
            probability.push_back(pages.probability.CorrectCount(k, column).utf8_string());
    auto& tips = figures["Tips"];
    for (int m = 0; m < pages.tips.Matches(); ++m)
        for (int tip = 0; tip < 3; ++tip)
            for (int column = 0; column < columns; ++column)
                tips.push_back(pages.tips.CountText(m, tip, column).utf8_string());
    auto& equals = figures["Duplicates"];
    equals.push_back(pages.equals.Headline().utf8_string());
    equals.push_back(pages.equals.Header(1).utf8_string());
    addcolumns(equals, pages.equals, 2);
    addcolumns(figures["Tips per line"], pages.tipsPerLine, 3);
    addcolumns(figures["Favourites"], pages.favourites, 3);
    auto& filter = figures["Filter"];
    for (int i = 0; i < pages.filter.Sequences(); ++i)
        for (int cls = 0; cls < 2; ++cls)
            filter.push_back(std::to_string(pages.filter.Total(i, cls)) + "/" +
                             std::to_string(pages.filter.Kept(i, cls)));
    return figures;
}

// The statistics window's tips per match, its three sums, its probability chart and its correct
// tips.
inline void addstatistics(Figures& figures, const StatisticsFigures& statistics) {
    auto& shown = figures["Statistics"];
    for (const StatisticsMatchRow& row : statistics.rows)
        for (const wxString& text : row.tipTexts)
            shown.push_back(text.utf8_string());
    for (const StatisticsSummaryRow& row : statistics.summary)
        for (const wxString& text : row.valueTexts)
            shown.push_back(text.utf8_string());
    for (const int lines : statistics.classLines)
        shown.push_back(std::to_string(lines));
    shown.push_back((statistics.lowestText + " " + statistics.highestText).utf8_string());
    for (const wxString& text : statistics.correctCounts)
        shown.push_back(text.utf8_string());
}

// The pages made and refreshed from a document, as a window of the mode opens them.
class Counted {
public:
    Counted(TipsDocumentModel& doc, bool decimation, bool decimalComma)
        : decimation(decimation), probability(doc, decimation), tips(doc, decimation),
          equals(doc, decimation), tipsPerLine(doc, decimation, 0), favourites(doc, decimation, 1),
          filter(doc, decimation) {
        probability.Refresh(decimalComma);
        tips.Refresh(decimalComma);
        equals.Refresh();
        tipsPerLine.Refresh();
        favourites.Refresh();
        filter.Refresh();
        statistics.Read(doc, decimalComma);
    }

    Figures Read() const {
        Figures figures =
            read({probability, tips, equals, tipsPerLine, favourites, filter}, decimation);
        addstatistics(figures, statistics);
        return figures;
    }

    const bool decimation;
    ProbabilityChart probability;
    MatchTipsChart tips;
    EqualsChart equals;
    TipsPerLineChart tipsPerLine;
    TipsPerLineChart favourites;
    FilterChart filter;
    StatisticsFigures statistics;
};

// The document saved and opened again: every figure counted from the lines it holds. The copy is
// read as a document of its own: read as an imported text file, its chances would be derived from
// its tip counts once more, their ties drawn at random.
inline std::unique_ptr<TipsDocumentModel> reopened(TipsDocumentModel& doc,
                                                   const DocumentDefaults& defaults) {
    wxMemoryOutputStream out;
    writevrtheader(out, {vrtWrittenVersion, false, false});
    const bool imported = doc.bFromTextImport;
    doc.bFromTextImport = false;
    writevrtbody(out, doc);
    doc.bFromTextImport = imported;
    wxMemoryInputStream in(out);
    auto copy = std::make_unique<TipsDocumentModel>(defaults);
    copy->bComplianceAtOnce = doc.bComplianceAtOnce;
    VrtHeader header;
    EXPECT_EQ(readvrtheader(in, header), VrtHeaderStatus::Ok);
    EXPECT_EQ(readvrtbody(in, *copy, header.iVersion), 0);
    finishvrtload(*copy);
    copy->RecountAfterLoad();
    return copy;
}

// Every page shows what it shows of the document saved and opened again; a page that does not
// is named with its first figures that differ.
inline void expectfresh(const Figures& shown, const Figures& fresh) {
    EXPECT_EQ(shown.size(), fresh.size());
    for (const auto& [page, figures] : fresh) {
        const auto found = shown.find(page);
        if (found == shown.end()) {
            ADD_FAILURE() << "no page " << page;
            continue;
        }
        const std::vector<std::string>& seen = found->second;
        std::string differences;
        int listed = 0;
        for (std::size_t i = 0; i < std::max(seen.size(), figures.size()) && listed < 8; ++i) {
            const std::string a = i < seen.size() ? seen[i] : "(none)";
            const std::string b = i < figures.size() ? figures[i] : "(none)";
            if (a != b) {
                differences +=
                    "\n  figure " + std::to_string(i) + ": shows " + a + ", counted " + b;
                ++listed;
            }
        }
        EXPECT_TRUE(differences.empty()) << "page " << page << differences;
    }
}

} // namespace chartfigures
