// The statistics window under Xvfb: one window per document, its rows for a system of twelve
// matches with eleven results, the lower part that hides while the decimation window's removals
// are applied and shows again when the lines return, its help key, and screenshots.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/imagpng.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/charts/statisticsframe.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

constexpr int matches = 12;
constexpr int lines = 200;

StatisticsFrame* statisticsframe(const TipsDocument* doc) {
    return dynamic_cast<StatisticsFrame*>(doc->ToolWindow(idStatisticsWindow));
}

int openstatisticswindows() {
    int count = 0;
    for (const wxWindow* window : wxTopLevelWindows)
        count += dynamic_cast<const StatisticsFrame*>(window) != nullptr ? 1 : 0;
    return count;
}

// Results 1, X, 2 in turn at every match but the last, as the input window enters them.
void enterelevenresults(TipsDocument* doc) {
    for (int m = 0; m + 1 < matches; ++m)
        doc->aMatches[m].SetResult(m % 3);
    doc->bCorrectTipsCounted = false;
    doc->BuildResultMasks();
    doc->RecountAfterLoad();
    doc->RefreshToolWindows();
}

// At every match but the last the result is the tip with the smallest chance: the mean chance of
// the results lies below every line's probability, whatever the last result.
void enterunlikelyresults(TipsDocument* doc) {
    for (int m = 0; m + 1 < matches; ++m) {
        const Match& match = doc->aMatches[m];
        int unlikely = 0;
        for (int k = 1; k < 3; ++k)
            if (match.Chance(k, true) < match.Chance(unlikely, true))
                unlikely = k;
        doc->aMatches[m].SetResult(unlikely);
    }
    doc->bCorrectTipsCounted = false;
    doc->BuildResultMasks();
    doc->RecountAfterLoad();
    doc->RefreshToolWindows();
}

bool isred(const wxImage& picture, int x, int y) {
    return picture.GetRed(x, y) > 200 && picture.GetGreen(x, y) < 80 && picture.GetBlue(x, y) < 80;
}

// Whether anything is drawn in the panel's column of the chart and the correct tips.
bool chartdrawn(const StatisticsPanel* panel) {
    const StatisticsLengths& l = panel->Lengths();
    const wxRect area(panel->GetScreenPosition() + wxPoint(l.chartX, l.top - l.bar / 2),
                      wxSize(l.chartWidth, l.tableY - l.top));
    const wxImage picture = screenpixels(area);
    const unsigned char* data = picture.GetData();
    return std::any_of(data, data + area.width * area.height * 3,
                       [](unsigned char value) { return value < 128; });
}

// Runs the event loop until the panel's repaint shows the chart (`drawn`) or shows none.
bool waitforchart(const StatisticsPanel* panel, bool drawn) {
    runloopuntil([panel, drawn] { return chartdrawn(panel) == drawn; });
    return chartdrawn(panel);
}

