// Documents of the running program as the windowed tests reach them: the current one, and a new
// or the example document made the active one through the main frame; their tool windows and the
// cells of their grids; and random systems to import into them.
#pragma once

#include <random>
#include <wx/string.h>
#include <wx/textctrl.h>

#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/grid/gridframe.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/document/tipsdoc.h"

inline TipsDocument* currentdocument() {
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

inline WindowMenuManager& windows() {
    return *wxGetApp().GetWindowMenuManager();
}

// A document of the main frame's File menu.
inline TipsDocument* newdocument() {
    windows().ActivateFrame(nullptr);
    choose(wxID_NEW);
    return currentdocument();
}

inline TipsDocument* openexample() {
    windows().ActivateFrame(nullptr);
    manager()->OpenExample();
    return currentdocument();
}

// The tool window of the main frame's command, raised as a window manager raises a new window.
template <typename Frame> Frame* opentool(const TipsDocument* doc, int command, int window) {
    windows().ActivateFrame(nullptr);
    choose(command);
    auto* frame = dynamic_cast<Frame*>(doc->ToolWindow(window));
    if (frame) {
        frame->Raise();
        settle();
    }
    return frame;
}

// The cell edited as a user edits it: the editor's text saved into the cell.
inline void editcell(CmnGrid* grid, int row, int column, const wxString& text) {
    grid->SetGridCursor(row, column);
    grid->EnableCellEditControl();
    const wxGridCellEditorPtr editor(grid->GetCellEditor(row, column));
    dynamic_cast<wxTextCtrl*>(editor->GetControl())->SetValue(text);
    grid->DisableCellEditControl();
}

// `count` random lines of 1, X and 2 over `matches` matches, the same ones for the same seed.
inline wxString randomlines(int matches, int count, unsigned seed) {
    std::mt19937 random(seed);
    wxString text;
    for (int i = 0; i < count; ++i) {
        for (int m = 0; m < matches; ++m) {
            const unsigned draw = random() % 10;
            text += draw < 5 ? '1' : draw < 8 ? 'X' : '2';
        }
        text += "\n";
    }
    return text;
}
