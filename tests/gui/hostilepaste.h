// Clipboard texts that no grid window can take, and the check that a grid window refuses each
// at once: the message that says why, little memory, and no cell changed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <vector>
#include <wx/clipbrd.h>
#include <wx/cmdproc.h>

#include "cmn/gui/grid/gridframe.h"
#include "tests/gui/apprunner.h"

namespace hostilepaste {

struct Block {
    const char* name;
    wxString text;
    wxString message;
};

inline const wxString noSpace = "Failed to paste: not enough space";
inline const wxString tooLong =
    "Failed to paste: the text is too long for a cell.\nA cell holds at most 65534 bytes of text.";
// A text typed or dropped into a cell editor that would make the cell longer than it holds.
inline const wxString tooLongEntered =
    "The text is too long for a cell.\nA cell holds at most 65534 bytes of text.";

// 46341 x 46341 empty cells (one row of tabs and the line ends), 3000 x 3000 cells as a
// spreadsheet copies them, and cells of ten million and of 200,000 characters.
inline std::vector<Block> blocks() {
    wxString row(wxUniChar('\t'), 2999);
    row += "\r\n";
    wxString square;
    square.reserve(3000 * row.length());
    for (int i = 0; i < 3000; ++i)
        square += row;
    return {
        {"46341 x 46341 empty cells",
         wxString(wxUniChar('\t'), 46340) + wxString(wxUniChar('\n'), 46341), noSpace},
        {"3000 x 3000 cells", square, noSpace},
        {"a cell of 10 MB", wxString(wxUniChar('x'), 10000000) + "\r", tooLong},
        {"a cell of 200,000 characters", wxString(wxUniChar('x'), 200000), tooLong},
    };
}

// A field of /proc/self/status in bytes.
inline long long statusbytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kibibytes = 0;
    std::string unit;
    while (status >> key) {
        if (key == field + ":" && status >> kibibytes >> unit)
            return kibibytes * 1024;
    }
    return -1;
}

// The peak of the resident memory starts again from what is resident now.
inline void resetpeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline void setclipboard(const wxString& text) {
    wxClipboardLocker locker;
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

// What a refused paste may add to the process's memory. AddressSanitizer keeps freed memory in
// its quarantine (the clipboard's text and its conversions stay counted there) and adds its
// shadow: it gets more room, still far below the cells a 3000 x 3000 block would make. The
// windowed tests' own code is compiled without the sanitizers, so the process is asked whether
// it runs under them.
inline long long pasteroom() {
    return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr ? 300LL << 20 : 100LL << 20;
}

// Pastes every block into the first cell of the active grid window through the clipboard: each
// is refused with the message before its cells are made, its paste takes less than `pasteroom`
// above what the process held before, and the grid keeps its texts and its history.
inline void expectrefused(GridFrame* frame) {
    CmnGrid* grid = frame->GetGrid();
    const CellTable before = frame->GridTexts();
    const size_t commands = frame->GetCommandProcessor()->GetCommands().GetCount();
    for (const Block& block : blocks()) {
        setclipboard(block.text);
        grid->ClearSelection();
        grid->SetGridCursor(0, 0);
        MessageRecorder recorder;
        const long long resident = statusbytes("VmRSS");
        resetpeak();
        choose(7116);
        const long long peak = statusbytes("VmHWM");
        EXPECT_EQ(recorder.messages, std::vector<wxString>{block.message}) << block.name;
        EXPECT_LT(peak - resident, pasteroom()) << block.name;
        std::printf("%s: %lld MB resident before the paste, %lld MB at its peak\n", block.name,
                    resident >> 20, peak >> 20);
        EXPECT_TRUE(frame->GridTexts() == before) << block.name;
        EXPECT_EQ(frame->GetCommandProcessor()->GetCommands().GetCount(), commands) << block.name;
    }
    setclipboard("");
}

} // namespace hostilepaste