// Writes the window as it shows to PELLARO_SCREENSHOT with `name` when that folder is set.
void screenshot(StatisticsFrame* frame, const wxString& name) {
    const char* folder = getenv("PELLARO_SCREENSHOT");
    frame->Move(0, 0);
    const wxImage picture = settledpicture(frame);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (folder)
        picture.SaveFile(wxString(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// A sure home win of match m: "100.0%" is the widest chance.
void surehomewin(TipsDocument* doc, int m) {
    doc->aMatches[m].aiChance = {1000, 0};
}

// No chance runs into the name of its match or into the chance left of it.
void expectchancesclear(const StatisticsPanel* panel) {
    const StatisticsLengths& l = panel->Lengths();
    const std::vector<wxString>& names = panel->ShownNames();
    ASSERT_EQ(names.size(), panel->Figures().rows.size());
    for (size_t m = 0; m < names.size(); ++m) {
        const StatisticsMatchRow& row = panel->Figures().rows[m];
        int left = l.nameX + panel->GetTextExtent(names[m]).x;
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(l.ChanceEnd(k) - panel->GetTextExtent(row.chanceTexts[k]).x, left)
                << names[m] << ": " << row.chanceTexts[k];
            left = l.ChanceEnd(k);
        }
    }
}

// Opens the imported system with its statistics window and runs the test on both.
void withstatistics(std::vector<std::string> args,
                    const std::function<void(TipsDocument*, StatisticsFrame*)>& test) {
    ConfigFolder folder;
    folder.Write("lines.txt", randomlines(matches, lines, 11));
    const wxString path = folder.Path("lines.txt");
    runapplication(std::move(args), [path, test] {
        ASSERT_EQ(manager()->ImportTextFile(path, 0), 0);
        TipsDocument* doc = currentdocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->iCalcLines, lines);
        choose(ID_STATISTICS);
        StatisticsFrame* frame = statisticsframe(doc);
        ASSERT_NE(frame, nullptr);
        test(doc, frame);
        doc->Modify(false);
    });
}

TEST(Statistics, OpenedTwiceIsOneWindowThatClosesWithItsEntry) {
    withstatistics({}, [](TipsDocument* doc, StatisticsFrame* frame) {
        EXPECT_EQ(frame->GetTitle(), doc->GetUserReadableName() + ": Statistics");
        EXPECT_GE(frame->GetSize().x, 760);
        choose(ID_STATISTICS);
        EXPECT_EQ(statisticsframe(doc), frame);
        EXPECT_EQ(openstatisticswindows(), 1);
        frame->Close();
        wxTheApp->ProcessIdle();
        EXPECT_EQ(statisticsframe(doc), nullptr);
        EXPECT_EQ(openstatisticswindows(), 0);
        choose(ID_STATISTICS);
        EXPECT_NE(statisticsframe(doc), nullptr);
    });
}

TEST(Statistics, RowsOfTwelveMatchesWithElevenResults) {
    withstatistics({}, [](TipsDocument* doc, StatisticsFrame* frame) {
        enterelevenresults(doc);
        const StatisticsFigures& figures = frame->Panel()->Figures();
        ASSERT_EQ(figures.Matches(), matches);
        // The imported matches have no names: the third is "Match 3", drawn in italics.
        EXPECT_EQ(figures.rows[2].name, "Match 3");
        EXPECT_TRUE(figures.rows[2].generatedName);
        EXPECT_EQ(figures.rows[2].result, 2);
        EXPECT_EQ(figures.summary[1].valueTexts[0], "n.a.");
        EXPECT_EQ(figures.summary[2].shareTexts[2], "n.a.%");
        EXPECT_EQ(figures.correctTitle, "Correct Tips (known Results: 11 of 12)");
        EXPECT_EQ(figures.ShownSummaryRows(), 3);
        EXPECT_TRUE(waitforchart(frame->Panel(), true));
    });
}

TEST(Statistics, TheLowerPartHidesWhileLinesAreRemoved) {
    withstatistics({}, [](TipsDocument* doc, StatisticsFrame* frame) {
        StatisticsPanel* panel = frame->Panel();
        ASSERT_TRUE(waitforchart(panel, true));
        choose(ID_DECIMATE);
        auto* decimation = dynamic_cast<ChartsFrame*>(doc->ToolWindow(idDecimationWindow));
        ASSERT_NE(decimation, nullptr);
        decimation->Move(0, 560);
        decimation->Notebook()->SetSelection(1);
        wxWindow* tips = decimation->Notebook()->GetPage(1);
        // "<<" with the scale "All" on tip 1 of match 1, applied.
        pressbutton(tips, 10);
        pressbutton(tips, ID_BUTTON_APPLY);
        EXPECT_LT(doc->decimation.iKeptLines, lines);
        EXPECT_EQ(panel->Figures().ShownSummaryRows(), 1);
        frame->Raise();
        EXPECT_FALSE(waitforchart(panel, false));
        screenshot(frame, "statistics-lines-removed");
        // "&default" returns every line; applied, the lower part shows again.
        pressbutton(tips, ID_BUTTON_DEFAULT);
        pressbutton(tips, ID_BUTTON_APPLY);
        EXPECT_EQ(doc->decimation.iKeptLines, lines);
        EXPECT_EQ(panel->Figures().ShownSummaryRows(), 3);
        frame->Raise();
        EXPECT_TRUE(waitforchart(panel, true));
    });
}

// Whether the panel let the key pass on.
bool keypasses(StatisticsPanel* panel, int key, bool shift) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetShiftDown(shift);
    event.SetEventObject(panel);
    return !panel->GetEventHandler()->ProcessEvent(event) || event.GetSkipped();
}

