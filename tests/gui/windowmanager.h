// openbox on the test's display, for the windowed tests that run under a window manager: it
// tells the toolkit the size of a frame's decorations only after the frame is shown, and gives
// the keyboard to the active window rather than to the window under the mouse.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/stopwatch.h>

#include "tests/gui/screengrab.h"

// Whether a window manager has announced on the display that it tells frames the size of their
// decorations on request.
inline bool windowmanagerready() {
    using screengrab::xlib;
    Display* display = xlib<decltype(&XOpenDisplay)>("XOpenDisplay")(nullptr);
    if (!display)
        return false;
    const auto atom = [display](const char* name) {
        return xlib<decltype(&XInternAtom)>("XInternAtom")(display, name, False);
    };
    const Atom request = atom("_NET_REQUEST_FRAME_EXTENTS");
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    xlib<decltype(&XGetWindowProperty)>("XGetWindowProperty")(
        display, DefaultRootWindow(display), atom("_NET_SUPPORTED"), 0, 1024, False, XA_ATOM, &type,
        &format, &items, &after, &value);
    bool supported = false;
    for (unsigned long i = 0; value && i < items; ++i)
        supported = supported || reinterpret_cast<const Atom*>(value)[i] == request;
    if (value)
        xlib<decltype(&XFree)>("XFree")(value);
    xlib<decltype(&XCloseDisplay)>("XCloseDisplay")(display);
    return supported;
}

// openbox on the test's display for the life of the test program.
class WindowManager {
public:
    WindowManager() {
        m_pid = fork();
        if (m_pid == 0) {
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        // openbox takes its time on a busy machine: a minute at most.
        const wxStopWatch clock;
        while (m_pid > 0 && clock.Time() < 60000) {
            if (windowmanagerready()) {
                m_running = true;
                return;
            }
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            usleep(10000);
        }
    }
    ~WindowManager() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool Running() const { return m_running; }

private:
    pid_t m_pid = -1;
    bool m_running = false;
};
