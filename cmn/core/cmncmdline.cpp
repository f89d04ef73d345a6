/*
 * Turns the program's arguments into a CommandLineOptions and builds the usage and version texts.
 * Each argument after the program path passes through parseargument, which settles the whole-word
 * options and the host's own arguments before it hands the rest to the letter or the value parser.
 * Whatever none of them accepts sets bUsageError, and parsing goes on with the next argument. The
 * print functions write the texts built here to standard output as UTF-8 and flush it.
 */
#include "cmn/core/cmncmdline.h"

#include <cstdio>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"

namespace {

// The option letter, without regard to its case.
wxUniChar::value_type optionletter(const wxString& arg) {
    // Needs at least two characters, which parseargument ensures before either parser is called.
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

// The hooks of the host program.
struct ParserHooks {
    // References to the caller's functions, so a ParserHooks must not outlive the parsecommandline
    // call that fills it.
    const std::function<bool(const wxString&)>& fileExists;
    const std::function<bool(wxString&)>& handleExtraArgument;
    const std::function<bool(const wxString&)>& isInstalledLanguage;
};

// The value starts at index 3, so "-f=a.txt" gives "a.txt". It is not empty here, because
// parseargument rejects arguments of three characters such as "-f=".
void parsevalueoption(const wxString& arg, CommandLineOptions& options, const ParserHooks& hooks) {
    switch (optionletter(arg)) {
    case 'f':
        options.strFileToOpen = arg.Mid(3);
        break;
    case 'l':
        if (!hooks.isInstalledLanguage || hooks.isInstalledLanguage(arg.Mid(3)))
            options.strLanguage = arg.Mid(3);
        else
            options.bUsageError = true;
        break;
    default:
        options.bUsageError = true;
    }
}

// `arg` is a copy because handleExtraArgument may change the text it is given; the caller's list
// stays as typed for strCollected.
void parseargument(wxString arg, bool first, CommandLineOptions& options,
                   const ParserHooks& hooks) {
    // Tested before the dash, so an existing file named "-d" is opened when it comes first.
    if (first && hooks.fileExists(arg)) {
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
    if (arg == "--help") {
        options.bPrintHelp = true;
        return;
    }
    // Asked before the built-in letters, so the host can claim an argument such as "-d" for
    // itself.
    if (hooks.handleExtraArgument(arg))
        return;
    if (arg.length() == 2)
        parseletteroption(arg, options);
    else if (arg[2] == '=')
        parsevalueoption(arg, options, hooks);
    else
        options.bUsageError = true;
}

} // namespace

CommandLineOptions
parsecommandline(const wxArrayString& args, const std::function<bool(const wxString&)>& fileExists,
                 const std::function<bool(wxString&)>& handleExtraArgument,
                 const std::function<bool(const wxString&)>& isInstalledLanguage) {
    const ParserHooks hooks{fileExists, handleExtraArgument, isInstalledLanguage};
    CommandLineOptions options;
    // A later option overwrites an earlier one: "-d -n" leaves iDarkMode at 0.
    for (size_t i = 1; i < args.size(); ++i)
        parseargument(args[i], i == 1, options, hooks);
    if (options.bUsageError)
        options.strCollected = collectcommandline(args);
    return options;
}

wxString collectcommandline(const wxArrayString& args) {
    wxString collected;
    for (const wxString& arg : args)
        collected << arg << ' ';
    return collected;
}

wxString usageline(const wxString& programName) {
    return programName + " [-h] [-f=xxx] ...";
}

std::vector<UsageOption> usageoptions(int kind) {
    return {
        {"-h", _("Help = this message")},
        {"-c", kind == 2 ? _("Delete entries in the registry and quit the application.")
                         : _("Delete config file and quit the application.")},
        {_("-f=xxx or \"-f=xxx\""), wxString::Format(_("File xxx.%s is opened."), strDocFileExt)},
        {"-l=xx", _("Language (en, de, ...)")},
        {"-d/-n", _("Dark mode / Normal mode")}};
}

wxString getusagetext(const wxString& programName, int kind) {
    constexpr size_t tabStop = 8;
    wxString text = usageline(programName) + "\n\n";
    for (const UsageOption& option : usageoptions(kind))
        text << option.option << (option.option.length() < tabStop ? "\t" : "  ") << option.meaning
             << "\n";
    return text;
}

void printusage(const wxString& programName) {
    // The text goes through "%s" so that a percent sign in it, perhaps from a translation, is not
    // taken as a format.
    std::printf("%s", getusagetext(programName, 0).utf8_str().data());
    std::fflush(stdout);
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
