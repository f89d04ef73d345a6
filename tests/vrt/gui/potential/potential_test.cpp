// The potential window under Xvfb: "Po&tential" opens it on an imported system, the search runs,
// the result table is applied, saved and shown again from the file, a search under the progress
// dialog can be cancelled, and "-> &Log" writes an aligned table. A first start in German shows
// its numbers, here and in the input window, with the decimal comma, and keeps that setting.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <cstdlib>
#include <random>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/windowtexts.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/grids/inputframe.h"
#include "vrt/gui/potential/potentialframe.h"
#include "vrt/gui/potential/potentialpanel.h"

namespace {

// The ids must match those of the buttons in the potential window, since pressbutton finds a
// button by its id and fails the test when there is none.
constexpr int ID_APPLY = 7666;
constexpr int ID_SEARCH = 7668;
constexpr int ID_LOG = 7669;

// The ternary Golay code: generator [I6 | A].
wxString golaytext() {
    // Each row holds the last five digits of one generator row. The first six columns are the
    // identity and are computed in the loop below instead of being stored.
    const int a[6][5] = {{1, 1, 1, 1, 1}, {0, 1, 2, 2, 1}, {1, 0, 1, 2, 2},
                         {2, 1, 0, 1, 2}, {2, 2, 1, 0, 1}, {1, 2, 2, 1, 0}};
    wxString text;
    // The 729 = 3^6 words are all combinations of six ternary factors, and the base 3 digits of
    // word are those factors, lowest digit first. Word 4 gives 1,1,0,0,0,0, so its line starts
    // with "XX1111". Adding the first two rows of a gives 1,2,3,3,2, modulo 3 1,2,0,0,2, which
    // ends the line with "X2112".
    for (int word = 0; word < 729; ++word) {
        int factors[6];
        for (int r = 0, rest = word; r < 6; ++r, rest /= 3)
            factors[r] = rest % 3;
        for (int m = 0; m < 11; ++m) {
            int sum = 0;
            for (int r = 0; r < 6; ++r)
                sum += factors[r] * (m < 6 ? (m == r ? 1 : 0) : a[r][m - 6]);
            text += "1X2"[sum % 3];
        }
        text += "\n";
    }
    return text;
}

// The generator has a fixed seed and std::mt19937 is fully specified by the standard, so the same
// arguments give the same lines in every run and on every platform.
wxString randomlines(int lines, int matches) {
    std::mt19937 random(3);
    wxString text;
    for (int i = 0; i < lines; ++i) {
        for (int m = 0; m < matches; ++m)
            text += "1X2"[random() % 3];
        text += "\n";
    }
    return text;
}

// Gives null when there is no current document or when it is of another type, so a caller that
// depends on it has to check first.
TipsDocument* current() {
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

PotentialFrame* potentialframe(TipsDocument* doc) {
    return dynamic_cast<PotentialFrame*>(doc->ToolWindow(idPotentialWindow));
}

// Sends the click straight to the button's handlers. ProcessEvent returns only after they have
// run, so a caller can check the effect on the next line. A missing button ends just this helper
// with a recorded failure, and the calling test goes on.
void pressbutton(PotentialFrame* frame, int id) {
    auto* button = dynamic_cast<wxButton*>(frame->FindWindow(id));
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Does nothing unless PELLARO_SCREENSHOT names a target file, so normal runs skip the waiting and
// the copying.
void screenshot(wxFrame* frame) {
    const char* path = getenv("PELLARO_SCREENSHOT");
    if (path == nullptr)
        return;
    // The picture is copied from the window's own pixels, so the window is brought to the front
    // and pending events are handled first to let it paint itself.
    frame->Raise();
    for (int i = 0; i < 20; ++i)
        wxTheApp->Yield(true);
    frame->Update();
    wxClientDC source(frame);
    const wxSize size = frame->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC target(bitmap);
    target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    // The bitmap has to be selected out of the memory DC before it is used elsewhere, here for
    // saving.
    target.SelectObject(wxNullBitmap);
    bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

TEST(Potential, TheGolayCodeIsSearchedAppliedSavedAndShownAgain) {
    ConfigFolder folder;
    folder.Write("golay.txt", golaytext());
    const wxString lines = folder.Path("golay.txt");
    const wxString saved = folder.Path("golay.vrt");
    runapplication({}, [lines, saved] {
        ASSERT_EQ(manager()->ImportTextFile(lines, 0), 0);
        TipsDocument* doc = current();
        ASSERT_EQ(doc->iCalcLines, 729);
        EXPECT_EQ(doc->iPotentialStatus, 2);
        EXPECT_TRUE(enabled(ID_POTENTIAL));
        choose(ID_POTENTIAL);
        PotentialFrame* frame = potentialframe(doc);
        ASSERT_NE(frame, nullptr);
        PotentialPanel* panel = frame->Panel();
        // In the mode atOnce the opened window already holds its results. In the other modes the
        // search has to be started with the button before the counts can be checked.
        if (panel->SearchMode() != PotentialPanel::atOnce)
            pressbutton(frame, ID_SEARCH);
        // The code is perfect: the 729 lines cover all 3^11 = 177,147 results with at most two
        // wrong tips. Each line has 11 * 2 = 22 results at distance one and 55 * 4 = 220 at
        // distance two, which gives 729 * 22 = 16,038 and 729 * 220 = 160,380. The three counts
        // add up to 177,147.
        EXPECT_EQ(doc->aiPotentialCounts[11][3], 729u);
        EXPECT_EQ(doc->aiPotentialCounts[10][3], 16038u);
        EXPECT_EQ(doc->aiPotentialCounts[9][3], 160380u);
        const wxString table = panel->TableText();
        // The percentages are cumulative while the amounts are not: 729 / 177,147 is 0.41%, (729 +
        // 16,038) / 177,147 is 9.46%, and with nine correct tips the sum reaches 100%.
        EXPECT_TRUE(table.Contains("11:|729|0.41%|")) << table;
        EXPECT_TRUE(table.Contains("10:|16,038|9.46%|")) << table;
        EXPECT_TRUE(table.Contains("9:|160,380|100.00%|")) << table;
        EXPECT_TRUE(table.Contains("\xCE\xA3:|177,147|")) << table;
        screenshot(frame);

        // Applying takes the searched figures over into the document's stored ones, marks it as
        // modified and writes a line to the log. Saving comes after it, so that the file holds
        // these figures.
        pressbutton(frame, ID_APPLY);
        EXPECT_TRUE(doc->psApplied.bPresent);
        EXPECT_EQ(doc->aiStoredPotentialCounts[10][3], 16038u);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(logtext().Contains(": Potential changed"));
        ASSERT_TRUE(doc->OnSaveDocument(saved));
        manager()->CloseDocuments(true);
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);

        ASSERT_TRUE(wxGetApp().OpenDocumentFile(saved));
        TipsDocument* reopened = current();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->iPotentialStatus, 0);
        // Checked before the potential window is opened, so the counts can only come from the file
        // and not from a new search.
        EXPECT_EQ(reopened->aiPotentialCounts[9][3], 160380u) << "the working figures are read";
        choose(ID_POTENTIAL);
        PotentialFrame* again = potentialframe(reopened);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->Panel()->TableText().Contains("10:|16,038|9.46%|"));
        EXPECT_EQ(again->GetStatusBar()->GetStatusText(), "");
        choose(ID_POTENTIAL);
        EXPECT_EQ(potentialframe(reopened), again) << "the command raises the open window";
        // Clears the modified flag, because a changed wxDocument asks about saving when it is
        // closed and nobody would answer here.
        reopened->Modify(false);
    });
}

// Clicks the progress dialog's Cancel button as soon as the dialog shows.
class CancelProgress : public wxTimer {
public:
    // The timer repeats every 20 ms. It can only fire while events are dispatched, so during a
    // search it depends on the progress dialog handling events.
    CancelProgress() { Start(20); }
    void Notify() override {
        // A tick that finds no visible progress dialog changes nothing, and the next one looks
        // again. If the dialog never shows, clicked stays false and the test notices it.
        for (wxWindow* window : wxTopLevelWindows) {
            if (!dynamic_cast<wxGenericProgressDialog*>(window) || !window->IsShown())
                continue;
            wxWindow* cancel = window->FindWindow(wxID_CANCEL);
            if (cancel == nullptr)
                continue;
            wxCommandEvent event(wxEVT_BUTTON, wxID_CANCEL);
            event.SetEventObject(cancel);
            cancel->GetEventHandler()->ProcessEvent(event);
            clicked = true;
            // Without the stop, later ticks would click again for as long as the dialog is shown.
            Stop();
        }
    }
    bool clicked = false;
};

TEST(Potential, ACancelledSearchAsksForANewSearch) {
    ConfigFolder folder;
    // With 20 matches there are 3^20, about 3.5 billion, possible results, which makes the search
    // long enough to need the progress dialog.
    folder.Write("lines.txt", randomlines(2000, 20));
    const wxString lines = folder.Path("lines.txt");
    runapplication({}, [lines] {
        ASSERT_EQ(manager()->ImportTextFile(lines, 0), 0);
        TipsDocument* doc = current();
        choose(ID_POTENTIAL);
        PotentialFrame* frame = potentialframe(doc);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->Panel()->SearchMode(), PotentialPanel::withProgress);
        // The timer has to exist before the button is pressed, because pressbutton does not return
        // until the search has ended or has been cancelled.
        CancelProgress cancel;
        pressbutton(frame, ID_SEARCH);
        EXPECT_TRUE(cancel.clicked);
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(),
                  "Search cancelled: Click 'Search' to update");
        EXPECT_EQ(frame->Panel()->TableText(), "") << "the table stays hidden";
        EXPECT_FALSE(doc->psSearched.bPresent);
        doc->Modify(false);
    });
}

