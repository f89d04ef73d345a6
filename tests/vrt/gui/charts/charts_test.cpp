// The charts and decimation windows under Xvfb: both open on one imported system, removals in the
// decimation window wait for "a&pply", "Cancel", "o&k" and Enter do what their labels say, the
// buttons of the pages remove the lines they name, the pages paint in colour while active and in
// greys otherwise, and whatever changes the lines, every page, the statistics window and the
// report count the lines the document holds.
#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/imagpng.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/tokenzr.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/grid/gridframe.h"
#include "cmn/gui/tools/moreoptions.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/toolrun.h"
#include "tests/vrt/chartfigures.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/charts/equalschartpanel.h"
#include "vrt/gui/charts/filterchartpanel.h"
#include "vrt/gui/charts/matchtipschartpanel.h"
#include "vrt/gui/charts/probabilitychartpanel.h"
#include "vrt/gui/charts/statisticsframe.h"
#include "vrt/gui/charts/tipsperlinechartpanel.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/grids/filterframe.h"
#include "vrt/gui/grids/inputframe.h"
#include "vrt/model/document/inputcells.h"

namespace {

// The helpers and loops index the twelve matches from 0, while the labels count from 1:
// aMatches[0] is match 1. A count per line, such as its correct tips, therefore has thirteen
// classes, 0 to 12.
constexpr int matches = 12;
constexpr int lines = 300;

// The cast passes a null window on as null, so the tests also use this lookup to tell that a
// window has gone after it was closed.
ChartsFrame* chartsframe(TipsDocument* doc, bool decimation) {
    return dynamic_cast<ChartsFrame*>(
        doc->ToolWindow(decimation ? idDecimationWindow : idChartsWindow));
}

// The event goes straight to the button's handler and travels up to the page as a click would, but
// it does not ask whether the button is enabled or shown; tests that care check that themselves. A
// failed ASSERT here leaves this helper only, and the calling test goes on.
void pressbutton(wxWindow* page, int id) {
    wxWindow* button = page->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// The page once the user chose its tab: a page makes its rows when it is first shown.
template <typename Page> Page* showpage(ChartsFrame* frame, size_t index) {
    // The tab has to be chosen before the page is used: on a page not yet shown, a button looked
    // up by its id would be missing. Choosing also leaves the window on this tab.
    frame->Notebook()->SetSelection(index);
    return dynamic_cast<Page*>(frame->Notebook()->GetPage(index));
}

// Reads page 0 without choosing its tab, because the window opens with the rows of that page made.
// A call does not change which page shows.
ProbabilityChartPanel* probabilitypage(ChartsFrame* frame) {
    return dynamic_cast<ProbabilityChartPanel*>(frame->Notebook()->GetPage(0));
}

// Unlike probabilitypage, each call switches the window to the tips tab, also when a test merely
// reads a label there.
MatchTipsChartPanel* tipspage(ChartsFrame* frame) {
    return showpage<MatchTipsChartPanel>(frame, 1);
}

// The line-count label of a page: the static text that starts with "Number of lines".
wxString linecount(wxWindow* page) {
    // The direct children are searched and the first fitting label is taken. A page without one
    // gives an empty text, which then fails the comparison in the test.
    for (wxWindow* child : page->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child);
            text && text->GetLabel().StartsWith("Number of lines"))
            return text->GetLabel();
    return {};
}

// Bit 2 of cDecimation marks a line removed in the decimation window's working state and bit 1 one
// whose removal was applied. A line with the value 3 counts here and in removed() as well.
int removedinwork(const TipsDocument* doc) {
    int removed = 0;
    for (int i = 0; i < doc->iCalcLines; ++i)
        removed += (doc->apLines[i]->cDecimation & 2) != 0 ? 1 : 0;
    return removed;
}

// Counts the applied removals, which stay at 0 while the decimation window has merely pending
// ones.
int removed(const TipsDocument* doc) {
    int count = 0;
    for (int i = 0; i < doc->iCalcLines; ++i)
        count += (doc->apLines[i]->cDecimation & 1) != 0 ? 1 : 0;
    return count;
}

// "<<" with the scale "All" on tip 1 of match 1 of the tips page.
int removetiponeofmatchone(ChartsFrame* frame) {
    pressbutton(tipspage(frame), 10);
    // This is the total of lines with that tip, not a count of what the press removed. The two
    // agree as long as no such line was removed before, as in a freshly opened window.
    return frame->Document()->aMatches[0].aiTipCount[0];
}

// Sends the activation event directly, so the painting state does not depend on a window manager
// handing out the focus.
void activate(wxFrame* frame, bool active) {
    wxActivateEvent event(wxEVT_ACTIVATE, active);
    frame->ProcessWindowEvent(event);
}

// Writes the page as it shows to PELLARO_SCREENSHOT with `name` when that folder is set.
void screenshot(ChartsFrame* frame, size_t page, const wxString& name) {
    // The picture is taken whether or not the folder is set, so the pages go through the same
    // steps in every run; without the folder nothing is written.
    const char* folder = getenv("PELLARO_SCREENSHOT");
    frame->Move(0, 0);
    frame->Notebook()->SetSelection(page);
    const wxImage picture = settledpicture(frame);
    // Looked up first because AddHandler would add another PNG handler with each picture. wxImage
    // owns the handler and deletes it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (folder)
        picture.SaveFile(wxString(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// Opens the imported system of `count` lines and runs the test on it.
void withsystem(int count, const std::function<void(TipsDocument*)>& test) {
    // Declared outside the application's run, so the folder with the imported text outlives
    // everything that happens in it.
    ConfigFolder folder;
    folder.Write("lines.txt", randomlines(matches, count, 5));
    const wxString path = folder.Path("lines.txt");
    runapplication({}, [path, test, count] {
        ASSERT_EQ(manager()->ImportTextFile(path, 0), 0);
        TipsDocument* doc = currentdocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->iCalcLines, count);
        // Clears the flag after the import, so that IsModified() in a test answers for the test's
        // own steps alone.
        doc->Modify(false);
        test(doc);
        // Reached also after a failed ASSERT in the test, since that returns from the test's
        // function only. The document is then left unmodified when the run ends.
        doc->Modify(false);
    });
}

// The system of 300 lines.
void withsystem(const std::function<void(TipsDocument*)>& test) {
    withsystem(lines, test);
}

// The two windows read different states of the same lines: the decimation window the working one,
// the charts window the applied one. They differ between the removal and the apply, and agree
// after it.
TEST(Charts, BothWindowsOpenAndTheChartsWindowWaitsForTheApply) {
    withsystem([](TipsDocument* doc) {
        ASSERT_TRUE(enabled(ID_CHARTS));
        choose(ID_CHARTS);
        choose(ID_DECIMATE);
        ChartsFrame* charts = chartsframe(doc, false);
        ChartsFrame* decimation = chartsframe(doc, true);
        ASSERT_NE(charts, nullptr);
        ASSERT_NE(decimation, nullptr);
        EXPECT_EQ(charts->GetTitle(), doc->GetUserReadableName() + ": Charts");
        EXPECT_EQ(decimation->GetTitle(), doc->GetUserReadableName() + ": Decimation");
        EXPECT_GE(charts->GetSize().x, 612);
        EXPECT_GE(decimation->GetSize().x, 858);
        // In the charts window only "&Close" shows.
        ButtonPanel* page = charts->Notebook()->GetButtonPage(0);
        // Three standard buttons exist on the page, and the one left visible is buttonOk, so it is
        // the one that carries the closing label here.
        EXPECT_TRUE(page->GetButton(ButtonPanel::buttonOk)->IsShown());
        EXPECT_FALSE(page->GetButton(ButtonPanel::buttonApply)->IsShown());
        EXPECT_FALSE(page->GetButton(ButtonPanel::buttonCancel)->IsShown());

        // With 110 lines having tip 1 on match 1, for example, the decimation window would read
        // "Number of lines: 300 -> 190" while the charts window stays at the plain 300. The arrow
        // appears only once lines are removed in the state a window reads.
        const int tipOnes = removetiponeofmatchone(decimation);
        const wxString kept = wxString::Format("%d", lines - tipOnes);
        EXPECT_EQ(removedinwork(doc), tipOnes);
        EXPECT_EQ(linecount(probabilitypage(decimation)), "Number of lines: 300 -> " + kept);
        EXPECT_EQ(linecount(probabilitypage(charts)), "Number of lines: 300");
        EXPECT_EQ(removed(doc), 0);
        EXPECT_FALSE(doc->IsModified());

        pressbutton(probabilitypage(decimation), ID_BUTTON_APPLY);
        EXPECT_EQ(removed(doc), tipOnes);
        EXPECT_TRUE(doc->IsModified());
        // The charts window was neither reopened nor refreshed by the test, so the apply itself
        // has to reach it, on the tips page too.
        EXPECT_EQ(linecount(probabilitypage(charts)), "Number of lines: 300 -> " + kept);
        EXPECT_EQ(linecount(tipspage(charts)), "Number of lines: 300 -> " + kept);
        EXPECT_EQ(doc->iPotentialStatus, 8);
        // Applying writes no log line.
        EXPECT_FALSE(logtext().Contains("ecimat"));
    });
}

// The working marks live in the document's lines and not in the window, so closing the window is
// not enough: Cancel has to take them back, or the next window would start with them.
TEST(Charts, CancelDropsTheRemovals) {
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        ASSERT_NE(frame, nullptr);
        removetiponeofmatchone(frame);
        EXPECT_GT(removedinwork(doc), 0);
        pressbutton(tipspage(frame), wxID_CANCEL);
        // wxWidgets deletes a closed top-level window in idle time, so idle processing has to run
        // before the lookup can be expected to find nothing.
        wxTheApp->ProcessIdle();
        EXPECT_EQ(chartsframe(doc, true), nullptr);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(removedinwork(doc), 0);
        EXPECT_EQ(removed(doc), 0);
        choose(ID_DECIMATE);
        frame = chartsframe(doc, true);
        ASSERT_NE(frame, nullptr);
        // The reopened window shows no arrow, which proves that it starts from the applied state
        // and not from the dropped removals.
        EXPECT_EQ(linecount(tipspage(frame)), "Number of lines: 300");
    });
}

// Removing and returning the same lines ends where it began. The apply that follows must notice
// this by comparing states, and neither mark the document as modified nor write to the log.
TEST(Charts, RemoveReturnAndApplyLeaveTheDocumentAlone) {
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        ASSERT_NE(frame, nullptr);
        const wxString logBefore = logtext();
        removetiponeofmatchone(frame);
        pressbutton(tipspage(frame), ID_BUTTON_DEFAULT);
        EXPECT_EQ(removedinwork(doc), 0);
        // The button stays enabled although no line differs any more: it follows that something
        // was done, not whether a difference is left.
        EXPECT_TRUE(tipspage(frame)->GetButton(ButtonPanel::buttonApply)->IsEnabled());
        pressbutton(tipspage(frame), ID_BUTTON_APPLY);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(logtext(), logBefore);
        EXPECT_FALSE(tipspage(frame)->GetButton(ButtonPanel::buttonApply)->IsEnabled());
        // "&default" with nothing removed touches nothing.
        pressbutton(probabilitypage(frame), ID_BUTTON_DEFAULT);
        EXPECT_FALSE(tipspage(frame)->GetButton(ButtonPanel::buttonApply)->IsEnabled());
    });
}

