// The input window in the running program, under Xvfb: a player types in a round, edits are
// undone and redone under their names, blocks go through the real clipboard, the cells are
// checked before anything reaches the document, and a close asks only after real changes.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "cmn/core/cmnids.h"
#include "cmn/core/cmnstream.h"
#include "cmn/gui/app/windowmenu.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/hostilepaste.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/toolkitwarnings.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/grids/inputframe.h"

namespace {

InputFrame* inputwindow(const TipsDocument* doc) {
    return dynamic_cast<InputFrame*>(doc->ToolWindow(idInputWindow));
}

// Ctrl+I of the main frame. Without a window manager nothing gives the new window the keyboard,
// as a window manager does when it shows it: it is raised here.
InputFrame* openinput(TipsDocument* doc) {
    windows().ActivateFrame(nullptr);
    choose(ID_INPUT);
    InputFrame* input = inputwindow(doc);
    if (input) {
        input->Raise();
        settle();
    }
    return input;
}

// A cell editor opened on the cell, holding the text, not yet saved.
void openeditor(CmnGrid* grid, int row, int column, const wxString& text) {
    grid->SetGridCursor(row, column);
    grid->EnableCellEditControl();
    const wxGridCellEditorPtr editor(grid->GetCellEditor(row, column));
    dynamic_cast<wxTextCtrl*>(editor->GetControl())->SetValue(text);
}

void clicktool(wxFrame* frame, int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame->GetToolBar());
    frame->GetToolBar()->GetEventHandler()->ProcessEvent(command);
}

// The label of the main frame's item as its update shows it, without mnemonic and shortcut.
wxString itemtext(int id) {
    enabled(id);
    return g_frame->GetMenuBar()->FindItem(id)->GetItemLabelText();
}

// The names in the window's history, the oldest first.
std::vector<wxString> history(const InputFrame* input) {
    std::vector<wxString> names;
    const wxList& commands = input->GetCommandProcessor()->GetCommands();
    for (auto node = commands.GetFirst(); node; node = node->GetNext())
        names.push_back(static_cast<const wxCommand*>(node->GetData())->GetName());
    return names;
}

wxString clipboardtext() {
    wxClipboardLocker locker;
    wxTextDataObject data;
    wxTheClipboard->GetData(data);
    return data.GetText();
}

