// The options window under Xvfb: the tip orders follow the chosen notation before anything is
// applied, an apply lowers the condition limits above the new number of matches and logs once,
// an apply without change leaves the document alone, invalid entries are refused with their
// message, the number of lines is read alike typed or pasted, the default options reach the
// configuration at exit, the window stays during a calculation, the page keys step the focused
// entry, and Alt with the letter of a box's title moves the focus into the box.
#include <gtest/gtest.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/answerwatch.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/outsideclipboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/settings/optionsframe.h"

namespace {

// The tests look up menu commands and controls by these numbers, so each must equal the id the
// application gives the same item.
constexpr int ID_DEFAULT_OPTIONS = 7454;
constexpr int ID_OK = 7592;
constexpr int ID_APPLY = 7593;
constexpr int ID_MATCHES = 7596;
constexpr int ID_LINES = 7597;
constexpr int ID_NOTATION = 7600;
constexpr int ID_ROUNDS = 7602;
constexpr int ID_LINES_SPIN = 7598;
constexpr int ID_ROUNDS_SPIN = 7603;

// The cast yields null if the new document is of another class; callers use the result at once, so
// the command has to have made the document current by the time choose() returns.
TipsDocument* newdocument() {
    choose(wxID_NEW);
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

// choose() is told the command but not the document, so doc must be the one the command acts on.
// The window is then looked up in doc, which gives null if none is registered there under
// idOptionsWindow.
OptionsFrame* optionsof(TipsDocument* doc) {
    choose(ID_OPTIONS);
    return dynamic_cast<OptionsFrame*>(doc->ToolWindow(idOptionsWindow));
}

TEST(OptionsWindow, TheNotationShowsTheTipOrdersBeforeApplying) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        OptionsFrame* frame = optionsof(doc);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetTitle(), doc->GetUserReadableName() + ": Options");
        EXPECT_EQ(named<wxRadioButton>(frame, "sort0")->GetLabel(), "Tips (1 X 2)");
        // A new document shows no fourth sort button; named() then gives null, which is the
        // expected result here.
        EXPECT_EQ(named<wxRadioButton>(frame, "sort3"), nullptr);
        EXPECT_FALSE(control<wxButton>(frame, ID_APPLY)->IsEnabled());
        // Index 3 of the notation list is the one written with 3, 1 and 0, so the first sort
        // button changes from "1 X 2" to "3 1 0".
        select(frame, ID_NOTATION, 3);
        EXPECT_EQ(named<wxRadioButton>(frame, "sort0")->GetLabel(), "Tips (3 1 0)");
        auto* orders = named<wxChoice>(frame, "details0");
        // Three signs have 3! = 6 orders. They are compared by position, so a list with the right
        // orders in another sequence fails too.
        const std::vector<wxString> expected{"3 1 0", "3 0 1", "1 3 0", "0 1 3", "1 0 3", "0 3 1"};
        // An assertion that ends the test, because the loop below reads entries 0 to 5 and a
        // shorter list would be read past its end.
        ASSERT_EQ(orders->GetCount(), 6u);
        for (unsigned o = 0; o < 6; ++o)
            EXPECT_EQ(orders->GetString(o), expected[o]);
        EXPECT_EQ(orders->GetSelection(), 0);
        // The window already shows notation 3 while the document still holds 0: the choice lives
        // in the controls until it is applied.
        EXPECT_EQ(doc->iTipNotation, 0);
        EXPECT_TRUE(control<wxButton>(frame, ID_APPLY)->IsEnabled());
        // A second command raises the same window.
        EXPECT_EQ(optionsof(doc), frame);
    });
}

