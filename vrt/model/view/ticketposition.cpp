/*
 * Moves the shown ticket and the highlighted line in answer to navigation commands. Apply first
 * sets rough targets, which may lie outside the lines. Update then wraps the ticket and pulls the
 * highlight into it, so the range rules stand in one place.
 */
#include "vrt/model/view/ticketposition.h"

#include <algorithm>

namespace {

// A line index above every line: the position update makes it the last line of its ticket.
constexpr int BEYOND_EVERY_LINE = 268435455;

} // namespace

int TicketPosition::LastLine() const {
    return std::min(iFirstLine + iLinesPerTicket, iLinesShown) - 1;
}

bool TicketPosition::HasSeveralTickets() const {
    return iLinesShown > 0 && iLinesPerTicket > 0 && (iLinesShown - 1) / iLinesPerTicket > 0;
}

bool TicketPosition::Apply(int command) {
    // With 30 lines, 12 to a ticket, the last ticket starts at 29 - 29 % 12 = 24.
    const int lastTicketStart =
        iLinesShown > 0 ? (iLinesShown - 1) - ((iLinesShown - 1) % iLinesPerTicket) : 0;
    const auto ticketChanged = [this] {
        // The 0 is provisional: Update raises it to the first line of the new ticket.
        if (iHighlighted != HIGHLIGHT_STOPPED)
            iHighlighted = 0;
    };
    switch (command) {
    case idStopHighlighting:
        if (iHighlighted < 0)
            return false;
        iHighlighted = HIGHLIGHT_STOPPED;
        break;
    case idNextTicket:
        iFirstLine += iLinesPerTicket;
        ticketChanged();
        break;
    case idPreviousTicket:
        iFirstLine -= iLinesPerTicket;
        ticketChanged();
        break;
    case idLastTicket:
        iFirstLine = lastTicketStart;
        ticketChanged();
        break;
    case idFirstTicket:
        iFirstLine = 0;
        ticketChanged();
        break;
    case idNextLine:
        if (iHighlighted == HIGHLIGHT_STOPPED) {
            iHighlighted = iFirstLine;
        } else if (iHighlighted++ >= LastLine()) {
            iFirstLine += iLinesPerTicket;
            iHighlighted = 0;
        }
        break;
    case idPreviousLine:
        if (iHighlighted == HIGHLIGHT_STOPPED) {
            iHighlighted = iFirstLine;
        } else if (iHighlighted-- <= iFirstLine) {
            iFirstLine -= iLinesPerTicket;
            iHighlighted = BEYOND_EVERY_LINE;
        }
        break;
    default:
        return false;
    }
    Update();
    return true;
}

void TicketPosition::Update() {
    // Without lines LastLine() is -1, below the first line, and std::clamp needs ordered bounds.
    if (iLinesShown <= 0 || iLinesPerTicket <= 0) {
        iFirstLine = 0;
        return;
    }
    if (iFirstLine >= iLinesShown)
        iFirstLine = 0;
    else if (iFirstLine < 0)
        iFirstLine = (iLinesShown - 1) - ((iLinesShown - 1) % iLinesPerTicket);
    if (iHighlighted != HIGHLIGHT_STOPPED)
        iHighlighted = std::clamp(iHighlighted, iFirstLine, LastLine());
}