void setclipboard(const wxString& text) {
    wxClipboardLocker locker;
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

// Closes the window, answering the apply question with No.
void closeunapplied(InputFrame* input) {
    MessageRecorder recorder;
    recorder.answers = {wxID_NO};
    input->Close();
}

void selectblock(CmnGrid* grid, int top, int left, int bottom, int right) {
    grid->SetGridCursor(top, left);
    grid->SelectBlock(top, left, bottom, right);
}

void selectcell(CmnGrid* grid, int row, int column) {
    grid->ClearSelection();
    grid->SetGridCursor(row, column);
}

// Points the mouse, and so the keyboard, at a cell of the grid.
void pointatcell(CmnGrid* grid, int row, int column) {
    const wxRect cell = grid->CellToRect(row, column);
    wxPoint position = grid->CalcScrolledPosition(cell.GetPosition());
    position = grid->GetGridWindow()->ClientToScreen(position);
    wxUIActionSimulator().MouseMove(position + wxPoint(cell.width / 2, cell.height / 2));
    settle();
}

// Types into the window that has the keyboard, as a user does; the simulator waits for each key.
void type(const wxString& text) {
    wxUIActionSimulator().Text(text.utf8_str());
}

void key(int code, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator().Char(code, modifiers);
}

struct TypedMatch {
    const char* name;
    const char* home;
    const char* draw;
    const char* away;
};

const std::array<TypedMatch, 13> round13{{
    {"Ars-Che", "45", "30", "25"},
    {"Lee-Eve", "50", "28", "22"},
    {"Ful-Bur", "40", "32", "28"},
    {"Wol-Tot", "30", "30", "40"},
    {"Bri-Der", "55", "25", "20"},
    {"Hul-Sto", "42", "31", "27"},
    {"Lut-Rea", "38", "33", "29"},
    {"Mil-Wig", "47", "29", "24"},
    {"Nor-QPR", "52", "26", "22"},
    {"Pre-Swa", "36", "32", "32"},
    {"Sun-Wat", "44", "30", "26"},
    {"Car-Cov", "41", "31", "28"},
    {"Bar-Bla", "49", "27", "24"},
}};

TEST(InputWindow, OpensAtItsPlaceWithTheDocumentsMatchesAndIsRaisedTheSecondTime) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        pointat(g_frame);
        press('I', wxMOD_CONTROL);
        InputFrame* input = inputwindow(doc);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->GetId(), 7566);
        EXPECT_EQ(input->GetTitle(), doc->GetUserReadableName() + ": Matches, Chances, Odds");
        EXPECT_EQ(input->GetTitleKey(), ": Matches, Chances, Odds");
        EXPECT_EQ(input->GetPosition(), wxPoint(100, 50));
        EXPECT_EQ(windows().Find(input)->document, doc);

        // Twelve matches with the odds of two bookmakers.
        CmnGrid* grid = input->GetGrid();
        ASSERT_EQ(grid->GetNumberRows(), 12);
        ASSERT_EQ(grid->GetNumberCols(), 13);
        EXPECT_EQ(input->GetBookies(), 2);
        const std::vector<wxString> labels{"Matches",  "Int.",   "Res.",   "Chance 1", "Chance X",
                                           "Chance 2", "Odds 1", "Odds X", "Odds 2",   "Odds 1",
                                           "Odds X",   "Odds 2", "Notes"};
        for (int column = 0; column < 13; ++column)
            EXPECT_EQ(grid->GetColLabelValue(column), labels[static_cast<size_t>(column)]);
        const Match& first = doc->aMatches[0];
        EXPECT_EQ(grid->GetCellValue(0, 0), "Hamburg - Bremen");
        EXPECT_EQ(grid->GetCellValue(0, 3), wxString::Format("%.1f", first.Chance(0, true) / 10.0));
        EXPECT_EQ(grid->GetCellValue(0, 6), "2.10");
        EXPECT_EQ(grid->GetCellValue(0, 11), "3.40");
        EXPECT_EQ(grid->GetCellValue(0, 1), "");

        // The window was fitted to its grid before it showed.
        int width = grid->GetRowLabelSize() + 20;
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            width += grid->GetColSize(column);
        int height = grid->GetColLabelSize() + 20;
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            height += grid->GetRowSize(row);
        EXPECT_EQ(input->GetClientSize(), wxSize(width, height));
        EXPECT_EQ(windows().Find(input)->normalSize, input->GetSize());
        savescreenshot(input, "input");

        choose(ID_INPUT);
        EXPECT_EQ(inputwindow(doc), input);
        int inputWindows = 0;
        for (const WindowMenuEntry& entry : windows().Entries())
            inputWindows += entry.frame->GetId() == 7566 ? 1 : 0;
        EXPECT_EQ(inputWindows, 1);

        // Unchanged, it closes without a question and the document forgets it.
        MessageRecorder recorder;
        input->Close();
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(inputwindow(doc), nullptr);
        EXPECT_EQ(windows().IndexOf(input), -1);
    });
}

int textwidth(const CmnGrid* grid, const wxString& text) {
    int width = 0;
    const wxFont font = grid->GetCellFont(0, 0);
    grid->GetTextExtent(text, &width, nullptr, nullptr, nullptr, &font);
    return width;
}

// A long name keeps clear of the "Int." column while it is typed and once it is entered; the
// undo of it and a short name give the column its usual width back.
TEST(InputWindow, TheNamesColumnGrowsAsANameIsTyped) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        const int usual = grid->GetColSize(0);
        const wxString name = "Borussia Moenchengladbach - Eintracht Braunschweig";
        ASSERT_GT(textwidth(grid, name), usual);

        pointatcell(grid, 0, 0);
        type(name);
        settle();
        ASSERT_TRUE(grid->IsCellEditControlShown());
        EXPECT_GT(grid->GetColSize(0), textwidth(grid, name));
        const wxGridCellEditorPtr editor(grid->GetCellEditor(0, 0));
        EXPECT_GT(editor->GetControl()->GetSize().x, textwidth(grid, name));
        savescreenshot(input, "inputtyping");

        key(WXK_RETURN);
        settle();
        EXPECT_EQ(grid->GetCellValue(0, 0), name);
        EXPECT_GT(grid->GetColSize(0), textwidth(grid, name));
        savescreenshot(input, "inputentered");

        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetCellValue(0, 0), "");
        EXPECT_EQ(grid->GetColSize(0), usual);
        choose(wxID_REDO);
        EXPECT_GT(grid->GetColSize(0), textwidth(grid, name));
        editcell(grid, 0, 0, "Ars-Che");
        EXPECT_EQ(grid->GetColSize(0), usual);
        closeunapplied(input);
    });
}

