// The clipboard of another program, for the windowed tests: a connection of its own to the X
// server takes the clipboard with a text and hands the text out to whoever asks, as a text editor
// of another program does, until it lets the clipboard go. It answers on a thread of its own, so
// the program may ask while it waits for the answer. A hung owner announces the text and never
// sends it.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

class OutsideClipboard {
public:
    enum class Owner { answering, hung };

    explicit OutsideClipboard(std::string text, Owner owner = Owner::answering)
        : m_text(std::move(text)), m_hung(owner == Owner::hung) {
        m_display = call<decltype(&XOpenDisplay)>("XOpenDisplay")(nullptr);
        if (!m_display)
            return;
        const auto atom = call<decltype(&XInternAtom)>("XInternAtom");
        m_clipboard = atom(m_display, "CLIPBOARD", False);
        m_targets = atom(m_display, "TARGETS", False);
        m_utf8 = atom(m_display, "UTF8_STRING", False);
        m_window = call<decltype(&XCreateSimpleWindow)>("XCreateSimpleWindow")(
            m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        call<decltype(&XSetSelectionOwner)>("XSetSelectionOwner")(m_display, m_clipboard, m_window,
                                                                  CurrentTime);
        call<decltype(&XSync)>("XSync")(m_display, False);
        if (pipe(m_stop) == 0)
            m_thread = std::thread([this] { Serve(); });
    }
    ~OutsideClipboard() { Release(); }
    OutsideClipboard(const OutsideClipboard&) = delete;
    OutsideClipboard& operator=(const OutsideClipboard&) = delete;

    // Whether the clipboard is this one's.
    bool Owns() const { return m_thread.joinable(); }

    // The program ends: its window goes, and the clipboard is empty.
    void Release() {
        if (!m_display)
            return;
        if (m_thread.joinable()) {
            [[maybe_unused]] const ssize_t written = write(m_stop[1], "x", 1);
            m_thread.join();
            close(m_stop[0]);
            close(m_stop[1]);
        }
        call<decltype(&XDestroyWindow)>("XDestroyWindow")(m_display, m_window);
        call<decltype(&XCloseDisplay)>("XCloseDisplay")(m_display);
        m_display = nullptr;
    }

private:
    // The test programs reach Xlib through the toolkit's libraries, not by linking it themselves.
    template <typename Function> static Function call(const char* name) {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    void Serve() {
        const auto pending = call<decltype(&XPending)>("XPending");
        const auto next = call<decltype(&XNextEvent)>("XNextEvent");
        for (;;) {
            while (pending(m_display) > 0) {
                XEvent event;
                next(m_display, &event);
                if (event.type == SelectionRequest)
                    Answer(event.xselectionrequest);
            }
            pollfd waits[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            poll(waits, 2, -1);
            if (waits[1].revents != 0)
                return;
        }
    }

    // The targets it offers, or the text as UTF-8, which a hung owner never sends; a refusal for
    // anything else.
    void Answer(const XSelectionRequestEvent& request) {
        if (m_hung && request.target == m_utf8)
            return;
        const auto change = call<decltype(&XChangeProperty)>("XChangeProperty");
        const Atom property = request.property == None ? request.target : request.property;
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = m_display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = None;
        if (request.target == m_targets) {
            const Atom offered[] = {m_targets, m_utf8};
            change(m_display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                   reinterpret_cast<const unsigned char*>(offered), 2);
            reply.property = property;
        } else if (request.target == m_utf8) {
            change(m_display, request.requestor, property, m_utf8, 8, PropModeReplace,
                   reinterpret_cast<const unsigned char*>(m_text.data()),
                   static_cast<int>(m_text.size()));
            reply.property = property;
        }
        XEvent event{};
        event.xselection = reply;
        call<decltype(&XSendEvent)>("XSendEvent")(m_display, request.requestor, False, NoEventMask,
                                                  &event);
        call<decltype(&XFlush)>("XFlush")(m_display);
    }

    std::string m_text;
    bool m_hung = false;
    Display* m_display = nullptr;
    Window m_window = 0;
    Atom m_clipboard = 0;
    Atom m_targets = 0;
    Atom m_utf8 = 0;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
};
