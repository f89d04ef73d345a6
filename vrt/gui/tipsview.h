// The main view of a pools document: the shown ticket and line, the display mode and whether
// removed lines are hidden; it draws the tickets on screen and for printing.
#pragma once

#include "cmn/gui/cmnview.h"
#include "vrt/model/ticketdrawing.h"
#include "vrt/model/ticketposition.h"

class TipsView : public CmnView {
public:
    TipsView();

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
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
    // Takes the application's default representation of the tips.
    void LoadDefaultRepresentation();
    // The View menu's item of the representation shown.
    int RepresentationMenuId() const;
    // The next drawing reads the document's counts again.
    void InvalidateLayout() { layout.bRemeasure = true; }
    // "Print Tickets": printing on a ticket format.
    void PrintTickets();

    TicketPosition position;
    bool bAsFavourites = false;
    bool bColoured = false;
    // Only the lines a decimation kept are shown.
    bool bHideRemoved = true;
    TicketLayout layout;

private:
    // Grows the frame so that the whole ticket is visible.
    void FitFrame(const TicketFit& fit);
    // The file name with the extension its type asks for; empty when the user declines.
    wxString ExportFileName(const wxString& file, int type) const;
    bool FitsExportType(int type) const;

    wxDECLARE_DYNAMIC_CLASS(TipsView);
};
