// What the help books quote from the windows, under Xvfb, in the English and in the German
// program.
//
// The worked examples: every figure that a page quotes from the example document (Help › Example)
// is what the window shows at that step of the example. A page marks a quoted figure as
// <span data-figure="key">...</span>; the test takes the steps of the examples in the windows,
// reads the figures there under their keys and compares every quoted figure with the figure of its
// key.
//
// The keys: a key written right after a menu path, "Edit › Options (Ctrl+T)" or
// "(Edit › Options, Ctrl+T)", is the key the menu shows beside that item, and so is a key marked
// as <span data-key="Edit › Options">Ctrl+T</span> (the main frame's menus) or as
// <span data-editorkey="Edit › Matches">Ctrl+G</span> (the format editor's menus).
//
// The buttons: a button label marked as <span data-button="window">...</span> is the label of a
// button of that window as it opens, one marked "window changed" after the user changed a value
// in it. A label between stars, "* ok *", names the button that Return presses in that state; a
// label without stars names the button in either state, with or without its stars.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>
#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/stattext.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/document/passworddlg.h"
#include "cmn/gui/tools/moreoptions.h"
#include "cmn/gui/tools/numberentry.h"
#include "cmn/gui/tools/toolframe.h"
#include "tests/cmn/gui/help/helpbook.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowtexts.h"
#include "vrt/charts/chartkit.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/charts/statisticsframe.h"
#include "vrt/gui/charts/tipsperlinechartpanel.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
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

// ---- The keys the pages quote ----

// The newest top-level window on the screen.
wxWindow* newestwindow() {
    for (auto node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious())
        if (node->GetData()->IsShown())
            return node->GetData();
    return nullptr;
}

// Whether the text begins with a modifier as GTK names it, "Ctrl+" or "Strg+".
bool startswithmodifier(const wxString& text) {
    static const auto name = onscreen::gtk<char*(unsigned, unsigned)>("gtk_accelerator_get_label");
    static const auto freetext = onscreen::gtk<void(void*)>("g_free");
    constexpr unsigned keyA = 0x61;
    for (const unsigned modifier : {1u, 4u, 8u}) {
        char* shown = name(keyA, modifier);
        const wxString prefix = wxString::FromUTF8(shown).BeforeLast('+') + "+";
        freetext(shown);
        if (text.StartsWith(prefix))
            return true;
    }
    return false;
}

// The text up to the first separator, whole without one.
wxString upto(const wxString& text, std::initializer_list<const char*> separators) {
    size_t end = text.size();
    for (const char* separator : separators)
        end = std::min(end, text.find(separator));
    return text.substr(0, end);
}

// The key written right after the path: "Edit › Options (Ctrl+T)", the first of several as in
// "View › Next Ticket (Page Down or "+")", or "(Edit › Options, Ctrl+T)"; empty for none.
wxString keyafter(const wxString& text, const PathPlace& place) {
    const wxString after = text.substr(place.end);
    wxString rest;
    const bool opened = place.start > 0 && text[place.start - 1] == '(';
    if (!after.StartsWith(" (", &rest) && !(opened && after.StartsWith(", ", &rest)))
        return {};
    return upto(rest, {")", ",", " or ", " oder "});
}

// Every key written after a menu path of the page's text is the key the menu shows beside that
// item; a path whose item shows no key has none written after it.
int expectkeysafterpaths(const wxMenuBar& bar, const wxString& page, const wxString& text) {
    int keys = 0;
    for (size_t sign = text.find(PATH_SIGN); sign != wxString::npos;
         sign = text.find(PATH_SIGN, sign + PATH_SIGN.size())) {
        PathPlace place;
        const wxMenuItem* item = pathitem(bar, text, sign, &place);
        const wxString written = item ? keyafter(text, place) : wxString();
        if (written.empty())
            continue;
        const wxString path = text.substr(place.start, place.end - place.start);
        const wxString shown = shownkey(*item);
        if (!shown.empty()) {
            ++keys;
            EXPECT_EQ(written, shown) << page << ": " << path;
        } else if (startswithmodifier(written)) {
            ADD_FAILURE() << page << ": " << path << " shows no key, the page writes " << written;
        }
    }
    return keys;
}

// A key that a page marks with the path of its menu item.
struct MarkedKey {
    wxString page;
    wxString path;
    wxString written;
};