TEST(OptionsWindow, FewerMatchesLowerTheConditionLimitsAndTheChangeIsLoggedOnce) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        // The six limits cover each side of the new number 8: 2 and 0 lie below it, 8 equals it,
        // and 9, 13 and 10 lie above. Those three alone become 8 below.
        doc->aiCondEquals = {2, 9, 13, 8, 10, 0};
        OptionsFrame* frame = optionsof(doc);
        // The list of matches runs downwards from 20 at index 0, so index 20 - 8 = 12 stands for 8
        // matches.
        select(frame, ID_MATCHES, 20 - 8);
        // Apply stores the values and leaves the window open, which is why frame can still be used
        // for the second change.
        pressbutton(frame, ID_APPLY);
        EXPECT_EQ(doc->iMatches, 8);
        EXPECT_EQ(doc->aiCondEquals, (std::array<int, 6>{2, 8, 8, 8, 8, 0}));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_FALSE(control<wxButton>(frame, ID_APPLY)->IsEnabled());
        // A second real change in the same window, so that the count of log lines below covers two
        // stored changes, one by Apply and one by OK.
        type(frame, ID_ROUNDS, "50");
        pressbutton(frame, ID_OK);
        EXPECT_EQ(doc->iRounds, 50);
        // OK has closed the window, so from here on the test asks the document and no longer
        // touches frame.
        EXPECT_EQ(doc->ToolWindow(idOptionsWindow), nullptr);
        // wxString::Replace returns how often it replaced, which makes it a counter here: 1
        // although two changes were stored.
        EXPECT_EQ(logtext().Replace(": options changed", ""), 1u);
        // wxWidgets asks about saving when a modified document is closed. Clearing the flag lets
        // the application end without that question.
        doc->Modify(false);
    });
}

TEST(OptionsWindow, AnApplyWithoutChangeLeavesTheDocumentAlone) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        // Cleared before the window opens, so that a flag found set later can come only from the
        // apply.
        doc->Modify(false);
        OptionsFrame* frame = optionsof(doc);
        // The field is edited, but to the 20 that a new document already has: what counts is the
        // value, not that someone typed.
        type(frame, ID_LINES, "20");
        pressbutton(frame, ID_APPLY);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_FALSE(logtext().Contains("options changed"));
    });
}

TEST(OptionsWindow, InvalidEntriesAreRefusedWithTheirMessage) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        OptionsFrame* frame = optionsof(doc);
        // The recorder has to exist before the first refused entry. Its list grows over the whole
        // test: one message after 1001, two after the long number, and still two after the
        // accepted fraction.
        MessageRecorder recorder;
        // 1001 is the first number above the limit of 1,000 named in the message.
        type(frame, ID_ROUNDS, "1001");
        pressbutton(frame, ID_OK);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0],
                  "Entry of \"Rounds\" is invalid!\nValid entries are numbers from 1 to 1,000");
        // A refused OK keeps the window open, so the entry can be corrected in the same frame.
        EXPECT_EQ(doc->ToolWindow(idOptionsWindow), frame);
        // A number too long for any entry is invalid like any other.
        type(frame, ID_ROUNDS, "99999999999");
        pressbutton(frame, ID_APPLY);
        ASSERT_EQ(recorder.messages.size(), 2u);
        // The refused text stays in the field as entered and the document keeps its 100 rounds;
        // nothing is cut to the limit.
        EXPECT_EQ(control<wxTextCtrl>(frame, ID_ROUNDS)->GetValue(), "99999999999");
        EXPECT_EQ(doc->iRounds, 100);
        // A pasted fraction is rounded.
        type(frame, ID_ROUNDS, "12.5");
        // 12.5 is rounded up to 13, and the field is rewritten with the number that was stored.
        pressbutton(frame, ID_APPLY);
        EXPECT_EQ(recorder.messages.size(), 2u);
        EXPECT_EQ(doc->iRounds, 13);
        EXPECT_EQ(control<wxTextCtrl>(frame, ID_ROUNDS)->GetValue(), "13");
        doc->Modify(false);
    });
}

