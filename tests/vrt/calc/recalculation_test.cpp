// Calculating a document again, to its end or stopped, with another number of lines or the same:
// every figure that the view, the statistics window and the charts read describes the new lines,
// counted from the lines themselves.
#include "calcinputs.h"

#include "tests/vrt/chartfigures.h"
#include "vrt/calc/calcdriver.h"
#include "vrt/charts/matchtipschart.h"
#include "vrt/charts/statisticstable.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/vrtfile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>
#include <wx/mstream.h>

namespace {

// The example document as the program opens it: fifty calculated lines of twelve matches.
void openexample(TipsDocumentModel& doc) {
    wxMemoryInputStream stream(example, sizeofexample);
    VrtHeader header;
    ASSERT_EQ(readvrtheader(stream, header), VrtHeaderStatus::Ok);
    ASSERT_EQ(readvrtbody(stream, doc, header.iVersion), 0);
    finishvrtload(doc);
    doc.RecountAfterLoad();
    ASSERT_EQ(doc.iCalcLines, 50);
}

// The tips 1, X, 2 and the empty tips of a match, counted in its calculated lines.
std::array<int, 4> countedtips(const TipsDocumentModel& doc, int m) {
    std::array<int, 4> counts{};
    for (int line = 0; line < doc.iCalcLines; ++line) {
        const unsigned char tip = doc.aMatches[m].pcTips[line];
        ++counts[tip <= tipAway ? tip : 3];
    }
    return counts;
}

struct Recalculation {
    const char* name;
    // The line counts calculated one after the other.
    std::vector<int> lines;
    bool pooled;
    // The user stops the calculation when this round begins; -1 never.
    int stopInRound = -1;
};

void PrintTo(const Recalculation& recalculation, std::ostream* out) {
    *out << recalculation.name;
}

// Stops the whole calculation as the round `stopInRound` begins, as the user's command does.
class StopInRoundHost : public SteppingHost {
public:
    StopInRoundHost(int bound, int stopInRound)
        : SteppingHost(7, bound), stopInRound(stopInRound) {}
    void BeginRound(int round, int) override {
        if (round == stopInRound) {
            requests.stopCalculation = true;
        }
    }

private:
    int stopInRound;
};

class RecalculationTest : public testing::TestWithParam<Recalculation> {
protected:
    // A calculation of many lines is asked to stop soon: its deal gives the lines their counts.
    void Calculate(int lines) {
        doc.iLines = lines;
        doc.RecountAfterLoad();
        CalculationState state;
        StopInRoundHost host(lines > 1000 ? 20 : 0, GetParam().stopInRound);
        ASSERT_EQ(CalculationDriver(doc, state, host, defaults, {.fixedStart = true}).Run(),
                  CalculationOutcome::improved);
        ASSERT_EQ(doc.iCalcLines, lines);
    }

    // The match rows of the statistics window and the match tips page of both chart windows.
    void ExpectFiguresOfTheLines() const {
        EXPECT_TRUE(doc.bTipsFitChances) << "the view says the tips are not up to date";
        StatisticsFigures statistics;
        statistics.Read(doc, false);
        EXPECT_TRUE(statistics.tipsUpToDate);
        EXPECT_EQ(statistics.ShownSummaryRows(), 3) << "the results and correct tips are shown";
        MatchTipsChart charts(const_cast<TipsDocumentModel&>(doc), false);
        MatchTipsChart decimation(const_cast<TipsDocumentModel&>(doc), true);
        std::array<int, 3> sums{};
        for (int m = 0; m < doc.iMatches; ++m) {
            const Match& match = doc.aMatches[m];
            ASSERT_TRUE(match.bHasTips) << m;
            const std::array<int, 4> counted = countedtips(doc, m);
            for (int tip = 0; tip < 3; ++tip) {
                EXPECT_EQ(match.aiTipCount[tip], counted[tip]) << "match " << m << " tip " << tip;
                EXPECT_EQ(match.aiKeptTipCount[tip], counted[tip]) << "match " << m;
                EXPECT_EQ(statistics.rows[m].tips[tip], counted[tip]) << "match " << m;
                EXPECT_EQ(decimation.Total(m, tip), counted[tip]) << "match " << m;
                EXPECT_EQ(charts.Total(m, tip), counted[tip]) << "match " << m;
                sums[tip] += counted[tip];
            }
            EXPECT_EQ(match.iEmptyCounted, counted[3]) << "match " << m;
            if (match.bPooled) {
                EXPECT_EQ(statistics.rows[m].tips[3], counted[3]) << "match " << m;
            }
        }
        EXPECT_EQ(statistics.summary[0].values, sums);
    }

    // Every page of both chart windows and the statistics window, the equals and duplicates of
    // the pairs of lines among them, shows what the document saved and opened again shows.
    void ExpectPagesOfTheLines() {
        const auto fresh = chartfigures::reopened(doc, defaults);
        for (const bool decimation : {false, true}) {
            chartfigures::expectfresh(chartfigures::Counted(doc, decimation, false).Read(),
                                      chartfigures::Counted(*fresh, decimation, false).Read());
        }
    }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_P(RecalculationTest, TheFiguresAreThoseOfTheNewLines) {
    openexample(doc);
    doc.iRounds = 2;
    if (GetParam().pooled) {
        for (const int m : {2, 5, 8, 11}) {
            doc.aMatches[m].bPooled = true;
        }
        doc.bPooling = true;
        doc.iFloatingMatches = 1;
    }
    for (const int lines : GetParam().lines) {
        SCOPED_TRACE(lines);
        Calculate(lines);
        if (GetParam().pooled) {
            ASSERT_TRUE(doc.bPoolingActiveCalc);
        }
        ExpectFiguresOfTheLines();
    }
    ExpectPagesOfTheLines();
}

INSTANTIATE_TEST_SUITE_P(LineCounts, RecalculationTest,
                         testing::Values(Recalculation{"From50To20", {20}, false},
                                         Recalculation{"From10000To1To5", {10000, 1, 5}, false},
                                         Recalculation{"From50To30", {30}, false},
                                         Recalculation{"From50To50", {50}, false},
                                         Recalculation{"From50To60", {60}, false},
                                         Recalculation{"PooledFrom50To20", {20}, true},
                                         Recalculation{"StoppedFrom50To50", {50}, false, 1}),
                         [](const testing::TestParamInfo<Recalculation>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
