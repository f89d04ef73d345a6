// The conditions window under Xvfb: opened for a document (Ctrl+D) and for the defaults, each
// page's values reach the document or the configuration, a window logs once, an apply without a
// change changes nothing, "&default" in both roles, the chart greys while the window is inactive
// or locked, the next calculation uses the applied limits, and a picture of every page.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/imagpng.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/tools/numberentry.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/conditions/conditionlimitspanel.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/conditions/probabilitypanel.h"
#include "vrt/gui/conditions/tipcountpanel.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/grids/inputframe.h"

namespace {

// These ids are repeated within a page: the tips page alone has six sliders with ID_VALUE. A
// control is therefore picked by id, type and creation order together, as controls() does.
constexpr int ID_ENABLE = 7622;
constexpr int ID_MATCH = 7629;
constexpr int ID_VALUE = 7649;
constexpr int ID_LIMIT = 7653;
// Row r of the limits page has the id 7654 + r, so rows 0 to 4 take 7654 to 7658 and end just
// below ID_UP.
constexpr int ID_FIRST_ROW = 7654;
constexpr int ID_UP = 7659;

TipsDocument* current() {
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

// The cast gives null when the document has no conditions window, which is how the tests see that
// the window was opened or has gone.
ConditionsFrame* documentwindow(const TipsDocument* doc) {
    return dynamic_cast<ConditionsFrame*>(doc->ToolWindow(idConditionsWindow));
}

// The order must be that of the notebook's tabs, because page() uses the value as the tab index.
enum Page { duplicatesPage, tipsPage, favouritesPage, probabilityPage, limitsPage };

ButtonPanel* page(ConditionsFrame* frame, Page index) {
    return frame->GetNotebook()->GetButtonPage(static_cast<size_t>(index));
}

// The children of a window of one type and id, in the order they were made.
template <typename Control> std::vector<Control*> controls(wxWindow* parent, int id) {
    std::vector<Control*> found;
    for (wxWindow* child : parent->GetChildren())
        if (auto* control = dynamic_cast<Control*>(child); control && child->GetId() == id)
            found.push_back(control);
    return found;
}

// Setting a wxCheckBox or wxChoice from code raises no event, so the page would not notice the
// change. This delivers the event by hand, and ProcessEvent returns after the handlers have run,
// so results can be checked on the next line.
void send(wxWindow* control, wxEventType type) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        event.SetInt(box->GetValue() ? 1 : 0);
    control->GetEventHandler()->ProcessEvent(event);
}

void check(wxCheckBox* box, bool value) {
    box->SetValue(value);
    send(box, wxEVT_CHECKBOX);
}

void slide(ValueSlider* slider, int value) {
    slider->SetValue(value);
    send(slider, wxEVT_SLIDER);
}

void select(wxChoice* choice, int item) {
    choice->SetSelection(item);
    send(choice, wxEVT_CHOICE);
}

// A failed ASSERT leaves this helper but not its caller: the test is marked failed and goes on.
// Requiring an enabled button matters because an event sent by hand would reach the handler of a
// disabled one too.
void pressbutton(ButtonPanel* panel, int id) {
    auto* button = dynamic_cast<wxButton*>(panel->FindWindow(id));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    send(button, wxEVT_BUTTON);
}

// The event is sent straight to the frame, so the active state the window sees does not depend on
// which window the display has really activated.
void activate(wxFrame* frame, bool active) {
    wxActivateEvent event(wxEVT_ACTIVATE, active, frame->GetId());
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
}

// Every page of the window as the screen shows it, in $PELLARO_SCREENSHOT_DIR.
void screenshots(ConditionsFrame* frame, const wxString& role) {
    wxString dir;
    // Without the variable, or with an empty one, no pictures are taken and the tests lose none of
    // their other checks.
    if (!wxGetEnv("PELLARO_SCREENSHOT_DIR", &dir) || dir.empty())
        return;
    // The handler is added once per process, since this runs for both roles. wxImage takes
    // ownership of it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    frame->Raise();
    for (size_t index = 0; index < frame->GetNotebook()->GetPageCount(); ++index) {
        frame->GetNotebook()->SetSelection(index);
        // The chart is grey in an inactive window, so each page is activated before its picture is
        // taken. The files are named by role and page index, for example
        // conditions-defaults-0.png.
        activate(frame, true);
        const wxImage picture = settledpicture(frame);
        EXPECT_TRUE(picture.SaveFile(wxString::Format("%s/conditions-%s-%zu.png", dir, role, index),
                                     wxBITMAP_TYPE_PNG));
    }
    frame->GetNotebook()->SetSelection(0);
}

// The changes made on every page in both roles.
void changeeverypage(ConditionsFrame* frame) {
    // Works on controls alone and applies nothing, so the caller chooses the page whose apply
    // button is pressed. The expected numbers in both role tests come from the values set here.
    ButtonPanel* duplicates = page(frame, duplicatesPage);
    check(controls<wxCheckBox>(duplicates, ID_ENABLE).at(0), true);
    check(controls<wxCheckBox>(duplicates, ID_MATCH).at(2), false);
    auto* tips = page(frame, tipsPage);
    check(controls<wxCheckBox>(tips, ID_ENABLE).at(0), true);
    const std::vector<ValueSlider*> sliders = controls<ValueSlider>(tips, ID_VALUE);
    ASSERT_EQ(sliders.size(), 6u);
    slide(sliders[0], 30);
    slide(sliders[1], 70);
    auto* favourites = page(frame, favouritesPage);
    // The favourites sliders follow the six of the tips page in aiCondRange, so slider 5 here is
    // stored at index 6 + 5 = 11.
    slide(controls<ValueSlider>(favourites, ID_VALUE).at(5), 0);
    auto* probability = page(frame, probabilityPage);
    check(controls<wxCheckBox>(probability, ID_ENABLE).at(0), true);
    slide(controls<ValueSlider>(probability, ID_VALUE).at(0), 50);
    auto* limits = page(frame, limitsPage);
    select(controls<wxChoice>(limits, ID_LIMIT).at(4), 3);
    // Moves the last condition to the top one step at a time: 0,1,2,3,4 becomes 0,1,2,4,3, then
    // 0,1,4,2,3, then 0,4,1,2,3 and finally 4,0,1,2,3. The radio button must be set again on each
    // pass because the condition has moved up a row. The loop ends at row 1, whose press brings it
    // to row 0.
    for (int row = 4; row > 0; --row) {
        auto* radio = dynamic_cast<wxRadioButton*>(limits->FindWindow(ID_FIRST_ROW + row));
        radio->SetValue(true);
        send(radio, wxEVT_RADIOBUTTON);
        pressbutton(limits, ID_UP);
    }
}

TEST(Conditions, TheDefaultsAreEditedLoggedOnceAndWrittenAtExit) {
    ConfigFolder folder;
    // Games=13 gives the thirteen matches on which the expected range 0 to 13 rests.
    folder.Store("Version=2200\nGames=13\n");
    // The body runs inside the application. An ASSERT that fails in it leaves the lambda, and the
    // checks on the written configuration further down still run.
    runapplication({}, [] {
        choose(ID_DEFAULT_CONDITIONS);
        ConditionsFrame* frame = g_frame->pDefaultConditions;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetId(), ID_DEFAULT_CONDITIONS_WINDOW);
        EXPECT_EQ(frame->GetTitle(), "+++ Default Conditions +++");
        choose(ID_DEFAULT_CONDITIONS);
        EXPECT_EQ(g_frame->pDefaultConditions, frame) << "a second request raises the window";
        const wxNotebook* notebook = frame->GetNotebook();
        ASSERT_EQ(notebook->GetPageCount(), 5u);
        EXPECT_EQ(notebook->GetPageText(1), "1, X and 2");
        EXPECT_EQ(notebook->GetPageText(4), "Limits");
        screenshots(frame, "defaults");

        // The defaults' tip-count page: thirteen matches, each tip a third of them.
        auto* tips = dynamic_cast<TipCountPanel*>(page(frame, tipsPage));
        EXPECT_EQ(tips->Chart().limits[0], (CountRange{0, 13}));
        auto* probability = dynamic_cast<ProbabilityPanel*>(page(frame, probabilityPage));
        EXPECT_EQ(probability->Title(), "Typical allocation");
        EXPECT_EQ(probability->ValueTexts()[0], "25.0%");
        EXPECT_EQ(probability->ValueTexts()[1], "50.0%");
        EXPECT_EQ(probability->ValueTexts()[2], "36.0%");
        EXPECT_EQ(probability->ValueTexts()[3], "46.0%");

        pressbutton(page(frame, limitsPage), ID_BUTTON_OK);
        EXPECT_EQ(loglines("Default Conditions changed"), 0) << "ok without a change";
        choose(ID_DEFAULT_CONDITIONS);
        // OK closed the first window, so the pointer has to be fetched again; the old frame and
        // its panels must not be used.
        frame = g_frame->pDefaultConditions;
        ASSERT_NE(frame, nullptr);
        changeeverypage(frame);
        tips = dynamic_cast<TipCountPanel*>(page(frame, tipsPage));
        // The chart follows the sliders before anything is applied: with 30 and 70 in place of 100
        // and 100, the range shrinks from 0-13 to 3-10.
        EXPECT_EQ(tips->Chart().limits[0], (CountRange{3, 10}));
        // Apply on one page stores the changes of all five, as the values checked below come from
        // every page.
        pressbutton(page(frame, duplicatesPage), ID_BUTTON_APPLY);
        // A reference, not a copy, so the later checks see what each further apply stores.
        const DocumentDefaults& defaults = wxGetApp().Calculator().defaults;
        EXPECT_TRUE(defaults.abCondEnabled[0]);
        EXPECT_FALSE(defaults.abDuplicates[2]);
        EXPECT_EQ(defaults.aiCondRange[0], 30);
        EXPECT_EQ(defaults.aiCondRange[1], 70);
        EXPECT_EQ(defaults.aiCondRange[11], 0);
        EXPECT_EQ(defaults.iProbMin, 50);
        // The order lists conditions by position, while aiCondEquals stays indexed by condition:
        // the choice set on condition 4 is still at index 4 after that condition has moved to the
        // top.
        EXPECT_EQ(defaults.aiCondOrder, (std::array<int, 5>{4, 0, 1, 2, 3}));
        EXPECT_EQ(defaults.aiCondEquals, (std::array<int, 5>{2, 2, 2, 2, 3}));
        EXPECT_EQ(loglines("Default Conditions changed"), 1);

        // A second change in the same window logs nothing more; an apply without a change
        // leaves the apply button off.
        slide(controls<ValueSlider>(page(frame, tipsPage), ID_VALUE).at(2), 40);
        pressbutton(page(frame, tipsPage), ID_BUTTON_APPLY);
        EXPECT_EQ(defaults.aiCondRange[2], 40);
        EXPECT_EQ(loglines("Default Conditions changed"), 1);
        EXPECT_FALSE(page(frame, tipsPage)->GetButton(ButtonPanel::buttonApply)->IsEnabled());

        // "&default" of the defaults window: the built-in values.
        pressbutton(page(frame, duplicatesPage), ID_BUTTON_DEFAULT);
        EXPECT_FALSE(controls<wxCheckBox>(page(frame, duplicatesPage), ID_ENABLE)[0]->GetValue());
        EXPECT_TRUE(controls<wxCheckBox>(page(frame, duplicatesPage), ID_MATCH)[2]->GetValue());
        // The press was on the duplicates page, yet the limits page's apply button is on as well:
        // pending changes count for the whole window.
        EXPECT_TRUE(page(frame, limitsPage)->GetButton(ButtonPanel::buttonApply)->IsEnabled());
        EXPECT_TRUE(defaults.abCondEnabled[0]) << "nothing stored before an apply";
        // A forced close cannot be vetoed and drops the defaults just loaded, so the earlier
        // applied values are the ones written at exit. The frame is destroyed later, in the event
        // loop, hence the settle before the pointer is checked.
        frame->Close(true);
        settle();
        EXPECT_EQ(g_frame->pDefaultConditions, nullptr);

        // A new window logs again.
        choose(ID_DEFAULT_CONDITIONS);
        frame = g_frame->pDefaultConditions;
        ASSERT_NE(frame, nullptr);
        slide(controls<ValueSlider>(page(frame, favouritesPage), ID_VALUE).at(0), 10);
        pressbutton(page(frame, favouritesPage), ID_BUTTON_APPLY);
        EXPECT_EQ(loglines("Default Conditions changed"), 2);
    });
    // Read after the application has ended, when the configuration has been written. A key that is
    // absent makes at() throw and fails the test.
    const std::map<wxString, wxString> keys = folder.Keys();
    // 11 is 1 + 2 + 8: duplicates, tips and probability are on, and favourites, worth 4, is off.
    EXPECT_EQ(keys.at("ConditionsEnabled"), "11");
    // Twenty bits, one per match, with bit 2 cleared for the third match: 1048575 - 4 = 1048571.
    EXPECT_EQ(keys.at("ConditionsDuplicate"), wxString::Format("%d", 0xFFFFF & ~4));
    // Two hexadecimal digits per slider: 1E is 30, 46 is 70, 28 is the 40 of the second apply, and
    // each 64 is an untouched 100.
    EXPECT_EQ(keys.at("Conditions1X2"), "1E4628646464");
    // Values below 16 are padded with a space: " A" is the 10 set in the last window and " 0" is
    // slider 5. That window started from the stored defaults, so the 0 survived its apply.
    EXPECT_EQ(keys.at("ConditionsFavorites"), " A64646464 0");
    // Here each value is three characters wide: 32 is the minimum of 50 and 64 is 100.
    EXPECT_EQ(keys.at("ConditionsProbability"), " 32 64");
    EXPECT_EQ(keys.at("ConditionsLimits"), "2,2,2,2,3");
    EXPECT_EQ(keys.at("ConditionsOrder"), "4,0,1,2,3");
}

