// A command of a window that writes onto a full disk: the disk fills as the command's last file
// dialog closes, so that the toolkit's own files, written while a dialog shows, are written.
#pragma once

#include <functional>
#include <optional>
#include <wx/event.h>
#include <wx/window.h>

#include "tests/filesizelimit.h"
#include "tests/gui/uiactions.h"

// Sends the menu command `id` to the window; `answers` answers its dialogs and runs its member
// `afterFile` once as the next file dialog closes. The disk is full from the close of the
// `fileDialogs`th file dialog until the command ends.
template <class Answers>
void commandonfulldisk(wxWindow* window, int id, Answers& answers, int fileDialogs = 1) {
    std::optional<FileSizeLimit> fullDisk;
    std::function<void()> fill = [&fullDisk] { fullDisk.emplace(64); };
    for (int dialog = 1; dialog < fileDialogs; ++dialog)
        fill = [&answers, fill] { answers.afterFile = fill; };
    answers.afterFile = fill;
    wxCommandEvent event(wxEVT_MENU, id);
    window->GetEventHandler()->ProcessEvent(event);
    fullDisk.reset();
    settle();
}
