#include "cmn/core/cmnkeymap.h"

#include <wx/defs.h>

namespace {

constexpr int CMD_NEXT_TICKET = 7530;
constexpr int CMD_PREVIOUS_TICKET = 7531;
constexpr int CMD_LAST_TICKET = 7532;
constexpr int CMD_FIRST_TICKET = 7533;
constexpr int CMD_NEXT_LINE = 7534;
constexpr int CMD_PREVIOUS_LINE = 7535;
constexpr int CMD_STOP_HIGHLIGHTING = 7513;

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
    if (!key.bOption)
        return isplus(key.iKeyCode) ? CMD_NEXT_TICKET : CMD_PREVIOUS_TICKET;
    if (key.bControl)
        return isplus(key.iKeyCode) ? CMD_LAST_TICKET : CMD_FIRST_TICKET;
    return 0;
}

int mapplainkey(int code) {
    switch (code) {
    case WXK_END:
        return CMD_LAST_TICKET;
    case WXK_HOME:
        return CMD_FIRST_TICKET;
    case WXK_SPACE:
    case WXK_RIGHT:
    case WXK_DOWN:
    case '.':
        return CMD_NEXT_LINE;
    case WXK_LEFT:
    case WXK_UP:
    case ',':
        return CMD_PREVIOUS_LINE;
    case WXK_DELETE:
    case WXK_ESCAPE:
        return CMD_STOP_HIGHLIGHTING;
    default:
        return 0;
    }
}

int mapcontrolkey(int code) {
    switch (code) {
    case '.':
        return CMD_NEXT_LINE;
    case WXK_SPACE:
    case ',':
        return CMD_PREVIOUS_LINE;
    case WXK_DELETE:
        return CMD_STOP_HIGHLIGHTING;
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
    if (const int help = maphelpkey(key); help || frameId == ID_TEXT_CHILD_FRAME)
        return help;
    if (const int ticket = mapticketkey(key))
        return ticket;
    if (key.IsPlain())
        return mapplainkey(key.iKeyCode);
    if (key.IsControlOnly())
        return mapcontrolkey(key.iKeyCode);
    return 0;
}