// The button does the apply and the closing in one go, so both results are checked: the counts in
// the document and the vanished window, and besides them the charts window that stays open.
TEST(Charts, OkAppliesRecountsRefreshesTheOthersAndCloses) {
    withsystem([](TipsDocument* doc) {
        choose(ID_CHARTS);
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        const int tipOnes = removetiponeofmatchone(frame);
        pressbutton(tipspage(frame), ID_BUTTON_OK);
        wxTheApp->ProcessIdle();
        EXPECT_EQ(chartsframe(doc, true), nullptr);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->decimation.iKeptLines, lines - tipOnes);
        // aiKeptTipCount holds the applied counts. The counts the window works on meanwhile are in
        // aiKeptTipCountSaved, which other tests read before an apply.
        EXPECT_EQ(doc->aMatches[0].aiKeptTipCount[0], 0);
        EXPECT_EQ(linecount(tipspage(chartsframe(doc, false))),
                  wxString::Format("Number of lines: 300 -> %d", lines - tipOnes));
    });
}

// Enter acts on what is pending: the first press applies and keeps the window, and the second,
// with nothing left to apply, closes it.
TEST(Charts, EnterAppliesPendingRemovalsAndThenCloses) {
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        removetiponeofmatchone(frame);
        ButtonPanel* page = frame->Notebook()->GetButtonPage(0);
        // The key event is built by hand and given to the page's handler, so the test needs no
        // keyboard focus.
        wxKeyEvent enter(wxEVT_CHAR_HOOK);
        enter.m_keyCode = WXK_RETURN;
        page->OnKey(enter);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_NE(chartsframe(doc, true), nullptr);
        page->OnKey(enter);
        wxTheApp->ProcessIdle();
        EXPECT_EQ(chartsframe(doc, true), nullptr);
    });
}

