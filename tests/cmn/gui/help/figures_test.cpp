// The worked examples of the help books under Xvfb: every figure that a page quotes from the
// example document (Help › Example) is what the window shows at that step of the example, in the
// English and in the German program. A page marks a quoted figure as
// <span data-figure="key">...</span>; the test takes the steps of the examples in the windows,
// reads the figures there under their keys and compares every quoted figure with the figure of its
// key.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <algorithm>
#include <map>
#include <vector>
#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/stattext.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/tools/numberentry.h"
#include "cmn/gui/tools/toolframe.h"
#include "tests/cmn/gui/help/helpbook.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/uiactions.h"
#include "vrt/charts/chartkit.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/charts/statisticsframe.h"
#include "vrt/gui/charts/tipsperlinechartpanel.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/gui/potential/potentialframe.h"
#include "vrt/gui/potential/potentialpanel.h"
#include "vrt/gui/settings/overbettingframe.h"
#include "vrt/gui/settings/poolingframe.h"
#include "vrt/model/view/ticketdrawing.h"

namespace {

// The figures the windows showed at the steps of the examples, by key.
using Figures = std::map<wxString, wxString>;

// Every shown label of the window and of its children, however deep.
void alllabels(wxWindow* window, std::vector<const wxStaticText*>& labels) {
    for (wxWindow* child : window->GetChildren()) {
        if (const auto* label = dynamic_cast<const wxStaticText*>(child); label && label->IsShown())
            labels.push_back(label);
        alllabels(child, labels);
    }
}

std::vector<const wxStaticText*> alllabels(wxWindow* window) {
    std::vector<const wxStaticText*> labels;
    alllabels(window, labels);
    return labels;
}

// The texts of the labels in the row of `label`, from left to right.
std::vector<wxString> rowof(wxWindow* window, const wxStaticText* label) {
    const wxRect row = label->GetScreenRect();
    std::vector<const wxStaticText*> inRow;
    for (const wxStaticText* other : alllabels(window)) {
        const wxRect rect = other->GetScreenRect();
        const int middle = rect.y + rect.height / 2;
        if (middle >= row.y && middle < row.y + row.height)
            inRow.push_back(other);
    }
    std::sort(inRow.begin(), inRow.end(), [](const wxStaticText* a, const wxStaticText* b) {
        return a->GetScreenPosition().x < b->GetScreenPosition().x;
    });
    std::vector<wxString> texts;
    for (const wxStaticText* text : inRow)
        texts.push_back(text->GetLabel());
    return texts;
}

// The texts of the row whose first label reads `first`.
std::vector<wxString> row(wxWindow* window, const wxString& first) {
    for (const wxStaticText* label : alllabels(window))
        if (label->GetLabel() == first)
            return rowof(window, label);
    ADD_FAILURE() << "no row " << first;
    return {};
}

// The label of the window that begins with `start`.
wxString labelstarting(wxWindow* window, const wxString& start) {
    for (const wxStaticText* label : alllabels(window))
        if (label->GetLabel().StartsWith(start))
            return label->GetLabel();
    ADD_FAILURE() << "no label " << start;
    return {};
}

// The labels of the window that end with "%", from the top down, then from left to right.
std::vector<const wxStaticText*> percentlabels(wxWindow* window) {
    std::vector<const wxStaticText*> found;
    for (const wxStaticText* label : alllabels(window))
        if (label->GetLabel().EndsWith("%"))
            found.push_back(label);
    std::sort(found.begin(), found.end(), [](const wxStaticText* a, const wxStaticText* b) {
        const wxPoint pa = a->GetScreenPosition(), pb = b->GetScreenPosition();
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    return found;
}

template <typename Frame> Frame* toolwindow(TipsDocument* doc, int command, int id) {
    choose(command);
    return dynamic_cast<Frame*>(doc->ToolWindow(id));
}

void closewindow(wxWindow* window) {
    window->Close();
    settle();
}

// The page of a window with tabs, once the user chose its tab.
wxWindow* showtab(wxWindow* frame, size_t page) {
    for (wxWindow* child : frame->GetChildren())
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            book->SetSelection(page);
            settle();
            return book->GetPage(page);
        }
    ADD_FAILURE() << "no tabs";
    return frame;
}

// The controls of a page of type Control, from left to right and from the top down.
template <typename Control> std::vector<Control*> controls(wxWindow* page) {
    std::vector<Control*> found;
    for (wxWindow* child : page->GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
    std::sort(found.begin(), found.end(), [](const Control* a, const Control* b) {
        const wxPoint pa = a->GetPosition(), pb = b->GetPosition();
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    return found;
}

// Records what the main view draws: every text with its place.
class RecordedTicket : public TicketPainter {
public:
    struct Text {
        wxString text;
        int x;
        int y;
    };
    std::vector<Text> texts;

    int BaseSize() const override { return 10; }
    void SetFont(int, bool, bool) override {}
    void SetTextColour(TicketColour) override {}
    TextSize Measure(const wxString& text) override {
        return {static_cast<int>(text.size()) * 7, 12};
    }
    void DrawText(const wxString& text, int x, int y) override { texts.push_back({text, x, y}); }
    void DrawTipBitmap(int, int, int, int) override {}
    void DrawFrame(int, int, int, int) override {}

    // The texts right of the text `label`, in its row, from left to right.
    std::vector<wxString> RowOf(const wxString& label) const {
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&label](const Text& t) { return t.text == label; });
        std::vector<Text> inRow;
        for (const Text& t : texts)
            if (found != texts.end() && t.y == found->y && t.x > found->x)
                inRow.push_back(t);
        std::sort(inRow.begin(), inRow.end(),
                  [](const Text& a, const Text& b) { return a.x < b.x; });
        std::vector<wxString> row;
        for (const Text& t : inRow)
            row.push_back(t.text);
        return row;
    }
};

// The ticket that the main view shows, drawn once more into a recorder.
RecordedTicket shownticket(TipsDocument* doc) {
    auto* view = dynamic_cast<TipsView*>(doc->GetFirstView());
    RecordedTicket ticket;
    TicketPosition position = view->position;
    TicketLayout layout = view->layout;
    layout.bRemeasure = true;
    TipsApp& app = wxGetApp();
    TicketSettings settings{app.iTextScale, app.Calculator().lDisplay, app.Shell().bDecimalComma};
    const TicketDisplay display{view->bAsFavourites, view->bColoured, view->bHideRemoved};
    TicketDrawing(*doc, position, layout, display, settings, ticket).Draw({false, 0, 2000, 2000});
    return ticket;
}

// The main window: the header and, per line of the ticket, the correct and the potentially
// correct tips.
void readticket(TipsDocument* doc, const wxString& prefix, Figures& f) {
    const RecordedTicket ticket = shownticket(doc);
    ASSERT_FALSE(ticket.texts.empty());
    f[prefix + "header"] = ticket.texts[0].text;
    const std::pair<wxString, wxString> rows[] = {{"correct-", _("Correct Tips")},
                                                  {"potential-", _("Potentially Correct Tips")}};
    for (const auto& [key, label] : rows) {
        const std::vector<wxString> counts = ticket.RowOf(label);
        for (size_t line = 0; line < counts.size(); ++line)
            f[prefix + key + wxString::Format("%zu", line + 1)] = counts[line];
    }
    for (const RecordedTicket::Text& text : ticket.texts)
        if (text.text.StartsWith("(") && text.text.EndsWith(")"))
            f[prefix + "summary"] = text.text;
}

void readstatistics(TipsDocument* doc, const wxString& prefix, Figures& f) {
    auto* frame = toolwindow<StatisticsFrame>(doc, ID_STATISTICS, idStatisticsWindow);
    ASSERT_NE(frame, nullptr);
    const StatisticsFigures& s = frame->Panel()->Figures();
    f[prefix + "mean"] = s.markers[0].text;
    f[prefix + "lowest"] = s.markers[1].text;
    f[prefix + "highest"] = s.markers[2].text;
    f[prefix + "lowest-line"] = s.lowestText;
    f[prefix + "highest-line"] = s.highestText;
    f[prefix + "sum-1"] = s.summary[0].valueTexts[0];
    f[prefix + "share-1"] = s.summary[0].shareTexts[0];
    f[prefix + "title"] = s.correctTitle;
    for (size_t k = 0; k < s.correctCounts.size(); ++k)
        f[prefix + wxString::Format("correct-%zu", k)] = s.correctCounts[k];
    closewindow(frame);
}

// The charts window's page "1, X and 2": the lines by their number of each tip.
void readtipsperline(TipsDocument* doc, const wxString& prefix, Figures& f) {
    auto* frame = toolwindow<ChartsFrame>(doc, ID_CHARTS, idChartsWindow);
    ASSERT_NE(frame, nullptr);
    wxWindow* page = showtab(frame, 3);
    const char* const tips[] = {"home", "draw", "away"};
    for (int n = 0; n <= doc->iMatches; ++n) {
        const std::vector<wxString> cells = row(page, wxString::Format("%d:", n));
        for (size_t tip = 0; tip < 3 && cells.size() == 6; ++tip)
            f[prefix + tips[tip] + wxString::Format("-%d", n)] = cells[tip * 2 + 1];
    }
    // The page "Probabilities": the mark of the results' probability is the rightmost per cent.
    const std::vector<const wxStaticText*> percents = percentlabels(showtab(frame, 0));
    const auto mark = std::max_element(
        percents.begin(), percents.end(), [](const wxStaticText* a, const wxStaticText* b) {
            return a->GetScreenPosition().x < b->GetScreenPosition().x;
        });
    if (mark != percents.end())
        f[prefix + "mean"] = (*mark)->GetLabel();
    closewindow(frame);
}

// The potential window's button "Search".
constexpr int potentialSearch = 7668;

// The potential window: the amount of results and, per number of correct tips, the count, the
// share from the top and the lines of the best and of the worst result.
void readpotential(TipsDocument* doc, const wxString& prefix, Figures& f) {
    auto* frame = toolwindow<PotentialFrame>(doc, ID_POTENTIAL, idPotentialWindow);
    ASSERT_NE(frame, nullptr);
    settle();
    // A slow machine searches only on request.
    if (frame->Panel()->TableText().empty())
        pressbutton(frame->Panel(), potentialSearch);
    f[prefix + "results"] = labelstarting(frame, _("Amount of results: ")).AfterLast(' ');
    for (const wxString& line : wxSplit(frame->Panel()->TableText(), '\n')) {
        const wxArrayString cells = wxSplit(line, '|');
        if (cells.size() < 5 || !cells[0].EndsWith(":"))
            continue;
        const wxString k = prefix + cells[0].BeforeLast(':');
        f[k] = cells[1];
        f[k + "-share"] = cells[2];
        f[k + "-best"] = cells[3];
        f[k + "-worst"] = cells[4];
    }
    closewindow(frame);
}

// The conditions window's page "1, X and 2": the sliders of tip 1 and the range they give.
void readtipcountconditions(TipsDocument* doc, Figures& f) {
    auto* frame = toolwindow<ConditionsFrame>(doc, ID_CONDITIONS, idConditionsWindow);
    ASSERT_NE(frame, nullptr);
    wxWindow* page = showtab(frame, 1);
    const std::vector<ValueSlider*> sliders = controls<ValueSlider>(page);
    ASSERT_EQ(sliders.size(), 6u);
    ValueSlider* minimum = sliders[0];
    ValueSlider* maximum = sliders[1];
    const auto range = [page, minimum] {
        const std::vector<wxString> texts = rowof(page, minimum->GetValueLabel());
        return texts.size() == 5 ? texts[3] + " " + texts[4] : wxString();
    };
    f["conditions-slider"] = maximum->GetValueLabel()->GetLabel();
    f["conditions-range"] = range();
    moveslider(maximum, 50);
    f["conditions-50-slider"] = maximum->GetValueLabel()->GetLabel();
    f["conditions-50-range"] = range();
    moveslider(maximum, 60);
    f["conditions-60-range"] = range();
    moveslider(minimum, 0);
    moveslider(maximum, 0);
    f["conditions-0-range"] = range();
    const std::vector<const wxStaticText*> scale = percentlabels(showtab(frame, 3));
    ASSERT_FALSE(scale.empty());
    f["conditions-scale-lowest"] = scale.front()->GetLabel();
    f["conditions-scale-highest"] = scale.back()->GetLabel();
    pressbutton(page, wxID_CANCEL);
    settle();
}

// The over- and underbetting window with the values 5 and -5 on the first matches.
void readoverbetting(TipsDocument* doc, Figures& f) {
    auto* frame = toolwindow<OverbettingFrame>(doc, ID_OVERBETTING, idOverbettingWindow);
    ASSERT_NE(frame, nullptr);
    OverbettingPanel* panel = frame->GetPanel();
    const auto cell = [panel](int match, int column) {
        return panel->Text(match, column)->GetLabel();
    };
    const char* const tips[] = {"1", "x", "2"};
    checkbox(panel->EnableBox(), true);
    for (int tip = 0; tip < 3; ++tip) {
        f[wxString("overbetting-before-") + tips[tip]] = cell(0, 2 + tip);
        f[wxString("overbetting-before-count-") + tips[tip]] = cell(0, 5 + tip);
    }
    f["overbetting-before-dortmund-count-1"] = cell(1, 5);
    moveslider(panel->Slider(0), 5);
    moveslider(panel->Slider(1), 5);
    for (int tip = 0; tip < 3; ++tip) {
        f[wxString("overbetting-5-") + tips[tip]] = cell(0, 8 + tip);
        f[wxString("overbetting-5-count-") + tips[tip]] = cell(0, 11 + tip);
        f[wxString("overbetting-5-dortmund-count-") + tips[tip]] = cell(1, 11 + tip);
    }
    moveslider(panel->Slider(0), -5);
    for (int tip = 0; tip < 3; ++tip)
        f[wxString("overbetting-minus5-count-") + tips[tip]] = cell(0, 11 + tip);
    pressbutton(panel, wxID_CANCEL);
    settle();
}

// The pooling window with the four open matches pooled and two of them floating.
void readpooling(TipsDocument* doc, Figures& f) {
    auto* frame = toolwindow<PoolingFrame>(doc, ID_POOLING, idPoolingWindow);
    ASSERT_NE(frame, nullptr);
    PoolingPanel* panel = frame->GetPanel();
    checkbox(panel->EnableBox(), true);
    for (int match : {3, 6, 7, 9})
        checkradio(panel->PoolButton(match));
    select(panel->FloatingChoice(), panel->FloatingChoice()->FindString("2"));
    const std::pair<const char*, int> matches[] = {{"hamburg", 0}, {"heidenheim", 7}};
    const char* const columns[] = {"1", "x", "2", "empty"};
    for (const auto& [name, match] : matches)
        for (int column = 0; column < 4; ++column)
            f[wxString("pooling-") + name + "-" + columns[column]] =
                panel->Text(match, 2 + column)->GetLabel();
    pressbutton(panel, wxID_CANCEL);
    settle();
}

// The decimation window removes the lines with 9 home wins; the potential search counts again.
void decimate(TipsDocument* doc, Figures& f) {
    auto* frame = toolwindow<ChartsFrame>(doc, ID_DECIMATE, idDecimationWindow);
    ASSERT_NE(frame, nullptr);
    auto* page = dynamic_cast<TipsPerLineChartPanel*>(showtab(frame, 3));
    ASSERT_NE(page, nullptr);
    wxBitmapButton* remove = page->Button(0, 9, removeLines);
    wxCommandEvent click(wxEVT_BUTTON, remove->GetId());
    click.SetEventObject(remove);
    remove->GetEventHandler()->ProcessEvent(click);
    f["decimation-lines"] = labelstarting(page, _("Number of lines: %s").BeforeFirst('%'));
    pressbutton(page, ID_BUTTON_OK);
    settle();
    readpotential(doc, "decimation-potential-", f);
}

// Results of the example's matches, as the input window applies them.
void enterresults(TipsDocument* doc, size_t count) {
    const int results[] = {0, 0, 1, 2, 2, 0, 1, 0, 2, 2, 0, 1};
    for (size_t m = 0; m < count; ++m)
        doc->aMatches[m].SetResult(results[m]);
    doc->bCorrectTipsCounted = false;
    doc->BuildResultMasks();
    doc->RecountAfterLoad();
    doc->RefreshToolWindows();
    doc->UpdateAllViews();
}

// The conditions allow at most 8 home wins, and the lines are calculated again.
void calculatewithcondition(TipsDocument* doc, Figures& f) {
    auto* frame = toolwindow<ConditionsFrame>(doc, ID_CONDITIONS, idConditionsWindow);
    ASSERT_NE(frame, nullptr);
    wxWindow* page = showtab(frame, 1);
    checkbox(controls<wxCheckBox>(page).at(0), true);
    moveslider(controls<ValueSlider>(page).at(1), 50);
    pressbutton(page, ID_BUTTON_OK);
    settle();
    // A few rounds make lines that keep to the range; the example's hundred only take longer.
    doc->iRounds = 5;
    choose(ID_CALCULATE);
    settle();
    Figures after;
    readtipsperline(doc, "", after);
    f["conditions-after-home-9"] = after["home-9"];
    readticket(doc, "conditions-after-", f);
}

TipsDocument* freshexample(TipsDocument* doc) {
    doc->Modify(false);
    return openexample();
}

// The figures of every step of the worked examples, each step on the example as it opens or as
// the steps before it on the same page left it.
Figures workedexamples() {
    Figures f;
    TipsDocument* doc = openexample();
    EXPECT_NE(doc, nullptr);
    if (!doc)
        return f;
    readticket(doc, "ticket-", f);
    readstatistics(doc, "statistics-", f);
    readtipsperline(doc, "charts-", f);
    readpotential(doc, "potential-", f);
    readtipcountconditions(doc, f);
    readoverbetting(doc, f);
    readpooling(doc, f);

    enterresults(doc, 6);
    readticket(doc, "six-ticket-", f);
    readstatistics(doc, "six-statistics-", f);
    readpotential(doc, "six-potential-", f);
    enterresults(doc, 12);
    readticket(doc, "all-ticket-", f);
    readstatistics(doc, "all-statistics-", f);
    readtipsperline(doc, "all-charts-", f);

    doc = freshexample(doc);
    decimate(doc, f);
    doc = freshexample(doc);
    calculatewithcondition(doc, f);
    doc->Modify(false);
    return f;
}

// Every figure of the book, with its page and its key.
struct QuotedFigure {
    wxString page;
    wxString key;
    wxString text;
};

std::vector<QuotedFigure> quotedfigures(const wxString& book) {
    std::vector<QuotedFigure> quoted;
    for (const auto& [name, html] : bookfiles(book))
        for (const auto& figure : matches("<span data-figure=\"([^\"]*)\">([^<]*)</span>", html))
            quoted.push_back({name, figure[0], plaintext(figure[1])});
    return quoted;
}

void expectquotedfigures(const wxString& book) {
    const Figures shown = workedexamples();
    const std::vector<QuotedFigure> quoted = quotedfigures(book);
    EXPECT_GT(quoted.size(), 60u);
    for (const QuotedFigure& figure : quoted) {
        const auto found = shown.find(figure.key);
        if (found == shown.end())
            ADD_FAILURE() << figure.page << ": no window shows " << figure.key;
        else
            EXPECT_EQ(figure.text, found->second) << figure.page << ": " << figure.key;
    }
}

// The settings word with its default bits and the fixed random start, so that the calculation of
// the conditions' example makes the same lines in every run; in German with the decimal comma.
constexpr long defaultSettings = 16531;
constexpr long fixedStart = 1L << 2;
constexpr long decimalComma = 1L << 24;

TEST(HelpFigures, TheEnglishPagesQuoteWhatTheWindowsShow) {
    ConfigFolder folder;
    folder.Store(wxString::Format("Language=en\nSettings=%ld\n", defaultSettings | fixedStart));
    runapplication({}, [] { expectquotedfigures("vrthelp.htb"); });
}

TEST(HelpFigures, TheGermanPagesQuoteWhatTheWindowsShow) {
    ConfigFolder folder;
    folder.Store(wxString::Format("Settings=%ld\n", defaultSettings | fixedStart | decimalComma));
    runapplication({"-l=de"}, [] { expectquotedfigures("de/vrthelp.htb"); });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
