#include "cmn/gui/app/clipboardwatch.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <wx/clipbrd.h>
#include <wx/evtloop.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/gtkcalls.h"

namespace {

using gtkcalls::Callback;
using gtkcalls::SignalConnect;
using ClipboardGet = void* (*)(void* selection);
using SignalDisconnect = void (*)(void* instance, unsigned long handler);

// GDK's atoms of the selections (GDK_SELECTION_CLIPBOARD, GDK_SELECTION_PRIMARY), constants of
// their own.
void* const clipboardselection = reinterpret_cast<void*>(69);
void* const primaryselection = reinterpret_cast<void*>(1);

void onownerchange(void* /*clipboard*/, void* /*event*/, void* watch) {
    static_cast<ClipboardWatch*>(watch)->Ask();
}

using AtomIntern = void* (*)(const char* name, int onlyIfExists);
using Received = void (*)(void* clipboard, void* selection, void* data);
using RequestContents = void (*)(void* clipboard, void* target, Received callback, void* data);
using SelectionTargets = int (*)(const void* selection, void*** atoms, int* count);
using SelectionLength = int (*)(const void* selection);
using SelectionBytes = const unsigned char* (*)(const void* selection);
using SelectionType = void* (*)(const void* selection);
// GDK's filter of the events of every window, which sees each event as the X server sent it.
using EventFilter = int (*)(void* xevent, void* event, void* data);
using FilterChange = void (*)(void* window, EventFilter filter, void* data);

// How long a paste waits for the clipboard's owner to send anything of its text, and the watch
// for its answer.
constexpr std::chrono::milliseconds clipboardpatience(2000);

// The types of text a paste asks for, in this order, as GTK's own request of text does: text as
// UTF-8 under either of its names, then text in ISO 8859-1, which older programs offer alone.
// The watch offers Paste for the same types.
constexpr std::string_view latin1type = "STRING";
constexpr std::string_view texttypes[] = {"UTF8_STRING", "text/plain;charset=utf-8", latin1type};

std::string atomname(void* atom) {
    const auto name = gtkfunction<char* (*)(void*)>("gdk_atom_name");
    const auto release = gtkfunction<void (*)(void*)>("g_free");
    if (!name || !release)
        return {};
    char* const text = name(atom);
    std::string kept = text ? text : "";
    release(text);
    return kept;
}

bool istexttype(std::string_view type) {
    return std::find(std::begin(texttypes), std::end(texttypes), type) != std::end(texttypes);
}

// Text in ISO 8859-1 as UTF-8: every byte is the character of its value.
std::string latin1asutf8(const unsigned char* bytes, size_t count) {
    std::string text;
    text.reserve(count);
    for (size_t at = 0; at < count; ++at) {
        if (bytes[at] < 0x80) {
            text += static_cast<char>(bytes[at]);
        } else {
            text += static_cast<char>(0xC0 | (bytes[at] >> 6));
            text += static_cast<char>(0x80 | (bytes[at] & 0x3F));
        }
    }
    return text;
}

// The read being awaited. GTK answers every request in the end, a silent owner's after its own
// half minute: an answer to a request given up meanwhile, known by its number, is dropped.
struct PendingRead {
    std::uintptr_t number = 0;
    wxDataObject* data = nullptr;
    // When the owner was last heard of: the request, or the last part of its text.
    std::chrono::steady_clock::time_point heard;
    bool answered = false;
    // `none` also when the owner refused the type asked for.
    ClipboardReply reply = ClipboardReply::none;
    // The most bytes the reader takes, 0 for any; the size that the owner announced for a text
    // sent in parts, and the bytes it sent so far.
    size_t mostBytes = 0;
    size_t announced = 0;
    size_t received = 0;

