// The pooling window under Xvfb: the empty tips of the eight-match example follow the floating
// matches and the heuristic, a tip share survives fix and pool, the floating choice follows the
// pooled count, Cancel leaves the document with its imported-text state, and the default window
// writes its values to the configuration.
#include <gtest/gtest.h>

#include <wx/stattext.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/settings/poolingframe.h"

namespace {

// The menu command for the default pooling window; it must equal the application's own id.
constexpr int ID_DEFAULT_POOLING = 7537;

// Eight matches over 100 lines, matches 4 to 8 pooled.
TipsDocument* eightmatches(int floating, int heuristic) {
    choose(wxID_NEW);
    auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
    doc->iMatches = 8;
    doc->iLines = 100;
    doc->ResizeMatchLines();
    // First and last chance of each match in tenths of a percent. Match 4 with 450 and 250 has
    // 1000 - 450 - 250 = 300 left for the middle one.
    const std::array<ChancePair, 8> chances{{{500, 200},
                                             {500, 200},
                                             {500, 200},
                                             {450, 250},
                                             {300, 400},
                                             {600, 150},
                                             {200, 550},
                                             {340, 330}}};
    for (int m = 0; m < 8; ++m) {
        doc->aMatches[m].aiChance = chances[m];
        doc->aMatches[m].ApplyOverbetting();
        // Indexes 3 to 7 are pooled, which makes five pooled and three fixed matches.
        doc->aMatches[m].bPooled = m >= 3;
    }
    doc->bPooling = true;
    doc->iFloatingMatches = floating;
    doc->iPoolingHeuristic = heuristic;
    // Called after all the fields are set, as the counts depend on them.
    doc->RecountAfterLoad();
    // Building the document by hand may have set the flag. Cleared here, a later IsModified()
    // speaks only of what the window did.
    doc->Modify(false);
    return doc;
}

// As the command takes no document, doc must be the current one; the result is null if no pooling
// window is found in it.
PoolingPanel* poolingof(TipsDocument* doc) {
    choose(ID_POOLING);
    auto* frame = dynamic_cast<PoolingFrame*>(doc->ToolWindow(idPoolingWindow));
    return frame ? frame->GetPanel() : nullptr;
}

// Reads column 5 for the five pooled rows, in the order of the matches.
std::vector<wxString> emptytips(const PoolingPanel* panel) {
    std::vector<wxString> texts;
    for (int m = 3; m < 8; ++m)
        texts.push_back(panel->Text(m, 5)->GetLabel());
    return texts;
}

TEST(PoolingWindow, TheEmptyTipsFollowTheFloatingMatchesAndTheHeuristic) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = eightmatches(3, 4);
        PoolingPanel* panel = poolingof(doc);
        ASSERT_NE(panel, nullptr);
        // The empty tips add up to lines times pooled minus floating matches: 100 * (5 - 3) = 200
        // = 42 + 46 + 30 + 26 + 56. The evenly balanced match 8 gets the most.
        EXPECT_EQ(emptytips(panel), (std::vector<wxString>{"42", "46", "30", "26", "56"}));
        EXPECT_EQ(panel->Text(0, 5)->GetLabel(), "0");
        // Match 4 has 100 - 42 = 58 tips left, and 45% of them is 26.1, shown as 26.
        EXPECT_EQ(panel->Text(3, 2)->GetLabel(), "26");
        // With five pooled matches one to four can float, so the list has four entries and index 2
        // stands for three floating matches.
        EXPECT_EQ(panel->FloatingChoice()->GetCount(), 4u);
        EXPECT_EQ(panel->FloatingChoice()->GetSelection(), 2);
        // Three fixed and five pooled matches, so the state for all is neither one nor the other.
        EXPECT_EQ(panel->AllState(), PooledState::mixed);
        // At 0 the heuristic has no influence and the 200 empty tips are spread evenly, 40 for
        // each pooled match.
        moveslider(panel->HeuristicSlider(), 0);
        EXPECT_EQ(emptytips(panel), (std::vector<wxString>{"40", "40", "40", "40", "40"}));
        // Index 0 is one floating match, so there are 100 * (5 - 1) = 400 empty tips. Match 8 then
        // reaches 100, which is every line.
        select(panel->FloatingChoice(), 0);
        moveslider(panel->HeuristicSlider(), 4);
        EXPECT_EQ(emptytips(panel), (std::vector<wxString>{"84", "87", "67", "62", "100"}));
        pressbutton(panel, ID_BUTTON_OK);
        settle();
        EXPECT_EQ(doc->iFloatingMatches, 1);
        EXPECT_EQ(doc->aMatches[3].iPoolEmptyTips, 84);
        EXPECT_TRUE(logtext().Contains(": Pooling changed"));
        doc->Modify(false);
    });
}

