// The program's entry. The version line is printed before the toolkit starts when there is no
// display to start it on.
#include <cstdlib>
#include <wx/filefn.h>

#include "cmn/core/cmncmdline.h"
#include "vrt/gui/tipsapp.h"

namespace {

bool hasdisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

bool printsversiononly(int argc, char** argv) {
    wxArrayString args;
    for (int i = 0; i < argc; ++i)
        args.Add(wxString(argv[i]));
    const CommandLineOptions options = parsecommandline(
        args, [](const wxString& path) { return wxFileExists(path); },
        [](wxString&) { return false; });
    return options.bPrintVersion;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    if (!hasdisplay() && printsversiononly(argc, argv)) {
        printversionline();
        return 0;
    }
    return wxEntry(argc, argv);
}
