// The filter windows in the running program, under Xvfb: sequences typed into the grid are
// checked, closed up and applied to the document, surplus columns go undoably, the cells follow
// a change of the tip notation, and the applied filters reach the line analysis, the calculation
// and the saved file. The shortcuts of the main frame's menus run their commands in every grid
// window, the input window's too, and no control character reaches a cell. "Add more Filters"
// clicked on its tool or in the Data menu asks how many filters to add from the first click in a
// window just opened, and the Data menu shows all its items when it first opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include "cmn/core/cmnids.h"
#include "cmn/core/cmnstream.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/grid/gridcommand.h"
#include "cmn/gui/tools/numberentry.h"
#include "tests/gui/answerwatch.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/hostilepaste.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/outsideclipboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/underwindowmanager.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/grids/filterframe.h"

namespace {

// The filter window of the main frame's command.
StandardFilterFrame* openfilter(TipsDocument* doc, int command) {
    return opentool<StandardFilterFrame>(
        doc, command,
        command == ID_STANDARD_FILTER ? idStandardFilterWindow : idProfessionalFilterWindow);
}

void editcolumn(CmnGrid* grid, int column, const std::vector<const char*>& texts) {
    for (size_t row = 0; row < texts.size(); ++row)
        editcell(grid, static_cast<int>(row), column, texts[row]);
}

std::vector<wxString> columntexts(const CmnGrid* grid, int column, int rows) {
    std::vector<wxString> texts;
    for (int row = 0; row < rows; ++row)
        texts.push_back(grid->GetCellValue(row, column));
    return texts;
}

using Texts = std::vector<wxString>;

wxString clipboardtext() {
    wxClipboardLocker locker;
    wxTextDataObject data;
    wxTheClipboard->GetData(data);
    return data.GetText();
}

bool gridempty(const CmnGrid* grid) {
    for (int column = 0; column < grid->GetNumberCols(); ++column)
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            if (!grid->GetCellValue(row, column).empty())
                return false;
    return true;
}

int occurrences(const wxString& text, const wxString& part) {
    int count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(FilterWindows, ANewDocumentShowsSixteenEmptyColumnsAndARowPerMatch) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        pointat(g_frame);
        press('K', wxMOD_CONTROL);
        StandardFilterFrame* standard = openfilter(doc, ID_STANDARD_FILTER);
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(standard->GetTitle(), doc->GetUserReadableName() + ": Standard Filter");
        EXPECT_EQ(standard->GetPosition(), wxPoint(100, 50));
        EXPECT_EQ(standard->GetGrid()->GetNumberCols(), 16);
        EXPECT_EQ(standard->GetGrid()->GetNumberRows(), doc->iMatches);
        EXPECT_EQ(standard->GetGrid()->GetColSize(0), 30);
        EXPECT_TRUE(gridempty(standard->GetGrid()));
        EXPECT_TRUE(standard->HasCountCommand());

        StandardFilterFrame* professional = openfilter(doc, ID_PROFESSIONAL_FILTER);
        ASSERT_NE(professional, nullptr);
        EXPECT_NE(professional, standard);
        EXPECT_EQ(professional->GetTitle(), doc->GetUserReadableName() + ": Professional Filter");
        EXPECT_EQ(professional->GetPosition(), wxPoint(130, 80));
        EXPECT_EQ(professional->GetGrid()->GetNumberCols(), 16);
        EXPECT_EQ(professional->GetGrid()->GetColSize(0), 40);
        EXPECT_TRUE(gridempty(professional->GetGrid()));
        EXPECT_EQ(openfilter(doc, ID_STANDARD_FILTER), standard);
        doc->Modify(false);
    });
}

// Blocks that would take gigabytes, or a cell that would take minutes to paint, are refused
// before anything is made of them.
TEST(FilterWindows, HugeBlocksAreRefusedAtOnce) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        StandardFilterFrame* filter = openfilter(doc, ID_STANDARD_FILTER);
        ASSERT_NE(filter, nullptr);
        hostilepaste::expectrefused(filter);
        filter->Close();
        doc->Modify(false);
    });
}

// The columns close up inside the grid: what the user copied stays on the clipboard. A second
// apply without change changes nothing.
TEST(FilterWindows, AppliedSequencesCloseUpAndLeaveTheClipboardAlone) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        StandardFilterFrame* frame = openfilter(doc, ID_STANDARD_FILTER);
        ASSERT_NE(frame, nullptr);
        {
            wxClipboardLocker locker;
            wxTheClipboard->SetData(new wxTextDataObject("kept"));
        }
        CmnGrid* grid = frame->GetGrid();
        editcolumn(grid, 0, {"1", " x "});
        editcolumn(grid, 3, {"2", "a"});
        choose(ID_GRID_APPLY);
        EXPECT_EQ(columntexts(grid, 0, 3), (Texts{"1", "X", ""}));
        EXPECT_EQ(columntexts(grid, 1, 3), (Texts{"2", "A", ""}));
        EXPECT_EQ(columntexts(grid, 3, 3), (Texts{"", "", ""}));
        ASSERT_EQ(doc->filterStandard.Sequences().size(), 2u);
        EXPECT_EQ(doc->filterStandard.Sequences()[1].iId, 3);
        EXPECT_TRUE(doc->IsModified());
        {
            wxClipboardLocker locker;
            wxTextDataObject data;
            wxTheClipboard->GetData(data);
            EXPECT_EQ(data.GetText(), "kept");
        }

        doc->Modify(false);
        choose(ID_GRID_APPLY);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(occurrences(logtext(), "Standard Filter changed"), 1);

        // Closed, the window asks nothing; opened again, the sequences stand in columns 0 and 1.
        MessageRecorder recorder;
        frame->Close();
        EXPECT_TRUE(recorder.messages.empty());
        frame = openfilter(doc, ID_STANDARD_FILTER);
        EXPECT_EQ(columntexts(frame->GetGrid(), 1, 2), (Texts{"2", "A"}));
    });
}

