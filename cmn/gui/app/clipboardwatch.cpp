#include "cmn/gui/app/clipboardwatch.h"

#include <chrono>
#include <cstdint>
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

// GDK's atom of the clipboard (GDK_SELECTION_CLIPBOARD), a constant of its own.
void* const clipboardselection = reinterpret_cast<void*>(69);

void onownerchange(void* /*clipboard*/, void* /*event*/, void* watch) {
    static_cast<ClipboardWatch*>(watch)->Ask();
}

using AtomIntern = void* (*)(const char* name, int onlyIfExists);
using Received = void (*)(void* clipboard, void* selection, void* data);
using RequestContents = void (*)(void* clipboard, void* target, Received callback, void* data);
using SelectionLength = int (*)(const void* selection);
using SelectionBytes = const unsigned char* (*)(const void* selection);
using SelectionType = void* (*)(const void* selection);
// GDK's filter of the events of every window, which sees each event as the X server sent it.
using EventFilter = int (*)(void* xevent, void* event, void* data);
using FilterChange = void (*)(void* window, EventFilter filter, void* data);

// How long a paste waits for the clipboard's owner to send anything of its text.
constexpr std::chrono::milliseconds clipboardpatience(2000);

// The read being awaited. GTK answers every request in the end, a silent owner's after its own
// half minute: an answer to a request given up meanwhile, known by its number, is dropped.
struct PendingRead {
    std::uintptr_t number = 0;
    wxDataObject* data = nullptr;
    // When the owner was last heard of: the request, or the last part of its text.
    std::chrono::steady_clock::time_point heard;
    bool answered = false;
    ClipboardReply reply = ClipboardReply::none;
};
PendingRead pendingread;

// The fields of Xlib's PropertyNotify event (type 28) up to its property, as its ABI lays them
// out: every event of Xlib starts with its type.
struct PropertyEvent {
    int type;
    unsigned long serial;
    int sendEvent;
    void* display;
    unsigned long window;
    unsigned long atom;
};

// GTK receives a selection into the property GDK_SELECTION of its window; an owner that sends a
// large text sends it in parts, each a new value of that property, and SelectionNotify (31)
// starts the transfer.
unsigned long selectionproperty() {
    using XAtom = unsigned long (*)(const char* name);
    static const auto atom = gtkfunction<XAtom>("gdk_x11_get_xatom_by_name");
    return atom ? atom("GDK_SELECTION") : 0;
}

int onserverevent(void* xevent, void* /*event*/, void* /*data*/) {
    const auto* property = static_cast<const PropertyEvent*>(xevent);
    if (property->type == 31 || (property->type == 28 && property->atom == selectionproperty()))
        pendingread.heard = std::chrono::steady_clock::now();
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

// Text as UTF-8, the one type a paste asks for, under either of its names.
bool isutf8type(void* type) {
    const auto name = gtkfunction<char* (*)(void*)>("gdk_atom_name");
    const auto release = gtkfunction<void (*)(void*)>("g_free");
    if (!name || !release)
        return false;
    char* const text = name(type);
    const bool utf8 = text && (std::string_view(text) == "UTF8_STRING" ||
                               std::string_view(text) == "text/plain;charset=utf-8");
    release(text);
    return utf8;
}

void onreceived(void* /*clipboard*/, void* selection, void* number) {
    if (reinterpret_cast<std::uintptr_t>(number) != pendingread.number || !pendingread.data)
        return;
    pendingread.answered = true;
    const int length = gtkfunction<SelectionLength>("gtk_selection_data_get_length")(selection);
    if (length < 0)
        return;
    const auto* bytes = gtkfunction<SelectionBytes>("gtk_selection_data_get_data")(selection);
    const auto count = static_cast<size_t>(length);
    if (!isutf8type(gtkfunction<SelectionType>("gtk_selection_data_get_data_type")(selection)) ||
        (count > 0 && wxConvUTF8.ToWChar(nullptr, 0, reinterpret_cast<const char*>(bytes), count) ==
                          wxCONV_FAILED)) {
        pendingread.reply = ClipboardReply::unreadable;
        return;
    }
    pendingread.data->SetData(wxDataFormat(wxDF_UNICODETEXT), count, bytes);
    pendingread.reply = ClipboardReply::text;
}

// The toolkit's read, which waits for the owner as long as GTK does.
ClipboardReply toolkitread(wxDataObject& data) {
    const bool opened = !wxTheClipboard->IsOpened() && wxTheClipboard->Open();
    if (!opened && !wxTheClipboard->IsOpened())
        return ClipboardReply::none;
    const bool text =
        wxTheClipboard->IsSupported(data.GetPreferredFormat()) && wxTheClipboard->GetData(data);
    if (opened)
        wxTheClipboard->Close();
    return text ? ClipboardReply::text : ClipboardReply::none;
}

} // namespace