// A name typed long, or 60,000 letters pasted into the cell editor, and given up with Escape leaves
// the column as wide as the names it keeps need. The letters widen it to the window's width.
TEST(InputWindow, ANameGivenUpWithEscapeLeavesTheColumnToTheKeptNames) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        const int usual = grid->GetColSize(0);
        const wxString name = "Borussia Moenchengladbach - Eintracht Braunschweig";

        pointatcell(grid, 0, 0);
        type(name);
        settle();
        ASSERT_TRUE(grid->IsCellEditControlShown());
        ASSERT_GT(grid->GetColSize(0), textwidth(grid, name));
        key(WXK_ESCAPE);
        settle();
        EXPECT_FALSE(grid->IsCellEditControlShown());
        EXPECT_EQ(grid->GetCellValue(0, 0), "");
        EXPECT_EQ(grid->GetColSize(0), usual);

        // A long name kept in another row keeps its width.
        editcell(grid, 1, 0, "Ars-Che - " + name);
        const int kept = grid->GetColSize(0);
        ASSERT_GT(kept, usual);
        setclipboard(wxString('x', 60000));
        selectcell(grid, 0, 0);
        pointatcell(grid, 0, 0);
        type("a");
        settle();
        ASSERT_TRUE(grid->IsCellEditControlShown());
        key('v', wxMOD_CONTROL);
        // The column grows to the window's width, no further.
        const int room = input->GetClientSize().x - grid->GetRowLabelSize();
        runloopuntil([grid, room] { return grid->GetColSize(0) >= room; }, 60);
        EXPECT_EQ(grid->GetColSize(0), room);
        key(WXK_ESCAPE);
        settle();
        EXPECT_FALSE(grid->IsCellEditControlShown());
        EXPECT_EQ(grid->GetCellValue(0, 0), "");
        EXPECT_EQ(grid->GetColSize(0), kept);
        savescreenshot(input, "inputescaped");
        setclipboard("");
        closeunapplied(input);
        doc->Modify(false);
    });
}

// A note and a name of 65,534 bytes, the longest a document keeps: their columns are as wide as
// the window's room for cells at most, also with a cell editor open on them, and GTK, which draws
// no window wider than 32,767 pixels, has nothing to warn about.
TEST(InputWindow, ALongNoteOrNameWidensItsColumnNoFurtherThanTheWindow) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        doc->aMatches[0].strNotes = wxString('x', MAX_TEXT_BYTES);
        doc->aMatches[1].strName = wxString('y', MAX_TEXT_BYTES);
        ToolkitWarnings warnings;
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        const int notes = grid->GetNumberCols() - 1;
        const int room = input->GetClientSize().x - grid->GetRowLabelSize();
        EXPECT_LE(grid->GetColSize(notes), room);
        EXPECT_LE(grid->GetColSize(0), room);
        for (const int column : {notes, 0}) {
            grid->SetGridCursor(column == 0 ? 1 : 0, column);
            grid->MakeCellVisible(grid->GetGridCursorRow(), column);
            grid->EnableCellEditControl();
            settle();
            const wxGridCellEditorPtr editor(grid->GetCellEditor(0, column));
            EXPECT_LE(editor->GetControl()->GetSize().x, room) << column;
            grid->DisableCellEditControl();
        }
        settle();
        EXPECT_EQ(warnings.Take(), std::vector<std::string>{});
        closeunapplied(input);
        doc->Modify(false);
    });
}