TEST(Statistics, F1AndTheHelpKeyOpenTheHelp) {
    withstatistics({}, [](TipsDocument*, StatisticsFrame* frame) {
        StatisticsPanel* panel = frame->Panel();
        pointat(panel);
        panel->SetFocus();
        press(WXK_F1);
        EXPECT_EQ(shownpage(), "Statistics");
        wxGetApp().ShowHelp("Input");
        EXPECT_FALSE(keypasses(panel, WXK_HELP, false));
        EXPECT_EQ(shownpage(), "Statistics");
        wxGetApp().ShowHelp("Input");
        EXPECT_TRUE(keypasses(panel, WXK_F1, true));
        EXPECT_TRUE(keypasses(panel, 'A', false));
        EXPECT_EQ(shownpage(), "Input");
    });
}

TEST(Statistics, Screenshots) {
    withstatistics({}, [](TipsDocument* doc, StatisticsFrame* frame) {
        enterelevenresults(doc);
        screenshot(frame, "statistics-light");
    });
}

// A name longer than its column widens it, up to twice its room, and the window with it; a name
// longer still ends in an ellipsis. No chance runs into a name, not even "100.0%" beside the
// name that fills its room. The labels of the marks stay inside the chart's frame, clear of the
// marks' lines.
TEST(Statistics, LongNamesGetRoomOrAnEllipsisAndTheMarkLabelsStayInTheChart) {
    withstatistics({}, [](TipsDocument* doc, StatisticsFrame* frame) {
        doc->aMatches[0].strName = "Hoffenheim - Wolfsburg";
        doc->aMatches[1].strName = "Borussia Moenchengladbach - Eintracht Frankfurt am Main";
        surehomewin(doc, 1);
        enterelevenresults(doc);
        StatisticsPanel* panel = frame->Panel();
        runloopuntil([panel] {
            return panel->ShownNames().size() == matches &&
                   panel->ShownNames()[0] == "Hoffenheim - Wolfsburg";
        });
        settledpicture(frame);
        const std::vector<wxString>& names = panel->ShownNames();
        const StatisticsLengths& l = panel->Lengths();
        ASSERT_EQ(names.size(), static_cast<size_t>(matches));
        EXPECT_EQ(names[0], "Hoffenheim - Wolfsburg");
        EXPECT_TRUE(names[1].StartsWith("Borussia")) << names[1];
        EXPECT_TRUE(names[1].EndsWith(wxString(wxUniChar(0x2026)))) << names[1];
        EXPECT_EQ(names[2], "Match 3");
        for (const wxString& name : names)
            EXPECT_LE(panel->GetTextExtent(name).x, l.NameWidth()) << name;
        EXPECT_EQ(panel->Figures().rows[1].chanceTexts[0], "100.0%");
        expectchancesclear(panel);
        int marks = 0;
        for (const StatisticsMarker& marker : panel->Figures().markers) {
            if (marker.text.empty())
                continue;
            ++marks;
            const int width = panel->GetTextExtent(marker.text).x;
            EXPECT_GE(l.MarkerLabelRight() - width - l.MarkerLinesRight(), 6) << marker.text;
            EXPECT_LE(l.MarkerLabelRight(), l.chartX + l.chartWidth - 5);
        }
        EXPECT_GT(marks, 0);
        EXPECT_GE(panel->GetClientSize().x, l.chartX + l.chartWidth);
        screenshot(frame, "statistics-long-names");
        doc->Modify(false);
    });
}

