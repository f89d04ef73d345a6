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

} // namespace

void placewindow(wxWindow& window, const LexaroKey& x, const LexaroKey& y, const LexaroKey& w,
                 const LexaroKey& h, const wxSize& smallest, bool move) {
    wxConfigBase& cfg = *wxConfigBase::Get();
    const long storedX = x.ReadNumber(cfg);
    const long storedY = y.ReadNumber(cfg);
    const long storedW = w.ReadNumber(cfg);
    const long storedH = h.ReadNumber(cfg);
    const wxPoint systems = window.GetPosition();
    const bool takeX = move && storedX != systemsPlace;
    const bool takeY = move && storedY != systemsPlace;
    const long startX = takeX ? storedX : systems.x;
    const long startY = takeY ? storedY : systems.y;
    const wxRect screen = screenat(startX, startY);
    // The menu bar, the tool bar, the status line and the decorations around the client area.
    const wxSize frame = window.GetSize() - window.GetClientSize();
    const wxSize client(
        int(boundedlength(storedW + frame.x, smallest.x + frame.x, screen.width) - frame.x),
        int(boundedlength(storedH + frame.y, smallest.y + frame.y, screen.height) - frame.y));
    window.SetClientSize(client);
    const wxPoint place(int(boundedplace(startX, client.x + frame.x, screen.x, screen.width)),
                        int(boundedplace(startY, client.y + frame.y, screen.y, screen.height)));
    if (move)
        window.Move(place);
    writeifbounded(cfg, w, storedW, client.x);
    writeifbounded(cfg, h, storedH, client.y);
    if (takeX)
        writeifbounded(cfg, x, storedX, place.x);
    if (takeY)
        writeifbounded(cfg, y, storedY, place.y);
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
