// The command line, the usage text, the version line, and the program's version text.
#pragma once

#include <functional>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

// What the command line asks for.
struct CommandLineOptions {
    wxString strFileToOpen; // "-f=" or a first argument that names an existing file
    wxString strLanguage;   // "-l="
    int iDarkMode = -1;     // -1 follow the system, 1 "-d", 0 "-n"
    bool bDeleteConfig = false;
    bool bPrintVersion = false;
    bool bPrintHelp = false; // "--help"
    bool bUsageError = false;
    // After a usage error: every argument, the program path first, each followed by a blank.
    wxString strCollected;
    // Why the file to open was not opened, such as that it was not found; empty otherwise.
    wxString strNotOpened;

    // "--help" or "--version": the program prints what was asked and quits, with or without a
    // display; a usage error is not reported then and "-c" is not asked.
    bool PrintsOnly() const { return bPrintVersion || bPrintHelp; }
};

// Reads the arguments (the program path first). `fileExists` tells whether a first argument
// names an existing file; `handleExtraArgument` may consume an argument the shell does not know.
// `isInstalledLanguage`, when given, limits "-l=" to the installed languages: the code becomes
// part of a folder path, so any other text is a usage error. Without it (printing the version
// before the toolkit starts) the code is taken as it stands.
CommandLineOptions
parsecommandline(const wxArrayString& args, const std::function<bool(const wxString&)>& fileExists,
                 const std::function<bool(wxString&)>& handleExtraArgument,
                 const std::function<bool(const wxString&)>& isInstalledLanguage = {});

// The command line as the usage box shows it after a usage error: every argument, the program
// path first, each followed by a blank.
wxString collectcommandline(const wxArrayString& args);

// One option of the usage text and what it does.
struct UsageOption {
    wxString option;
    wxString meaning;
};
// The first line of the usage text: "pellaro [-h] [-f=xxx] ...".
wxString usageline(const wxString& programName);
// The options in their order, translated: kind 2 names the registry in place of the
// configuration file.
std::vector<UsageOption> usageoptions(int kind);
// The first line and the options, as the usage box shows them before the command line and
// "--help" prints them: an option shorter than a tab stop is followed by a tab, a longer one by
// two blanks.
wxString getusagetext(const wxString& programName, int kind);
// Writes the usage text to standard output.
void printusage(const wxString& programName);

// "Pellaro 2.20.0 for Linux (64-bit)".
wxString getversiontext();
// The line that "--version" prints: the version text, the build date and a closing notice.
wxString getversionline();
// Writes the version line to standard output.
void printversionline();