// The number of lines is read alike whether typed or pasted (from another program), in the form
// of the setting: blanks around it are dropped, digit groups read, a decimal rounded; the group
// mark out of place, a blank inside and hexadecimal text are refused with the entry's message.
TEST(OptionsWindow, TheNumberOfLinesIsReadAlikeTypedOrPastedInTheFormOfTheSetting) {
    // One entry and how it gets into the field. decimalComma swaps the roles of comma and dot; 0
    // can mark a refusal because valid numbers of lines start at 1.
    struct Case {
        const char* text;
        bool pasted;
        bool decimalComma;
        int lines; // 0: refused
    };
    // With the dot as decimal mark "1,234" is 1234 but "2,5" is refused, since a group needs three
    // digits after its mark. With the comma as decimal mark the same holds for the dot: "1.234,5"
    // is 1234.5 and rounds to 1235, while "2.5" is refused.
    const Case cases[] = {
        {" 1,234", true, false, 1234}, {"1,234 ", true, false, 1234},  {" 1.234", true, true, 1234},
        {"1,234", false, false, 1234}, {"1.234", false, true, 1234},   {"3.5", false, false, 4},
        {"3,5", false, true, 4},       {"3.5", true, false, 4},        {"2,5", false, false, 0},
        {"2,5", true, false, 0},       {"2.5", false, true, 0},        {"1 234", true, false, 0},
        {"0x10", true, false, 0},      {"1.234,5", false, true, 1235},
    };
    ConfigFolder folder;
    runapplication({}, [&cases] {
        TipsDocument* doc = newdocument();
        for (const Case& c : cases) {
            // Names the case in each failure message; without it a failure in the loop would not
            // tell which row it belongs to.
            SCOPED_TRACE(testing::Message()
                         << '"' << c.text << (c.pasted ? "\" pasted" : "\" typed")
                         << (c.decimalComma ? " with the comma" : ""));
            // Set before the window opens. Each round ends with the window closed, by OK or by
            // Cancel, so no window lives through a change of the marks.
            getcmnapp()->Shell().bDecimalComma = c.decimalComma;
            // One document goes through all the cases, so a refused entry must leave the value of
            // the last accepted one, not the default.
            const int before = doc->iLines;
            OptionsFrame* frame = optionsof(doc);
            ASSERT_NE(frame, nullptr);
            auto* lines = control<wxTextCtrl>(frame, ID_LINES);
            frame->Raise();
            settle();
            // The click gives the field the keyboard; selecting all and deleting then empties it.
            // The paste below relies on that, since it waits for the field to be no longer empty.
            click(lines);
            lines->SelectAll();
            Keyboard keys;
            keys.Key(WXK_DELETE);
            if (c.pasted) {
                // The object owns the clipboard until the end of this branch. Under X11 the owner
                // hands over the text when it is asked for, so it must live until the wait below
                // has seen the text arrive.
                OutsideClipboard outside(c.text);
                ASSERT_TRUE(outside.Owns());
                press('v', wxMOD_CONTROL);
                runloopuntil([lines] { return !lines->IsEmpty(); }, 10);
            } else {
                keys.Type(c.text);
            }
            // Makes sure the field holds the exact text, blanks included, so that a later failure
            // concerns the reading of the entry and not the way it was put in.
            ASSERT_EQ(lines->GetValue(), c.text);
            // A new recorder in each round, so that the counts below start from zero.
            MessageRecorder recorder;
            pressbutton(frame, ID_OK);
            settle();
            // An accepted entry raises no message, is stored and closes the window; the rest of
            // the loop body is for the refused ones.
            if (c.lines > 0) {
                EXPECT_TRUE(recorder.messages.empty());
                EXPECT_EQ(doc->iLines, c.lines);
                EXPECT_EQ(doc->ToolWindow(idOptionsWindow), nullptr);
                continue;
            }
            ASSERT_EQ(recorder.messages.size(), 1u);
            // The limit in the message is written with the group mark of the setting: 10.000 with
            // the decimal comma, 10,000 without.
            EXPECT_EQ(recorder.messages[0], c.decimalComma
                                                ? "Entry of \"Number of Lines\" is invalid!\nValid "
                                                  "entries are numbers from 1 to 10.000"
                                                : "Entry of \"Number of Lines\" is invalid!\nValid "
                                                  "entries are numbers from 1 to 10,000");
            EXPECT_EQ(doc->iLines, before);
            EXPECT_EQ(lines->GetValue(), c.text);
            // The refused entry has left the window open. Were it not closed here, the next round
            // would get this same window, opened under the previous setting.
            pressbutton(frame, wxID_CANCEL);
            settle();
        }
        doc->Modify(false);
    });
}