TEST(FilterWindows, FaultyCellsAreMarkedAndNothingIsApplied) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        StandardFilterFrame* frame = openfilter(doc, ID_STANDARD_FILTER);
        CmnGrid* grid = frame->GetGrid();
        editcolumn(grid, 2, {"1", "X", "", "2"});
        MessageRecorder recorder;
        choose(ID_GRID_APPLY_AND_CLOSE);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_TRUE(recorder.messages[0].StartsWith("Empty cells before the first value"));
        EXPECT_EQ(doc->ToolWindow(idStandardFilterWindow), frame);
        EXPECT_TRUE(grid->IsInSelection(2, 2));
        EXPECT_TRUE(grid->IsInSelection(3, 2));
        EXPECT_TRUE(doc->filterStandard.Empty());

        StandardFilterFrame* professional = openfilter(doc, ID_PROFESSIONAL_FILTER);
        editcolumn(professional->GetGrid(), 0, {"1*X"});
        choose(ID_GRID_APPLY);
        ASSERT_EQ(recorder.messages.size(), 2u);
        EXPECT_TRUE(recorder.messages[1].StartsWith("Value '1*X' is ambiguous!"));
        EXPECT_TRUE(doc->filterProfessional.Empty());
        recorder.answers = {wxID_NO, wxID_NO};
        professional->Close();
        frame->Close();
        EXPECT_EQ(recorder.messages.size(), 4u);
        EXPECT_EQ(doc->ToolWindow(idStandardFilterWindow), nullptr);
        doc->Modify(false);
    });
}

TEST(FilterWindows, SurplusEmptyColumnsGoUndoably) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        StandardFilterFrame* frame = openfilter(doc, ID_STANDARD_FILTER);
        CmnGrid* grid = frame->GetGrid();
        frame->PushCommand("Add 14 Filters", AddColumnCount, -1, 16, 0, 14, nullptr, true);
        ASSERT_EQ(grid->GetNumberCols(), 30);
        for (int column = 0; column < 10; ++column)
            editcolumn(grid, column, {"1", "2"});
        choose(ID_GRID_APPLY);
        EXPECT_EQ(grid->GetNumberCols(), 16);
        EXPECT_EQ(doc->filterStandard.Sequences().size(), 10u);
        choose(wxID_UNDO);
        EXPECT_EQ(grid->GetNumberCols(), 30);
        EXPECT_EQ(columntexts(grid, 9, 2), (Texts{"1", "2"}));
        doc->Modify(false);
        MessageRecorder recorder;
        recorder.answers = {wxID_NO};
        frame->Close();
    });
}

// The cells and the stored texts follow the notation together: closing asks nothing.
TEST(FilterWindows, ANotationChangeRewritesTheCellsAndClosingAsksNothing) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        StandardFilterFrame* frame = openfilter(doc, ID_STANDARD_FILTER);
        CmnGrid* grid = frame->GetGrid();
        editcolumn(grid, 0, {"1", "X", "2"});
        choose(ID_GRID_APPLY);
        doc->iTipNotation = 3;
        doc->RefreshToolWindows();
        EXPECT_EQ(columntexts(grid, 0, 3), (Texts{"3", "1", "0"}));
        MessageRecorder recorder;
        frame->Close();
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(doc->ToolWindow(idStandardFilterWindow), nullptr);
        doc->Modify(false);
    });
}

// A value fixed to a row below the matches gets the rows it needs.
TEST(FilterWindows, AProfessionalValueFixedToRow30OpensInRow30) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        std::vector<FilterValue> values{FilterValue(filterTip1 | filterFixed | 30 << 10),
                                        FilterValue(filterTipX)};
        doc->filterProfessional.Sequences().emplace_back(false, 0, values);
        StandardFilterFrame* frame = openfilter(doc, ID_PROFESSIONAL_FILTER);
        CmnGrid* grid = frame->GetGrid();
        ASSERT_EQ(grid->GetNumberRows(), 32);
        EXPECT_EQ(grid->GetCellValue(30, 0), "=1");
        EXPECT_EQ(grid->GetCellValue(31, 0), "X");
        EXPECT_FALSE(frame->GetCommandProcessor()->CanUndo());
        MessageRecorder recorder;
        frame->Close();
        EXPECT_TRUE(recorder.messages.empty());
        doc->Modify(false);
    });
}

TEST(FilterWindows, AppliedFiltersReachTheAnalysisTheCalculationAndTheFile) {
    ConfigFolder folder;
    folder.Store("Version=2200\nSettings=16535\n");
    const wxString path = folder.Path("filtered.vrt");
    runapplication({}, [path] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        doc->iRounds = 2;
        StandardFilterFrame* standard = openfilter(doc, ID_STANDARD_FILTER);
        editcolumn(standard->GetGrid(), 0, {"1", "1"});
        choose(ID_GRID_APPLY_AND_CLOSE);
        StandardFilterFrame* professional = openfilter(doc, ID_PROFESSIONAL_FILTER);
        editcolumn(professional->GetGrid(), 0, {"2", "", "2"});
        choose(ID_GRID_APPLY_AND_CLOSE);
        EXPECT_EQ(doc->ToolWindow(idProfessionalFilterWindow), nullptr);
        ASSERT_EQ(doc->filterCurrent.Sequences().size(), 2u);
        const int lines = doc->iCalcLines;
        for (const FilterSequence& sequence : doc->filterCurrent.Sequences()) {
            EXPECT_EQ(sequence.aiHits[0] + sequence.aiHits[1], lines);
            EXPECT_GT(sequence.aiHits[1], 0);
        }

        windows().ActivateFrame(nullptr);
        choose(ID_CALCULATE);
        ASSERT_TRUE(doc->HasCalculatedTips());
        EXPECT_TRUE(doc->filterCalc.Equals(doc->filterCurrent.Sequences()));
        ASSERT_TRUE(doc->OnSaveDocument(path));
        choose(wxID_CLOSE);
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        TipsDocument* reopened = currentdocument();
        ASSERT_EQ(reopened->filterStandard.Sequences().size(), 1u);
        ASSERT_EQ(reopened->filterProfessional.Sequences().size(), 1u);
        EXPECT_EQ(reopened->filterProfessional.Sequences()[0].Cells()[0].iFlags,
                  filterTip2 | filterPlaceholder);
        StandardFilterFrame* shown = openfilter(reopened, ID_PROFESSIONAL_FILTER);
        EXPECT_EQ(columntexts(shown->GetGrid(), 0, 3), (Texts{"2", "*", "2"}));
    });
}

// ---- Shortcuts and control characters in every grid window -------------------------------

constexpr int gridWindows[] = {idInputWindow, idStandardFilterWindow, idProfessionalFilterWindow};

wxFrame* toolframe(const TipsDocument* doc, int window) {
    return dynamic_cast<wxFrame*>(doc->ToolWindow(window));
}

// Points the mouse, and so the keyboard, at the cell.
void pointatcell(CmnGrid* grid, int row, int column) {
    const wxRect cell = grid->CellToRect(row, column);
    wxUIActionSimulator().MouseMove(grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2)));
}

