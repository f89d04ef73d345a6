// The undoable changes of a ticket format on its command processor: the limit rule, choices set
// to the value they have, new match slots, a larger 'X' with its question and the commands it
// submits first, and the ticket numbering and extra marks submitted only when they differ.
#include <gtest/gtest.h>

#include <memory>
#include <wx/cmdproc.h>

#include "tests/gui/apprunner.h"
#include "tests/wxprint.h"
#include "vrt/gui/formats/formatcommands.h"
#include "vrt/gui/formats/ticketformatdoc.h"

namespace {

// The document owns the processor and deletes it with itself, as wxDocument does, so the raw new
// needs no delete. The tests dereference GetCommandProcessor() unchecked, so a processor has to be
// set before the first submit.
std::unique_ptr<TicketFormatDocument> newformat() {
    auto doc = std::make_unique<TicketFormatDocument>();
    doc->SetCommandProcessor(new wxCommandProcessor);
    return doc;
}

// Counts undone commands too: Undo only moves the current position back, and the undone tail is
// dropped when the next command is submitted.
std::size_t history(TicketFormatDocument& doc) {
    return doc.GetCommandProcessor()->GetCommands().GetCount();
}

TEST(FormatCommands, SideSpacesStopAtTheirLimitAndThenAreNoCommand) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        // Written straight into the document, past the command processor; TakeSavedState() then
        // makes 40000 the value that IsModified() compares with.
        doc->sideSpaces[2] = 40000;
        doc->TakeSavedState();
        doc->SubmitValueCommand("Space to &Bottom", KindSideSpace, 39000, nullptr, 2);
        EXPECT_EQ(doc->sideSpaces[2], 39000);
        doc->SubmitValueCommand("Space to &Bottom", KindSideSpace, 50000, nullptr, 2);
        EXPECT_EQ(doc->sideSpaces[2], 40000);
        EXPECT_EQ(history(*doc), 2u);
        EXPECT_EQ(doc->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Space to Bottom");
        doc->SubmitValueCommand("Space to &Bottom", KindSideSpace, 50000, nullptr, 2);
        EXPECT_EQ(history(*doc), 2u) << "refused with the bell";
        // Two commands are in the history, yet the space is back at its saved 40000: the modified
        // state follows the values and not the number of commands.
        EXPECT_FALSE(doc->IsModified());
        doc->GetCommandProcessor()->Undo();
        EXPECT_EQ(doc->sideSpaces[2], 39000);
        EXPECT_TRUE(doc->IsModified());
        doc->GetCommandProcessor()->Undo();
        EXPECT_FALSE(doc->IsModified());

        // Both commands are undone by now but still counted, so 2 means that nothing was added.
        doc->SubmitValueCommand("Insert direction", KindInsertDirection, 0, nullptr, -1);
        EXPECT_EQ(history(*doc), 2u) << "the direction it has";
        // A value below the first direction wraps round: -1 becomes 3.
        doc->SubmitValueCommand("Insert direction", KindInsertDirection, -1, nullptr, -1);
        EXPECT_EQ(doc->insertDirection, 3);
        // With formatArrayValue the four values come through the pointer and are limited one by
        // one: 50 rises to 100, 90000 falls to 40000, and 600 and 700 pass unchanged.
        const int spaces[4] = {50, 600, 700, 90000};
        doc->SubmitValueCommand("Spaces", KindSideSpaces, formatArrayValue, spaces, -1);
        EXPECT_EQ(doc->sideSpaces, (std::array<int, 4>{100, 600, 700, 40000}));
        doc->GetCommandProcessor()->Undo();
        EXPECT_EQ(doc->sideSpaces, (std::array<int, 4>{2079, 580, 40000, 520}));
    });
}

TEST(FormatCommands, RaisedMatchesRepeatTheLastSpaceAndStayModifiedWhenLoweredAgain) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        // Twelve matches have eleven spaces between them, so slot 10 is the last in use. Fourteen
        // matches need slots 11 and 12 as well, and both take its 450.
        doc->matchSpaces[10] = 450;
        doc->TakeSavedState();
        doc->SubmitValueCommand("Matches", KindMatches, 14, nullptr, -1);
        EXPECT_EQ(doc->maxMatches, 14);
        EXPECT_EQ(doc->matchSpaces[11], 450);
        EXPECT_EQ(doc->matchSpaces[12], 450);
        // Undo takes back the number of matches only; slots 11 and 12 keep the copied 450.
        doc->GetCommandProcessor()->Undo();
        EXPECT_EQ(doc->maxMatches, 12);
        EXPECT_TRUE(doc->IsModified()) << "the copied slots differ from their saved values";
    });
}