TEST(PoolingWindow, ATipShareSurvivesFixAndPoolAndTheFloatingChoiceFollowsThePooled) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = eightmatches(4, 0);
        PoolingPanel* panel = poolingof(doc);
        // A share other than the first is chosen, so that a reset by fixing the match would show.
        select(panel->ShareChoice(4), 3);
        checkradio(panel->FixButton(4));
        EXPECT_FALSE(panel->ShareChoice(4)->IsEnabled());
        checkradio(panel->PoolButton(4));
        EXPECT_EQ(panel->ShareChoice(4)->GetSelection(), 3);
        EXPECT_TRUE(panel->ShareChoice(4)->IsEnabled());
        // Four floating matches chosen; with three pooled two remain, with four again three.
        EXPECT_EQ(panel->FloatingChoice()->GetSelection(), 3);
        // Fixing matches 4 and 5 leaves three pooled, so at most two can float and the list
        // shrinks to two entries.
        checkradio(panel->FixButton(3));
        checkradio(panel->FixButton(4));
        EXPECT_EQ(panel->FloatingChoice()->GetCount(), 2u);
        EXPECT_EQ(panel->FloatingChoice()->GetSelection(), 1);
        // The panel keeps the chosen four in mind and shows the smaller of four and pooled minus
        // one: three with four pooled matches, and four again once the fifth is back.
        checkradio(panel->PoolButton(4));
        EXPECT_EQ(panel->FloatingChoice()->GetCount(), 3u);
        EXPECT_EQ(panel->FloatingChoice()->GetSelection(), 2);
        checkradio(panel->PoolButton(3));
        EXPECT_EQ(panel->FloatingChoice()->GetSelection(), 3);
        // All these changes stayed in the panel, since nothing was applied.
        EXPECT_FALSE(doc->IsModified());
    });
}

TEST(PoolingWindow, CancelLeavesTheDocumentAndItsImportedTextState) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = eightmatches(3, 0);
        // Marks the document as read from a text file with a check value of its own; both must
        // come through the cancelled edit unchanged.
        doc->bFromTextImport = true;
        doc->iImportCheck = 1;
        PoolingPanel* panel = poolingof(doc);
        EXPECT_TRUE(panel->EnableBox()->GetLabel().Contains("Source: Imported text file"));
        // The first edit takes the note about the source out of the label, though the document
        // keeps its flag until the values are applied.
        checkbox(panel->EnableBox(), false);
        EXPECT_FALSE(panel->EnableBox()->GetLabel().Contains("Source: Imported text file"));
        checkradio(panel->FixButton(7));
        pressbutton(panel, wxID_CANCEL);
        settle();
        EXPECT_EQ(doc->ToolWindow(idPoolingWindow), nullptr);
        EXPECT_TRUE(doc->bPooling);
        EXPECT_TRUE(doc->aMatches[7].bPooled);
        EXPECT_TRUE(doc->bFromTextImport);
        EXPECT_EQ(doc->iImportCheck, 1);
        EXPECT_FALSE(doc->IsModified());
    });
}

TEST(PoolingWindow, TheDefaultWindowsValuesReachTheConfiguration) {
    ConfigFolder folder;
    runapplication({}, [] {
        choose(ID_DEFAULT_POOLING);
        PoolingFrame* frame = g_frame->pDefaultPoolingFrame;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetTitle(), "+++ Pooling: Default values +++");
        EXPECT_EQ(frame->GetId(), 7570);
        PoolingPanel* panel = frame->GetPanel();
        // Pooling is off in the defaults at first, so the shares cannot be chosen until the box is
        // ticked.
        EXPECT_FALSE(panel->ShareChoice(0)->IsEnabled());
        checkbox(panel->EnableBox(), true);
        for (int m = 0; m < 3; ++m)
            checkradio(panel->PoolButton(m));
        // Index 1 is two floating matches, the most that three pooled ones allow.
        select(panel->FloatingChoice(), 1);
        pressbutton(panel, ID_BUTTON_OK);
        settle();
        EXPECT_EQ(g_frame->pDefaultPoolingFrame, nullptr);
        EXPECT_TRUE(logtext().Contains("Default Pooling values changed"));
    });
    const auto keys = folder.Keys();
    EXPECT_EQ(keys.at("PoolingEnabled"), "1");
    // The pooled matches are written as one number with a bit for each: matches 1, 2 and 3 give 1
    // + 2 + 4 = 7.
    EXPECT_EQ(keys.at("PoolingMatches"), "7");
    EXPECT_EQ(keys.at("PoolingFloatingMatches"), "2");
}

TEST(PoolingWindow, EveryControlFitsTheWindowOfTwentyMatches) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = eightmatches(3, 4);
        // Enlarges the example to twenty rows and five-digit counts; the resize has to come before
        // the recount, which works on the rows.
        doc->iMatches = 20;
        doc->iLines = 12345;
        doc->ResizeMatchLines();
        doc->RecountAfterLoad();
        PoolingPanel* panel = poolingof(doc);
        settle();
        EXPECT_EQ(clippedcontrols(panel), std::vector<wxString>{});
        // The default window opens while the document's window is still there, and each is checked
        // on its own.
        choose(ID_DEFAULT_POOLING);
        settle();
        EXPECT_EQ(clippedcontrols(g_frame->pDefaultPoolingFrame->GetPanel()),
                  std::vector<wxString>{});
        doc->Modify(false);
    });
}

} // namespace

// Leaves out the main() that wxWidgets would supply, which would clash with the one below.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
