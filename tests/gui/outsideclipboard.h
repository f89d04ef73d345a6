// The clipboard of another program, for the windowed tests: a connection of its own to the X
// server takes the clipboard (or the primary selection, which the middle button pastes) with a
// text and hands the text out to whoever asks, as a text editor of another program does, until it
// lets the selection go. It answers on a thread of its own, so the program may ask while it waits
// for the answer. A text larger than a part goes over the X server's incremental transfer, as
// large texts do. A hung owner announces the text and never sends it; a mute one answers nothing,
// not even which types it offers; a slow one sends its text in 30 parts, a part every tenth of a
// second; a confused one answers the request for text with data of another type. An older
// program offers its text only as STRING, in ISO 8859-1: as xclip's "-t STRING" does, it sends
// that whatever type is asked for, or, as a strict one does, it refuses every other type.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

class OutsideClipboard {
public:
    enum class Owner { answering, hung, mute, slow, otherType, stringOnly, stringOnlyStrict };

    // `selection` is "CLIPBOARD" or "PRIMARY".
    explicit OutsideClipboard(std::string text, Owner owner = Owner::answering,
                              const char* selection = "CLIPBOARD")
        : m_text(std::move(text)), m_owner(owner) {
        m_display = call<decltype(&XOpenDisplay)>("XOpenDisplay")(nullptr);
        if (!m_display)
            return;
        const auto atom = call<decltype(&XInternAtom)>("XInternAtom");
        m_selection = atom(m_display, selection, False);
        m_targets = atom(m_display, "TARGETS", False);
        m_type =
            atom(m_display,
                 m_owner == Owner::stringOnly || m_owner == Owner::stringOnlyStrict ? "STRING"
                                                                                    : "UTF8_STRING",
                 False);
        m_incr = atom(m_display, "INCR", False);
        m_picture = atom(m_display, "image/png", False);
        m_window = call<decltype(&XCreateSimpleWindow)>("XCreateSimpleWindow")(
            m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        call<decltype(&XSetSelectionOwner)>("XSetSelectionOwner")(m_display, m_selection, m_window,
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
                else if (event.type == PropertyNotify)
                    SendPart(event.xproperty);
            }
            pollfd waits[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            poll(waits, 2, -1);
            if (waits[1].revents != 0)
                return;
        }
    }

    // The targets it offers, or its text in the type it offers it as, which a hung owner never
    // sends and which goes in parts when the owner is slow or the text larger than a part; a
    // refusal for anything else. A mute owner answers nothing.
    void Answer(const XSelectionRequestEvent& request) {
        if (m_owner == Owner::mute || (m_owner == Owner::hung && request.target == m_type))
            return;
        const Atom property = request.property == None ? request.target : request.property;
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = m_display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = None;
        const bool sendsText = request.target == m_type ||
                               (m_owner == Owner::stringOnly && request.target != m_targets);
        if (request.target == m_targets) {
            const Atom offered[] = {m_targets, m_type};
            Change(request.requestor, property, XA_ATOM, 32, offered, 2);
            reply.property = property;
        } else if (sendsText && (m_owner == Owner::slow || m_text.size() > largestPart)) {
            // The requestor takes each part by deleting the property, which asks for the next.
            call<decltype(&XSelectInput)>("XSelectInput")(m_display, request.requestor,
                                                          PropertyChangeMask);
            const long size = static_cast<long>(m_text.size());
            Change(request.requestor, property, m_incr, 32, &size, 1);
            m_transfer = {request.requestor, property, 0};
            reply.property = property;
        } else if (sendsText) {
            Change(request.requestor, property, m_owner == Owner::otherType ? m_picture : m_type, 8,
                   m_text.data(), static_cast<int>(m_text.size()));
            reply.property = property;
        }
        XEvent event{};
        event.xselection = reply;
        call<decltype(&XSendEvent)>("XSendEvent")(m_display, request.requestor, False, NoEventMask,
                                                  &event);
        call<decltype(&XFlush)>("XFlush")(m_display);
    }

    // The next part of an incremental transfer, once the requestor took the last one; an empty
    // part ends it.
    void SendPart(const XPropertyEvent& event) {
        if (event.state != PropertyDelete || event.window != m_transfer.requestor ||
            event.atom != m_transfer.property || m_transfer.sent > m_text.size())
            return;
        size_t part = largestPart;
        if (m_owner == Owner::slow) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            part = std::max<size_t>(1, (m_text.size() + slowParts - 1) / slowParts);
        }
        part = std::min(part, m_text.size() - m_transfer.sent);
        Change(m_transfer.requestor, m_transfer.property, m_type, 8,
               m_text.data() + m_transfer.sent, static_cast<int>(part));
        m_transfer.sent += part == 0 ? 1 : part;
        call<decltype(&XFlush)>("XFlush")(m_display);
    }

    void Change(Window window, Atom property, Atom type, int format, const void* data, int count) {
        call<decltype(&XChangeProperty)>("XChangeProperty")(
            m_display, window, property, type, format, PropModeReplace,
            static_cast<const unsigned char*>(data), count);
    }

    // Where an incremental transfer stands: the bytes sent, one more once its end was sent.
    struct Transfer {
        Window requestor = 0;
        Atom property = 0;
        size_t sent = 1;
    };
    // A slow owner's text takes three seconds.
    static constexpr size_t slowParts = 30;
    // The largest part sent at once, well below what the X server takes in one request.
    static constexpr size_t largestPart = 1 << 20;

    std::string m_text;
    Owner m_owner;
    Transfer m_transfer;
    Display* m_display = nullptr;
    Window m_window = 0;
    Atom m_selection = 0;
    Atom m_targets = 0;
    // The type it offers its text as.
    Atom m_type = 0;
    Atom m_incr = 0;
    Atom m_picture = 0;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
};