TEST(OptionsWindow, TheDefaultOptionsReachTheConfigurationAtExit) {
    ConfigFolder folder;
    runapplication({}, [] {
        choose(ID_DEFAULT_OPTIONS);
        OptionsFrame* frame = g_frame->pDefaultOptionsFrame;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetTitle(), "+++ Default Options +++");
        EXPECT_EQ(frame->GetId(), idOptionsWindow);
        type(frame, ID_LINES, "50");
        // Index 10 in the list that starts at 20, which is 10 matches.
        select(frame, ID_MATCHES, 20 - 10);
        pressbutton(frame, ID_OK);
        // The main frame's pointer is cleared when the default window closes, so null means
        // closed; frame must not be used after this.
        EXPECT_EQ(g_frame->pDefaultOptionsFrame, nullptr);
        EXPECT_EQ(wxGetApp().Calculator().defaults.iLines, 50);
        EXPECT_TRUE(logtext().Contains("default options changed"));
        // A new document takes them.
        EXPECT_EQ(newdocument()->iMatches, 10);
    });
    // Read after runapplication() has returned, since the values are written when the application
    // ends. In the file "Tips" holds the number of lines and "Games" the number of matches.
    const auto keys = folder.Keys();
    EXPECT_EQ(keys.at("Tips"), "50");
    EXPECT_EQ(keys.at("Games"), "10");
}

// Alt with the letter of a button works while the digits-only field of the first focus has it.
TEST(OptionsWindow, AltDFromTheFirstFocusRestoresTheDefaults) {
    ConfigFolder folder;
    // Stored before the start, so the application begins with 50 lines and 10 matches. Both differ
    // from the defaults of 20 and 13, otherwise restoring them would show no change.
    folder.Store("Tips=50\nGames=10\n");
    runapplication({}, [] {
        choose(ID_DEFAULT_OPTIONS);
        OptionsFrame* frame = g_frame->pDefaultOptionsFrame;
        ASSERT_NE(frame, nullptr);
        auto* lines = control<wxTextCtrl>(frame, ID_LINES);
        frame->Raise();
        settle();
        // The click goes to the panel and not to the field, so the window itself has to pass the
        // focus on to its first entry.
        clickcorner(frame->Panel());
        runloopuntil([lines] { return wxWindow::FindFocus() == lines; });
        // Repeats the condition of the wait, so that a wait that ended without the focus arriving
        // fails here and not at the key press.
        ASSERT_EQ(wxWindow::FindFocus(), lines);
        EXPECT_EQ(lines->GetValue(), "50");
        press('d', wxMOD_ALT);
        // GTK shows the button pressed for a moment before it is clicked.
        runloopuntil([lines] { return lines->GetValue() == "20"; });
        EXPECT_EQ(lines->GetValue(), "20");
        EXPECT_EQ(control<wxChoice>(frame, ID_MATCHES)->GetStringSelection(), "13");
        // After the two Returns the window is closed, and the keys read at the end show that the
        // restored 20 and 13 were stored.
        press(WXK_RETURN);
        press(WXK_RETURN);
        EXPECT_EQ(g_frame->pDefaultOptionsFrame, nullptr);
    });
    const auto keys = folder.Keys();
    EXPECT_EQ(keys.at("Tips"), "20");
    EXPECT_EQ(keys.at("Games"), "13");
}