TEST(InputWindow, TypingTickingAndTheGridsKeysAreUndoneUnderTheirNames) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        ASSERT_EQ(getgridframe(), input);
        CmnGrid* grid = input->GetGrid();
        EXPECT_EQ(wxWindow::FindFocus(), grid);
        EXPECT_FALSE(enabled(wxID_UNDO));

        pointatcell(grid, 0, 0);
        type("Ars-Che");
        key(WXK_RETURN);
        settle();
        EXPECT_EQ(grid->GetCellValue(0, 0), "Ars-Che");
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Input \"Ars-Che\"");
        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetCellValue(0, 0), "");
        EXPECT_EQ(itemtext(wxID_REDO), "Redo Input \"Ars-Che\"");
        choose(wxID_REDO);
        EXPECT_EQ(grid->GetCellValue(0, 0), "Ars-Che");

        selectcell(grid, 1, 0);
        type("Manchester Utd");
        key(WXK_RETURN);
        settle();
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Input \"Manchester...\"");

        // A click on the current "Int." cell ticks it without an editor; the result turns to
        // the normal font at the next set-up.
        const wxFont bold = grid->GetCellFont(0, 2);
        selectcell(grid, 0, 1);
        pointatcell(grid, 0, 1);
        wxUIActionSimulator().MouseClick();
        settle();
        EXPECT_EQ(grid->GetCellValue(0, 1), "1");
        EXPECT_EQ(itemtext(wxID_UNDO), wxString::FromUTF8("Undo \u2611 Check 'Int.'"));
        input->SetupGrid();
        EXPECT_EQ(grid->GetCellFont(0, 2).GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_EQ(bold.GetWeight(), wxFONTWEIGHT_BOLD);
        wxUIActionSimulator().MouseClick();
        settle();
        EXPECT_EQ(grid->GetCellValue(0, 1), "");
        EXPECT_EQ(itemtext(wxID_UNDO), wxString::FromUTF8("Undo \u2395 Uncheck 'Int.'"));

        // Delete clears the selected block; Backspace and Shift+Delete are the grid's.
        pointatcell(grid, 0, 0);
        selectblock(grid, 0, 0, 1, 0);
        key(WXK_BACK);
        key(WXK_ESCAPE);
        key(WXK_DELETE, wxMOD_SHIFT);
        settle();
        EXPECT_EQ(grid->GetCellValue(0, 0), "Ars-Che");
        EXPECT_EQ(grid->GetCellValue(1, 0), "Manchester Utd");
        selectblock(grid, 0, 0, 1, 0);
        press(WXK_DELETE);
        EXPECT_EQ(grid->GetCellValue(0, 0), "");
        EXPECT_EQ(grid->GetCellValue(1, 0), "");
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Delete");
        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetCellValue(1, 0), "Manchester Utd");

        // In an open editor Delete takes a character; the page keys move in the grid.
        selectcell(grid, 2, 0);
        type("xyz");
        key(WXK_LEFT);
        key(WXK_LEFT);
        key(WXK_DELETE);
        key(WXK_RETURN);
        settle();
        EXPECT_EQ(grid->GetCellValue(2, 0), "xz");
        selectcell(grid, 0, 3);
        press(WXK_PAGEDOWN);
        EXPECT_GT(grid->GetGridCursorRow(), 0);
        EXPECT_EQ(grid->GetGridCursorCol(), 3);
        closeunapplied(input);
        doc->Modify(false);
    });
}

TEST(InputWindow, BlocksGoThroughTheClipboardAndAreUndoable) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        editcell(grid, 0, 3, "45");
        editcell(grid, 0, 4, "30");
        editcell(grid, 1, 3, "50");
        editcell(grid, 1, 4, "28");

        selectblock(grid, 0, 3, 1, 4);
        choose(7112);
        EXPECT_EQ(clipboardtext(), "45\t30\r50\t28\r");
        EXPECT_TRUE(enabled(7116));
        selectcell(grid, 3, 3);
        choose(7116);
        EXPECT_EQ(grid->GetCellValue(3, 3), "45");
        EXPECT_EQ(grid->GetCellValue(4, 4), "28");
        EXPECT_TRUE(grid->IsInSelection(4, 4));
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Paste");
        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetCellValue(3, 3), "");

        // Copy without a selection takes the current cell.
        selectcell(grid, 1, 3);
        choose(7112);
        EXPECT_EQ(clipboardtext(), "50\r");

        selectblock(grid, 0, 3, 1, 4);
        choose(7111);
        EXPECT_EQ(clipboardtext(), "45\t30\r50\t28\r");
        EXPECT_EQ(grid->GetCellValue(1, 4), "");
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Cut");
        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetCellValue(1, 4), "28");

        // Text of other programs: line feeds or CR LF, ragged rows.
        for (const wxString text : {"1\t2\n3\n", "1\t2\r\n3\r\n"}) {
            setclipboard(text);
            selectcell(grid, 6, 3);
            choose(7116);
            EXPECT_EQ(grid->GetCellValue(6, 3), "1");
            EXPECT_EQ(grid->GetCellValue(6, 4), "2");
            EXPECT_EQ(grid->GetCellValue(7, 3), "3");
            EXPECT_EQ(grid->GetCellValue(7, 4), "");
            choose(wxID_UNDO);
        }
        // An open editor keeps Paste for itself.
        openeditor(grid, 8, 0, "typed");
        EXPECT_FALSE(enabled(7116));
        grid->DisableCellEditControl();
        closeunapplied(input);
        doc->Modify(false);
    });
}

