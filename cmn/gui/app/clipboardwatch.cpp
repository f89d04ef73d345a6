#include "cmn/gui/app/clipboardwatch.h"

#include <chrono>
#include <cstdint>
#include <dlfcn.h>
#include <utility>
#include <wx/clipbrd.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include "cmn/gui/app/cmnframe.h"

namespace {

// GTK's functions come from the library the toolkit loaded: the toolkit offers no notice of a
// change of the clipboard, and its headers keep GTK's out of the program's build.
template <typename Function> Function gtkfunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

using ClipboardGet = void* (*)(void* selection);
using Callback = void (*)();
using SignalConnect = unsigned long (*)(void* instance, const char* signal, Callback handler,
                                        void* data, void* destroyData, int flags);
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

// How long a paste waits for the clipboard's owner to send its text.
constexpr std::chrono::milliseconds clipboardpatience(2000);

// The read being awaited. GTK answers every request in the end, a silent owner's after its own
// half minute: an answer to a request given up meanwhile, known by its number, is dropped.
struct PendingRead {
    std::uintptr_t number = 0;
    wxDataObject* data = nullptr;
    bool answered = false;
    bool text = false;
};
PendingRead pendingread;

void onreceived(void* /*clipboard*/, void* selection, void* number) {
    if (reinterpret_cast<std::uintptr_t>(number) != pendingread.number || !pendingread.data)
        return;
    const int length = gtkfunction<SelectionLength>("gtk_selection_data_get_length")(selection);
    if (length >= 0) {
        pendingread.data->SetData(
            wxDataFormat(wxDF_UNICODETEXT), static_cast<size_t>(length),
            gtkfunction<SelectionBytes>("gtk_selection_data_get_data")(selection));
        pendingread.text = true;
    }
    pendingread.answered = true;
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
        !gtkfunction<SelectionBytes>("gtk_selection_data_get_data"))
        return toolkitread(data);
    pendingread = {pendingread.number + 1, &data, false, false};
    request(clipboard, intern("UTF8_STRING", 0), &onreceived,
            reinterpret_cast<void*>(pendingread.number));
    const auto end = std::chrono::steady_clock::now() + clipboardpatience;
    wxEventLoopBase* const loop = wxEventLoopBase::GetActive();
    while (!pendingread.answered && std::chrono::steady_clock::now() < end) {
        if (loop)
            loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_CLIPBOARD);
        if (!pendingread.answered)
            wxMilliSleep(10);
    }
    pendingread.data = nullptr;
    if (!pendingread.answered)
        return ClipboardReply::silent;
    return pendingread.text ? ClipboardReply::text : ClipboardReply::none;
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