// The grid window of the main frame's command, active as a window manager makes it, with the
// keyboard on the cell.
GridFrame* opengrid(TipsDocument* doc, int window, int row, int column) {
    const int command = window == idInputWindow            ? ID_INPUT
                        : window == idStandardFilterWindow ? ID_STANDARD_FILTER
                                                           : ID_PROFESSIONAL_FILTER;
    auto* frame = opentool<GridFrame>(doc, command, window);
    if (!frame)
        return nullptr;
    windows().ActivateFrame(frame);
    CmnGrid* grid = frame->GetGrid();
    grid->ClearSelection();
    grid->SetGridCursor(row, column);
    pointatcell(grid, row, column);
    grid->SetFocus();
    settle();
    return frame;
}

void closeunapplied(wxFrame* frame) {
    MessageRecorder recorder;
    recorder.answers = {wxID_NO};
    frame->Close();
    wxTheApp->ProcessIdle();
}

void closegrids(const TipsDocument* doc) {
    for (const int window : gridWindows)
        if (wxFrame* frame = toolframe(doc, window))
            closeunapplied(frame);
}

// C0, DEL and C1.
bool holdscontrol(const wxString& text) {
    return std::any_of(text.begin(), text.end(), [](wxUniChar c) {
        return c.GetValue() < 0x20 || (c.GetValue() >= 0x7f && c.GetValue() <= 0x9f);
    });
}

wxTextCtrl* celleditor(CmnGrid* grid) {
    if (!grid->IsCellEditControlEnabled())
        return nullptr;
    const wxGridCellEditorPtr editor(
        grid->GetCellEditor(grid->GetGridCursorRow(), grid->GetGridCursorCol()));
    return dynamic_cast<wxTextCtrl*>(editor->GetControl());
}

// The cells and the open cell editor that hold a control character, as "row,column:" or
// "editor:" with the codes of the text's characters.
std::vector<std::string> controltexts(CmnGrid* grid) {
    const auto shown = [](const wxString& where, const wxString& text) {
        wxString codes = where + ":";
        for (const wxUniChar c : text)
            codes += wxString::Format(" %04X", static_cast<unsigned>(c.GetValue()));
        return codes.ToStdString();
    };
    std::vector<std::string> found;
    for (int column = 0; column < grid->GetNumberCols(); ++column)
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            if (holdscontrol(grid->GetCellValue(row, column)))
                found.push_back(
                    shown(wxString::Format("%d,%d", row, column), grid->GetCellValue(row, column)));
    if (const wxTextCtrl* editor = celleditor(grid); editor && holdscontrol(editor->GetValue()))
        found.push_back(shown("editor", editor->GetValue()));
    return found;
}

// Counts the dialogs that ask for a number and cancels them.
class NumberQuestions : public wxModalDialogHook {
public:
    NumberQuestions() { Register(); }
    ~NumberQuestions() override { Unregister(); }
    int asked = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (!dynamic_cast<NumberEntryDialog*>(dialog))
            return wxID_NONE;
        ++asked;
        return -1;
    }
    void Exit(wxDialog*) override {}
};

// What shows that the command of a shortcut ran.
enum class Ran {
    nothing,            // a command the window has not, or one disabled now
    columnsAdded,       // the window's added columns: three in the input window, one filter
    countAsked,         // the question how many filters to add
    professionalFilter, // the professional filter window opened
};

struct ShortcutCase {
    const char* name;
    int window;
    char key; // with Alt and Ctrl
    bool editorOpen;
    Ran ran;
};

// The shortcuts of the menus with Alt and Ctrl, which the grid would take for characters typed
// with AltGr. With a cell editor open the cell commands wait until it closes; the others run. The
// tickets' display follows its shortcuts only while the main window is active.
const ShortcutCase shortcutCases[] = {
    {"standard filter, add more filters", idStandardFilterWindow, 'N', false, Ran::countAsked},
    {"standard filter, additional column", idStandardFilterWindow, 'B', false, Ran::columnsAdded},
    {"standard filter, professional filter", idStandardFilterWindow, 'K', false,
     Ran::professionalFilter},
    {"standard filter, favourites", idStandardFilterWindow, '3', false, Ran::nothing},
    {"standard filter, stop the round while none runs", idStandardFilterWindow, 'Y', false,
     Ran::nothing},
    {"standard filter editing, add more filters", idStandardFilterWindow, 'N', true, Ran::nothing},
    {"standard filter editing, additional column", idStandardFilterWindow, 'B', true, Ran::nothing},
    {"standard filter editing, favourites", idStandardFilterWindow, '3', true, Ran::nothing},
    {"professional filter, add more filters", idProfessionalFilterWindow, 'N', false,
     Ran::countAsked},
    {"professional filter, additional column", idProfessionalFilterWindow, 'B', false,
     Ran::columnsAdded},
    {"professional filter editing, add more filters", idProfessionalFilterWindow, 'N', true,
     Ran::nothing},
    {"professional filter, favourites", idProfessionalFilterWindow, '3', false, Ran::nothing},
    {"input, additional bookmaker", idInputWindow, 'B', false, Ran::columnsAdded},
    {"input, no filters to add", idInputWindow, 'N', false, Ran::nothing},
    {"input, professional filter", idInputWindow, 'K', false, Ran::professionalFilter},
    {"input editing, additional bookmaker", idInputWindow, 'B', true, Ran::nothing},
    {"input editing, professional filter", idInputWindow, 'K', true, Ran::professionalFilter},
};

// Presses the shortcut in its window with a cell selected, or with the cell's editor open
// holding "1", and checks what ran and what the cells and the editor hold.
void pressshortcut(TipsDocument* doc, const ShortcutCase& shortcut) {
    wxFrame* professional = toolframe(doc, idProfessionalFilterWindow);
    if (professional && shortcut.window != idProfessionalFilterWindow)
        closeunapplied(professional);
    GridFrame* frame = opengrid(doc, shortcut.window, 1, 2);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(getgridframe(), frame);
    CmnGrid* grid = frame->GetGrid();
    if (shortcut.editorOpen) {
        grid->EnableCellEditControl();
        celleditor(grid)->ChangeValue("1");
        celleditor(grid)->SetInsertionPointEnd();
    }
    const int columns = grid->GetNumberCols();
    const CellTable texts = frame->GridTexts();
    NumberQuestions questions;
    press(shortcut.key, wxMOD_ALT | wxMOD_CONTROL);

    EXPECT_EQ(controltexts(grid), std::vector<std::string>{});
    if (shortcut.ran != Ran::columnsAdded) {
        EXPECT_TRUE(frame->GridTexts() == texts);
    }
    EXPECT_EQ(grid->IsCellEditControlEnabled(), shortcut.editorOpen);
    if (wxTextCtrl* editor = celleditor(grid)) {
        EXPECT_EQ(editor->GetValue(), "1");
        editor->ChangeValue(grid->GetCellValue(1, 2));
        grid->DisableCellEditControl();
    }
    const int added = shortcut.window == idInputWindow ? 3 : 1;
    EXPECT_EQ(grid->GetNumberCols(), columns + (shortcut.ran == Ran::columnsAdded ? added : 0));
    EXPECT_EQ(questions.asked, shortcut.ran == Ran::countAsked ? 1 : 0);
    if (shortcut.window != idProfessionalFilterWindow) {
        EXPECT_EQ(toolframe(doc, idProfessionalFilterWindow) != nullptr,
                  shortcut.ran == Ran::professionalFilter);
    }
}