TEST(Conditions, ADocumentsConditionsAreAppliedLoggedAndGreyedWhileInactive) {
    ConfigFolder folder;
    folder.Store("Version=2200\nGames=13\n");
    runapplication({}, [] {
        choose(wxID_NEW);
        TipsDocument* doc = current();
        ASSERT_NE(doc, nullptr);
        pointat(g_frame);
        // A simulated key press goes through the real keyboard path, so the shortcut itself is
        // tested, unlike the events that send() hands to a control.
        wxUIActionSimulator().Char('D', wxMOD_CONTROL);
        settle();
        ConditionsFrame* frame = documentwindow(doc);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetId(), 7578);
        EXPECT_EQ(frame->GetTitle(), doc->GetUserReadableName() + ": Conditions");
        choose(ID_CONDITIONS);
        EXPECT_EQ(documentwindow(doc), frame);
        auto* tips = dynamic_cast<TipCountPanel*>(page(frame, tipsPage));
        EXPECT_EQ(controls<wxStaticText>(tips, 7626).at(0)->GetLabel(),
                  "-> Number of Tips (0/13 Matches)");
        EXPECT_EQ(tips->Chart().matches, 13);

        // A change taken back applies nothing.
        const std::vector<ValueSlider*> sliders = controls<ValueSlider>(tips, ID_VALUE);
        slide(sliders[0], 50);
        // The apply button is still enabled after the value is back at its start, or pressbutton
        // would fail. It is the apply that finds no difference and leaves the document unmodified.
        slide(sliders[0], 100);
        pressbutton(tips, ID_BUTTON_APPLY);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(loglines("Conditions changed"), 0);

        changeeverypage(frame);
        pressbutton(page(frame, limitsPage), ID_BUTTON_APPLY);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(doc->abCondEnabled[0]);
        EXPECT_TRUE(doc->abCondEnabled[1]);
        EXPECT_FALSE(doc->aMatches[2].bDuplicates);
        EXPECT_EQ(doc->aiCondRange[0], 30);
        EXPECT_EQ(doc->aiCondRange[11], 0);
        EXPECT_EQ(doc->aiProbMin[1], 50);
        EXPECT_EQ(doc->aiCondOrder[0], 4);
        EXPECT_EQ(doc->aiCondEquals[4], 3);
        // The recount took the new values: the limits are the page's.
        EXPECT_EQ(doc->aiCondLimits[0], tips->Chart().limits[0].minimum);
        EXPECT_EQ(doc->aiCondLimits[1], tips->Chart().limits[0].maximum);
        EXPECT_EQ(loglines(doc->GetFilename() + ": Conditions changed"), 1) << logtext();
        EXPECT_FALSE(wxGetApp().Calculator().defaults.abCondEnabled[0]) << "the defaults stay";

        // The chart is grey while the window is inactive or locked by a calculation.
        activate(frame, true);
        EXPECT_TRUE(tips->Chart().coloured);
        activate(frame, false);
        EXPECT_FALSE(tips->Chart().coloured);
        activate(frame, true);
        frame->Neutralize(true);
        // Activating a locked window must not bring the colour back; the lock outweighs the active
        // state.
        activate(frame, true);
        EXPECT_FALSE(tips->Chart().coloured);
        frame->Neutralize(false);
        // No activation is sent after unlocking, so the window has to remember that it was active
        // while locked.
        EXPECT_TRUE(tips->Chart().coloured);
        screenshots(frame, "document");

        // "&default" of a document's window takes the application's defaults.
        pressbutton(page(frame, duplicatesPage), ID_BUTTON_DEFAULT);
        EXPECT_FALSE(controls<wxCheckBox>(page(frame, duplicatesPage), ID_ENABLE)[0]->GetValue());
        EXPECT_TRUE(controls<wxCheckBox>(page(frame, duplicatesPage), ID_MATCH)[2]->GetValue());
        pressbutton(page(frame, tipsPage), ID_BUTTON_DEFAULT);
        EXPECT_EQ(sliders[0]->GetValue(), 100);

        // OK applies and closes; the document forgets the window.
        pressbutton(tips, ID_BUTTON_OK);
        // The window is destroyed once events are processed. From here on tips and sliders point
        // to deleted controls.
        settle();
        EXPECT_EQ(documentwindow(doc), nullptr);
        // The text is also found inside the line that starts with the file name, so this counts
        // the one line of the first apply. The OK applied the defaults without adding another.
        EXPECT_EQ(loglines("Conditions changed"), 1) << "a window logs once";
        // Clears the modified flag so that closing the document does not ask whether to save.
        doc->Modify(false);
    });
}