TEST(Charts, OneLineOfTheLowestClassIsItsLeastProbable) {
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        // Finds the line with the smallest probability. The strict comparison keeps the first of
        // several equal ones, which is why the check further down compares probabilities and not
        // the line itself.
        const SystemLine* lowest = doc->apLines[0].get();
        for (int i = 0; i < doc->iCalcLines; ++i)
            if (doc->apLines[i]->iProbability < lowest->iProbability)
                lowest = doc->apLines[i].get();
        ASSERT_LT(lowest->iProbClass, 8);
        wxBitmapButton* less = probabilitypage(frame)->ClassButton(lowest->iProbClass, 1);
        // The first 35 characters end with the blank after "probability"; the figures that follow
        // depend on the generated lines and are left out of the comparison.
        EXPECT_EQ(less->GetToolTipText().Left(35), "Remove one line with a probability ");
        pressbutton(probabilitypage(frame), less->GetId());
        ASSERT_EQ(removedinwork(doc), 1);
        // Several lines can share the lowest probability and the button may take any of them, so
        // the removed line is recognised by its value.
        for (int i = 0; i < doc->iCalcLines; ++i) {
            if ((doc->apLines[i]->cDecimation & 2) != 0) {
                EXPECT_EQ(doc->apLines[i]->iProbability, lowest->iProbability);
            }
        }
    });
}

// One removal is followed through the lines, the counts of the other matches, the probability
// classes and the buttons. Nothing is applied, so the working counts are the ones read.
TEST(Charts, AllOfATipOfAMatchGoesAndThePagesFollow) {
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        const int tipOnes = removetiponeofmatchone(frame);
        // Tips are stored as indexes, tip 1 as 0. Exactly the lines with that index on match 1
        // must be marked: no line forgotten and no other line taken.
        for (int i = 0; i < doc->iCalcLines; ++i)
            EXPECT_EQ((doc->apLines[i]->cDecimation & 2) != 0, doc->aMatches[0].pcTips[i] == 0);
        EXPECT_EQ(doc->aMatches[0].aiKeptTipCountSaved[0], 0);
        // Every other match counts only the lines left.
        const TipCounts& second = doc->aMatches[1].aiKeptTipCountSaved;
        // A line has one tip on each match, so the three counts of any match add up to the lines
        // kept.
        EXPECT_EQ(second[0] + second[1] + second[2], lines - tipOnes);
        // The sixteen probability classes split the lines as well, each line being in one class,
        // so their sum is again the number of lines kept.
        int classes = 0;
        for (int c = 0; c < 16; ++c)
            classes += doc->aiProbClassSaved[c];
        EXPECT_EQ(classes, lines - tipOnes);
        // The tip's remove buttons are off, its return buttons on.
        MatchTipsChartPanel* page = tipspage(frame);
        // The first index of Button is the match and the second the tip, both from 0. With no line
        // of this tip kept there is nothing to remove, and everything to return.
        EXPECT_FALSE(page->Button(0, 0, removeLines)->IsEnabled());
        EXPECT_FALSE(page->Button(0, 0, removeOneLine)->IsEnabled());
        EXPECT_TRUE(page->Button(0, 0, returnOneLine)->IsEnabled());
        EXPECT_TRUE(page->Button(0, 1, removeLines)->IsEnabled());
        // The removed lines all have tip 1 on this match, so none of them can be returned by its
        // second tip.
        EXPECT_FALSE(page->Button(0, 1, returnLines)->IsEnabled());
        // ">" gives back one line.
        pressbutton(page, page->Button(0, 0, returnOneLine)->GetId());
        EXPECT_EQ(doc->aMatches[0].aiKeptTipCountSaved[0], 1);
    });
}

TEST(Charts, TheTipsPerLinePagesFollowTheNotationAndEveryRemoval) {
    withsystem([](TipsDocument* doc) {
        // Set before the window opens, so that the tab title and the tooltips are made with this
        // notation: a draw reads 'N', as in "1, N and 2".
        doc->iTipNotation = 2;
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        ChartsNotebook* notebook = frame->Notebook();
        ASSERT_EQ(notebook->GetPageCount(), 6u);
        EXPECT_EQ(notebook->GetPageText(2), "Duplicates");
        EXPECT_EQ(notebook->GetPageText(3), "1, N and 2");
        EXPECT_EQ(notebook->GetPageText(4), "Favourites");
        // The favourites page is shown first and the tips page second, so the rows of both exist
        // and the tips page is the one left showing. Both pointers stay good, as changing tabs
        // does not destroy pages.
        auto* favourites = showpage<TipsPerLineChartPanel>(frame, 4);
        auto* tips = showpage<TipsPerLineChartPanel>(frame, 3);
        ASSERT_NE(tips, nullptr);
        // Both pages give their counts the same width, so their bars line up.
        EXPECT_EQ(tips->ClassBar(2, 0).x, favourites->ClassBar(2, 0).x);
        // The class of the most lines with draws: "<<" removes them all.
        const CountColumn& draws = tips->Chart().Column(1);
        // The search covers the classes 0 to 12, one for each possible number of draws in twelve
        // matches. Of equally full classes the lowest is taken.
        const int n = static_cast<int>(
            std::max_element(draws.total.begin(), draws.total.begin() + 13) - draws.total.begin());
        // draws refers to the chart's own column, so its kept counts change under the test with
        // the press. The total stays, and the number expected to go is taken from it beforehand.
        const int moved = draws.total[n];
        EXPECT_EQ(tips->Button(1, n, removeLines)->GetToolTipText(),
                  wxString::Format("Remove lines with %d tips 'N'", n));
        pressbutton(tips, tips->Button(1, n, removeLines)->GetId());
        EXPECT_EQ(removedinwork(doc), moved);
        EXPECT_EQ(draws.kept[n], 0);
        // Each line has one number of favourites, so this page's classes must add up to what the
        // removal on the other page left, although the favourites page was not touched.
        const auto& kept = favourites->Chart().Column(0).kept;
        int keptFavourites = 0;
        for (int k = 0; k <= 12; ++k)
            keptFavourites += kept[k];
        EXPECT_EQ(keptFavourites, lines - moved);
        EXPECT_EQ(linecount(favourites),
                  wxString::Format("Number of lines: 300 -> %d", lines - moved));
        EXPECT_EQ(linecount(probabilitypage(frame)), linecount(favourites));
        EXPECT_FALSE(tips->Button(1, n, removeLines)->IsEnabled());
        EXPECT_TRUE(tips->Button(1, n, returnLines)->IsEnabled());
    });
}

FilterChartPanel* filterpage(ChartsFrame* frame) {
    return showpage<FilterChartPanel>(frame, 5);
}

// A sequence of five tips 1, from the match `row` on.
FilterSequence tiponeat(bool standard, int id, int row) {
    // The cells lie on consecutive rows of the first column, so a sequence from row 2 covers the
    // matches 3 to 7.
    std::vector<FilterValue> cells(5);
    for (int k = 0; k < 5; ++k)
        cells[static_cast<std::size_t>(k)].Parse("1", row + k, 0);
    return FilterSequence(standard, id, std::move(cells));
}

