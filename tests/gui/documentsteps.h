// Documents of the running program as the windowed tests reach them: the current one, and a new
// or the example document made the active one through the main frame.
#pragma once

#include "cmn/gui/windowmenu.h"
#include "tests/gui/apprunner.h"
#include "vrt/gui/tipsdoc.h"

inline TipsDocument* currentdocument() {
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

inline WindowMenuManager& windows() {
    return *wxGetApp().GetWindowMenuManager();
}

// A document of the main frame's File menu.
inline TipsDocument* newdocument() {
    windows().ActivateFrame(nullptr);
    choose(wxID_NEW);
    return currentdocument();
}

inline TipsDocument* openexample() {
    windows().ActivateFrame(nullptr);
    manager()->OpenExample();
    return currentdocument();
}
