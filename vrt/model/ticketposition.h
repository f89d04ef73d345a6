// Where the main view stands in the lines: the shown ticket and the highlighted line.
#pragma once

// The ids of the view's navigation commands.
enum TicketCommand : int {
    idStopHighlighting = 7513,
    idNextTicket = 7530,
    idPreviousTicket = 7531,
    idLastTicket = 7532,
    idFirstTicket = 7533,
    idNextLine = 7534,
    idPreviousLine = 7535,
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