TEST(Charts, TheFilterPageShowsSixteenSequencesAPageStandardFirst) {
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        EXPECT_EQ(filterpage(frame)->Message(), "No filter");
        // The window is closed before the sequences are added, and the one opened afterwards is
        // built with them.
        frame->Close(true);
        wxTheApp->ProcessIdle();

        // Ten and seven sequences make seventeen, one more than a page holds, so the second page
        // has a single entry. The professional ones are added first on purpose: the chart has to
        // put the standard ones ahead by itself.
        for (int id = 0; id < 10; ++id)
            doc->filterProfessional.Sequences().push_back(tiponeat(false, id, id));
        for (int id = 0; id < 7; ++id)
            doc->filterStandard.Sequences().push_back(tiponeat(true, id, id));
        doc->bComplianceAtOnce = true;
        // The sequences were put into the lists directly, so the document has to be told to
        // rebuild what it derives from them before a window reads it.
        doc->UpdateFilterList(true);
        choose(ID_DECIMATE);
        frame = chartsframe(doc, true);
        FilterChartPanel* page = filterpage(frame);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(frame->Notebook()->GetPageText(5), "Filter");
        const FilterChart& chart = page->Chart();
        ASSERT_EQ(chart.Sequences(), 17);
        // The seven standard sequences take the indexes 0 to 6. Index 7 is then the first
        // professional one and has the id 0 again, as ids count separately in the two groups.
        EXPECT_TRUE(chart.Sequence(6).bStandard);
        EXPECT_FALSE(chart.Sequence(7).bStandard);
        EXPECT_EQ(chart.Sequence(7).iId, 0);
        auto* previous = dynamic_cast<wxButton*>(page->FindWindow(7103));
        auto* next = dynamic_cast<wxButton*>(page->FindWindow(7104));
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->IsShown());
        EXPECT_FALSE(previous->IsEnabled());
        EXPECT_TRUE(next->IsEnabled());
        pressbutton(page, 7104);
        // The second page starts at index 16 and ends there too, so paging on is switched off and
        // paging back is possible.
        EXPECT_EQ(page->FirstShown(), 16);
        EXPECT_FALSE(next->IsEnabled());
        EXPECT_TRUE(previous->IsEnabled());

        // "<<" on the lines that break the first standard sequence.
        pressbutton(page, 7103);
        // The second index of Total tells the lines that comply (0) from those that do not (1).
        // The checks after it make sure that there is something to remove and something left, and
        // that no line is missing from both.
        const int broken = chart.Total(0, 1);
        ASSERT_GT(broken, 0);
        ASSERT_LT(broken, lines);
        EXPECT_EQ(chart.Total(0, 0) + broken, lines);
        EXPECT_EQ(page->Button(0, 1, removeLines)->GetToolTipText(),
                  "Remove lines NOT complying with " + chart.Sequence(0).Caption().BeforeLast(':'));
        pressbutton(page, page->Button(0, 1, removeLines)->GetId());
        EXPECT_EQ(removedinwork(doc), broken);
        EXPECT_EQ(chart.WorkingKept(0, 1), 0);
        // Every sequence counts only the lines left.
        for (int i = 0; i < chart.Sequences(); ++i)
            EXPECT_EQ(chart.WorkingKept(i, 0) + chart.WorkingKept(i, 1), lines - broken) << i;
        EXPECT_FALSE(page->Button(0, 1, removeOneLine)->IsEnabled());
        EXPECT_TRUE(page->Button(0, 1, returnOneLine)->IsEnabled());
    });
}

EqualsChartPanel* equalspage(ChartsFrame* frame) {
    return showpage<EqualsChartPanel>(frame, 2);
}

// The whole text has to match and the label has to be visible. A label that is kept hidden for
// another state of the page does not count.
bool showstext(wxWindow* page, const wxString& text) {
    for (wxWindow* child : page->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child);
            label && label->IsShown() && label->GetLabel() == text)
            return true;
    return false;
}

// The duplicates condition on matches 1 to 3 and 5, judged at once.
void duplicatesatmatches(TipsDocument* doc) {
    // The flags and the chosen matches have to stand before the limits are calculated, and
    // bPrepareEquals before the recount, which would otherwise count without them.
    doc->bComplianceAtOnce = true;
    doc->abCondEnabled[0] = true;
    for (int m = 0; m < matches; ++m)
        doc->aMatches[m].bDuplicates = m < 3 || m == 4;
    // Indexes 0, 1, 2 and 4 were chosen, which are the matches 1 to 3 and 5. Two lines can
    // therefore be alike in at most four of them.
    doc->CalcConditionLimits();
    doc->bPrepareEquals = true;
    doc->RecountAfterLoad();
}

// The window opens with the rows of its first page; every other page makes its rows, and shows
// its counts in them, when it is first shown.
TEST(Charts, APageMakesItsRowsWhenItIsFirstShown) {
    // The number of child windows tells whether a page has made its rows: hundreds with them,
    // fewer than twenty without.
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        ASSERT_NE(frame, nullptr);
        ChartsNotebook* notebook = frame->Notebook();
        // GetPage hands out a page without showing it, so looking at the pages here does not make
        // their rows.
        EXPECT_GT(notebook->GetPage(0)->GetChildren().size(), 200u);
        for (size_t page = 1; page < notebook->GetPageCount(); ++page)
            EXPECT_LT(notebook->GetPage(page)->GetChildren().size(), 20u) << page;
        EqualsChartPanel* equals = equalspage(frame);
        EXPECT_GT(equals->GetChildren().size(), 400u);
        // The counts have to be filled in at the first showing; no refresh follows that could
        // bring them later.
        EXPECT_NE(equals->CountText(0, 5, 0), "");
        EXPECT_TRUE(equals->Button(0, 5, removeLines)->IsShown());
        // Showing one page must not make the rows of its neighbour.
        EXPECT_LT(notebook->GetPage(3)->GetChildren().size(), 20u);
    });
}

TEST(Charts, TheEqualsPageSaysWhenAStoppedPreparationLeftNoData) {
    withsystem([](TipsDocument* doc) {
        // What a preparation leaves that the user stopped without the duplicates condition.
        doc->equals = EqualsStatistics{};
        // The flags are set before the window opens, because the page chooses between its message
        // and its rows by them.
        doc->equals.bEqualsValid = false;
        doc->equals.bDuplicatesValid = false;
        choose(ID_DECIMATE);
        EqualsChartPanel* page = equalspage(chartsframe(doc, true));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(showstext(page, "No data about 'equals' available"));
        // Thirteen classes, 0 to 12 equals, stay without a count, and their buttons stay hidden,
        // so that nothing can be removed by data that is not there.
        for (int n = 0; n <= matches; ++n) {
            EXPECT_EQ(page->CountText(0, n, 0), "") << n;
            EXPECT_FALSE(page->Button(0, n, removeLines)->IsShown()) << n;
        }
        // A decimation on another page still works.
        const int tipOnes = removetiponeofmatchone(chartsframe(doc, true));
        EXPECT_EQ(removedinwork(doc), tipOnes);
    });
}