TEST(GridWindows, TheMenusShortcutsRunTheirCommandsAndTypeNothingIntoACell) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        for (const ShortcutCase& shortcut : shortcutCases) {
            SCOPED_TRACE(shortcut.name);
            pressshortcut(doc, shortcut);
        }
        closegrids(doc);
        doc->Modify(false);
    });
}

// The main frame's Data menu opened with the mouse, which makes the main frame the active window,
// and one of its items chosen with the mouse.
void chooseindatamenu(int id) {
    wxMenuBar* bar = g_frame->GetMenuBar();
    clickmenutitle(bar, static_cast<size_t>(bar->FindMenu("Data")));
    clickmenuitem(bar->FindItem(id));
}

// The Data menu, opened with a click, acts on the grid window worked in last, as its shortcuts
// do: its items are enabled and named for that window, and they run its commands. The keys of
// the main window stay the main window's.
TEST(GridWindows, TheDataMenuOpenedWithTheMouseActsOnTheGridWindowWorkedInLast) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        GridFrame* frame = opengrid(doc, idStandardFilterWindow, 0, 0);
        ASSERT_NE(frame, nullptr);
        CmnGrid* grid = frame->GetGrid();
        editcell(grid, 0, 0, "1");
        // The window leaves the main frame's menu bar free.
        wxMenuBar* bar = g_frame->GetMenuBar();
        frame->Move(frame->GetPosition().x, bar->GetScreenRect().GetBottom() + 40);
        settle();
        clickmenutitle(bar, static_cast<size_t>(bar->FindMenu("Data")));
        EXPECT_EQ(windows().GetActiveFrame(), frame);
        EXPECT_TRUE(bar->IsEnabled(ID_GRID_APPLY));
        EXPECT_TRUE(bar->IsEnabled(ID_GRID_COPY));
        EXPECT_EQ(bar->FindItem(ID_GRID_ADD_COLUMNS)->GetItemLabelText(), "Additional Filter");
        ASSERT_NE(bar->FindItem(ID_GRID_ADD_COLUMN_COUNT), nullptr);
        EXPECT_TRUE(bar->IsEnabled(ID_GRID_ADD_COLUMN_COUNT));
        EXPECT_TRUE(bar->IsEnabled(wxID_UNDO));
        EXPECT_EQ(bar->FindItem(wxID_UNDO)->GetItemLabelText(), "Undo Input \"1\"");
        clickmenuitem(bar->FindItem(wxID_UNDO));
        EXPECT_EQ(grid->GetCellValue(0, 0), "");

        MessageRecorder recorder;
        editcolumn(grid, 0, {"1", "x"});
        chooseindatamenu(ID_GRID_APPLY);
        EXPECT_EQ(recorder.messages, std::vector<wxString>{});
        EXPECT_EQ(doc->filterStandard.Sequences().size(), 1u);

        NumberQuestions questions;
        chooseindatamenu(ID_GRID_ADD_COLUMN_COUNT);
        EXPECT_EQ(questions.asked, 1);

        // Once the menu has gone, the main frame keeps its keys.
        windows().ActivateFrame(g_frame);
        EXPECT_EQ(getgridframe(), nullptr);
        EXPECT_FALSE(enabled(ID_GRID_APPLY));
        closegrids(doc);
        doc->Modify(false);
    });
}

// Whether GTK shows every item of the open menu: its window is as high as the items need, with no
// scroll arrow and no blank band.
bool showsallitems(const wxMenu* menu) {
    using Toplevel = void* (*)(void*);
    using Height = int (*)(void*);
    using Preferred = void (*)(void*, int*, int*);
    static const auto toplevel =
        reinterpret_cast<Toplevel>(dlsym(RTLD_DEFAULT, "gtk_widget_get_toplevel"));
    static const auto height =
        reinterpret_cast<Height>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
    static const auto preferred =
        reinterpret_cast<Preferred>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_height"));
    int least = 0;
    int needed = 0;
    preferred(menu->m_menu, &least, &needed);
    return height(toplevel(menu->m_menu)) == needed && height(menu->m_menu) == needed;
}

struct AddFiltersCase {
    const char* name;
    int window;
    bool byTool; // else in the Data menu
};

const AddFiltersCase addFiltersCases[] = {
    {"standard filter, its tool", idStandardFilterWindow, true},
    {"standard filter, the Data menu", idStandardFilterWindow, false},
    {"professional filter, its tool", idProfessionalFilterWindow, true},
    {"professional filter, the Data menu", idProfessionalFilterWindow, false},
};

// Help › Example, the filter window opened from the Edit menu and active, below the main frame's
// menu bar, and "Add more Filters" clicked at once: on the window's tool, or in the Data menu
// opened with a click, which shows all its items, the window's own among them.
void addfilterswiththemouse(const AddFiltersCase& how) {
    TipsDocument* doc = openexample();
    ASSERT_NE(doc, nullptr);
    GridFrame* frame = opentool<GridFrame>(
        doc, how.window == idStandardFilterWindow ? ID_STANDARD_FILTER : ID_PROFESSIONAL_FILTER,
        how.window);
    ASSERT_NE(frame, nullptr);
    // Active as a window manager makes a new window.
    windows().ActivateFrame(frame);
    wxMenuBar* bar = g_frame->GetMenuBar();
    frame->Move(frame->GetPosition().x, bar->GetScreenRect().GetBottom() + 40);
    settle();
    const int columns = frame->GetGrid()->GetNumberCols();
    NumberQuestions questions;
    if (how.byTool) {
        clickat(toolscreenrect(frame->GetToolBar(), ID_GRID_ADD_COLUMN_COUNT));
    } else {
        const int data = bar->FindMenu("Data");
        clickmenutitle(bar, static_cast<size_t>(data));
        EXPECT_EQ(windows().GetActiveFrame(), frame);
        EXPECT_TRUE(showsallitems(bar->GetMenu(static_cast<size_t>(data))));
        EXPECT_EQ(bar->FindItem(ID_GRID_ADD_COLUMNS)->GetItemLabelText(), "Additional Filter");
        const wxMenuItem* item = bar->FindItem(ID_GRID_ADD_COLUMN_COUNT);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabelText(), "Add more Filters...");
        clickmenuitem(item);
    }
    EXPECT_EQ(questions.asked, 1);
    EXPECT_EQ(frame->GetGrid()->GetNumberCols(), columns) << "the question was cancelled";
    closeunapplied(frame);
}

