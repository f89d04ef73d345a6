#include "translation/editor/windowplace.h"

#include <wx/confbase.h>
#include <wx/window.h>

#include "translation/catalog/settings/lexarokeys.h"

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
