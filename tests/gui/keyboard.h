// Typing as a user types, through the X server's test extension, at the pace the program takes
// the keys: each key is handled before the next one is typed, however long the program takes, with
// no clock involved. A key is let go as soon as it is pressed, so that the server never repeats it
// while the program is busy. (The toolkit's simulator leaves at least 20 ms between two key
// events, which makes a round typed in by hand take most of a minute.)
#pragma once

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <wx/defs.h>
#include <wx/string.h>
#include <wx/window.h>

#include "tests/gui/uiactions.h"

class Keyboard {
public:
    Keyboard() : m_display(call<decltype(&XOpenDisplay)>("XOpenDisplay")(nullptr)) {}
    ~Keyboard() {
        if (m_display)
            call<decltype(&XCloseDisplay)>("XCloseDisplay")(m_display);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Printable ASCII characters, capitals with Shift.
    void Type(const wxString& text) {
        for (const wxUniChar c : text)
            Stroke(static_cast<KeySym>(c.GetValue()));
    }

    // A key of the toolkit's codes: Tab, Return, Escape, Home, End, the arrows, Page Up and Down,
    // Delete and Backspace.
    void Key(int code) { Stroke(keysym(code)); }

    // Ctrl and the small letter typed over the window, without waiting for the program: its own
    // work goes on beside the keys, as it does for a user's. Without a window manager the keys go
    // to the window under the pointer.
    void ControlStrokeUnawaited(const wxWindow* window, char letter) {
        const wxRect rect = window->GetScreenRect();
        call<FakeMotionEvent>("XTestFakeMotionEvent")(m_display, -1, rect.x + rect.width / 2,
                                                      rect.y + rect.height / 2, 0);
        const auto code = [this](KeySym sym) {
            return call<decltype(&XKeysymToKeycode)>("XKeysymToKeycode")(m_display, sym);
        };
        Send(code(XK_Control_L), true);
        Send(code(static_cast<KeySym>(letter)), true);
        Send(code(static_cast<KeySym>(letter)), false);
        Send(code(XK_Control_L), false);
        call<decltype(&XSync)>("XSync")(m_display, False);
    }

private:
    // The test extension comes with the toolkit's libraries: it is looked up, not linked.
    using FakeKeyEvent = int (*)(Display*, unsigned int, int, unsigned long);
    using FakeMotionEvent = int (*)(Display*, int, int, int, unsigned long);

    template <typename Function> static Function call(const char* name) {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    static KeySym keysym(int code) {
        switch (code) {
        case WXK_TAB:
            return XK_Tab;
        case WXK_RETURN:
            return XK_Return;
        case WXK_HOME:
            return XK_Home;
        case WXK_END:
            return XK_End;
        case WXK_LEFT:
            return XK_Left;
        case WXK_RIGHT:
            return XK_Right;
        case WXK_UP:
            return XK_Up;
        case WXK_DOWN:
            return XK_Down;
        case WXK_DELETE:
            return XK_Delete;
        case WXK_BACK:
            return XK_BackSpace;
        case WXK_ESCAPE:
            return XK_Escape;
        case WXK_PAGEUP:
            return XK_Prior;
        case WXK_PAGEDOWN:
            return XK_Next;
        default:
            return static_cast<KeySym>(code);
        }
    }

    // Presses the key and lets it go at once, with Shift where the character needs it, then lets
    // the program handle the stroke.
    void Stroke(KeySym sym) {
        const KeyCode code = call<decltype(&XKeysymToKeycode)>("XKeysymToKeycode")(m_display, sym);
        const bool shift =
            call<decltype(&XkbKeycodeToKeysym)>("XkbKeycodeToKeysym")(m_display, code, 0, 0) != sym;
        const KeyCode shiftCode =
            call<decltype(&XKeysymToKeycode)>("XKeysymToKeycode")(m_display, XK_Shift_L);
        if (shift)
            Send(shiftCode, true);
        Send(code, true);
        Send(code, false);
        if (shift)
            Send(shiftCode, false);
        call<decltype(&XSync)>("XSync")(m_display, False);
        deliverinput();
    }

    void Send(KeyCode code, bool press) {
        call<FakeKeyEvent>("XTestFakeKeyEvent")(m_display, code, press, 0);
    }

    Display* m_display;
};