void addfiltersineveryway() {
    for (const AddFiltersCase& how : addFiltersCases) {
        SCOPED_TRACE(how.name);
        ConfigFolder folder;
        runapplication({}, [&how] { addfilterswiththemouse(how); });
    }
}

TEST(FilterWindows, AddMoreFiltersClickedInAWindowJustOpenedAsksHowMany) {
    addfiltersineveryway();
}

TEST_F(UnderAWindowManager, AddMoreFiltersClickedInAWindowJustOpenedAsksHowManyUnderOpenbox) {
    addfiltersineveryway();
}

// A cell editor open when the main window's Data menu is opened with a click is closed by the
// click, its text entered: the menu opened once shows the cell commands as they are then, not as
// they were while the editor was open.
void datamenufromacelleditor() {
    hostilepaste::setclipboard("kept");
    TipsDocument* doc = newdocument();
    ASSERT_NE(doc, nullptr);
    GridFrame* frame = opengrid(doc, idInputWindow, 2, 0);
    ASSERT_NE(frame, nullptr);
    CmnGrid* grid = frame->GetGrid();
    wxMenuBar* bar = g_frame->GetMenuBar();
    frame->Move(frame->GetPosition().x, bar->GetScreenRect().GetBottom() + 40);
    settle();
    pointatcell(grid, 2, 0);
    settle();
    Keyboard().Type("xyz");
    ASSERT_TRUE(grid->IsCellEditControlShown());

    clickmenutitle(bar, static_cast<size_t>(bar->FindMenu("Data")));
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(grid->GetCellValue(2, 0), "xyz");
    EXPECT_EQ(bar->FindItem(wxID_UNDO)->GetItemLabelText(), "Undo Input \"xyz\"");
    const int cellCommands[] = {ID_GRID_CUT,         ID_GRID_COPY, ID_GRID_PASTE, ID_GRID_DELETE,
                                ID_GRID_ADD_COLUMNS, wxID_UNDO,    ID_GRID_APPLY};
    for (const int id : cellCommands)
        EXPECT_TRUE(bar->IsEnabled(id)) << bar->FindItem(id)->GetItemLabelText();
    clickmenuitem(bar->FindItem(ID_GRID_COPY));
    EXPECT_EQ(clipboardtext(), "xyz\r");
    closegrids(doc);
    doc->Modify(false);
}

TEST(GridWindows, TheDataMenuOpenedFromACellEditorShowsTheCommandsOfTheEnteredCell) {
    ConfigFolder folder;
    runapplication({}, datamenufromacelleditor);
}

TEST_F(UnderAWindowManager, TheDataMenuOpenedFromACellEditorShowsTheCommandsUnderOpenbox) {
    runapplication({}, datamenufromacelleditor);
}

// Whether the window's own tool is enabled once its rule has run.
bool toolenabled(wxFrame* frame, int id) {
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return frame->GetToolBar()->GetToolEnabled(id);
}

// Paste is enabled, in the Data menu and on the toolbar, and Ctrl+V pastes, as soon as a text is
// copied inside a cell editor of the window: a note typed, selected and copied with the editor's
// keys is pasted into the next row once the editor is closed.
TEST(GridWindows, TextCopiedInACellEditorIsPastedIntoTheNextRow) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        GridFrame* frame = opengrid(doc, idInputWindow, 0, 9);
        ASSERT_NE(frame, nullptr);
        CmnGrid* grid = frame->GetGrid();
        ASSERT_EQ(grid->GetColLabelValue(9), "Notes");
        EXPECT_FALSE(enabled(ID_GRID_PASTE));

        Keyboard keyboard;
        keyboard.Type("abc");
        ASSERT_NE(celleditor(grid), nullptr);
        press('a', wxMOD_CONTROL);
        press('c', wxMOD_CONTROL);
        EXPECT_FALSE(enabled(ID_GRID_PASTE));
        keyboard.Key(WXK_RETURN);
        EXPECT_EQ(grid->GetCellValue(0, 9), "abc");
        ASSERT_EQ(grid->GetGridCursorRow(), 1);
        runloopuntil([] { return enabled(ID_GRID_PASTE); }, 10);
        EXPECT_TRUE(enabled(ID_GRID_PASTE));
        EXPECT_TRUE(toolenabled(frame, ID_GRID_PASTE));
        press('v', wxMOD_CONTROL);
        EXPECT_EQ(grid->GetCellValue(1, 9), "abc");
        EXPECT_EQ(frame->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Paste");
        closegrids(doc);
        doc->Modify(false);
    });
}

// Another program puts a text on the clipboard while the input window stays active: Paste is
// enabled and Ctrl+V pastes it into the grid and into a cell editor, whether the program offers
// it as UTF-8 or, as older programs do, only as STRING in ISO 8859-1, which it sends whatever type
// is asked for (as xclip does) or only when STRING is asked for. Once that program has ended,
// nothing is left to paste.
TEST(GridWindows, TextAnotherProgramCopiesIsPastedWhileTheWindowStaysActive) {
    struct Case {
        const char* name;
        OutsideClipboard::Owner owner;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-8", OutsideClipboard::Owner::answering,
         "S1 plain\nGr\xc3\xbc\xc3\x9f"
         "e\n"},
        {"STRING whatever is asked", OutsideClipboard::Owner::stringOnly,
         "S1 plain\nGr\xfc\xdf"
         "e\n"},
        {"STRING only", OutsideClipboard::Owner::stringOnlyStrict,
         "S1 plain\nGr\xfc\xdf"
         "e\n"},
    };
    const wxString greeting = wxString::FromUTF8("Gr\xc3\xbc\xc3\x9f"
                                                 "e");
    ConfigFolder folder;
    runapplication({}, [&] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        GridFrame* frame = opengrid(doc, idInputWindow, 0, 9);
        ASSERT_NE(frame, nullptr);
        CmnGrid* grid = frame->GetGrid();
        ASSERT_EQ(grid->GetColLabelValue(9), "Notes");
        EXPECT_FALSE(enabled(ID_GRID_PASTE));
        EXPECT_FALSE(toolenabled(frame, ID_GRID_PASTE));
        MessageRecorder recorder;
        for (const Case& owner : cases) {
            SCOPED_TRACE(owner.name);
            OutsideClipboard outside(owner.text, owner.owner);
            ASSERT_TRUE(outside.Owns());
            runloopuntil([] { return enabled(ID_GRID_PASTE); }, 10);
            EXPECT_EQ(windows().GetActiveFrame(), frame);
            EXPECT_TRUE(enabled(ID_GRID_PASTE));
            EXPECT_TRUE(toolenabled(frame, ID_GRID_PASTE));
            grid->SetGridCursor(0, 9);
            pointatcell(grid, 0, 9);
            press('v', wxMOD_CONTROL);
            EXPECT_EQ(columntexts(grid, 9, 3), (Texts{"S1 plain", greeting, ""}));

            grid->SetGridCursor(2, 9);
            pointatcell(grid, 2, 9);
            Keyboard().Type("a");
            wxTextCtrl* editor = celleditor(grid);
            ASSERT_NE(editor, nullptr);
            press('v', wxMOD_CONTROL);
            runloopuntil([editor] { return editor->GetValue() != "a"; }, 10);
            EXPECT_EQ(editor->GetValue(), "aS1 plain " + greeting + " ");
            press(WXK_ESCAPE);
            EXPECT_EQ(recorder.messages, std::vector<wxString>{});

            outside.Release();
            runloopuntil([] { return !enabled(ID_GRID_PASTE); }, 10);
            EXPECT_FALSE(enabled(ID_GRID_PASTE));
            EXPECT_FALSE(toolenabled(frame, ID_GRID_PASTE));
            grid->SetCellValue(0, 9, "");
            grid->SetCellValue(1, 9, "");
        }
        closegrids(doc);
        doc->Modify(false);
    });
}