// The title above the correct tips, longer in German than its box, widens the window; a long
// name runs into no chance in German either.
TEST(Statistics, TheTitleOfTheCorrectTipsFitsInGerman) {
    withstatistics({"-l=de"}, [](TipsDocument* doc, StatisticsFrame* frame) {
        frame->Move(0, 0);
        enterelevenresults(doc);
        StatisticsPanel* panel = frame->Panel();
        const wxString title = "Richtige (bekannte Ergebnisse: 11 von 12)";
        ASSERT_EQ(panel->Figures().correctTitle, title);
        // What is not available reads alike in counts and shares.
        EXPECT_EQ(panel->Figures().summary[1].valueTexts[0], "k. A.");
        EXPECT_EQ(panel->Figures().summary[2].shareTexts[2], "k. A.");
        wxClientDC dc(panel);
        dc.SetFont(panel->GetFont().Bold());
        const auto needed = [&] { return panel->Lengths().chartX + dc.GetTextExtent(title).x; };
        runloopuntil([&] { return panel->GetClientSize().x >= needed(); });
        EXPECT_GE(panel->GetClientSize().x, needed());
        doc->aMatches[0].strName = "Bayern - Dortmund";
        surehomewin(doc, 0);
        doc->RefreshToolWindows();
        EXPECT_EQ(panel->Figures().rows[0].chanceTexts[0], "100,0%");
        runloopuntil([panel] {
            return !panel->ShownNames().empty() && panel->ShownNames()[0] == "Bayern - Dortmund";
        });
        expectchancesclear(panel);
        screenshot(frame, "statistics-german");
        doc->Modify(false);
    });
}

// The marks of a mean chance below every line's probability stand above the chart's frame, below
// its heading: no red of their dotted lines runs through the heading's text, and the frame's top
// edge runs through no label.
void expectmarksbelowheading(std::vector<std::string> args, const wxString& screenshotName) {
    withstatistics(std::move(args), [screenshotName](TipsDocument* doc, StatisticsFrame* frame) {
        frame->Move(0, 0);
        enterunlikelyresults(doc);
        StatisticsPanel* panel = frame->Panel();
        ASSERT_TRUE(waitforchart(panel, true));
        ASSERT_EQ(panel->Figures().markers[1].probabilityClass, -1);
        ASSERT_EQ(panel->Figures().markers[2].probabilityClass, -1);
        const StatisticsLengths& l = panel->Lengths();
        runloopuntil([&] { return panel->GetClientSize().x >= l.chartX + l.chartWidth; });
        screenshot(frame, screenshotName);
        wxClientDC dc(panel);
        dc.SetFont(panel->GetFont().Bold());
        const wxSize heading = dc.GetTextExtent(_("Probabilities"));
        const int frameTop = l.top - l.bar / 2;
        // The chart from the heading's top to the frame's top edge.
        const wxRect area(l.chartX, l.headerY, l.chartWidth, frameTop + 1 - l.headerY);
        const wxImage picture =
            screenpixels(wxRect(panel->GetScreenPosition() + area.GetPosition(), area.GetSize()));
        // The lines' column, left of the marks' labels.
        int topRed = -1;
        for (int y = 0; y < area.height && topRed == -1; ++y)
            for (int x = 0; x < l.barMax && topRed == -1; ++x)
                if (isred(picture, x, y))
                    topRed = l.headerY + y;
        EXPECT_GE(topRed, l.headerY + heading.y) << "the heading ends at " << l.headerY + heading.y;
        EXPECT_LT(topRed, frameTop);
        for (int x = 0; x < area.width; ++x)
            EXPECT_FALSE(isred(picture, x, frameTop - l.headerY)) << l.chartX + x;
        doc->Modify(false);
    });
}

TEST(Statistics, MarksAboveTheChartStayBelowItsHeading) {
    expectmarksbelowheading({}, "statistics-marks-above");
}

TEST(Statistics, MarksAboveTheChartStayBelowItsGermanHeading) {
    expectmarksbelowheading({"-l=de"}, "statistics-marks-above-german");
}

// The toolkit's dark theme gives the dark background that the forced dark mode draws on.
TEST(Statistics, ScreenshotDark) {
    setenv("GTK_THEME", "Adwaita:dark", 1);
    withstatistics({"-d"}, [](TipsDocument* doc, StatisticsFrame* frame) {
        for (int m = 0; m < matches; ++m)
            doc->aMatches[m].SetResult(m % 3);
        doc->bCorrectTipsCounted = false;
        doc->BuildResultMasks();
        doc->RecountAfterLoad();
        doc->RefreshToolWindows();
        screenshot(frame, "statistics-dark");
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