    bool TooLong() const { return mostBytes > 0 && std::max(announced, received) > mostBytes; }
};
PendingRead pendingread;

// The fields of Xlib's PropertyNotify event (type 28) up to its state, as its ABI lays them out:
// every event of Xlib starts with its type.
struct PropertyEvent {
    int type;
    unsigned long serial;
    int sendEvent;
    void* display;
    unsigned long window;
    unsigned long atom;
    unsigned long time;
    int state; // 0: a new value, 1: deleted
};

// GTK receives a selection into the property GDK_SELECTION of its window; an owner that sends a
// large text sends it in parts, each a new value of that property, and SelectionNotify (31)
// starts the transfer.
unsigned long xatom(const char* name) {
    using XAtom = unsigned long (*)(const char* name);
    static const auto atom = gtkfunction<XAtom>("gdk_x11_get_xatom_by_name");
    return atom ? atom(name) : 0;
}

// The new value of the property, measured without reading it: its bytes, or the size that an
// owner announces with the type INCR before it sends a large text in parts.
void measurevalue(const PropertyEvent& event) {
    using GetProperty =
        int (*)(void* display, unsigned long window, unsigned long property, long offset,
                long length, int remove, unsigned long type, unsigned long* actualType, int* format,
                unsigned long* items, unsigned long* after, unsigned char** value);
    const auto get = gtkfunction<GetProperty>("XGetWindowProperty");
    const auto release = gtkfunction<int (*)(void*)>("XFree");
    unsigned long type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (!get || !release ||
        get(event.display, event.window, event.atom, 0, 1, 0, 0 /* AnyPropertyType */, &type,
            &format, &items, &after, &value) != 0 /* Success */)
        return;
    if (type == xatom("INCR") && format == 32 && items == 1)
        pendingread.announced = static_cast<size_t>(*reinterpret_cast<const long*>(value));
    else
        pendingread.received += items * static_cast<size_t>(format / 8) + after;
    if (value)
        release(value);
}

int onserverevent(void* xevent, void* /*event*/, void* /*data*/) {
    const auto* property = static_cast<const PropertyEvent*>(xevent);
    const bool part = property->type == 28 && property->atom == xatom("GDK_SELECTION");
    if (property->type == 31 || part)
        pendingread.heard = std::chrono::steady_clock::now();
    if (part && property->state == 0 && pendingread.mostBytes > 0)
        measurevalue(*property);
    return 0; // GDK_FILTER_CONTINUE
}

// Hears of the parts of a large text while it is installed; nothing where GDK has no X server.
class OwnerHearing {
public:
    OwnerHearing()
        : m_add(gtkfunction<FilterChange>("gdk_window_add_filter")),
          m_remove(gtkfunction<FilterChange>("gdk_window_remove_filter")) {
        if (m_add && m_remove)
            m_add(nullptr, &onserverevent, nullptr);
    }
    ~OwnerHearing() {
        if (m_add && m_remove)
            m_remove(nullptr, &onserverevent, nullptr);
    }
    OwnerHearing(const OwnerHearing&) = delete;
    OwnerHearing& operator=(const OwnerHearing&) = delete;

private:
    FilterChange m_add;
    FilterChange m_remove;
};

// Text as UTF-8 goes to the data object as it came, text in ISO 8859-1 becomes UTF-8 first.
void onreceived(void* /*clipboard*/, void* selection, void* number) {
    if (reinterpret_cast<std::uintptr_t>(number) != pendingread.number || !pendingread.data)
        return;
    pendingread.answered = true;
    const int length = gtkfunction<SelectionLength>("gtk_selection_data_get_length")(selection);
    if (length < 0)
        return;
    const auto* bytes = gtkfunction<SelectionBytes>("gtk_selection_data_get_data")(selection);
    const auto count = static_cast<size_t>(length);
    const std::string type =
        atomname(gtkfunction<SelectionType>("gtk_selection_data_get_data_type")(selection));
    if (type == latin1type) {
        const std::string text = latin1asutf8(bytes, count);
        pendingread.data->SetData(wxDataFormat(wxDF_UNICODETEXT), text.length(), text.data());
        pendingread.reply = ClipboardReply::text;
        return;
    }
    if (!istexttype(type) ||
        (count > 0 && wxConvUTF8.ToWChar(nullptr, 0, reinterpret_cast<const char*>(bytes), count) ==
                          wxCONV_FAILED)) {
        pendingread.reply = ClipboardReply::unreadable;
        return;
    }
    pendingread.data->SetData(wxDataFormat(wxDF_UNICODETEXT), count, bytes);
    pendingread.reply = ClipboardReply::text;
}

// Asks the owner of the selection for its data of the type and waits for the answer as long as
// the owner is heard of, and no longer than until its text is known to be longer than the reader
// takes: GTK then goes on receiving it for nothing.
ClipboardReply requesttype(void* selection, void* type, wxDataObject& data, size_t mostBytes) {
    const auto request = gtkfunction<RequestContents>("gtk_clipboard_request_contents");
    pendingread = {pendingread.number + 1, &data,    std::chrono::steady_clock::now(), false,
                   ClipboardReply::none,   mostBytes};
    request(selection, type, &onreceived, reinterpret_cast<void*>(pendingread.number));
    wxEventLoopBase* const loop = wxEventLoopBase::GetActive();
    while (!pendingread.answered && !pendingread.TooLong() &&
           std::chrono::steady_clock::now() < pendingread.heard + clipboardpatience) {
        if (loop)
            loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_CLIPBOARD);
        if (!pendingread.answered && !pendingread.TooLong())
            wxMilliSleep(10);
    }
    pendingread.data = nullptr;
    if (pendingread.answered)
        return pendingread.reply;
    return pendingread.TooLong() ? ClipboardReply::tooLong : ClipboardReply::silent;
}

