// Where the main view stands in the lines: the shown ticket and the highlighted line.
#pragma once

#include "cmn/core/cmnids.h"

// The ids of the view's navigation commands.
enum TicketCommand : int {
    idStopHighlighting = ID_STOP_HIGHLIGHTING,
    idNextTicket = ID_NEXT_TICKET,
    idPreviousTicket = ID_PREVIOUS_TICKET,
    idLastTicket = ID_LAST_TICKET,
    idFirstTicket = ID_FIRST_TICKET,
    idNextLine = ID_NEXT_LINE,
    idPreviousLine = ID_PREVIOUS_LINE,
};

// No highlighted line after "Stop Highlighting"; any negative value means none.
constexpr int HIGHLIGHT_STOPPED = -2;

struct TicketPosition {
    int iLinesShown = 0;      // N
    int iFirstLine = 0;       // F, the first line of the shown ticket
    int iLinesPerTicket = 12; // L
    int iHighlighted = HIGHLIGHT_STOPPED;

    // Carries out a navigation command; false when it changes nothing that needs a redraw
    // ("Stop Highlighting" with nothing highlighted, or an unknown id).
    bool Apply(int command);
    // Makes the values consistent: the first line wraps around, the highlighted line moves into
    // the shown ticket.
    void Update();

    // The last line of the shown ticket.
    int LastLine() const;
    bool HasSeveralTickets() const;
    bool HasSeveralLines() const { return iLinesShown > 1; }
    bool HasHighlight() const { return iHighlighted >= 0; }
};