// The keys the book marks with `attribute`, as the page writes them; a key of one character
// stands between quotation marks there, Ctrl+"+", and here without them.
std::vector<MarkedKey> markedkeys(const wxString& book, const wxString& attribute) {
    std::vector<MarkedKey> marked;
    for (const auto& [name, html] : bookfiles(book))
        for (const auto& mark :
             matches("<span " + attribute + "=\"([^\"]*)\">([^<]*)</span>", html)) {
            wxString written = plaintext(mark[1]);
            wxRegEx(wxString::FromUTF8("[\"\u201e](.)[\"\u201c]")).ReplaceAll(&written, "\\1");
            marked.push_back({name, plaintext(mark[0]), written});
        }
    return marked;
}

// Every marked key whose path the menus have is the key that item shows; the keys whose path
// they lack stay for menus that hold it.
int expectmarkedkeys(const wxMenuBar& bar, std::vector<MarkedKey>& marked) {
    const size_t before = marked.size();
    const auto checked = [&bar](const MarkedKey& key) {
        PathPlace place;
        const size_t sign = key.path.find(PATH_SIGN);
        const wxMenuItem* item =
            sign == wxString::npos ? nullptr : pathitem(bar, key.path, sign, &place);
        if (!item || place.end != key.path.size())
            return false;
        EXPECT_EQ(key.written, shownkey(*item)) << key.page << ": " << key.path;
        return true;
    };
    marked.erase(std::remove_if(marked.begin(), marked.end(), checked), marked.end());
    return static_cast<int>(before - marked.size());
}

// The keys of the book's pages, in the main frame's menus as they are while the main window, the
// print preview, the help window or a filter window is active, and in the format editor's menus.
void expectquotedkeys(const wxString& book, const wxMenuBar& editor) {
    const wxMenuBar& main = *g_frame->GetMenuBar();
    int keys = 0;
    for (const auto& [name, text] : pagetexts(book))
        keys += expectkeysafterpaths(main, name, text);
    std::vector<MarkedKey> marked = markedkeys(book, "data-key");
    keys += expectmarkedkeys(main, marked);
    const std::pair<int, std::function<wxWindow*()>> activeWindows[] = {
        {wxID_PREVIEW, newestwindow},
        {wxID_HELP_CONTENTS, [] { return helpframe(); }},
        {ID_STANDARD_FILTER, newestwindow}};
    for (const auto& [command, opened] : activeWindows) {
        choose(command);
        settle();
        wxWindow* window = opened();
        ASSERT_NE(window, nullptr);
        // The main frame's menus follow the active window once they are updated.
        windows().ActivateFrame(dynamic_cast<wxFrame*>(window));
        for (int update = 0; update < 2; ++update) {
            g_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
            settle();
        }
        keys += expectmarkedkeys(main, marked);
        window->Close();
        settle();
    }
    std::vector<MarkedKey> editorMarked = markedkeys(book, "data-editorkey");
    keys += expectmarkedkeys(editor, editorMarked);
    for (const MarkedKey& key : marked)
        ADD_FAILURE() << key.page << ": no menu item " << key.path;
    for (const MarkedKey& key : editorMarked)
        ADD_FAILURE() << key.page << ": no item of the format editor's menus " << key.path;
    EXPECT_GT(keys, 100);
}

// ---- The button labels the pages quote ----

// The labels of the buttons that a window shows, as it opens and after a change ("window
// changed"), as the user reads them: GTK's words on a standard button, no mnemonic.
using ButtonLabels = std::map<wxString, std::set<wxString>>;

void buttonlabels(wxWindow* window, std::set<wxString>& labels) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown())
            continue;
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            const wxString label =
                wxStripMenuCodes(shownwindowtexts::shownlabel(button), wxStrip_Mnemonics);
            if (!label.empty())
                labels.insert(label);
        }
        buttonlabels(child, labels);
    }
}

// Changes a value as the user does: ticks or unticks the first check box of the window, or
// without one chooses the next entry of its first list.
void changevalue(wxWindow* window) {
    std::vector<wxWindow*> controls;
    std::function<void(wxWindow*)> collect = [&](wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren())
            if (child->IsShownOnScreen() && child->IsEnabled()) {
                controls.push_back(child);
                collect(child);
            }
    };
    collect(window);
    for (wxWindow* control : controls)
        if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
            checkbox(box, !box->GetValue());
            return;
        }
    for (wxWindow* control : controls)
        if (auto* list = dynamic_cast<wxChoice*>(control)) {
            select(list, (list->GetSelection() + 1) % static_cast<int>(list->GetCount()));
            return;
        }
    ADD_FAILURE() << "nothing to change in " << window->GetLabel();
}

