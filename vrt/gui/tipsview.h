// The main view of a pools document: the shown ticket and line, the display mode and whether
// removed lines are hidden. Drawing the tickets is not built yet.
#pragma once

#include "cmn/gui/cmnview.h"
#include "vrt/model/ticketposition.h"

class TipsView : public CmnView {
public:
    TipsView();

    wxPrintout* OnCreatePrintout() override;
    bool ConfirmRemovedLinesExport() override;
    wxString TextFileWildcard(int& type) override;
    void SaveTextFile(const wxString& file, int type) override;
    void DrawTicket(wxDC* dc, bool printing, int page) override;
    bool UpdateMenuItem(wxMenuBar* menuBar, int id) override;

    // Carries out a navigation command; false when it changed nothing.
    bool Navigate(int command);
    // Wraps the position into the lines shown, then raises and redraws the view.
    void UpdateTicketPosition();

    TicketPosition position;
    bool bAsFavourites = false;
    bool bColoured = false;
    // Only the lines a decimation kept are shown.
    bool bHideRemoved = true;
    // The next drawing lays the tickets out afresh.
    bool bRelayout = false;

private:
    // The file name with the extension its type asks for; empty when the user declines.
    wxString ExportFileName(const wxString& file, int type) const;
    bool FitsExportType(int type) const;

    wxDECLARE_DYNAMIC_CLASS(TipsView);
};