// Alt with the letter of a box's title moves the focus into the box: to its selected sort
// button, or to its first field.
TEST(OptionsWindow, AltWithTheLetterOfABoxTitleMovesTheFocusIntoTheBox) {
    ConfigFolder folder;
    runapplication({}, [] {
        OptionsFrame* frame = optionsof(newdocument());
        ASSERT_NE(frame, nullptr);
        // The second sort button is selected, not the first, so the test can tell a focus on the
        // selected button from one on the box's first button.
        named<wxRadioButton>(frame, "sort1")->SetValue(true);
        frame->Raise();
        pointat(frame);
        // The focus starts on OK, outside the three boxes, so the first letter has to move it.
        control<wxButton>(frame, ID_OK)->SetFocus();
        settle();
        const std::vector<std::pair<char, wxWindow*>> cases{
            {'o', named<wxRadioButton>(frame, "sort1")},
            {'g', control<wxChoice>(frame, ID_MATCHES)},
            {'a', control<wxTextCtrl>(frame, ID_ROUNDS)},
        };
        // Each letter is pressed from where the previous one left the focus, so the later ones
        // also cover the way from one box to the next.
        for (const auto& [letter, focused] : cases) {
            press(letter, wxMOD_ALT);
            EXPECT_EQ(wxWindow::FindFocus(), focused) << letter;
        }
        // Passing through the sort box must not change the choice: a radio button that gets the
        // focus can become the selected one.
        EXPECT_TRUE(named<wxRadioButton>(frame, "sort1")->GetValue());
    });
}

TEST(OptionsWindow, AClosingDuringACalculationRingsAndStays) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        OptionsFrame* frame = optionsof(doc);
        // Puts the main frame into the state it has during a calculation; none is started here, so
        // the test can end that state itself.
        g_frame->Neutralize(true);
        frame->Close();
        settle();
        EXPECT_EQ(doc->ToolWindow(idOptionsWindow), frame);
        g_frame->Neutralize(false);
        frame->Close();
        // wxWidgets deletes a closed top-level window later, from the event loop, so pending
        // events are worked off before the lookup.
        settle();
        EXPECT_EQ(doc->ToolWindow(idOptionsWindow), nullptr);
    });
}

TEST(OptionsWindow, ThePageKeysStepTheFocusedEntryAndDeleteEditsIt) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        OptionsFrame* frame = optionsof(doc);
        auto* lines = control<wxTextCtrl>(frame, ID_LINES);
        // The first activation puts the focus into the lines.
        frame->Raise();
        settle();
        click(lines);
        EXPECT_EQ(wxWindow::FindFocus(), lines);
        // The page key goes to the next value of a series and does not add a fixed amount: 20 goes
        // up to 24, and from there the Down key leads to 12.
        press(WXK_PAGEUP);
        EXPECT_EQ(lines->GetValue(), "24");
        press(WXK_DOWN);
        EXPECT_EQ(lines->GetValue(), "12");
        // The insertion point is set explicitly, so that Backspace removes the 2 of "12" whatever
        // the step left selected.
        lines->SetInsertionPointEnd();
        press(WXK_BACK);
        EXPECT_EQ(lines->GetValue(), "1");
        lines->SetInsertionPoint(0);
        press(WXK_DELETE);
        EXPECT_EQ(lines->GetValue(), "");
        // An empty field can be stepped as well and goes to 24, as it did from 20.
        press(WXK_PAGEUP);
        EXPECT_EQ(lines->GetValue(), "24");
        // All the steps and edits stayed in the field: nothing was applied.
        EXPECT_EQ(doc->iLines, 20);
    });
}

// A press on "+" or "-" of a spin button as long as a click steps once; the field then has the
// keyboard.
void clickstep(AnswerWatch& watch, wxWindow* frame, int spinId, bool up) {
    // The hold of 100 and the 100 ms given to watch.Check belong together and should be changed
    // together; the longer press further down pairs 600 with 600 ms in the same way.
    const wxWindow* spin = frame->FindWindow(spinId);
    watch.Check(
        wxString::Format("a click on %s of spin button %d", up ? "+" : "-", spinId),
        [&] { holdat(spinhalf(spin, up), 100); }, std::chrono::milliseconds(100));
}

