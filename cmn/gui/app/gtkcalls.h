// GTK's functions, looked up in the library the toolkit loaded: the toolkit's headers keep GTK's
// out of the program's build, and it offers no notice of some of GTK's signals.
#pragma once

#include <dlfcn.h>

// The function of that name, or null where GTK is not loaded.
template <typename Function> Function gtkfunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// g_signal_connect_data() and the types it takes.
namespace gtkcalls {
using Callback = void (*)();
using Destroy = void (*)(void* data, void* closure);
using SignalConnect = unsigned long (*)(void* instance, const char* signal, Callback handler,
                                        void* data, Destroy destroyData, int flags);
} // namespace gtkcalls