TEST(InputWindow, BookmakersAreAddedAndEmptyOnesRemovedUndoably) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        EXPECT_EQ(itemtext(7114), "Additional Bookies");
        choose(7114);
        EXPECT_EQ(grid->GetNumberCols(), 13);
        EXPECT_EQ(input->GetBookies(), 2);
        EXPECT_EQ(grid->GetColLabelValue(9), "Odds 1");
        EXPECT_EQ(grid->GetColLabelValue(12), "Notes");
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Additional Bookies");
        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetNumberCols(), 10);
        EXPECT_EQ(input->GetBookies(), 1);
        choose(wxID_REDO);
        EXPECT_EQ(grid->GetNumberCols(), 13);

        // Odds of the second bookmaker only: the first one's empty columns go, and the match
        // takes the chances of its odds, which appear in its empty chance cells.
        editcell(grid, 0, 9, "1.85");
        editcell(grid, 0, 10, "3.40");
        editcell(grid, 0, 11, "4.50");
        choose(7108);
        EXPECT_EQ(grid->GetNumberCols(), 10);
        EXPECT_EQ(grid->GetCellValue(0, 6), "1.85");
        ASSERT_EQ(doc->aMatches[0].aQuotes.size(), 1u);
        EXPECT_EQ(doc->aMatches[0].aQuotes[0].iOdds1, 185);
        EXPECT_EQ(doc->aMatches[0].aiChance, (ChancePair{511, 210}));
        EXPECT_EQ(grid->GetCellValue(0, 3), "51.1");
        EXPECT_EQ(grid->GetCellValue(0, 5), "21.0");
        const std::vector<wxString> names = history(input);
        EXPECT_EQ(std::count(names.begin(), names.end(), "Remove Bookies"), 1);
        EXPECT_EQ(names.back(), "Input \"21.0\"");
        // Undo empties the filled chances again: the grid differs from the document.
        for (int fill = 0; fill < 3; ++fill)
            choose(wxID_UNDO);
        EXPECT_EQ(grid->GetCellValue(0, 3), "");
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Remove Bookies");
        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetNumberCols(), 13);
        EXPECT_EQ(grid->GetCellValue(0, 9), "1.85");
        MessageRecorder recorder;
        recorder.answers = {wxID_NO};
        input->Close();
        EXPECT_EQ(recorder.messages,
                  std::vector<wxString>{"Data were changed!\nApply the changes?"});
        doc->Modify(false);
    });
}

TEST(InputWindow, SeparatedCellsAndBlocksThatDoNotFitChangeNothing) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        editcell(grid, 0, 0, "a");
        editcell(grid, 2, 0, "c");
        setclipboard("1\n2\n3\n");
        const size_t commands = history(input).size();
        const wxString separated = "Error: Command cannot be executed\non separated cells.";
        MessageRecorder recorder;
        for (int id : {7112, 7111, 7113, 7116}) {
            selectblock(grid, 0, 0, 0, 0);
            grid->SelectBlock(2, 0, 2, 0, true);
            choose(id);
            selectblock(grid, 0, 0, 1, 0);
            grid->SelectBlock(1, 1, 1, 1, true);
            choose(id);
        }
        EXPECT_EQ(recorder.messages, std::vector<wxString>(8, separated));
        EXPECT_EQ(grid->GetCellValue(0, 0), "a");
        EXPECT_EQ(grid->GetCellValue(2, 0), "c");

        recorder.messages.clear();
        selectblock(grid, 0, 3, 1, 3);
        choose(7116);
        selectcell(grid, 12, 3);
        choose(7116);
        EXPECT_EQ(recorder.messages,
                  (std::vector<wxString>{"Failed to paste: The cells in the clipboard and the\n"
                                         "selected cells have different dimensions.",
                                         "Failed to paste: not enough space"}));
        // Deleting empty cells makes no command either.
        selectblock(grid, 5, 5, 6, 6);
        choose(7113);
        EXPECT_EQ(history(input).size(), commands);
        closeunapplied(input);
        doc->Modify(false);
    });
}

// Blocks that would take gigabytes, or a cell that would take minutes to paint, are refused
// before anything is made of them.
TEST(InputWindow, HugeBlocksAreRefusedAtOnce) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        hostilepaste::expectrefused(input);
        input->Close();
    });
}

TEST(InputWindow, TheApplyQuestionComesOnlyAfterRealChanges) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        MessageRecorder recorder;
        // Changed and changed back: the texts count, not the history.
        editcell(input->GetGrid(), 0, 0, "Hamburg");
        editcell(input->GetGrid(), 0, 0, "Hamburg - Bremen");
        clicktool(input, 7110);
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(inputwindow(doc), nullptr);

        input = openinput(doc);
        editcell(input->GetGrid(), 0, 0, "Hamburg");
        recorder.answers = {wxID_CANCEL};
        input->Close();
        EXPECT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(inputwindow(doc), input);
        recorder.answers = {wxID_NO};
        input->Close();
        EXPECT_EQ(recorder.messages.size(), 2u);
        EXPECT_EQ(inputwindow(doc), nullptr);
        EXPECT_EQ(doc->aMatches[0].strName, "Hamburg - Bremen");
        EXPECT_FALSE(doc->IsModified());

        // Close saves an open editor first: its text alone is a change worth the question.
        input = openinput(doc);
        openeditor(input->GetGrid(), 0, 0, "Hamburg SV");
        recorder.answers = {wxID_YES};
        clicktool(input, 7110);
        EXPECT_EQ(recorder.messages.size(), 3u);
        EXPECT_EQ(recorder.messages.back(), "Data were changed!\nApply the changes?");
        EXPECT_EQ(inputwindow(doc), nullptr);
        EXPECT_EQ(doc->aMatches[0].strName, "Hamburg SV");
        EXPECT_TRUE(doc->IsModified());
        doc->Modify(false);
    });
}