// The timing probe of a refresh stops at its deadline without yielding, so nothing that waits in
// the event queue (a close of the window or the document, another refresh) runs inside it.
TEST(Potential, ARefreshRunsNoEventsInside) {
    ConfigFolder folder;
    folder.Write("lines.txt", randomlines(2000, 20));
    const wxString lines = folder.Path("lines.txt");
    runapplication({}, [lines] {
        ASSERT_EQ(manager()->ImportTextFile(lines, 0), 0);
        TipsDocument* doc = current();
        choose(ID_POTENTIAL);
        ASSERT_NE(potentialframe(doc), nullptr);
        bool ran = false;
        // CallAfter only queues the function, so ran turns true as soon as anything dispatches
        // events. It refers to a local variable, which is why the loop below waits for it before
        // the lambda ends.
        wxTheApp->CallAfter([&ran] { ran = true; });
        doc->RefreshToolWindows();
        EXPECT_FALSE(ran);
        // Shows that the function really was in the queue. Otherwise the check above would also
        // pass if it had never been queued.
        for (int i = 0; i < 10 && !ran; ++i)
            wxTheApp->Yield(true);
        EXPECT_TRUE(ran);
        doc->Modify(false);
    });
}

TEST(Potential, TheLogTableIsAlignedAndKeepsThePercentSigns) {
    ConfigFolder folder;
    folder.Write("lines.txt", randomlines(40, 6));
    const wxString lines = folder.Path("lines.txt");
    runapplication({}, [lines] {
        ASSERT_EQ(manager()->ImportTextFile(lines, 0), 0);
        TipsDocument* doc = current();
        // Percent signs in a name show whether the text gets through the log unchanged: they must
        // be neither taken for format specifiers nor left doubled.
        doc->aMatches[0].strName = "50% Club - 100% Town";
        choose(ID_POTENTIAL);
        PotentialFrame* frame = potentialframe(doc);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->Panel()->SearchMode(), PotentialPanel::atOnce);
        pressbutton(frame, ID_LOG);
        const wxString log = logtext();
        EXPECT_TRUE(log.Contains(" 1: 50% Club - 100% Town 1X2\n")) << log;
        EXPECT_FALSE(log.Contains("%%"));
        wxArrayString logLines = wxSplit(log, '\n');
        // The header is found by its exact text: 25 blanks and two columns of six characters, 37
        // in all. Every row below it must have the same length to be aligned.
        const auto header =
            std::find(logLines.begin(), logLines.end(), wxString(' ', 25) + "     +     -");
        ASSERT_NE(header, logLines.end()) << log;
        int tableRows = 0;
        // The table ends at the first empty line. The nine rows are one header, seven rows for 6
        // down to 0 correct tips and one row of totals.
        for (auto row = header; row != logLines.end() && !row->empty(); ++row) {
            EXPECT_EQ(row->length(), 37u) << "[" << *row << "]";
            ++tableRows;
        }
        EXPECT_EQ(tableRows, 9) << "the headers, 6 .. 0 correct tips and the totals";
        EXPECT_TRUE(log.Contains(" 100.00%")) << log;
        doc->Modify(false);
    });
}