// The toolkit's read, which waits for the owner as long as GTK does.
ClipboardReply toolkitread(wxDataObject& data, ClipboardSelection selection) {
    const bool opened = !wxTheClipboard->IsOpened() && wxTheClipboard->Open();
    if (!opened && !wxTheClipboard->IsOpened())
        return ClipboardReply::none;
    wxTheClipboard->UsePrimarySelection(selection == ClipboardSelection::primary);
    const bool text =
        wxTheClipboard->IsSupported(data.GetPreferredFormat()) && wxTheClipboard->GetData(data);
    wxTheClipboard->UsePrimarySelection(false);
    if (opened)
        wxTheClipboard->Close();
    return text ? ClipboardReply::text : ClipboardReply::none;
}

// The watch that hears the answers to its questions; null while there is none.
ClipboardWatch* listeningwatch = nullptr;

void ontargets(void* /*clipboard*/, void* selection, void* question) {
    if (!listeningwatch)
        return;
    void** atoms = nullptr;
    int count = 0;
    bool text = false;
    if (gtkfunction<SelectionTargets>("gtk_selection_data_get_targets")(selection, &atoms,
                                                                        &count) != 0) {
        text = std::any_of(atoms, atoms + count,
                           [](void* atom) { return istexttype(atomname(atom)); });
        gtkfunction<void (*)(void*)>("g_free")(atoms);
    }
    listeningwatch->Answered(reinterpret_cast<std::uintptr_t>(question), text);
}

} // namespace

ClipboardReply readclipboardtext(wxDataObject& data, ClipboardSelection selection,
                                 size_t mostBytes) {
    const auto get = gtkfunction<ClipboardGet>("gtk_clipboard_get");
    const auto intern = gtkfunction<AtomIntern>("gdk_atom_intern");
    void* const owner =
        get ? get(selection == ClipboardSelection::primary ? primaryselection : clipboardselection)
            : nullptr;
    if (!owner || !intern || !gtkfunction<RequestContents>("gtk_clipboard_request_contents") ||
        !gtkfunction<SelectionLength>("gtk_selection_data_get_length") ||
        !gtkfunction<SelectionBytes>("gtk_selection_data_get_data") ||
        !gtkfunction<SelectionType>("gtk_selection_data_get_data_type"))
        return toolkitread(data, selection);
    const OwnerHearing hearing;
    // A refused type leads to the next.
    for (const std::string_view type : texttypes) {
        const ClipboardReply reply =
            requesttype(owner, intern(std::string(type).c_str(), 0), data, mostBytes);
        if (reply != ClipboardReply::none)
            return reply;
    }
    return ClipboardReply::none;
}