TEST(OptionsWindow, AClickOnAStepButtonStepsOnceAndAHeldOneRepeatsUntilReleased) {
    ConfigFolder folder;
    runapplication({}, [] {
        AnswerWatch watch;
        // The example brings 50 lines and 100 rounds, the starting values of the steps below: 50
        // goes up to 60 and 100 goes down to 75.
        manager()->OpenExample();
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        OptionsFrame* frame = optionsof(doc);
        frame->Raise();
        settle();
        auto* lines = control<wxTextCtrl>(frame, ID_LINES);
        auto* rounds = control<wxTextCtrl>(frame, ID_ROUNDS);
        ASSERT_EQ(lines->GetValue(), "50");
        clickstep(watch, frame, ID_LINES_SPIN, true);
        EXPECT_EQ(lines->GetValue(), "60");
        EXPECT_EQ(wxWindow::FindFocus(), lines);
        clickstep(watch, frame, ID_ROUNDS_SPIN, false);
        EXPECT_EQ(rounds->GetValue(), "75");
        EXPECT_EQ(wxWindow::FindFocus(), rounds);
        // Held, the button steps once at once and repeats after a while; released, it stops.
        watch.Check(
            "a press held on + of Rounds",
            [&] { holdat(spinhalf(frame->FindWindow(ID_ROUNDS_SPIN), true), 600); },
            std::chrono::milliseconds(600));
        long held = 0;
        ASSERT_TRUE(rounds->GetValue().ToLong(&held));
        // The step down led from 100 to 75, so a single step up leads back to 100. A value above
        // 100 therefore shows that the held button repeated.
        EXPECT_GT(held, 100);
        // Waits after the release and then works off the events, so that a repeat still running
        // would change the field before it is compared.
        wxMilliSleep(300);
        settle();
        EXPECT_EQ(rounds->GetValue(), wxString::Format("%ld", held));
        EXPECT_EQ(wxWindow::FindFocus(), rounds);
        // Escape closes the window without storing the stepped values, so the document keeps its
        // 100 rounds.
        press(WXK_ESCAPE);
        EXPECT_EQ(doc->ToolWindow(idOptionsWindow), nullptr);
        EXPECT_EQ(doc->iRounds, 100);
        // The default options step alike, and Cancel closes them.
        choose(ID_DEFAULT_OPTIONS);
        OptionsFrame* defaults = g_frame->pDefaultOptionsFrame;
        defaults->Raise();
        settle();
        clickstep(watch, defaults, ID_LINES_SPIN, true);
        EXPECT_EQ(control<wxTextCtrl>(defaults, ID_LINES)->GetValue(), "24");
        click(defaults->FindWindow(wxID_CANCEL));
        EXPECT_EQ(g_frame->pDefaultOptionsFrame, nullptr);
        // The field showed 24, but Cancel left the stored default at 20.
        EXPECT_EQ(wxGetApp().Calculator().defaults.iLines, 20);
    });
}

TEST(OptionsWindow, EveryControlFitsBothWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        // Set before the window opens, so that it is built for this sort kind.
        doc->iSortKind = 3;
        OptionsFrame* frame = optionsof(doc);
        select(frame, ID_NOTATION, 3);
        checkradio(named<wxRadioButton>(frame, "sort3"));
        settle();
        // The list names the controls that are cut off. Comparing it with an empty list, not just
        // its size, prints them when the test fails.
        EXPECT_EQ(clippedcontrols(frame->Panel()), std::vector<wxString>{});
        choose(ID_DEFAULT_OPTIONS);
        settle();
        EXPECT_EQ(clippedcontrols(g_frame->pDefaultOptionsFrame->Panel()), std::vector<wxString>{});
    });
}

} // namespace

// Defines wxGetApp() and the creation of the application but no main(), which leaves main() to the
// test runner below; each test starts the application through runapplication().
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

// InitGoogleTest takes its own options out of the arguments; the result of RUN_ALL_TESTS is the
// exit status, nonzero if a test failed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
