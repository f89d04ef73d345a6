#include "cmn/gui/grid/fieldinsertions.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <wx/textctrl.h>

#include "cmn/core/cmnstream.h"
#include "cmn/core/gridcells.h"
#include "cmn/gui/app/gtkcalls.h"

namespace {

// The toolkit offers no notice of a text before its field takes it: GTK's "insert-text" does.
using gtkcalls::Callback;
using gtkcalls::SignalConnect;
using StopEmission = void (*)(void* instance, const char* signal);
using InsertText = void (*)(void* editable, const char* text, int length, int* position);
using GetBuffer = void* (*)(void* entry);
using BufferBytes = unsigned (*)(void* buffer);
using GetType = unsigned long (*)();
using IsA = int (*)(void* instance, unsigned long type);

struct Guard {
    wxTextCtrl* field;
    std::function<void()> refused;
};

void release(void* guard, void* /*closure*/) {
    delete static_cast<Guard*>(guard);
}

bool hascontrolcharacter(const char* text, size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (size_t at = 0; at < length; ++at) {
        if (bytes[at] < 0x20 || bytes[at] == 0x7F ||
            (bytes[at] == 0xC2 && at + 1 < length && bytes[at + 1] >= 0x80 &&
             bytes[at + 1] <= 0x9F))
            return true;
    }
    return false;
}

// GTK's "insert-text", before the field takes the text: a text that would make the field longer
// than a cell holds is refused, measured as the editor keeps it before it is made; a text with
// control characters is put in as the editor keeps it instead, which passes here again.
void oninsert(void* editable, const char* text, int length, int* position, void* data) {
    auto* guard = static_cast<Guard*>(data);
    const size_t bytes = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    const auto stop = gtkfunction<StopEmission>("g_signal_stop_emission_by_name");
    const bool control = hascontrolcharacter(text, bytes);
    const size_t held = gtkfunction<BufferBytes>("gtk_entry_buffer_get_bytes")(
        gtkfunction<GetBuffer>("gtk_entry_get_buffer")(editable));
    if (held + (control ? editortextbytes(text, bytes) : bytes) > MAX_TEXT_BYTES) {
        stop(editable, "insert-text");
        guard->field->CallAfter([guard] { guard->refused(); });
        return;
    }
    if (control) {
        stop(editable, "insert-text");
        const std::string kept = editortext(wxString::FromUTF8(text, bytes)).utf8_string();
        gtkfunction<InsertText>("gtk_editable_insert_text")(
            editable, kept.data(), static_cast<int>(kept.length()), position);
    }
}

} // namespace

void guardinsertions(wxTextCtrl& field, std::function<void()> refused) {
    const auto connect = gtkfunction<SignalConnect>("g_signal_connect_data");
    const auto entrytype = gtkfunction<GetType>("gtk_entry_get_type");
    const auto isa = gtkfunction<IsA>("g_type_check_instance_is_a");
    void* const entry = field.GetHandle();
    if (!connect || !entrytype || !isa || !entry || !isa(entry, entrytype()) ||
        !gtkfunction<StopEmission>("g_signal_stop_emission_by_name") ||
        !gtkfunction<InsertText>("gtk_editable_insert_text") ||
        !gtkfunction<GetBuffer>("gtk_entry_get_buffer") ||
        !gtkfunction<BufferBytes>("gtk_entry_buffer_get_bytes"))
        return;
    connect(entry, "insert-text", reinterpret_cast<Callback>(&oninsert),
            new Guard{&field, std::move(refused)}, &release, 0);
}