ClipboardWatch::ClipboardWatch() : m_patience(this) {
    Bind(wxEVT_CLIPBOARD_CHANGED, &ClipboardWatch::OnAnswer, this);
    Bind(wxEVT_TIMER, &ClipboardWatch::OnPatienceEnded, this);
    const auto get = gtkfunction<ClipboardGet>("gtk_clipboard_get");
    const auto connect = gtkfunction<SignalConnect>("g_signal_connect_data");
    if (!get || !connect || !gtkfunction<SignalDisconnect>("g_signal_handler_disconnect") ||
        !gtkfunction<AtomIntern>("gdk_atom_intern") ||
        !gtkfunction<RequestContents>("gtk_clipboard_request_contents") ||
        !gtkfunction<SelectionTargets>("gtk_selection_data_get_targets") ||
        !gtkfunction<void (*)(void*)>("g_free"))
        return;
    m_clipboard = get(clipboardselection);
    if (m_clipboard)
        m_ownerChange = connect(m_clipboard, "owner-change",
                                reinterpret_cast<Callback>(&onownerchange), this, nullptr, 0);
    listeningwatch = this;
}

ClipboardWatch::~ClipboardWatch() {
    if (listeningwatch == this)
        listeningwatch = nullptr;
    if (m_ownerChange != 0)
        gtkfunction<SignalDisconnect>("g_signal_handler_disconnect")(m_clipboard, m_ownerChange);
}

// The owner is asked itself: GTK's own question would keep its answer until the owner changes,
// also the empty answer with which GTK gives up on a silent owner.
void ClipboardWatch::Ask() {
    ++m_question;
    m_waiting = true;
    m_late = false;
    m_patience.StartOnce(static_cast<int>(clipboardpatience.count()));
    if (m_clipboard) {
        gtkfunction<RequestContents>("gtk_clipboard_request_contents")(
            m_clipboard, gtkfunction<AtomIntern>("gdk_atom_intern")("TARGETS", 0), &ontargets,
            reinterpret_cast<void*>(std::uintptr_t{m_question}));
    } else if (m_toolkitAsking) {
        m_askAgain = true;
    } else {
        m_toolkitAsking = wxTheClipboard->IsSupportedAsync(this);
    }
}

void ClipboardWatch::TextPut() {
    m_offersText = true;
    m_silent = false;
}

// A menu open meanwhile shows Paste as the answer tells. An answer without text that comes only
// after the owner was counted silent may be GTK's giving up on it: the owner is asked again, and
// stays silent until it answers.
void ClipboardWatch::Answered(unsigned long question, bool offersText) {
    if (question != m_question || !m_waiting)
        return;
    m_waiting = false;
    m_patience.Stop();
    if (!offersText && m_late) {
        Ask();
        return;
    }
    const bool offered = OffersText();
    m_offersText = offersText;
    m_silent = false;
    if (OffersText() != offered && g_frame_cmn)
        g_frame_cmn->UpdateOpenMenus();
}

// The toolkit answers the question asked first; a later one is asked now.
void ClipboardWatch::OnAnswer(wxClipboardEvent& event) {
    m_toolkitAsking = false;
    if (std::exchange(m_askAgain, false)) {
        Ask();
        return;
    }
    Answered(m_question, event.SupportsFormat(wxDF_UNICODETEXT) || event.SupportsFormat(wxDF_TEXT));
}

void ClipboardWatch::OnPatienceEnded(wxTimerEvent& /*event*/) {
    if (!m_waiting)
        return;
    m_late = true;
    if (!std::exchange(m_silent, true) && g_frame_cmn)
        g_frame_cmn->UpdateOpenMenus();
}
