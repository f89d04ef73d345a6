#include "cmn/core/cmncmdline.h"

#include <cstdio>

#include "cmn/core/cmnglobals.h"

namespace {

// The option letter, without regard to its case.
wxUniChar::value_type optionletter(const wxString& arg) {
    return arg.Lower()[1].GetValue();
}

void parseletteroption(const wxString& arg, CommandLineOptions& options) {
    switch (optionletter(arg)) {
    case 'c':
        options.bDeleteConfig = true;
        break;
    case 'd':
        options.iDarkMode = 1;
        break;
    case 'n':
        options.iDarkMode = 0;
        break;
    case 'v':
        options.bPrintVersion = true;
        break;
    default:
        options.bUsageError = true;
    }
}

void parsevalueoption(const wxString& arg, CommandLineOptions& options) {
    switch (optionletter(arg)) {
    case 'f':
        options.strFileToOpen = arg.Mid(3);
        break;
    case 'l':
        options.strLanguage = arg.Mid(3);
        break;
    default:
        options.bUsageError = true;
    }
}

void parseargument(wxString arg, bool first, CommandLineOptions& options,
                   const std::function<bool(const wxString&)>& fileExists,
                   const std::function<bool(wxString&)>& handleExtraArgument) {
    if (first && fileExists(arg)) {
        options.strFileToOpen = arg;
        return;
    }
    if (!arg.StartsWith("-") || arg.length() == 1 || arg.length() == 3) {
        options.bUsageError = true;
        return;
    }
    if (arg == "--version") {
        options.bPrintVersion = true;
        return;
    }
    if (handleExtraArgument(arg))
        return;
    if (arg.length() == 2)
        parseletteroption(arg, options);
    else if (arg[2] == '=')
        parsevalueoption(arg, options);
    else
        options.bUsageError = true;
}

} // namespace

CommandLineOptions parsecommandline(const wxArrayString& args,
                                    const std::function<bool(const wxString&)>& fileExists,
                                    const std::function<bool(wxString&)>& handleExtraArgument) {
    CommandLineOptions options;
    for (size_t i = 1; i < args.size(); ++i)
        parseargument(args[i], i == 1, options, fileExists, handleExtraArgument);
    if (options.bUsageError) {
        for (const wxString& arg : args)
            options.strCollected << arg << ' ';
    }
    return options;
}

wxString getversiontext() {
    return strDocProgramName + " " + PELLARO_VERSION + " for Linux" + " (64-bit)";
}

wxString getversionline() {
    return getversiontext() + ", Build Date: " + dtBuildDate.Format("%b %d %Y") + ", " +
           "free software for football-pools players";
}

void printversionline() {
    std::printf("%s\n", getversionline().utf8_str().data());
    std::fflush(stdout);
}