// The primary selection, which the middle button pastes.
void setprimary(const wxString& text) {
    wxTheClipboard->UsePrimarySelection(true);
    hostilepaste::setclipboard(text);
    wxTheClipboard->UsePrimarySelection(false);
}

// Drags the text with the mouse from a field of another window onto the window and drops it there.
void dragtext(const wxString& text, const wxWindow* target) {
    auto* source = new wxFrame(nullptr, wxID_ANY, "Source", wxPoint(600, 500), wxSize(300, 80));
    auto* field =
        new wxTextCtrl(source, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    source->Show();
    settle();
    field->SelectAll();
    settle();
    const wxPoint from = field->GetScreenRect().GetPosition() + wxPoint(20, 10);
    const wxRect onto = target->GetScreenRect();
    const wxPoint to = onto.GetPosition() + wxPoint(onto.width / 2, onto.height / 2);
    wxUIActionSimulator input;
    input.MouseMove(from);
    deliverinput();
    input.MouseDown();
    deliverinput();
    for (int step = 1; step <= 10; ++step) {
        input.MouseMove(from + (to - from) * step / 10);
        deliverinput();
        settle();
    }
    input.MouseUp();
    deliverinput();
    settle();
    source->Destroy();
}

// Waits for the messages that the program shows after the input that caused them.
std::vector<wxString> messagesafter(MessageRecorder& recorder, size_t count) {
    runloopuntil([&recorder, count] { return recorder.messages.size() >= count; }, 10);
    return std::exchange(recorder.messages, {});
}

// An open cell editor of the filter's first cell holding "a", the keyboard on it.
wxTextCtrl* editorwitha(CmnGrid* grid) {
    grid->SetGridCursor(0, 0);
    pointatcell(grid, 0, 0);
    Keyboard().Type("a");
    return celleditor(grid);
}

// Another program that announces a text on the clipboard and never sends it (it hangs), or that
// answers nothing, not even which types it offers: the window answers while the program waits for
// it, Paste is enabled once it has waited a moment, and Ctrl+V into the grid, the toolbar's Paste
// and Ctrl+V into a cell editor each wait that moment, tell so and change nothing. A text longer
// than a cell holds is refused in the editor as in the grid; the longest one is taken. The next
// program's text is not held up by the silent ones.
TEST(GridWindows, AHungClipboardAndATextTooLongForACellAreTold) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        GridFrame* frame = opengrid(doc, idStandardFilterWindow, 0, 0);
        ASSERT_NE(frame, nullptr);
        CmnGrid* grid = frame->GetGrid();
        const wxString silent = "Failed to paste: the clipboard did not answer.\nThe program that "
                                "holds its text may be busy or hung.";
        // How long a paste waits for the clipboard's owner.
        constexpr std::chrono::seconds patience(2);
        AnswerWatch watch;
        MessageRecorder recorder;
        for (const auto owner : {OutsideClipboard::Owner::mute, OutsideClipboard::Owner::hung}) {
            SCOPED_TRACE(owner == OutsideClipboard::Owner::hung ? "hung" : "mute");
            runloopuntil([] { return !enabled(ID_GRID_PASTE); }, 10);
            EXPECT_FALSE(enabled(ID_GRID_PASTE));
            OutsideClipboard silentOwner("1\nX\n", owner);
            ASSERT_TRUE(silentOwner.Owns());
            watch.Check("a key while the clipboard's owner is asked",
                        [] { press(WXK_DOWN, wxMOD_NONE); });
            runloopuntil([] { return enabled(ID_GRID_PASTE); }, 10);
            EXPECT_TRUE(enabled(ID_GRID_PASTE));
            EXPECT_TRUE(toolenabled(frame, ID_GRID_PASTE));
            grid->SetGridCursor(0, 0);
            pointatcell(grid, 0, 0);
            watch.Check(
                "Ctrl+V in the grid", [] { press('v', wxMOD_CONTROL); }, patience);
            watch.Check(
                "the toolbar's Paste",
                [frame] { clickat(toolscreenrect(frame->GetToolBar(), ID_GRID_PASTE)); }, patience);
            wxTextCtrl* editor = editorwitha(grid);
            ASSERT_NE(editor, nullptr);
            watch.Check(
                "Ctrl+V in a cell editor", [] { press('v', wxMOD_CONTROL); }, patience);
            EXPECT_EQ(messagesafter(recorder, 3), std::vector<wxString>(3, silent));
            EXPECT_EQ(editor->GetValue(), "a");
            press(WXK_ESCAPE);
            EXPECT_EQ(columntexts(grid, 0, 2), (Texts{"", ""}));
        }

        wxTextCtrl* editor = editorwitha(grid);
        ASSERT_NE(editor, nullptr);
        hostilepaste::setclipboard(wxString('x', 70000));
        press('v', wxMOD_CONTROL);
        EXPECT_EQ(recorder.messages, std::vector<wxString>{hostilepaste::tooLong});
        EXPECT_EQ(editor->GetValue(), "a");
        recorder.messages.clear();
        hostilepaste::setclipboard(wxString('x', MAX_TEXT_BYTES - 1));
        press('v', wxMOD_CONTROL);
        runloopuntil([editor] { return editor->GetValue() != "a"; }, 10);
        EXPECT_EQ(recorder.messages, std::vector<wxString>{});
        EXPECT_EQ(editor->GetValue(), "a" + wxString('x', MAX_TEXT_BYTES - 1));
        press(WXK_ESCAPE);
        EXPECT_EQ(grid->GetCellValue(0, 0), "");

        // The text of the next program is pasted at once, though the silent ones never answered.
        OutsideClipboard answering("1\nX\n");
        ASSERT_TRUE(answering.Owns());
        press('v', wxMOD_CONTROL);
        EXPECT_EQ(recorder.messages, std::vector<wxString>{});
        EXPECT_EQ(columntexts(grid, 0, 2), (Texts{"1", "X"}));
        answering.Release();
        hostilepaste::setclipboard("");
        closegrids(doc);
        doc->Modify(false);
    });
}