TEST(Charts, TheDuplicatesColumnNamesItsMatchesAndMarksTheDuplicates) {
    withsystem([](TipsDocument* doc) {
        // The charts window opens while the duplicates condition is off, and the test switches it
        // on under the open window. The page must change its heading, texts and marks without
        // being made again.
        choose(ID_CHARTS);
        EqualsChartPanel* page = equalspage(chartsframe(doc, false));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(showstext(page, "This panel shows the 'equals' of the lines."));
        EXPECT_TRUE(showstext(page, "All matches"));
        EXPECT_FALSE(showstext(page, "Conditions for Duplicates\nMatches 1-3,5"));
        EXPECT_EQ(page->CountText(1, 0, 0), "");
        // Every two lines agree in some number of matches from 0 to 12, so the classes share out
        // all pairs: 300 lines make 300 * 299 / 2 = 44850.
        long pairs = 0;
        for (int n = 0; n <= matches; ++n) {
            long count = 0;
            wxString text = page->CountText(0, n, 0);
            // The separators have to go before the conversion: "1,234" is read as 1234 only
            // without its comma. An empty text leaves the count at 0.
            text.Replace(",", "");
            text.ToLong(&count);
            pairs += count;
        }
        EXPECT_EQ(pairs, lines * (lines - 1) / 2);

        duplicatesatmatches(doc);
        // Changing the document does not reach the open window here; this call makes it read the
        // new state.
        doc->RefreshToolWindows();
        EXPECT_TRUE(showstext(page, "Conditions for Duplicates\nMatches 1-3,5"));
        // With four matches in the condition, class 4 holds the pairs alike in all of them and is
        // the one marked. The bracket ends below it at 3, and class 5 cannot occur and stays
        // blank.
        EXPECT_TRUE(page->Chart().Column(1).highlight[4]);
        EXPECT_EQ(page->Chart().Column(1).bracketHigh, 3);
        EXPECT_NE(page->CountText(1, 4, 0), "");
        EXPECT_EQ(page->CountText(1, 5, 0), "");
    });
}

TEST(Charts, ARemovalOnTheEqualsPageChangesEveryPage) {
    withsystem([](TipsDocument* doc) {
        // The condition is set before the windows open, so both start with the duplicates column
        // in use.
        duplicatesatmatches(doc);
        choose(ID_CHARTS);
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        EqualsChartPanel* page = equalspage(frame);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(showstext(page, "Remove lines depending on the 'equals' of the lines:"));
        // The duplicates: "<<" removes ten of their lines, whatever the scale.
        const CountColumn& duplicates = page->Chart().Column(1);
        // There must be more than ten pairs in the class, or the removal of ten lines expected
        // below could not be relied on.
        ASSERT_GT(duplicates.total[4], 10);
        wxBitmapButton* remove = page->Button(1, 4, removeLines);
        EXPECT_EQ(remove->GetToolTipText(), "Remove lines with 4 'equals'");
        pressbutton(page, remove->GetId());
        EXPECT_EQ(removedinwork(doc), 10);
        const wxString left = "Number of lines: 300 -> 290";
        EXPECT_EQ(linecount(page), left);
        // The pages are read without showing them, so the line-count label has to exist and be up
        // to date even on a page whose rows are not made yet.
        for (size_t k = 0; k < frame->Notebook()->GetPageCount(); ++k)
            EXPECT_EQ(linecount(frame->Notebook()->GetPage(k)), left) << k;
        const TipCounts& first = doc->aMatches[0].aiKeptTipCountSaved;
        EXPECT_EQ(first[0] + first[1] + first[2], 290);
        // Only a decrease is checked, because the class counts pairs: a removed line takes away
        // each pair it belongs to, and the number of those varies from line to line.
        EXPECT_LT(duplicates.kept[4], duplicates.total[4]);
        // In the decimation window the second text of a row is the one that shows the kept count.
        EXPECT_EQ(page->CountText(1, 4, 1), classcounttext(duplicates.kept[4], false));

        // A removal on the tips page takes the pairs of its lines from the equals page.
        const int keptPairs = page->Chart().Column(0).kept[5] + page->Chart().Column(0).kept[6];
        // This switches to the tips tab. The equals page is hidden from then on, yet its chart
        // must follow the removal.
        removetiponeofmatchone(frame);
        EXPECT_LT(page->Chart().Column(0).kept[5] + page->Chart().Column(0).kept[6], keptPairs);

        // Applied, the charts window counts the same kept pairs.
        pressbutton(page, ID_BUTTON_APPLY);
        const EqualsChart& charts = equalspage(chartsframe(doc, false))->Chart();
        // One window counted pairs while lines were being removed and the other after the apply.
        // Both have to arrive at the same kept counts in both columns.
        for (int n = 0; n <= matches; ++n) {
            EXPECT_EQ(charts.Column(0).kept[n], page->Chart().Column(0).kept[n]) << n;
            EXPECT_EQ(charts.Column(1).kept[n], page->Chart().Column(1).kept[n]) << n;
        }
    });
}

// The numbers of the correct-tips labels "k:" of the probability page, top to bottom: the shown
// ones, or all of them.
std::vector<int> correcttipslabels(ChartsFrame* frame, bool shownOnly = true) {
    // The children come in the order of their creation, so each number is kept with its height on
    // the page and sorted by it to give the order the user sees.
    std::vector<std::pair<int, int>> rows;
    for (wxWindow* child : probabilitypage(frame)->GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        long k = 0;
        // From "12:" the part before the colon converts to 12. Other labels ending in a colon fail
        // the conversion and are skipped.
        if (label && (label->IsShown() || !shownOnly) && label->GetLabel().EndsWith(":") &&
            label->GetLabel().BeforeLast(':').ToLong(&k))
            rows.emplace_back(label->GetPosition().y, static_cast<int>(k));
    }
    std::sort(rows.begin(), rows.end());
    std::vector<int> numbers;
    for (const auto& [y, k] : rows)
        numbers.push_back(k);
    return numbers;
}

// With twelve matches both windows show the rows for 12 down to 0 correct tips, each once.
TEST(Charts, TheCorrectTipsRowsRunFromTheNumberOfMatchesDownToZero) {
    withsystem([](TipsDocument* doc) {
        std::vector<int> expected;
        // The loop gives 12, 11 and so on down to 0, thirteen numbers. Comparing whole lists
        // catches a missing, doubled or misplaced row alike.
        for (int k = matches; k >= 0; --k)
            expected.push_back(k);
        choose(ID_CHARTS);
        choose(ID_DECIMATE);
        for (const bool decimation : {false, true}) {
            ChartsFrame* frame = chartsframe(doc, decimation);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(correcttipslabels(frame), expected) << decimation;
            // One label for each number from 0 to 20, the rows above 12 hidden.
            EXPECT_EQ(correcttipslabels(frame, false).size(), 21u) << decimation;
            // A refresh writes the values again and must not bring the hidden rows for 13 to 20
            // back.
            frame->Notebook()->RefreshValues();
            EXPECT_EQ(correcttipslabels(frame), expected) << decimation;
        }
    });
}

