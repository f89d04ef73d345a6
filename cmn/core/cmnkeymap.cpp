/*
 * Translates a key press into a command id without keeping any state; 0 means that the key is not
 * mapped. Help is tried first, then the ticket keys, and then the table for plain keys or the one
 * for Control alone.
 */
#include "cmn/core/cmnkeymap.h"

#include <wx/defs.h>

#include "cmn/core/cmnids.h"

namespace {

bool isplus(int code) {
    return code == '+' || code == WXK_NUMPAD_ADD;
}
bool isminus(int code) {
    return code == '-' || code == WXK_NUMPAD_SUBTRACT;
}

// "+" and "-" page through the tickets; with Option and Control they jump to the ends.
int mapticketkey(const FrameKey& key) {
    if (key.bShift || !(isplus(key.iKeyCode) || isminus(key.iKeyCode)))
        return 0;
    // Control without Option does not matter here: Control with "+" still gives the next ticket.
    if (!key.bOption)
        return isplus(key.iKeyCode) ? ID_NEXT_TICKET : ID_PREVIOUS_TICKET;
    if (key.bControl)
        return isplus(key.iKeyCode) ? ID_LAST_TICKET : ID_FIRST_TICKET;
    return 0;
}

int mapplainkey(int code) {
    switch (code) {
    case WXK_END:
        return ID_LAST_TICKET;
    case WXK_HOME:
        return ID_FIRST_TICKET;
    case WXK_SPACE:
    case WXK_RIGHT:
    case WXK_DOWN:
    case '.':
        return ID_NEXT_LINE;
    case WXK_LEFT:
    case WXK_UP:
    case ',':
        return ID_PREVIOUS_LINE;
    case WXK_DELETE:
    case WXK_ESCAPE:
        return ID_STOP_HIGHLIGHTING;
    default:
        return 0;
    }
}

int mapcontrolkey(int code) {
    switch (code) {
    case '.':
        return ID_NEXT_LINE;
    // Space steps forward as a plain key but back with Control.
    case WXK_SPACE:
    case ',':
        return ID_PREVIOUS_LINE;
    case WXK_DELETE:
        return ID_STOP_HIGHLIGHTING;
    default:
        return 0;
    }
}

} // namespace

int maphelpkey(const FrameKey& key) {
    const bool helpKey = key.iKeyCode == WXK_HELP || key.iKeyCode == WXK_F1;
    return helpKey && key.IsPlain() ? wxID_HELP_CONTENTS : 0;
}

int mapframekey(int frameId, const FrameKey& key) {
    // A text frame leaves here even when help is 0, so no navigation key reaches it.
    if (const int help = maphelpkey(key); help || frameId == ID_TEXT_CHILD_FRAME)
        return help;
    // Has to precede the plain and Control tables, which lack "+" and "-" and would return 0 for
    // them.
    if (const int ticket = mapticketkey(key))
        return ticket;
    if (key.IsPlain())
        return mapplainkey(key.iKeyCode);
    if (key.IsControlOnly())
        return mapcontrolkey(key.iKeyCode);
    return 0;
}