// The numbers of the example that a start shows: the potential window's amount of results, the
// first match's home chance and odds in the input window, and the message of a chance too high.
struct ExampleNumbers {
    wxString amount;
    wxString chance;
    wxString odds;
    wxString message;
};

// Finds the text by its translated label, so it works in each language the application runs in,
// and returns what follows the label. Without such a text the result is empty and the comparison
// in the test fails.
wxString amountofresults(const PotentialFrame* frame) {
    const wxString label = _("Amount of results: ");
    for (const wxWindow* child : frame->Panel()->GetChildren())
        if (const auto* text = dynamic_cast<const wxStaticText*>(child);
            text && text->GetLabel().StartsWith(label))
            return text->GetLabel().Mid(label.length());
    return "";
}

ExampleNumbers examplenumbers(std::vector<std::string> args) {
    ExampleNumbers shown;
    // A failed ASSERT leaves only this lambda. The fields not yet filled then stay empty, and the
    // caller's comparisons fail as well.
    runapplication(std::move(args), [&shown] {
        manager()->OpenExample();
        TipsDocument* doc = current();
        ASSERT_NE(doc, nullptr);
        choose(ID_POTENTIAL);
        ASSERT_NE(potentialframe(doc), nullptr);
        shown.amount = amountofresults(potentialframe(doc));
        choose(ID_INPUT);
        auto* input = dynamic_cast<InputFrame*>(doc->ToolWindow(idInputWindow));
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        shown.chance = grid->GetCellValue(0, 3);
        shown.odds = grid->GetCellValue(0, 6);
        // 100.1 is just above the upper limit of 100.0, so applying the grid must be refused with
        // exactly one message.
        grid->SetCellValue(0, 3, "100.1");
        // The recorder has to exist before ApplyGrid is called, so that it collects the message.
        // Of its text only the last line, which names the valid range, is kept.
        MessageRecorder recorder;
        EXPECT_EQ(input->ApplyGrid(false), 1);
        ASSERT_EQ(recorder.messages.size(), 1u);
        shown.message = recorder.messages[0].AfterLast('\n');
        // Puts the valid chance back, so that the refused entry is no longer in the grid when the
        // application closes.
        grid->SetCellValue(0, 3, shown.chance);
    });
    return shown;
}