// Middle-clicks the editor near its left end.
void middleclickleft(const wxTextCtrl* editor) {
    const wxRect rect = editor->GetScreenRect();
    wxUIActionSimulator input;
    input.MouseMove(rect.GetPosition() + wxPoint(1, rect.height / 2));
    deliverinput();
    input.MouseClick(wxMOUSE_BTN_MIDDLE);
    deliverinput();
    settle();
}

// Every way into a cell editor (the middle button's paste, a drop, typing) refuses a text longer
// than a cell holds, and a paste keeps the words of a text apart. The middle button pastes the
// primary selection as Ctrl+V pastes the clipboard: where it was clicked, and a text that no cell
// holds, however long, is refused at once with the paste's message. The clipboard's owner that
// sends a large text slowly is waited for as long as it keeps sending; one that sends something
// else than text is told alike by the grid's Ctrl+V, by its toolbar's Paste and by the cell
// editor's Ctrl+V.
TEST(GridWindows, EveryWayIntoACellIsBoundedAndToldAlike) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        GridFrame* frame = opengrid(doc, idStandardFilterWindow, 0, 0);
        ASSERT_NE(frame, nullptr);
        CmnGrid* grid = frame->GetGrid();
        MessageRecorder recorder;
        AnswerWatch watch;
        const std::vector<wxString> tooLong{hostilepaste::tooLong};
        const std::vector<wxString> tooLongEntered{hostilepaste::tooLongEntered};

        wxTextCtrl* editor = editorwitha(grid);
        ASSERT_NE(editor, nullptr);
        // The window answers from the click until the message has come.
        const auto middleclick = [&] {
            std::vector<wxString> told;
            watch.Check("the middle button's paste", [&] {
                click(editor, wxMOUSE_BTN_MIDDLE);
                told = messagesafter(recorder, 1);
            });
            return told;
        };
        setprimary(wxString('x', 70000));
        EXPECT_EQ(middleclick(), tooLong) << "the program's own selection";
        EXPECT_EQ(editor->GetValue(), "a");
        std::string lines;
        while (lines.size() < 50000000)
            lines += std::string(99, 'x') + "\n";
        OutsideClipboard large(std::move(lines), OutsideClipboard::Owner::answering, "PRIMARY");
        ASSERT_TRUE(large.Owns());
        EXPECT_EQ(middleclick(), tooLong) << "another program's selection of 50 MB";
        EXPECT_EQ(editor->GetValue(), "a");
        large.Release();
        OutsideClipboard primary("L1\nL2", OutsideClipboard::Owner::answering, "PRIMARY");
        ASSERT_TRUE(primary.Owns());
        editor->ChangeValue("ab");
        middleclickleft(editor);
        runloopuntil([editor] { return editor->GetValue() != "ab"; }, 10);
        EXPECT_EQ(editor->GetValue(), "L1 L2ab");
        EXPECT_EQ(recorder.messages, std::vector<wxString>{});
        primary.Release();
        editor->ChangeValue("a");

        wxString dropped;
        for (int line = 0; line < 700; ++line)
            dropped += wxString('x', 99) + "\n";
        dragtext(dropped, editor);
        EXPECT_EQ(messagesafter(recorder, 1), tooLongEntered) << "the drop";
        EXPECT_EQ(editor->GetValue(), "a");

        editor->ChangeValue(wxString('x', MAX_TEXT_BYTES));
        editor->SetInsertionPointEnd();
        Keyboard().Type("b");
        EXPECT_EQ(messagesafter(recorder, 1), tooLongEntered) << "typing past the limit";
        EXPECT_EQ(editor->GetValue(), wxString('x', MAX_TEXT_BYTES));

        editor->ChangeValue("a");
        editor->SetInsertionPointEnd();
        hostilepaste::setclipboard("L1\nL2\tT");
        press('v', wxMOD_CONTROL);
        runloopuntil([editor] { return editor->GetValue() != "a"; }, 10);
        EXPECT_EQ(editor->GetValue(), "aL1 L2 T");
        Keyboard().Key(WXK_RETURN);
        EXPECT_EQ(grid->GetCellValue(0, 0), "aL1 L2 T");
        EXPECT_EQ(recorder.messages, std::vector<wxString>{});

        const wxString unreadable = "Failed to paste: the clipboard holds no text that can be "
                                    "read.\nThe program that holds it sent data of another type "
                                    "or text that is not UTF-8.";
        const std::vector<wxString> told(3, unreadable);
        for (const auto& [text, owner] :
             {std::pair{"1\nX\n", OutsideClipboard::Owner::otherType},
              std::pair{"1\xff\nX\n", OutsideClipboard::Owner::answering}}) {
            SCOPED_TRACE(owner == OutsideClipboard::Owner::otherType ? "another type"
                                                                     : "invalid UTF-8");
            OutsideClipboard confused(text, owner);
            ASSERT_TRUE(confused.Owns());
            runloopuntil([] { return enabled(ID_GRID_PASTE); }, 10);
            grid->SetGridCursor(1, 0);
            pointatcell(grid, 1, 0);
            press('v', wxMOD_CONTROL);
            clickat(toolscreenrect(frame->GetToolBar(), ID_GRID_PASTE));
            editor = editorwitha(grid);
            ASSERT_NE(editor, nullptr);
            press('v', wxMOD_CONTROL);
            EXPECT_EQ(messagesafter(recorder, 3), told);
            EXPECT_EQ(editor->GetValue(), "a");
            press(WXK_ESCAPE);
            EXPECT_EQ(columntexts(grid, 0, 3), (Texts{"aL1 L2 T", "", ""}));
        }

        // A block of every cell of the grid, sent in parts over three seconds.
        std::string block;
        for (int row = 0; row < grid->GetNumberRows(); ++row) {
            for (int column = 0; column < grid->GetNumberCols(); ++column)
                block += column % 2 == 0 ? "1\t" : "X\t";
            block.back() = '\n';
        }
        OutsideClipboard slow(block, OutsideClipboard::Owner::slow);
        ASSERT_TRUE(slow.Owns());
        runloopuntil([] { return enabled(ID_GRID_PASTE); }, 10);
        grid->SetGridCursor(0, 0);
        pointatcell(grid, 0, 0);
        press('v', wxMOD_CONTROL);
        EXPECT_EQ(recorder.messages, std::vector<wxString>{});
        EXPECT_EQ(grid->GetCellValue(0, 0), "1");
        EXPECT_EQ(grid->GetCellValue(grid->GetNumberRows() - 1, grid->GetNumberCols() - 1), "X");
        slow.Release();
        hostilepaste::setclipboard("");
        closegrids(doc);
        doc->Modify(false);
    });
}

