// What a pools document knows of its windows: the tool windows that show and edit its data,
// and the host (document, view and frame of the toolkit) that carries it. The document holds
// them through these interfaces only, so that it works without any window.
#pragma once

#include <wx/string.h>

class ProgressMonitor;

// Window ids of a document's tool windows.
enum DocumentWindowId : int {
    idOptionsWindow = 7468,
    idInputWindow = 7566,
    idOverbettingWindow = 7567,
    idPoolingWindow = 7569,
    idStandardFilterWindow = 7572,
    idProfessionalFilterWindow = 7573,
    idCalculationWindow = 7574,
    idStatisticsWindow = 7575,
    idConditionsWindow = 7578,
    idChartsWindow = 7580,
    idDecimationWindow = 7581,
    idPotentialWindow = 7582,
};

// An open tool window of a document. The window attaches itself when it opens and detaches
// itself when it closes.
class ToolWindowLink {
public:
    virtual ~ToolWindowLink() = default;

    virtual int WindowId() const = 0;
    // Reloads the window's values from the document.
    virtual void RefreshValues() = 0;
    // Stops (on) or again allows (off) the window to take commands; the calls nest.
    virtual void Neutralize(bool on) = 0;
    // Closes the window for the closing document; a window holding edits that were not
    // applied asks the user first and returns false when the user keeps it open.
    virtual bool CloseWindow() = 0;
};

// The toolkit's side of a document: its view, frame and messages.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The title under which the document is shown.
    virtual wxString Title() const = 0;
    virtual void MarkModified() = 0;
    // Redraws the view and an open print preview after a change.
    virtual void RefreshView() = 0;
    // Shows the first ticket again, with no line highlighted.
    virtual void ResetTicketPosition() = 0;
    virtual void ShowAllocationFailure() = 0;
    virtual ProgressMonitor& Progress() = 0;
    // Asked before the lines of an imported text file, more than a calculation makes, are
    // allocated; false when the user declines them. Without a window they are taken.
    virtual bool ConfirmImportedLines(long long lines) {
        static_cast<void>(lines);
        return true;
    }
};
