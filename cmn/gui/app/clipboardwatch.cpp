#include "cmn/gui/app/clipboardwatch.h"

#include <dlfcn.h>
#include <utility>
#include <wx/clipbrd.h>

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

} // namespace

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