// The colour of the bar of class c near its start, once it shows `expected` or five seconds
// passed: the page repaints when the event loop gets to it.
wxColour classbarcolour(ChartsFrame* frame, int c, const wxColour& expected) {
    ProbabilityChartPanel* page = probabilitypage(frame);
    const wxRect bar = page->ClassBar(c);
    // The point lies four pixels inside the left edge and halfway down the bar, clear of its
    // border, and is turned into screen coordinates because the colour is read from the screen.
    const wxPoint at = page->ClientToScreen(wxPoint(bar.x + 4, bar.y + bar.height / 2));
    wxColour seen;
    runloopuntil([&] {
        const wxImage pixel = screenpixels(wxRect(at, wxSize(1, 1)));
        seen = wxColour(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0));
        return seen == expected;
    });
    // The colour seen last is returned, so a failed expectation prints what was really on the
    // screen.
    return seen;
}

TEST(Charts, ThePagesPaintInColourWhileActiveAndInGreysOtherwise) {
    withsystem([](TipsDocument* doc) {
        choose(ID_DECIMATE);
        ChartsFrame* frame = chartsframe(doc, true);
        // The fullest class has the longest bar, so the point that is read surely lies on it. An
        // emptier class might have a bar too short to reach it.
        int fullest = 0;
        for (int c = 0; c < 16; ++c)
            if (doc->aiProbClassLines[c] > doc->aiProbClassLines[fullest])
                fullest = c;
        activate(frame, true);
        // In the colour names of wxWidgets "GREEN" is the full green (0, 255, 0), not the darker
        // one that style sheets call green.
        const wxColour green("GREEN");
        const wxColour grey(190, 190, 190);
        EXPECT_EQ(classbarcolour(frame, fullest, green), green);
        activate(frame, false);
        EXPECT_EQ(classbarcolour(frame, fullest, grey), grey);
        // Activated once more, as the colours must come back and not merely disappear.
        activate(frame, true);
        EXPECT_EQ(classbarcolour(frame, fullest, green), green);
    });
}

// The ids are written out as numbers here and have to equal those the windows give their controls
// and commands; with a wrong one the lookup of a check box finds nothing.
constexpr int ID_STOP_CALCULATION = 7616;
constexpr int ID_ENABLE_CONDITION = 7622;
constexpr int ID_DUPLICATES_MATCH = 7629;
constexpr int ID_COMPLIANCE_AT_ONCE = 7680;

StatisticsFrame* statisticsframe(const TipsDocument* doc) {
    return dynamic_cast<StatisticsFrame*>(doc->ToolWindow(idStatisticsWindow));
}

// The counts of the rows of the duplicates page as it reads them.
std::vector<std::string> equalstexts(const EqualsChartPanel* page) {
    // The first column with all its classes comes before the second. The overload for a chart
    // keeps the same order, since the two lists are compared entry by entry.
    std::vector<std::string> texts;
    for (int c = 0; c < 2; ++c)
        for (int n = 0; n < countClasses; ++n)
            texts.push_back(page->CountText(c, n, 0).utf8_string());
    return texts;
}

// The same texts of a page that shows the chart's counts.
std::vector<std::string> equalstexts(const EqualsChart& chart, bool decimalComma) {
    // A class that is not shown or whose count is not known gives an empty text, as its row on the
    // page does, so the lists keep the same length.
    std::vector<std::string> texts;
    for (int c = 0; c < 2; ++c)
        for (int n = 0; n < countClasses; ++n)
            texts.push_back(
                chart.ClassShown(c, n) && chart.CountKnown(c, n)
                    ? classcounttext(chart.Column(c).kept[n], decimalComma).utf8_string()
                    : std::string());
    return texts;
}

// What the pages of a charts or decimation window show, every tab chosen in turn.
chartfigures::Figures pagefigures(ChartsFrame* frame) {
    // Each call of showpage changes the tab, so the window ends on the filter page. The equals
    // page is fetched first because its texts are read from its rows at the end.
    const auto* equals = showpage<EqualsChartPanel>(frame, 2);
    chartfigures::Figures figures =
        chartfigures::read({showpage<ProbabilityChartPanel>(frame, 0)->Chart(),
                            showpage<MatchTipsChartPanel>(frame, 1)->Chart(), equals->Chart(),
                            showpage<TipsPerLineChartPanel>(frame, 3)->Chart(),
                            showpage<TipsPerLineChartPanel>(frame, 4)->Chart(),
                            showpage<FilterChartPanel>(frame, 5)->Chart()},
                           frame->IsDecimation());
    // The texts are added for the charts window alone; in the decimation window a row has a
    // separate text for what is kept.
    if (!frame->IsDecimation())
        figures["Duplicates as it reads"] = equalstexts(equals);
    return figures;
}

// Every page of the charts window and the statistics window, and of the decimation window when
// it is open, shows what the same page shows of the document saved and opened again, the
// duplicates page in the very texts of its rows.
void expectpagescountthelines(TipsDocument* doc, const char* road) {
    // Adds the name of the step to each failure reported below, as the same checks run after many
    // steps.
    SCOPED_TRACE(road);
    ChartsFrame* charts = chartsframe(doc, false);
    const StatisticsFrame* statistics = statisticsframe(doc);
    ASSERT_TRUE(charts && statistics);
    // The copy is counted from scratch, while the open windows have been updated step by step. A
    // count that was not brought up to date shows up as a difference between the two.
    const auto copy = chartfigures::reopened(*doc, wxGetApp().Calculator().defaults);
    const bool comma = wxGetApp().Shell().bDecimalComma;
    // Kept in a variable because it is read twice: for its figures and for the texts of its equals
    // chart.
    const chartfigures::Counted counted(*copy, false, comma);
    chartfigures::Figures fresh = counted.Read();
    fresh["Duplicates as it reads"] = equalstexts(counted.equals, comma);
    chartfigures::Figures shown = pagefigures(charts);
    chartfigures::addstatistics(shown, statistics->Panel()->Figures());
    chartfigures::expectfresh(shown, fresh);
    if (ChartsFrame* decimation = chartsframe(doc, true)) {
        // The window's working state starts from the lines kept.
        copy->SaveDecimationState();
        shown = pagefigures(decimation);
        chartfigures::addstatistics(shown, statistics->Panel()->Figures());
        chartfigures::expectfresh(shown, chartfigures::Counted(*copy, true, comma).Read());
    }
}

// Ctrl+B, as the user presses it over the main frame, until the calculation has ended.
void calculate(TipsDocument* doc) {
    pointat(g_frame);
    wxUIActionSimulator().Char('B', wxMOD_CONTROL);
    // bCalculating alone could not tell a calculation that has ended from one that has not begun.
    const auto ended = [doc] { return !doc->bCalculating && !doc->strCalculationTime.empty(); };
    // One wait ends after five seconds at the latest, so twenty of them give the calculation up to
    // 100 seconds, and none is begun once it has ended.
    for (int wait = 0; wait < 20 && !ended(); ++wait)
        runloopuntil(ended);
}

