// The screen as the X server shows it, read with Xlib. The toolkit's screen device context keeps
// showing what it read the first time, so it cannot compare two moments.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace screengrab {

// The test programs reach Xlib through the toolkit's libraries, not by linking it themselves.
template <typename Function> Function xlib(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The bits of a colour channel in a pixel, as a value from 0 to 255.
inline unsigned char channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<unsigned char>((pixel & mask) * 255 / mask);
}

} // namespace screengrab

inline wxImage screenpixels(const wxRect& rect) {
    using namespace screengrab;
    Display* display = xlib<decltype(&XOpenDisplay)>("XOpenDisplay")(nullptr);
    wxImage image(rect.width, rect.height);
    if (!display)
        return image;
    XImage* shot =
        xlib<decltype(&XGetImage)>("XGetImage")(display, DefaultRootWindow(display), rect.x, rect.y,
                                                rect.width, rect.height, AllPlanes, ZPixmap);
    if (shot) {
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                image.SetRGB(x, y, channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                             channel(pixel, shot->blue_mask));
            }
        XDestroyImage(shot);
    }
    xlib<decltype(&XCloseDisplay)>("XCloseDisplay")(display);
    return image;
}

// Runs the event loop, which also paints, until the condition holds or `seconds` passed. The
// default minute leaves what the program does in its own time (a child process, a timer) room on
// a busy machine under the sanitizers. Each wait starts when the last look ends: the toolkit
// paints only when no timer is due, so a look slower than the wait, as reading the screen is on
// a busy machine, would otherwise keep the window from ever being painted.
inline void runloopuntil(const std::function<bool()>& condition, int seconds = 60) {
    if (condition())
        return;
    wxGUIEventLoop loop;
    wxStopWatch watch;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (condition() || watch.Time() > seconds * 1000)
            loop.Exit();
        else
            timer.StartOnce(20);
    });
    timer.StartOnce(20);
    loop.Run();
}

inline bool samepicture(const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

// What the window shows once its picture has stayed the same for five looks in a row, or after
// five seconds.
inline wxImage settledpicture(const wxWindow* window) {
    wxImage last;
    int unchanged = 0;
    runloopuntil(
        [&] {
            const wxImage now = screenpixels(window->GetScreenRect());
            unchanged = samepicture(now, last) ? unchanged + 1 : 0;
            last = now;
            return unchanged >= 5;
        },
        5);
    return last;
}

// Writes the picture to PELLARO_SCREENSHOT with `name` when that folder is set.
inline void savepicture(const wxImage& picture, const wxString& name) {
    const char* folder = getenv("PELLARO_SCREENSHOT");
    if (!folder)
        return;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    picture.SaveFile(wxString(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// Writes the window as it shows to PELLARO_SCREENSHOT with `name` when that folder is set.
inline void savescreenshot(const wxWindow* window, const wxString& name) {
    savepicture(settledpicture(window), name);
}

// Writes what the screen shows in `rect` to PELLARO_SCREENSHOT with `name` when that folder is set.
inline void savescreenshot(const wxRect& rect, const wxString& name) {
    savepicture(screenpixels(rect), name);
}