TEST(InputWindow, TheCellsAreCheckedBeforeAnythingIsWritten) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        MessageRecorder recorder;
        editcell(grid, 0, 3, "50");
        choose(7108);
        choose(7109);
        EXPECT_EQ(recorder.messages,
                  std::vector<wxString>(2, "Invalid 'Chances': The sum is not 100.0"));
        EXPECT_EQ(inputwindow(doc), input);
        EXPECT_EQ(doc->iRefreshOrigin, 0);
        EXPECT_TRUE(grid->IsInSelection(0, 3) && grid->IsInSelection(0, 5));
        EXPECT_EQ(grid->GetGridCursorCol(), 3);
        EXPECT_FALSE(doc->aMatches[0].HasChances(1));
        EXPECT_FALSE(doc->IsModified());

        editcell(grid, 0, 4, "30");
        editcell(grid, 1, 2, " 1 ");
        choose(7108);
        EXPECT_EQ(recorder.messages.size(), 2u);
        EXPECT_EQ(doc->aMatches[0].aiChance, (ChancePair{500, 200}));
        EXPECT_EQ(doc->aMatches[1].iResult, 0);
        EXPECT_EQ(grid->GetCellValue(1, 2), "1");
        EXPECT_EQ(grid->GetCellValue(0, 5), "20.0");
        EXPECT_EQ(itemtext(wxID_UNDO), "Undo Input \"20.0\"");
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->iRefreshOrigin, 0);

        // A pasted "Int." cell holds what its check box shows, which Apply marks; a text that is
        // neither a tick nor none is refused at its cell.
        setclipboard("0\rFALSE\r ja\r");
        selectcell(grid, 3, 1);
        choose(7116);
        EXPECT_EQ(grid->GetCellValue(3, 1), "");
        EXPECT_EQ(grid->GetCellValue(4, 1), "");
        EXPECT_EQ(grid->GetCellValue(5, 1), "1");
        setclipboard("Ful-Bur\tmaybe\t1\r");
        selectcell(grid, 6, 0);
        choose(7116);
        ASSERT_EQ(recorder.messages.size(), 3u);
        EXPECT_EQ(recorder.messages.back(), "'Int.' is unreadable!\nValid entries are '1' or 'x' "
                                            "for a tick and '0' or an empty cell for none.");
        EXPECT_EQ(grid->GetCellValue(6, 0), "");
        EXPECT_EQ(grid->GetGridCursorCol(), 1);
        choose(7108);
        EXPECT_EQ(recorder.messages.size(), 3u);
        EXPECT_FALSE(doc->aMatches[3].bInterim);
        EXPECT_FALSE(doc->aMatches[4].bInterim);
        EXPECT_TRUE(doc->aMatches[5].bInterim);

        editcell(grid, 2, 0, "Hull-Sto");
        choose(7109);
        EXPECT_EQ(inputwindow(doc), nullptr);
        EXPECT_EQ(doc->aMatches[2].strName, "Hull-Sto");
        // Two applies with changes, one log line.
        wxString log = logtext();
        EXPECT_EQ(log.Replace(": Input changed", ""), 1u);
        doc->Modify(false);
    });
}

TEST(InputWindow, AfterTheNumberOfMatchesChangedNothingCanBeUndone) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        editcell(grid, 0, 0, "Hamburg SV");
        editcell(grid, 1, 2, "X");
        EXPECT_TRUE(enabled(wxID_UNDO));

        // As the options window changes the document's matches.
        doc->iMatches = 10;
        doc->RefreshToolWindows();
        EXPECT_EQ(grid->GetNumberRows(), 10);
        EXPECT_FALSE(enabled(wxID_UNDO));
        EXPECT_EQ(grid->GetCellValue(0, 0), "Hamburg SV");

        doc->iMatches = 12;
        doc->RefreshToolWindows();
        ASSERT_EQ(grid->GetNumberRows(), 12);
        EXPECT_EQ(grid->GetCellValue(11, 0), "Karlsruhe - Paderborn");
        EXPECT_EQ(grid->GetCellValue(11, 6), "2.15");
        EXPECT_FALSE(enabled(wxID_UNDO));
        // The edit not applied still counts.
        MessageRecorder recorder;
        recorder.answers = {wxID_CANCEL};
        input->Close();
        EXPECT_EQ(recorder.messages.size(), 1u);

        // The tip notation follows the document without a change of the grid's data.
        doc->iTipNotation = 3;
        doc->RefreshToolWindows();
        EXPECT_EQ(grid->GetCellValue(1, 2), "1");
        EXPECT_EQ(grid->GetColLabelValue(4), "Chance 1");
        choose(7108);
        EXPECT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(doc->aMatches[0].strName, "Hamburg SV");
        EXPECT_EQ(doc->aMatches[1].iResult, 1);
        EXPECT_EQ(doc->aMatches[11].strName, "Karlsruhe - Paderborn");
        EXPECT_EQ(doc->aMatches[11].aQuotes.size(), 2u);
        input->Close();
        EXPECT_EQ(recorder.messages.size(), 1u);
        doc->Modify(false);
    });
}

