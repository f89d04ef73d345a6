// Input as a user gives it, for the windowed tests: move the mouse, click and type.
#pragma once

#include <dlfcn.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/time.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

// Lets the toolkit deliver what the simulated input caused.
inline void settle() {
    for (int round = 0; round < 10; ++round) {
        wxMilliSleep(5);
        wxTheApp->Yield(true);
    }
}

// Lets the program handle every event that the X server made of the input simulated so far, however
// busy the machine is: the simulator waits until the server has taken its input, and a round trip
// on the program's own connection to the server then brings the events into the program's queue.
inline void deliverinput() {
    using DisplayOf = void*();
    using Sync = void(void*);
    static const auto display =
        reinterpret_cast<DisplayOf*>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<Sync*>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    sync(display());
    wxTheApp->Yield(true);
}

// Without a window manager the keyboard goes to the window under the mouse, also when a message
// box closes.
inline void pointat(const wxWindow* window) {
    wxUIActionSimulator input;
    const wxRect rect = window->GetScreenRect();
    input.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    deliverinput();
    settle();
}

inline void click(const wxWindow* window, int button = wxMOUSE_BTN_LEFT) {
    pointat(window);
    wxUIActionSimulator input;
    input.MouseClick(button);
    deliverinput();
    settle();
}

// Holds the left button down at the point for `milliseconds`, the program running meanwhile, then
// releases it.
inline void holdat(const wxPoint& point, int milliseconds) {
    wxUIActionSimulator input;
    input.MouseMove(point);
    deliverinput();
    input.MouseDown();
    deliverinput();
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (wxGetLocalTimeMillis() < end) {
        wxMilliSleep(5);
        wxTheApp->Yield(true);
    }
    input.MouseUp();
    deliverinput();
    settle();
}

// The centre of a spin button's "+" half, or of its "-" half: GTK draws "-" left of "+", or below
// it in a button higher than wide.
inline wxPoint spinhalf(const wxWindow* spin, bool up) {
    const wxRect rect = spin->GetScreenRect();
    if (rect.height > rect.width)
        return {rect.x + rect.width / 2, rect.y + rect.height * (up ? 1 : 3) / 4};
    return {rect.x + rect.width * (up ? 3 : 1) / 4, rect.y + rect.height / 2};
}

// Clicks the window near its lower right corner, where a page has no control: the window becomes
// active and no control takes the focus.
inline void clickcorner(const wxWindow* window) {
    wxUIActionSimulator input;
    input.MouseMove(window->GetScreenRect().GetBottomRight() - wxPoint(4, 4));
    input.MouseClick();
    deliverinput();
    settle();
}

inline void press(int key, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator input;
    input.Char(key, modifiers);
    deliverinput();
    settle();
}

// Where a GTK widget stands on the screen. GTK's functions come from the library the toolkit
// loaded.
inline wxRect widgetscreenrect(void* widget) {
    struct Allocation {
        int x, y, width, height;
    };
    using GetWindow = void* (*)(void*);
    using GetAllocation = void (*)(void*, Allocation*);
    using GetOrigin = int (*)(void*, int*, int*);
    static const auto window =
        reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto allocation =
        reinterpret_cast<GetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    static const auto origin =
        reinterpret_cast<GetOrigin>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
    Allocation place{};
    allocation(widget, &place);
    int x = 0;
    int y = 0;
    origin(window(widget), &x, &y);
    return {x + place.x, y + place.y, place.width, place.height};
}

// Where the toolbar shows its tool at the position, separators counted as the toolkit counts
// them: GTK's item there.
inline wxRect toolpositionscreenrect(const wxToolBar* tools, int position) {
    using NthItem = void* (*)(void*, int);
    static const auto item =
        reinterpret_cast<NthItem>(dlsym(RTLD_DEFAULT, "gtk_toolbar_get_nth_item"));
    return widgetscreenrect(item(tools->GTKGetToolbar(), position));
}

// Where the toolbar shows the tool of the id.
inline wxRect toolscreenrect(const wxToolBar* tools, int id) {
    return toolpositionscreenrect(tools, tools->GetToolPos(id));
}

// Moves the pointer onto the middle of the place, as a user does on the way to a click.
inline void hover(const wxRect& place) {
    wxUIActionSimulator input;
    input.MouseMove(place.GetPosition() + wxPoint(place.width / 2, place.height / 2));
    deliverinput();
    settle();
}

inline void clickat(const wxRect& place) {
    wxUIActionSimulator input;
    input.MouseMove(place.GetPosition() + wxPoint(place.width / 2, place.height / 2));
    deliverinput();
    input.MouseClick();
    deliverinput();
    settle();
}

// Opens the menu bar's menu at the position as a user does, with a click on its title.
inline void clickmenutitle(wxMenuBar* bar, size_t position) {
    clickat(widgetscreenrect(bar->GetMenu(position)->m_owner));
}

// Chooses the item of the open menu with a click.
inline void clickmenuitem(const wxMenuItem* item) {
    clickat(widgetscreenrect(item->GetMenuItem()));
}