// The decimation window removes the lines with 9 home wins.
void removelines(wxWindow* window) {
    auto* page = dynamic_cast<TipsPerLineChartPanel*>(showtab(window, 3));
    ASSERT_NE(page, nullptr);
    wxBitmapButton* remove = page->Button(0, 9, removeLines);
    wxCommandEvent click(wxEVT_BUTTON, remove->GetId());
    click.SetEventObject(remove);
    remove->GetEventHandler()->ProcessEvent(click);
}

// The Preferences menu's commands of the default options and of the default pooling.
constexpr int defaultOptions = 7454;
constexpr int defaultPooling = 7537;

// A window whose buttons the pages quote, under its name in the marks: `open` shows it, hands it
// to `inside` while it is on the screen and closes it; `change` changes a value in it as the
// user does.
using Inside = std::function<void(wxWindow*)>;
struct QuotedWindow {
    const char* name;
    std::function<void(const Inside&)> open;
    Inside change = changevalue;
};

// A window of the main frame's command, closed by its button "Cancel" or, without one, by its
// close box.
std::function<void(const Inside&)> windowof(int command) {
    return [command](const Inside& inside) {
        choose(command);
        settle();
        wxWindow* window = newestwindow();
        ASSERT_NE(window, nullptr);
        inside(window);
        if (auto* cancel = dynamic_cast<wxButton*>(window->FindWindow(wxID_CANCEL)))
            sendcommand(cancel, wxEVT_BUTTON);
        else
            window->Close();
        settle();
    };
}

// Lets every dialog but message boxes show and hands it to `inside`, then ends it with Cancel;
// a file dialog chooses `path`.
class DialogHook : public wxModalDialogHook {
public:
    DialogHook() { Register(); }
    ~DialogHook() override { Unregister(); }
    DialogHook(const DialogHook&) = delete;
    DialogHook& operator=(const DialogHook&) = delete;

    Inside inside;
    wxString path;

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxMessageDialogBase*>(dialog))
            return wxID_OK;
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
            return m_onScreen.File(*files, path);
        return m_onScreen.Run(*dialog, [this, dialog] {
            settle();
            inside(dialog);
            dialog->EndModal(wxID_CANCEL);
        });
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    OnScreenAnswers m_onScreen;
};

// A dialog that `show` opens.
std::function<void(const Inside&)> dialogof(DialogHook& hook, const std::function<void()>& show) {
    return [&hook, show](const Inside& inside) {
        hook.inside = inside;
        show();
        settle();
    };
}

// The buttons of every window whose labels the pages quote, as it opens and after a change.
// The PDF export's file dialog chooses the file `report`.
ButtonLabels shownbuttons(TipsDocument* doc, FormatEditorFrame* editor, const wxString& report) {
    DialogHook hook;
    hook.path = report;
    const auto editorcommand = [editor](int id) {
        return [editor, id] {
            wxCommandEvent command(wxEVT_MENU, id);
            editor->GetEventHandler()->ProcessEvent(command);
        };
    };
    const auto printtickets = [] {
        wxGetApp().Calculator().strTicketFormat = DataFolder::builddata() + "/formats/example.vrx";
        choose(ID_PRINT_TICKETS);
    };
    const auto password = [] {
        PasswordDialog dialog(g_frame, true, false);
        dialog.ShowModal();
    };
    const std::vector<QuotedWindow> quotedWindows{
        {"options", windowof(ID_OPTIONS)},
        {"conditions", windowof(ID_CONDITIONS)},
        {"pooling", windowof(ID_POOLING)},
        {"overbetting", windowof(ID_OVERBETTING)},
        {"decimation", windowof(ID_DECIMATE), removelines},
        // The pages name its buttons without their stars: any state will do.
        {"potential", windowof(ID_POTENTIAL), [](wxWindow*) {}},
        {"defaultoptions", windowof(defaultOptions)},
        {"defaultconditions", windowof(ID_DEFAULT_CONDITIONS)},
        {"defaultpooling", windowof(defaultPooling)},
        {"pdfdefaults", windowof(ID_DEFAULT_PDF_OPTIONS)},
        {"moreoptions", windowof(ID_MORE_OPTIONS)},
        {"preview", windowof(wxID_PREVIEW)},
        {"pdf", dialogof(hook, [] { choose(ID_EXPORT_PDF); })},
        {"password", dialogof(hook, password)},
        // The language dialogs have no changed state.
        {"language", dialogof(hook, [] { choose(ID_LANGUAGE); }), [](wxWindow*) {}},
        {"printextramarks", dialogof(hook, printtickets)},
        {"extramarks", dialogof(hook, editorcommand(idEditExtraMarks))},
        {"ticketnumbers", dialogof(hook, editorcommand(idTicketNumbers))},
        {"defaultextramarks", dialogof(hook, editorcommand(idDefaultExtraMarks))},
    };
    ButtonLabels labels;
    for (const QuotedWindow& window : quotedWindows) {
        const wxString name = window.name;
        window.open([&labels, &name, &window](wxWindow* shown) {
            buttonlabels(shown, labels[name]);
            window.change(shown);
            settle();
            buttonlabels(shown, labels[name + " changed"]);
        });
        EXPECT_FALSE(labels[name].empty()) << "no buttons in " << name;
    }
    doc->Modify(false);
    return labels;
}