ClipboardReply readclipboardtext(wxDataObject& data) {
    const auto get = gtkfunction<ClipboardGet>("gtk_clipboard_get");
    const auto intern = gtkfunction<AtomIntern>("gdk_atom_intern");
    const auto request = gtkfunction<RequestContents>("gtk_clipboard_request_contents");
    void* const clipboard = get ? get(clipboardselection) : nullptr;
    if (!clipboard || !intern || !request ||
        !gtkfunction<SelectionLength>("gtk_selection_data_get_length") ||
        !gtkfunction<SelectionBytes>("gtk_selection_data_get_data") ||
        !gtkfunction<SelectionType>("gtk_selection_data_get_data_type"))
        return toolkitread(data);
    const OwnerHearing hearing;
    pendingread = {pendingread.number + 1, &data, std::chrono::steady_clock::now(), false,
                   ClipboardReply::none};
    request(clipboard, intern("UTF8_STRING", 0), &onreceived,
            reinterpret_cast<void*>(pendingread.number));
    wxEventLoopBase* const loop = wxEventLoopBase::GetActive();
    while (!pendingread.answered &&
           std::chrono::steady_clock::now() < pendingread.heard + clipboardpatience) {
        if (loop)
            loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_CLIPBOARD);
        if (!pendingread.answered)
            wxMilliSleep(10);
    }
    pendingread.data = nullptr;
    return pendingread.answered ? pendingread.reply : ClipboardReply::silent;
}

ClipboardWatch::ClipboardWatch() {
    Bind(wxEVT_CLIPBOARD_CHANGED, &ClipboardWatch::OnAnswer, this);
    const auto get = gtkfunction<ClipboardGet>("gtk_clipboard_get");
    const auto connect = gtkfunction<SignalConnect>("g_signal_connect_data");
    if (!get || !connect || !gtkfunction<SignalDisconnect>("g_signal_handler_disconnect"))
        return;
    m_clipboard = get(clipboardselection);
    if (m_clipboard)
        m_ownerChange = connect(m_clipboard, "owner-change",
                                reinterpret_cast<Callback>(&onownerchange), this, nullptr, 0);
}

ClipboardWatch::~ClipboardWatch() {
    if (m_ownerChange != 0)
        gtkfunction<SignalDisconnect>("g_signal_handler_disconnect")(m_clipboard, m_ownerChange);
}

void ClipboardWatch::Ask() {
    if (m_asking) {
        m_askAgain = true;
        return;
    }
    m_asking = wxTheClipboard->IsSupportedAsync(this);
}

void ClipboardWatch::TextPut() {
    m_offersText = true;
}

// A menu open meanwhile shows Paste as the answer tells.
void ClipboardWatch::OnAnswer(wxClipboardEvent& event) {
    const bool offered = m_offersText;
    m_offersText = event.SupportsFormat(wxDF_UNICODETEXT) || event.SupportsFormat(wxDF_TEXT);
    m_asking = false;
    if (std::exchange(m_askAgain, false))
        Ask();
    if (m_offersText != offered && g_frame_cmn)
        g_frame_cmn->UpdateOpenMenus();
}
