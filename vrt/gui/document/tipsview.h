// The main view of a pools document: the shown ticket and line, the display mode and whether
// removed lines are hidden; it draws the tickets on screen and for printing.
#pragma once

#include "cmn/gui/document/cmnview.h"
#include "vrt/model/formats/extramarks.h"
#include "vrt/model/view/ticketdrawing.h"
#include "vrt/model/view/ticketposition.h"

class TicketFormatDocument;

class TipsView : public CmnView {
public:
    TipsView();

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    wxPrintout* OnCreatePrintout() override;
    bool ConfirmRemovedLinesExport() override;
    bool ConfirmRemovedLinesPdf() override;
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
    void InvalidateLayout() override { layout.bRemeasure = true; }
    // "Print Tickets": printing on a ticket format, one ticket a page.
    void PrintTickets();
    // Ticket `ticket` on the application's print format, once the view has counted its lines.
    void DrawTicketFormat(wxDC& dc, int ticket);

    TicketPosition position;
    bool bAsFavourites = false;
    bool bColoured = false;
    // Only the lines a decimation kept are shown.
    bool bHideRemoved = true;
    TicketLayout layout;
    // Set while PrintTickets runs.
    bool printBusy = false;
    // The extra marks chosen per ticket for the running ticket print; null for none.
    const ArrayOfEMGs* printExtraMarks = nullptr;

private:
    // The steps of PrintTickets after its guard.
    void RunTicketPrint();
    // The format to print on; null when there is none.
    TicketFormatDocument* TicketPrintFormat();
    // Whether the document fits the format; false ends the print.
    bool FitsPrintFormat(const TicketFormatDocument& format);
    // Whether removed lines shown may be printed.
    bool RemovedLinesConfirmed();
    // Runs the toolkit's print command with a page for each ticket.
    void PrintEveryTicket();

    // Grows the frame so that the whole ticket is visible.
    void FitFrame(const TicketFit& fit);
    // The file name with the extension its type asks for; empty when the user declines.
    wxString ExportFileName(const wxString& file, int type) const;
    bool FitsExportType(int type) const;

    wxDECLARE_DYNAMIC_CLASS(TipsView);
};