// Odds and chances are fractions: with either setting a point and a comma typed or pasted are
// their decimal mark, also before three digits. Chances typed with two decimals count as typed in
// their sum. What is applied is saved and read back.
TEST(InputWindow, OddsAndChancesTakeEitherDecimalMarkTypedOrPasted) {
    ConfigFolder folder;
    folder.Store("Version=2200\nSettings=16535\n");
    const wxString path = folder.Path("odds.vrt");
    runapplication({}, [path] {
        for (const bool decimalComma : {false, true}) {
            SCOPED_TRACE(decimalComma ? "decimal comma" : "decimal point");
            getcmnapp()->Shell().bDecimalComma = decimalComma;
            TipsDocument* doc = newdocument();
            InputFrame* input = openinput(doc);
            ASSERT_NE(input, nullptr);
            CmnGrid* grid = input->GetGrid();
            MessageRecorder recorder;
            Keyboard keyboard;
            const auto typerow = [&](int row, int column,
                                     std::initializer_list<const char*> texts) {
                selectcell(grid, row, column);
                pointat(grid);
                for (const char* text : texts) {
                    keyboard.Type(text);
                    keyboard.Key(WXK_TAB);
                }
            };
            typerow(0, 6, {"2,5", "3,125", "2,75"});
            selectcell(grid, 1, 6);
            setclipboard("4,125\t7.625\t1.375\r");
            press('V', wxMOD_CONTROL);
            selectcell(grid, 2, 3);
            setclipboard("33.333\t\t33,333\r");
            press('V', wxMOD_CONTROL);
            // Chances with two decimals that add up to exactly 100 are taken.
            typerow(3, 3, {"33.35", "33,35", "33,30"});
            // The message names the odds in the form the cells read, without digit groups: typed
            // as "32.000", the highest odds would be 32.
            selectcell(grid, 4, 6);
            setclipboard("0x10\t3\t4\r");
            press('V', wxMOD_CONTROL);
            press('H', wxMOD_CONTROL);
            ASSERT_EQ(recorder.messages.size(), 1u);
            EXPECT_EQ(
                recorder.messages[0],
                decimalComma
                    ? "'Odds' are unreadable!\nValid entries are numbers from 1,00 to 32000,00"
                    : "'Odds' are unreadable!\nValid entries are numbers from 1.00 to 32000.00");
            choose(wxID_UNDO);
            press('H', wxMOD_CONTROL);
            EXPECT_EQ(recorder.messages.size(), 1u) << recorder.messages.back();
            const wxString separator = decimalComma ? "," : ".";
            EXPECT_EQ(grid->GetCellValue(0, 7), "3" + separator + "13");
            EXPECT_EQ(grid->GetCellValue(0, 4), "29" + separator + "5");
            EXPECT_EQ(grid->GetCellValue(2, 4), "33" + separator + "4");

            ASSERT_TRUE(doc->OnSaveDocument(path));
            windows().ActivateFrame(nullptr);
            choose(wxID_CLOSE);
            ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
            const TipsDocument* saved = currentdocument();
            ASSERT_NE(saved, nullptr);
            const auto odds = [saved](int match) {
                const Quote& quote = saved->aMatches[match].aQuotes.at(0);
                return std::array{quote.iOdds1, quote.iOddsX, quote.iOdds2};
            };
            const auto chances = [saved](int match) {
                const Match& m = saved->aMatches[match];
                return std::array{m.Chance(0, true), m.Chance(1, true), m.Chance(2, true)};
            };
            EXPECT_EQ(odds(0), (std::array{250, 313, 275}));
            EXPECT_EQ(chances(0), (std::array{369, 295, 336}));
            EXPECT_EQ(odds(1), (std::array{413, 763, 138}));
            EXPECT_EQ(chances(2), (std::array{333, 334, 333}));
            EXPECT_EQ(chances(3), (std::array{334, 333, 333}));
            windows().ActivateFrame(nullptr);
            choose(wxID_CLOSE);
        }
    });
}

