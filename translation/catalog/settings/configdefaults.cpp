/*
 * Fills the configuration at start-up with what the tool needs to find there. SetDefaultCfg first
 * has SetDefaultParsers complete the stored parser list from the built-in table and upgrade an old
 * C/C++ entry, then sets the translation memory keys when the stored tool version differs from the
 * running one. Each version mark is written after the values it vouches for, so an interrupted run
 * is repeated at the next start.
 */
#include "translation/catalog/settings/configdefaults.h"

#include <wx/confbase.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "translation/catalog/gettext/parsers.h"
#include "translation/catalog/settings/lexarokeys.h"

namespace {

struct GettextLang {
    const char* name;
    const char* masks;
};

// The default parsers, in the order in which they are added.
constexpr GettextLang s_gettextLangs[] = {
    {"C/C++", "*.c;*.cpp;*.h;*.hpp;*.cc;*.C;*.cxx;*.hxx"},
    {"C#", "*.cs"},
    {"Java", "*.java"},
    {"Perl", "*.pl"},
    {"PHP", "*.php"},
    {"Python", "*.py"},
    {"TCL", "*.tcl"},
};

const wxString defaultCommand = "xgettext --force-po -o %o %C %K %F";
const wxString defaultCharsetItem = "--from-code=%c";
// The C/C++ command of versions up to 1.2.4, which passed no charset.
const wxString oldCommand = "xgettext --force-po -o %o %K %F";

Parser defaultparser(const GettextLang& lang) {
    return {lang.name, lang.masks, defaultCommand, "-k%k", "%f", defaultCharsetItem};
}

// Upgrades the C/C++ parser of a configuration written by a version up to 1.2.4; true when it
// changed.
bool upgradeoldcommand(ParsersDB& parsers, const wxString& defaultsVersion) {
    // "1.2.x" is also what the key reads as while it is absent, so a configuration without the
    // mark is examined as an old one.
    if (defaultsVersion != "1.2.x" && defaultsVersion != "1.2.4")
        return false;
    const int index = parsers.FindParser("C/C++");
    // Only the exact old command is replaced; one that the user has edited stays as it is.
    if (index == -1 || parsers[index].Command != oldCommand)
        return false;
    parsers[index].Command = defaultCommand;
    parsers[index].CharsetItem = defaultCharsetItem;
    return true;
}

} // namespace

void SetDefaultParsers(wxConfigBase* cfg) {
    const wxString defaultsVersion = lexarokey::parsersDefaultsVersion.ReadText(*cfg);
    ParsersDB parsers;
    parsers.Read(cfg);
    bool changed = false;
    for (const GettextLang& lang : s_gettextLangs) {
        if (parsers.FindParser(lang.name) == -1) {
            parsers.Add(defaultparser(lang));
            changed = true;
        }
    }
    // Runs after the loop without harm to a parser just added, whose command already differs from
    // the old one.
    if (upgradeoldcommand(parsers, defaultsVersion))
        changed = true;
    if (!changed)
        return;
    parsers.Write(cfg);
    lexarokey::parsersDefaultsVersion.WriteText(*cfg, LEXARO_VERSION);
}

void SetDefaultCfg(wxConfigBase* cfg) {
    SetDefaultParsers(cfg);
    if (lexarokey::version.ReadText(*cfg) == LEXARO_VERSION)
        return;
    // A path that the user has set is kept; an empty one counts as not set.
    if (lexarokey::tmDatabasePath.ReadText(*cfg).empty())
        lexarokey::tmDatabasePath.WriteText(*cfg, wxStandardPaths::Get().GetUserDataDir() + "/tm");
    if (lexarokey::tmSearchPaths.ReadText(*cfg).empty())
        lexarokey::tmSearchPaths.WriteText(*cfg, wxGetHomeDir() +
                                                     ":/usr/share/locale:/usr/local/share/locale");
    lexarokey::version.WriteText(*cfg, LEXARO_VERSION);
}
