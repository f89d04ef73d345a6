// The program's entry. What "--help" and "--version" ask for is printed before the toolkit starts
// when there is no display to start it on.
#include <cstdlib>
#include <wx/filefn.h>

#include "cmn/core/cmncmdline.h"
#include "cmn/core/cmntext.h"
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

CommandLineOptions parseoptions(int argc, char** argv) {
    wxArrayString args;
    for (int i = 0; i < argc; ++i)
        args.Add(wxString(argv[i]));
    return parsecommandline(
        args, [](const wxString& path) { return wxFileExists(path); },
        [](wxString&) { return false; });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    if (!hasdisplay()) {
        const CommandLineOptions options = parseoptions(argc, argv);
        if (options.bPrintHelp)
            printusage(findfilename(wxString(argv[0]).wc_str()));
        if (options.bPrintVersion)
            printversionline();
        if (options.PrintsOnly())
            return 0;
    }
    return wxEntry(argc, argv);
}