// The decimal comma (bit 24) of the settings word written at exit.
bool decimalcommawritten(const ConfigFolder& folder) {
    const auto keys = folder.Keys();
    const auto settings = keys.find("Settings");
    return settings != keys.end() && (std::stoul(settings->second.ToStdString()) >> 24 & 1) != 0;
}

// German chosen on the command line and German as the system's language.
TEST(Potential, AGermanFirstStartShowsTheNumbersWithTheDecimalComma) {
    for (const bool system : {false, true}) {
        SCOPED_TRACE(system ? "the system's language" : "-l=de");
        // A new folder in each round makes both runs first starts. A setting kept from the first
        // round would otherwise decide the second.
        const ConfigFolder folder;
        // Set before the application starts. In the round with -l=de the system's language is
        // neutral, so only the argument can bring in German.
        setenv("LANG", system ? "de_DE.UTF-8" : "C.UTF-8", 1);
        const ExampleNumbers shown =
            examplenumbers(system ? std::vector<std::string>{} : std::vector<std::string>{"-l=de"});
        EXPECT_EQ(shown.amount, "531.441");
        EXPECT_EQ(shown.chance, "45,0");
        EXPECT_EQ(shown.odds, "2,10");
        EXPECT_EQ(shown.message, wxString::FromUTF8("Gültig sind Zahlen von 0,0 bis 100,0"));
        EXPECT_TRUE(decimalcommawritten(folder));
    }
}