TEST(Conditions, TheNextCalculationUsesTheLimitsThePageShows) {
    ConfigFolder folder;
    folder.Store("Version=2200\nSettings=16535\n");
    runapplication({}, [] {
        manager()->OpenExample();
        TipsDocument* doc = current();
        ASSERT_NE(doc, nullptr);
        doc->iRounds = 2;
        doc->iUnsuccessfulTries = 2;
        choose(ID_CONDITIONS);
        ConditionsFrame* frame = documentwindow(doc);
        ASSERT_NE(frame, nullptr);
        auto* tips = dynamic_cast<TipCountPanel*>(page(frame, tipsPage));
        check(controls<wxCheckBox>(tips, ID_ENABLE).at(0), true);
        const std::vector<ValueSlider*> sliders = controls<ValueSlider>(tips, ID_VALUE);
        slide(sliders[0], 20);
        slide(sliders[1], 30);
        slide(sliders[4], 0);
        // Copied by value before OK, because the panel is destroyed together with the window.
        const std::array<CountRange, 3> shown = tips->Chart().limits;
        pressbutton(tips, ID_BUTTON_OK);
        settle();
        doc->OnCalculate();
        // The calculation runs while the event loop does, and its time text is filled when it
        // ends. Reading the summary earlier could miss the limits.
        runloopuntil([doc] { return !doc->strCalculationTime.empty(); });
        ASSERT_FALSE(doc->bCalculating);
        ASSERT_NE(doc->pCalculationFrame, nullptr);
        const wxString summary = doc->pCalculationFrame->GetSummaryLabel()->GetLabel();
        // The row picks the tip's character from "1X2", so a range of 3 to 10 in row 0 is looked
        // for as "Tip 1: 3-10".
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(summary.Contains(wxString::Format("Tip %c: %d-%d", "1X2"[row],
                                                          shown[row].minimum, shown[row].maximum)))
                << summary;
        doc->Modify(false);
    });
}