// The label without the stars that mark the button of Return.
wxString withoutstars(const wxString& label) {
    wxString plain = label;
    if (plain.StartsWith("* ", &plain) && plain.EndsWith(" *", &plain))
        return plain;
    return label;
}

void expectquotedbuttons(const wxString& book, const ButtonLabels& shown) {
    int quoted = 0;
    for (const auto& [name, html] : bookfiles(book))
        for (const auto& mark : matches("<span data-button=\"([^\"]*)\">([^<]*)</span>", html)) {
            ++quoted;
            const wxString window = mark[0];
            const wxString label = plaintext(mark[1]);
            const auto found = shown.find(window);
            if (found == shown.end()) {
                ADD_FAILURE() << name << ": no window " << window;
                continue;
            }
            std::set<wxString> labels = found->second;
            if (withoutstars(label) == label) {
                std::set<wxString> names;
                for (const wxString& state :
                     {window.BeforeFirst(' '), window.BeforeFirst(' ') + " changed"})
                    for (const wxString& each : shown.at(state))
                        names.insert(withoutstars(each));
                labels = names;
            }
            wxString all;
            for (const wxString& each : found->second)
                all << " \"" << each << "\"";
            EXPECT_NE(labels.count(label), 0u)
                << name << ": " << window << " shows no button \"" << label << "\", but" << all;
        }
    EXPECT_GT(quoted, 80);
}

// The keys and the button labels that the book's pages quote, with the format editor open on the
// example format; the PDF export's file dialog chooses the file `report`.
void expectquotedlabels(const wxString& book, const wxString& report) {
    TipsDocument* doc = openexample();
    ASSERT_NE(doc, nullptr);
    choose(idFormatEditor);
    FormatEditorFrame* editor = g_frame->formatEditor;
    ASSERT_NE(editor, nullptr);
    g_frame->formatDocManager->CreateDocument(DataFolder::builddata() + "/formats/example.vrx",
                                              wxDOC_SILENT);
    ASSERT_NE(editor->Format(), nullptr);
    expectquotedkeys(book, *editor->GetMenuBar());
    expectquotedbuttons(book, shownbuttons(doc, editor, report));
}

// The settings word with its default bits and the fixed random start, so that the calculation of
// the conditions' example makes the same lines in every run; in German with the decimal comma.
constexpr long defaultSettings = 16531;
constexpr long fixedStart = 1L << 2;
constexpr long decimalComma = 1L << 24;

TEST(HelpFigures, TheEnglishPagesQuoteWhatTheWindowsShow) {
    ConfigFolder folder;
    folder.Store(wxString::Format("Language=en\nSettings=%ld\n", defaultSettings | fixedStart));
    runapplication({}, [&folder] {
        expectquotedfigures("vrthelp.htb");
        expectquotedlabels("vrthelp.htb", folder.Path("report.pdf"));
    });
}

// The German player's desktop speaks German too: GTK names the keys in German.
TEST(HelpFigures, TheGermanPagesQuoteWhatTheWindowsShow) {
    ConfigFolder folder;
    folder.Store(wxString::Format("Settings=%ld\n", defaultSettings | fixedStart | decimalComma));
    setenv("LANG", "de_DE.UTF-8", 1);
    runapplication({"-l=de"}, [&folder] {
        expectquotedfigures("de/vrthelp.htb");
        expectquotedlabels("de/vrthelp.htb", folder.Path("report.pdf"));
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