// A configuration that holds a settings word keeps its choice in every language.
TEST(Potential, AnEnglishFirstStartAndAStoredChoiceKeepTheirSeparators) {
    {
        const ConfigFolder folder;
        const ExampleNumbers shown = examplenumbers({});
        // The amount is 3^12 = 531,441, so it has a thousands separator, which changes together
        // with the decimal separator.
        EXPECT_EQ(shown.amount, "531,441");
        EXPECT_EQ(shown.chance, "45.0");
        EXPECT_EQ(shown.odds, "2.10");
        EXPECT_EQ(shown.message, "Valid entries are numbers from 0.0 to 100.0");
        EXPECT_FALSE(decimalcommawritten(folder));
    }
    {
        const ConfigFolder folder;
        // 16531 is below 2^24, so bit 24 is clear. The stored word must win over the German of the
        // command line and keep the decimal point.
        folder.Store("Version=2170\nSettings=16531\n");
        const ExampleNumbers shown = examplenumbers({"-l=de"});
        EXPECT_EQ(shown.amount, "531,441");
        EXPECT_EQ(shown.chance, "45.0");
        EXPECT_FALSE(decimalcommawritten(folder));
    }
    {
        const ConfigFolder folder;
        // The opposite case: the same word with bit 24 set, 16793747, must give the decimal comma
        // although no German is asked for.
        folder.Store(wxString::Format("Version=2170\nSettings=%u\n", 16531u | 1u << 24));
        const ExampleNumbers shown = examplenumbers({});
        EXPECT_EQ(shown.amount, "531.441");
        EXPECT_EQ(shown.chance, "45,0");
        EXPECT_TRUE(decimalcommawritten(folder));
    }
}

// With lines removed in the decimation window, the German log names for each table whether the
// removed lines and the results not complying to conditions are included, in German.
TEST(Potential, TheGermanLogSaysInGermanWhatEachTableIncludes) {
    ConfigFolder folder;
    folder.Write("lines.txt", randomlines(40, 6));
    const wxString lines = folder.Path("lines.txt");
    runapplication({"-l=de"}, [lines] {
        ASSERT_EQ(manager()->ImportTextFile(lines, 0), 0);
        TipsDocument* doc = current();
        choose(ID_DECIMATE);
        auto* decimation = dynamic_cast<ChartsFrame*>(doc->ToolWindow(idDecimationWindow));
        ASSERT_NE(decimation, nullptr);
        decimation->Notebook()->SetSelection(1);
        // The leading :: in the calls below selects the pressbutton declared outside this
        // namespace. Unqualified, the name would find the helper above, which takes a
        // PotentialFrame and not a plain window.
        wxWindow* tips = decimation->Notebook()->GetPage(1);
        // "<<" with the scale "All" on tip 1 of match 1, applied.
        ::pressbutton(tips, 10);
        ::pressbutton(tips, ID_BUTTON_APPLY);
        // Makes sure that lines really were removed. The sentence about excluded lines checked
        // below depends on it.
        ASSERT_LT(doc->decimation.iKeptLines, 40);
        choose(ID_POTENTIAL);
        PotentialFrame* frame = potentialframe(doc);
        ASSERT_NE(frame, nullptr);
        const wxString log = frame->Panel()->LogText();
        EXPECT_TRUE(log.Contains(wxString::FromUTF8("Entfernte Reihen ausschließen."))) << log;
        // The log is passed on line by line, so that a failure names the very lines that are still
        // in English.
        std::vector<ShownText> texts;
        for (const wxString& line : wxSplit(log, '\n'))
            texts.push_back({"log", line});
        EXPECT_EQ(EnglishTexts().English(texts), std::vector<wxString>{});
        doc->Modify(false);
    });
}

} // namespace

// Sets up TipsApp as the application class without generating a main function, since this program
// has its own to run the tests.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    // Takes GoogleTest's own options out of argc and argv. The exit code is nonzero as soon as one
    // test fails.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