// Opened, the window has nothing to apply: the first Return closes it, and nothing is logged.
TEST(Conditions, ReturnRightAfterOpeningTheDefaultsClosesAndLogsNothing) {
    ConfigFolder folder;
    runapplication({}, [] {
        choose(ID_DEFAULT_CONDITIONS);
        ConditionsFrame* frame = g_frame->pDefaultConditions;
        ASSERT_NE(frame, nullptr);
        // If a page counted its own initial filling as a change, its apply button would be on
        // here, and the Return below would apply and log it.
        for (size_t index = 0; index < frame->GetNotebook()->GetPageCount(); ++index)
            EXPECT_FALSE(frame->GetNotebook()
                             ->GetButtonPage(index)
                             ->GetButton(ButtonPanel::buttonApply)
                             ->IsEnabled())
                << "page " << index;
        // A real key press goes to the focused window, so the frame has to be in front and settled
        // before Return is sent.
        frame->Raise();
        settle();
        pointat(frame);
        press(WXK_RETURN);
        settle();
        EXPECT_EQ(g_frame->pDefaultConditions, nullptr);
        EXPECT_EQ(loglines("Default Conditions changed"), 0);
    });
}

TEST(Conditions, DeleteAndBackspaceEditTheProbabilityField) {
    ConfigFolder folder;
    runapplication({}, [] {
        manager()->OpenExample();
        TipsDocument* doc = current();
        ASSERT_NE(doc, nullptr);
        // Set before the window is opened, so that the probability page is built for this mode and
        // offers the text field used below.
        doc->bProbPerMille = true;
        // The input window's Delete is the main frame's while the window is open.
        choose(ID_INPUT);
        auto* input = dynamic_cast<InputFrame*>(doc->ToolWindow(idInputWindow));
        ASSERT_NE(input, nullptr);
        // Kept to show at the end that Delete did not reach the grid and clear a match.
        const wxString firstMatch = input->GetGrid()->GetCellValue(0, 0);
        ASSERT_FALSE(firstMatch.empty());
        choose(ID_CONDITIONS);
        ConditionsFrame* frame = documentwindow(doc);
        ASSERT_NE(frame, nullptr);
        frame->GetNotebook()->SetSelection(probabilityPage);
        auto* probability = page(frame, probabilityPage);
        // The field can be edited once the condition is switched on.
        check(controls<wxCheckBox>(probability, ID_ENABLE).at(0), true);
        frame->Raise();
        settle();
        // The control type matters here, as the sliders elsewhere use the same id.
        auto* field = controls<wxTextCtrl>(probability, ID_VALUE).at(0);
        ASSERT_TRUE(field->IsEnabled());
        click(field);
        field->SetFocus();
        settle();
        ASSERT_EQ(wxWindow::FindFocus(), field);
        const wxString value = field->GetValue();
        // Two characters are removed below. With fewer, length() - 2 would wrap round to a huge
        // unsigned count.
        ASSERT_GE(value.length(), 2u);
        field->SetInsertionPoint(0);
        press(WXK_DELETE);
        // Delete takes the first character and Backspace then the last: "250" would become "50"
        // and then "5".
        EXPECT_EQ(field->GetValue(), value.Mid(1));
        field->SetInsertionPointEnd();
        press(WXK_BACK);
        EXPECT_EQ(field->GetValue(), value.Mid(1, value.length() - 2));
        EXPECT_EQ(wxWindow::FindFocus(), field);
        EXPECT_EQ(input->GetGrid()->GetCellValue(0, 0), firstMatch);
        doc->Modify(false);
    });
}

} // namespace

// Defines wxGetApp() and the application's factory but no main, as the one below is needed for the
// test runner. It must stand outside the unnamed namespace because wxGetApp() is called from other
// source files too.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    // Removes the test framework's own options from argv. The application is not started here;
    // each test starts it through runapplication.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
