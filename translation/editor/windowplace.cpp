#include "translation/editor/windowplace.h"

#include <wx/confbase.h>
#include <wx/window.h>

#include "cmn/gui/app/screenplace.h"
#include "translation/catalog/settings/lexarokeys.h"

namespace {

// A coordinate that leaves the window where the system placed it.
constexpr long systemsPlace = -1;

void writeifbounded(wxConfigBase& config, const LexaroKey& key, long stored, long bounded) {
    if (bounded != stored)
        key.WriteNumber(config, bounded);
}

// Where the window starts: the stored coordinates, or the system's where one is -1 or the
// window is not to be moved.
struct Start {
    long storedX, storedY;
    bool takeX, takeY;
    long x, y;
};

Start startof(const wxWindow& window, const wxConfigBase& cfg, const LexaroKey& x,
              const LexaroKey& y, bool move) {
    Start start{x.ReadNumber(cfg), y.ReadNumber(cfg), false, false, 0, 0};
    const wxPoint systems = window.GetPosition();
    start.takeX = move && start.storedX != systemsPlace;
    start.takeY = move && start.storedY != systemsPlace;
    start.x = start.takeX ? start.storedX : systems.x;
    start.y = start.takeY ? start.storedY : systems.y;
    return start;
}

// Moves the window to its start, bounded to the screen it starts on, with its size as it is.
void movetostart(wxWindow& window, wxConfigBase& cfg, const Start& start, const LexaroKey& x,
                 const LexaroKey& y) {
    const wxRect screen = screenat(start.x, start.y);
    const wxSize size = window.GetSize();
    const wxPoint place(int(boundedplace(start.x, size.x, screen.x, screen.width)),
                        int(boundedplace(start.y, size.y, screen.y, screen.height)));
    // The toolkit takes a move of a window not yet shown to where it already stands for none, and
    // the system then places the window by itself (a dialog in the middle of its parent): it
    // is moved away first, so that it takes its place.
    if (!window.IsShown() && window.GetPosition() == place)
        window.Move(place + wxPoint(1, 1));
    window.Move(place);
    if (start.takeX)
        writeifbounded(cfg, x, start.storedX, place.x);
    if (start.takeY)
        writeifbounded(cfg, y, start.storedY, place.y);
}

} // namespace

void placewindow(wxWindow& window, const LexaroKey& x, const LexaroKey& y, const LexaroKey& w,
                 const LexaroKey& h, const wxSize& smallest, bool move) {
    wxConfigBase& cfg = *wxConfigBase::Get();
    const Start start = startof(window, cfg, x, y, move);
    const long storedW = w.ReadNumber(cfg);
    const long storedH = h.ReadNumber(cfg);
    const wxRect screen = screenat(start.x, start.y);
    // The menu bar, the tool bar, the status line and the decorations around the client area.
    const wxSize frame = window.GetSize() - window.GetClientSize();
    const wxSize client(
        int(boundedlength(storedW + frame.x, smallest.x + frame.x, screen.width) - frame.x),
        int(boundedlength(storedH + frame.y, smallest.y + frame.y, screen.height) - frame.y));
    window.SetClientSize(client);
    writeifbounded(cfg, w, storedW, client.x);
    writeifbounded(cfg, h, storedH, client.y);
    if (move)
        movetostart(window, cfg, start, x, y);
}

void movewindow(wxWindow& window, const LexaroKey& x, const LexaroKey& y) {
    wxConfigBase& cfg = *wxConfigBase::Get();
    movetostart(window, cfg, startof(window, cfg, x, y, true), x, y);
}

void storewindowplace(const wxWindow& window, const LexaroKey& x, const LexaroKey& y,
                      const LexaroKey& w, const LexaroKey& h) {
    wxConfigBase* cfg = wxConfigBase::Get(false);
    if (!cfg)
        return;
    const wxPoint place = window.GetPosition();
    const wxSize size = window.GetClientSize();
    x.WriteNumber(*cfg, place.x);
    y.WriteNumber(*cfg, place.y);
    w.WriteNumber(*cfg, size.x);
    h.WriteNumber(*cfg, size.y);
}