// 300 fits the defaults; 400 asks and raises the space between X's, the match spaces and the
// line spaces first, so the first undo restores only the size.
TEST(FormatCommands, ALargerXRaisesWhatItWouldLeaveTooSmall) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        MessageRecorder recorder;
        // The default spaces are 380 between X's, 391 between matches and 380 between lines, so
        // 300 needs no question while 400 exceeds all three.
        doc->SubmitValueCommand("Size of '&X'", KindXSize, 300, nullptr, -1);
        EXPECT_EQ(doc->xSize, 300);
        EXPECT_TRUE(recorder.messages.empty());
        doc->GetCommandProcessor()->Undo();

        // The answer serves one question. The next 400 is asked about again and goes through on
        // the recorder's own answer.
        recorder.answers = {wxID_CANCEL};
        doc->SubmitValueCommand("Size of '&X'", KindXSize, 400, nullptr, -1);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0], "The following value(s) will be increased\nto apply the "
                                        "new size of an 'X':\n\nSpace between 'X's\nSpaces "
                                        "between Matches\nSpaces between Lines\n");
        EXPECT_EQ(doc->xSize, 200);
        EXPECT_EQ(doc->xSpace, 380);
        // The one command left is the undone change to 300; a raise submitted before the question
        // would have replaced it.
        EXPECT_EQ(history(*doc), 1u) << "cancelled: the history as it was";

        doc->SubmitValueCommand("Size of '&X'", KindXSize, 400, nullptr, -1);
        EXPECT_EQ(doc->xSize, 400);
        EXPECT_EQ(doc->xSpace, 400);
        EXPECT_EQ(doc->matchSpaces[10], 400);
        EXPECT_EQ(doc->matchSpaces[11], 391) << "not in use";
        EXPECT_EQ(doc->lineSpaces[10], 400);
        wxCommandProcessor& commands = *doc->GetCommandProcessor();
        // The 400 left four commands, with the size submitted last. This undo takes back the size,
        // and the three below take back the line, match and X spaces.
        commands.Undo();
        EXPECT_EQ(doc->xSize, 200);
        EXPECT_EQ(doc->xSpace, 400);
        EXPECT_EQ(commands.GetCurrentCommand()->GetName(), "Spaces between Lines");
        commands.Undo();
        commands.Undo();
        commands.Undo();
        EXPECT_EQ(doc->xSpace, 380);
        EXPECT_EQ(doc->matchSpaces[0], 391);
        EXPECT_EQ(doc->lineSpaces[0], 380);
        EXPECT_FALSE(doc->IsModified());
    });
}

TEST(FormatCommands, NumbersAndMarksAreSubmittedOnlyWhenTheyDiffer) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        doc->submitticknumbcommand();
        doc->SubmitExtraMarksCommand();
        EXPECT_EQ(history(*doc), 0u);
        // The edit copy is what gets submitted: submitticknumbcommand() compares it with the
        // document's numbering and takes it over only when they differ.
        doc->editNumbering.print = 1;
        doc->submitticknumbcommand();
        EXPECT_EQ(doc->numbering.print, 1);
        doc->editGroups.push_back(std::make_unique<ExtraMarkGroup>(doc.get()));
        doc->SubmitExtraMarksCommand();
        EXPECT_EQ(doc->groups.size(), 1u);
        EXPECT_EQ(history(*doc), 2u);
        EXPECT_EQ(doc->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Edit extra marks");
        // Handing the document its own groups is no difference, so the count stays at 2.
        doc->SubmitDefaultExtraMarksCommand(doc->groups);
        EXPECT_EQ(history(*doc), 2u);
        doc->GetCommandProcessor()->Undo();
        doc->GetCommandProcessor()->Undo();
        EXPECT_TRUE(doc->groups.empty());
        EXPECT_EQ(doc->numbering.print, 0);
        EXPECT_FALSE(doc->IsModified());
    });
}

} // namespace

// Defines the application object's creation but no main(), which leaves main() to the tests; each
// test starts the application through runapplication().
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