// Runs `step` from the event loop while the document calculates, until it returns true.
class DuringCalculation : public wxTimer {
public:
    DuringCalculation(const TipsDocument* doc, std::function<bool()> step)
        : m_doc(doc), m_step(std::move(step)) {
        // Fires every five milliseconds. It depends on the calculation letting the event loop run
        // in between; the destructor of wxTimer stops it.
        Start(5);
    }
    // A step that returns false is tried again at the next tick, which lets it wait for a certain
    // moment. After it returned true it does not run again.
    void Notify() override {
        if (!done && m_doc->bCalculating)
            done = m_step();
    }
    bool done = false;

private:
    // The document is not owned and must outlive the timer, which looks at it at every tick.
    const TipsDocument* m_doc;
    std::function<bool()> m_step;
};

void tick(wxCheckBox* box, bool on) {
    // SetValue changes the box without sending an event, so the event a click would cause is sent
    // by hand, with the new state as its value.
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// The check box of the window with the id, the `index`th of them.
wxCheckBox* checkboxof(wxWindow* parent, int id, size_t index = 0) {
    // Several boxes can share one id, as those of the matches do, so they are told apart by their
    // order among the page's children. Too high an index gives null.
    std::vector<wxCheckBox*> found;
    for (wxWindow* child : parent->GetChildren())
        if (auto* box = dynamic_cast<wxCheckBox*>(child); box && box->GetId() == id)
            found.push_back(box);
    return index < found.size() ? found[index] : nullptr;
}

// The duplicates page of the document's conditions window (Ctrl+D): the condition switched on,
// match 1 in it or not; then "o&k".
void setduplicates(TipsDocument* doc, bool firstMatch) {
    pointat(g_frame);
    press('D', wxMOD_CONTROL);
    auto* frame = dynamic_cast<ConditionsFrame*>(doc->ToolWindow(idConditionsWindow));
    ASSERT_NE(frame, nullptr);
    ButtonPanel* page = frame->GetNotebook()->GetButtonPage(0);
    // Both boxes are set to a definite state and not toggled, so the result does not depend on
    // what an earlier call left.
    tick(checkboxof(page, ID_ENABLE_CONDITION), true);
    tick(checkboxof(page, ID_DUPLICATES_MATCH, 0), firstMatch);
    pressbutton(page, ID_BUTTON_OK);
    settle();
}

// The rows "n: count" of the report's page "Equals" as pdftotext lays them out: those of the
// equals, then those of the duplicates beside them.
std::vector<std::string> reportequals(const wxString& pdf) {
    // The final "-" sends the text to standard output, and -layout keeps the two columns side by
    // side on one line.
    const ToolResult text = runtool({"pdftotext", "-layout", pdf.utf8_string(), "-"});
    std::array<std::vector<std::string>, 2> columns;
    bool heading = false;
    for (const wxString& line : wxSplit(wxString::FromUTF8(text.output), '\n')) {
        // This mode joins runs of blanks, so the padding between the columns does not produce
        // empty words.
        const wxArrayString words = wxStringTokenize(line, " ", wxTOKEN_STRTOK);
        const bool row = words.size() >= 2 && words[0].EndsWith(":");
        // Rows count only after the line that starts with "Equals". A line such as "4: 1,234 4:
        // 56" gives "4: 1,234" to the first column and "4: 56" to the second, and the first other
        // line after the rows ends the reading.
        if (!words.empty() && words[0] == "Equals")
            heading = true;
        else if (heading && row)
            for (size_t c = 0; c + 1 < words.size() && c < 4; c += 2)
                columns[c / 2].push_back((words[c] + " " + words[c + 1]).utf8_string());
        else if (!columns[0].empty())
            break;
    }
    columns[0].insert(columns[0].end(), columns[1].begin(), columns[1].end());
    return columns[0];
}

// The same rows of a chart, no line removed.
std::vector<std::string> reportequals(const EqualsChart& chart) {
    // The rows are built in the order in which the report's text is read: the equals from the
    // number of matches down to 0, then the duplicates.
    std::vector<std::string> rows;
    const auto add = [&rows, &chart](int column, int n) {
        rows.push_back(
            wxString::Format("%d: %s", n, classcounttext(chart.Column(column).total[n], false))
                .utf8_string());
    };
    for (int n = chart.Matches(); n >= 0; --n)
        add(0, n);
    // Without the condition in use this loop adds nothing; with it, the classes that are not shown
    // are left out, as they have no row in the report.
    for (int n = chart.Matches(); chart.DuplicatesInUse() && n >= 0; --n)
        if (chart.ClassShown(1, n))
            add(1, n);
    return rows;
}

// A system imported, counted, calculated to its end and stopped, filtered, decimated and
// restored, its matches edited, pasted and undone, its duplicates judged by the other
// conditions: after each, every page of the charts window, the statistics window and the
// report's page "Equals" count the lines the document holds.
TEST(Charts, EveryPageCountsTheLinesTheDocumentHolds) {
    withsystem(200, [](TipsDocument* doc) {
        MessageRecorder recorder;
        // Two rounds with few tries keep the calculations of this long test short.
        doc->iRounds = 2;
        doc->iUnsuccessfulTries = 2;
        doc->iExtraTries = 0;
        // Both windows stay open through the steps, since each check needs them and they have to
        // follow every change while open.
        choose(ID_CHARTS);
        choose(ID_STATISTICS);
        expectpagescountthelines(doc, "a text import");
        setduplicates(doc, true);
        expectpagescountthelines(doc, "the duplicates condition");

        calculate(doc);
        expectpagescountthelines(doc, "a calculation");
        // A window opened after the calculation counts on another road than one that was open
        // during it, so the same check is made on both.
        chartsframe(doc, false)->Close(true);
        wxTheApp->ProcessIdle();
        choose(ID_CHARTS);
        expectpagescountthelines(doc, "a calculation, the window opened afresh");

        auto* filter =
            opentool<StandardFilterFrame>(doc, ID_STANDARD_FILTER, idStandardFilterWindow);
        ASSERT_NE(filter, nullptr);
        // Puts tip 1 into the first four matches of the filter's first column. The grid's contents
        // reach the document only with the apply that follows.
        for (int row = 0; row < 4; ++row)
            editcell(filter->GetGrid(), row, 0, "1");
        choose(ID_GRID_APPLY);
        calculate(doc);
        expectpagescountthelines(doc, "a calculation after a filter");

        const wxString report = wxString(wxGetenv("XDG_CONFIG_HOME")) + "/report";
        recorder.path = report;
        choose(ID_EXPORT_PDF);
        // Cleared so that a later file dialog is not answered with this path.
        recorder.path.clear();
        // The whole list is compared, so this also shows that none of the steps before brought up
        // a message.
        EXPECT_EQ(recorder.messages,
                  std::vector<wxString>{"PDF '" + report + ".pdf' successfully created.\n"});
        const auto copy = chartfigures::reopened(*doc, wxGetApp().Calculator().defaults);
        EXPECT_EQ(reportequals(report + ".pdf"),
                  reportequals(chartfigures::Counted(*copy, false, false).equals));

        // Calculation > Calculate, stopped in its second round by Calculation > Stop the
        // Calculation (Ctrl+W).
        doc->iRounds = 1000;
        // The timer has to exist before the command is chosen. Rounds count from 0, so the stop
        // comes when the round is 1, the second one; until then the step returns false and is
        // tried again.
        DuringCalculation stop(doc, [doc] {
            if (doc->calculation.round < 1)
                return false;
            choose(ID_STOP_CALCULATION);
            return true;
        });
        choose(ID_CALCULATE);
        // The command returns only when the calculation is over, so this can be checked at once.
        // The round below 1000 shows that the stop ended it and not the last round.
        EXPECT_TRUE(stop.done);
        EXPECT_LT(doc->calculation.round, 1000);
        expectpagescountthelines(doc, "a stopped calculation");

        choose(ID_DECIMATE);
        ChartsFrame* decimation = chartsframe(doc, true);
        ASSERT_NE(decimation, nullptr);
        removetiponeofmatchone(decimation);
        EqualsChartPanel* equals = equalspage(decimation);
        // The counts are read after the removal on the tips page, so the fullest class is found
        // among the pairs still kept and its button has lines to remove.
        const auto& kept = equals->Chart().Column(0).kept;
        const auto most = std::max_element(kept.begin(), kept.end()) - kept.begin();
        pressbutton(equals, equals->Button(0, static_cast<int>(most), removeLines)->GetId());
        pressbutton(equals, ID_BUTTON_APPLY);
        expectpagescountthelines(doc, "a decimation applied");
        // Returning the lines changes the working state alone; the apply after it carries this
        // into the document and to the other windows.
        pressbutton(tipspage(decimation), ID_BUTTON_DEFAULT);
        pressbutton(tipspage(decimation), ID_BUTTON_APPLY);
        expectpagescountthelines(doc, "a decimation undone");
        removetiponeofmatchone(decimation);
        pressbutton(tipspage(decimation), wxID_CANCEL);
        wxTheApp->ProcessIdle();
        choose(ID_DECIMATE);
        expectpagescountthelines(doc, "a decimation cancelled");
        // With this window closed, the checks that follow compare the charts and statistics
        // windows only.
        chartsframe(doc, true)->Close(true);
        wxTheApp->ProcessIdle();

        auto* input = opentool<InputFrame>(doc, ID_INPUT, idInputWindow);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        editcell(grid, 0, inputResultColumn, "1");
        choose(ID_GRID_APPLY);
        expectpagescountthelines(doc, "a result entered");
        // Copies the whole first row over the second. The selection is cleared before the cursor
        // moves, so that the cursor alone says where the paste goes.
        grid->SetGridCursor(0, 0);
        grid->SelectBlock(0, 0, 0, grid->GetNumberCols() - 1);
        choose(ID_GRID_COPY);
        grid->ClearSelection();
        grid->SetGridCursor(1, 0);
        choose(ID_GRID_PASTE);
        choose(ID_GRID_APPLY);
        expectpagescountthelines(doc, "a pasted line");
        // The undo changes the grid, so it needs an apply like any other edit before the
        // document's lines are judged by it.
        choose(wxID_UNDO);
        choose(ID_GRID_APPLY);
        expectpagescountthelines(doc, "an undo");

        setduplicates(doc, false);
        expectpagescountthelines(doc, "a match out of the duplicates");
        // Reset here so that finding it set at the end proves that the changed option did it, and
        // not one of the many steps before.
        doc->bPotentialConditionsChanged = false;
        choose(ID_MORE_OPTIONS);
        MoreOptionsFrame* more = g_frame->pMoreOptionsFrame;
        ASSERT_NE(more, nullptr);
        // The setting is turned to the opposite of its present value, so the test works whichever
        // way it starts. The check after the press makes sure that it really changed.
        const bool atOnce = wxGetApp().Calculator().settings.bComplianceAtOnce;
        tick(checkboxof(more->GetNotebook()->GetButtonPage(0), ID_COMPLIANCE_AT_ONCE), !atOnce);
        pressbutton(more->GetNotebook()->GetButtonPage(0), ID_BUTTON_OK);
        settle();
        ASSERT_NE(wxGetApp().Calculator().settings.bComplianceAtOnce, atOnce);
        expectpagescountthelines(doc, "compliance judged the other way");
        EXPECT_TRUE(doc->bPotentialConditionsChanged)
            << "the potential search's results count by the conditions judged the old way";
    });
}

TEST(Charts, Screenshots) {
    // Filter sequences, results and the duplicates condition are set up first, so that each page
    // has something to show. The correct tips are counted last because they depend on the results
    // and their masks.
    withsystem([](TipsDocument* doc) {
        for (int id = 0; id < 3; ++id)
            doc->filterStandard.Sequences().push_back(tiponeat(true, id, id));
        doc->UpdateFilterList(true);
        doc->aMatches[1].SetResult(1);
        doc->aMatches[2].SetResult(0);
        doc->BuildResultMasks();
        duplicatesatmatches(doc);
        doc->CountCorrectTips();
        choose(ID_CHARTS);
        ChartsFrame* charts = chartsframe(doc, false);
        // Activated so that the pages are drawn in colour.
        activate(charts, true);
        screenshot(charts, 0, "charts-probabilities");
        screenshot(charts, 1, "charts-tips");
        screenshot(charts, 2, "charts-duplicates");
        screenshot(charts, 3, "charts-tipsperline");
        screenshot(charts, 4, "charts-favourites");
        screenshot(charts, 5, "charts-filter");
        choose(ID_DECIMATE);
        ChartsFrame* decimation = chartsframe(doc, true);
        activate(decimation, true);
        // One removal makes the kept counts differ from the totals in the pictures. It leaves the
        // tips tab showing, but screenshot chooses its own page each time.
        removetiponeofmatchone(decimation);
        screenshot(decimation, 0, "decimation-probabilities");
        screenshot(decimation, 1, "decimation-tips");
        screenshot(decimation, 2, "decimation-duplicates");
        screenshot(decimation, 3, "decimation-tipsperline");
        screenshot(decimation, 4, "decimation-favourites");
        screenshot(decimation, 5, "decimation-filter");
        // The last picture repeats the tips page with the window inactive, to show the greys
        // beside the coloured one.
        activate(decimation, false);
        screenshot(decimation, 1, "decimation-tips-inactive");
    });
}

} // namespace

// Defines the application class's creation and wxGetApp() without a main function, which leaves
// the one below to Google Test; the application is started anew within each test.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    // Takes Google Test's own options out of the arguments before the tests run.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