// Calls `step` from the event loop while the document calculates, until it returns true.
class DuringCalculation : public wxTimer {
public:
    DuringCalculation(const TipsDocument* doc, std::function<bool()> step)
        : doc(doc), step(std::move(step)) {
        Start(5);
    }
    void Notify() override {
        if (!done && doc->bCalculating)
            done = step();
    }
    bool done = false;

private:
    const TipsDocument* doc;
    std::function<bool()> step;
};

TEST(InputWindow, NothingIsEnteredWhileACalculationRuns) {
    ConfigFolder folder;
    folder.Store("Version=2200\nSettings=16535\n");
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        doc->iRounds = 4;
        InputFrame* input = openinput(doc);
        ASSERT_NE(input, nullptr);
        CmnGrid* grid = input->GetGrid();
        bool locked = false;
        DuringCalculation during(doc, [&] {
            locked =
                !grid->IsEditable() && !input->GetToolBar()->GetToolEnabled(7108) && !enabled(7108);
            selectcell(grid, 0, 0);
            wxKeyEvent deleteKey(wxEVT_KEY_DOWN);
            deleteKey.m_keyCode = WXK_DELETE;
            grid->GetGridWindow()->GetEventHandler()->ProcessEvent(deleteKey);
            input->Close();
            return true;
        });
        windows().ActivateFrame(nullptr);
        choose(ID_CALCULATE);
        EXPECT_TRUE(during.done);
        EXPECT_TRUE(locked);
        EXPECT_EQ(inputwindow(doc), input);
        EXPECT_EQ(grid->GetCellValue(0, 0), "Hamburg - Bremen");
        EXPECT_TRUE(grid->IsEditable());
        EXPECT_TRUE(input->GetToolBar()->GetToolEnabled(7108));
        doc->Modify(false);
    });
}

// A player who never touches the mouse enters a round: File > New, Ctrl+I, names and chances with
// Tab and Return, Ctrl+R applies and closes the window, Ctrl+B calculates.
TEST(InputWindow, ANewPlayerEntersARoundWithTheKeyboardAlone) {
    ConfigFolder folder;
    folder.Store("Version=2200\nSettings=16535\n");
    const wxString path = folder.Path("round.vrt");
    runapplication({}, [path] {
        pointat(g_frame);
        press('N', wxMOD_CONTROL);
        TipsDocument* doc = currentdocument();
        ASSERT_NE(doc, nullptr);
        doc->iRounds = 3;
        press('I', wxMOD_CONTROL);
        InputFrame* input = inputwindow(doc);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->GetGrid()->GetNumberRows(), 13);
        input->Raise();
        pointat(input->GetGrid());
        Keyboard keyboard;
        for (const TypedMatch& match : round13) {
            keyboard.Key(WXK_HOME);
            keyboard.Type(match.name);
            for (int tab = 0; tab < 3; ++tab)
                keyboard.Key(WXK_TAB);
            keyboard.Type(match.home);
            keyboard.Key(WXK_TAB);
            keyboard.Type(match.draw);
            keyboard.Key(WXK_TAB);
            keyboard.Type(match.away);
            keyboard.Key(WXK_RETURN);
        }
        savescreenshot(input, "inputround");
        press('R', wxMOD_CONTROL);
        EXPECT_EQ(inputwindow(doc), nullptr);
        for (size_t m = 0; m < round13.size(); ++m) {
            const Match& match = doc->aMatches[m];
            EXPECT_EQ(match.strName, round13[m].name) << m;
            EXPECT_EQ(match.Chance(0, true), 10 * std::atoi(round13[m].home)) << m;
            EXPECT_EQ(match.Chance(2, true), 10 * std::atoi(round13[m].away)) << m;
        }
        EXPECT_EQ(doc->iMatchesWithChances, 13);
        EXPECT_TRUE(doc->IsModified());

        pointat(g_frame);
        press('B', wxMOD_CONTROL);
        ASSERT_TRUE(doc->HasCalculatedTips());
        EXPECT_EQ(doc->iCalcLines, 20);
        ASSERT_TRUE(doc->OnSaveDocument(path));
        choose(wxID_CLOSE);
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        TipsDocument* reopened = currentdocument();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->iCalcLines, 20);
        for (size_t m = 0; m < round13.size(); ++m) {
            EXPECT_EQ(reopened->aMatches[m].strName, round13[m].name) << m;
            EXPECT_EQ(reopened->aMatches[m].Chance(1, true), 10 * std::atoi(round13[m].draw)) << m;
            EXPECT_EQ(reopened->aMatches[m].aiTipCount, reopened->aMatches[m].aiTargetCount) << m;
        }
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