// The picture of the cell as the screen shows it, inside its grid lines.
wxImage cellpicture(CmnGrid* grid, int row, int column) {
    grid->ForceRefresh();
    settle();
    wxRect cell = grid->CellToRect(row, column);
    cell.SetPosition(
        grid->GetGridWindow()->ClientToScreen(grid->CalcScrolledPosition(cell.GetPosition())));
    cell.Deflate(1);
    return screenpixels(cell);
}

// A cell of 65,534 bytes, the longest a document keeps, in six rows of a filter window's first
// column, each of other words, the columns beside them empty: the window answers at once when it
// is made larger and when it is repainted; a long cell shows the start of its text, as a cell of
// that start shows it (the filter windows draw their cells alike).
TEST(FilterWindows, LongCellsKeepTheWindowAnsweringAndShowTheirStart) {
    ConfigFolder folder;
    runapplication({}, [] {
        AnswerWatch watch;
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        // Words of random letters.
        std::mt19937 random(7);
        std::vector<wxString> cells;
        wxString column;
        for (int row = 0; row < 6; ++row) {
            wxString cell = "1X2AB";
            while (cell.length() < MAX_TEXT_BYTES)
                cell += random() % 6 == 0 ? wxUniChar(' ') : wxUniChar('a' + random() % 26);
            cells.push_back(cell);
            column += cell + "\n";
        }
        for (const int command : {ID_STANDARD_FILTER, ID_PROFESSIONAL_FILTER}) {
            SCOPED_TRACE(command);
            StandardFilterFrame* filter = openfilter(doc, command);
            ASSERT_NE(filter, nullptr);
            CmnGrid* grid = filter->GetGrid();
            hostilepaste::setclipboard(column);
            pointatcell(grid, 0, 0);
            press('v', wxMOD_CONTROL);
            EXPECT_EQ(grid->GetCellValue(5, 0), cells.back());
            watch.Check("a larger window", [filter] {
                filter->SetSize(filter->GetSize() + wxSize(60, 40));
                settle();
            });
            watch.Check("a repaint", [filter] {
                filter->Refresh();
                filter->Update();
            });
            if (command == ID_STANDARD_FILTER) {
                grid->ClearSelection();
                grid->SetGridCursor(5, 5);
                const wxImage shown = cellpicture(grid, 0, 0);
                grid->SetCellValue(0, 0, cells.front().Left(20));
                EXPECT_TRUE(samepicture(cellpicture(grid, 0, 0), shown));
                grid->SetCellValue(0, 0, "");
                EXPECT_FALSE(samepicture(cellpicture(grid, 0, 0), shown));
            }
            closeunapplied(filter);
        }
        hostilepaste::setclipboard("");
    });
}

// A key with Alt and Ctrl that no menu carries typed into a selected cell and into a cell
// editor, and texts with control characters pasted as cells and into a cell editor, from the
// program's own clipboard and from another program's, which may hold a NUL.
void typeandpaste(TipsDocument* doc, int window) {
    GridFrame* frame = opengrid(doc, window, 0, 0);
    ASSERT_NE(frame, nullptr);
    CmnGrid* grid = frame->GetGrid();
    press('G', wxMOD_ALT | wxMOD_CONTROL);
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(controltexts(grid), std::vector<std::string>{});

    hostilepaste::setclipboard(wxString::FromUTF8("A\x01"
                                                  "B\rC\x1b\x7f\xc2\x85"
                                                  "D\r"));
    choose(ID_GRID_PASTE);
    EXPECT_EQ(grid->GetCellValue(0, 0), "AB");
    EXPECT_EQ(grid->GetCellValue(1, 0), "CD");

    grid->SetGridCursor(2, 0);
    grid->EnableCellEditControl();
    wxTextCtrl* editor = celleditor(grid);
    ASSERT_NE(editor, nullptr);
    editor->ChangeValue("E");
    editor->SetInsertionPointEnd();
    press('G', wxMOD_ALT | wxMOD_CONTROL);
    EXPECT_EQ(editor->GetValue(), "E");
    hostilepaste::setclipboard(wxString::FromUTF8("F\x02G\tH"));
    press('V', wxMOD_CONTROL);
    runloopuntil([editor] { return editor->GetValue() != "E"; }, 10);
    EXPECT_EQ(controltexts(grid), std::vector<std::string>{});
    EXPECT_EQ(editor->GetValue(), "EFG H");
    grid->DisableCellEditControl();
    EXPECT_EQ(grid->GetCellValue(2, 0), "EFG H");
    EXPECT_EQ(controltexts(grid), std::vector<std::string>{});

    MessageRecorder recorder;
    OutsideClipboard nul(std::string("1\0X\n2", 5));
    ASSERT_TRUE(nul.Owns());
    grid->ClearSelection();
    grid->SetGridCursor(3, 0);
    choose(ID_GRID_PASTE);
    EXPECT_EQ(grid->GetCellValue(3, 0), "1X");
    EXPECT_EQ(grid->GetCellValue(4, 0), "2");
    grid->ClearSelection();
    grid->SetGridCursor(5, 0);
    settle();
    grid->EnableCellEditControl();
    editor = celleditor(grid);
    ASSERT_NE(editor, nullptr);
    editor->ChangeValue("E");
    editor->SetInsertionPointEnd();
    press('V', wxMOD_CONTROL);
    runloopuntil([editor] { return editor->GetValue() != "E"; }, 10);
    EXPECT_EQ(editor->GetValue(), "E1X 2");
    grid->DisableCellEditControl();
    EXPECT_EQ(controltexts(grid), std::vector<std::string>{});
    EXPECT_EQ(recorder.messages, std::vector<wxString>{});
}

// The control characters stay out, NUL among them, a tab pasted into a cell editor becoming a
// blank; the rest of the texts goes in.
TEST(GridWindows, NoControlCharacterReachesACellByTypingOrPasting) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        for (const int window : gridWindows) {
            SCOPED_TRACE(window);
            typeandpaste(doc, window);
        }
        closegrids(doc);
        hostilepaste::setclipboard("");
        doc->Modify(false);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
