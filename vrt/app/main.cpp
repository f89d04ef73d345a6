// The program's entry. What "--help" and "--version" ask for is printed before the toolkit starts
// when there is no display to start it on.
#include <cstdlib>

#include "vrt/gui/app/tipsapp.h"

namespace {

bool hasdisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    if (!hasdisplay()) {
        // The toolkit's base alone, as for a program without windows.
        wxAppConsole::SetInstance(new wxAppConsole);
        const wxInitializer base(argc, argv);
        wxArrayString args;
        for (int i = 0; i < argc; ++i)
            args.Add(wxString(argv[i]));
        if (base.IsOk() && CmnApp::PrintWithoutDisplay(args))
            return 0;
    }
    return wxEntry(argc, argv);
}
