// Input as a user gives it, for the windowed tests: move the mouse, click and type.
#pragma once

#include <dlfcn.h>
#include <wx/app.h>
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

inline void click(const wxWindow* window) {
    pointat(window);
    wxUIActionSimulator input;
    input.MouseClick();
    deliverinput();
    settle();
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
