/*
 * Turns a parser's templates into an argument array and keeps the list of parsers in the
 * configuration. GetCommand makes the words of each placeholder first, then splits the command
 * template and puts them in, so that a blank in a file name never splits an argument. Read and
 * Write share one layout: a key with the names in order, and for each parser a group that
 * parsergroup derives from its name.
 */
#include "translation/catalog/gettext/parsers.h"

#include <algorithm>
#include <utility>

#include <wx/arrstr.h>
#include <wx/confbase.h>
#include <wx/filefn.h>

#include "translation/catalog/gettext/commandtemplate.h"

namespace {

const wxString parsersGroup = "/lexaro/Parsers/";
// Must stay below parsersGroup: the objects of one source file are initialised in the order of
// their definitions.
const wxString listKey = parsersGroup + "List";

// The group of a parser: its name with every "/" replaced by "_".
wxString parsergroup(const wxString& name) {
    wxString key = name;
    // A "/" in a configuration path would open a subgroup; "C/C++" becomes
    // "/lexaro/Parsers/C_C++".
    key.Replace("/", "_");
    return parsersGroup + key;
}

// Sets the configuration's path for the life of the object, then restores the one before.
class PathSetter {
public:
    // The old path is copied before the body changes it.
    PathSetter(wxConfigBase& config, const wxString& path)
        : m_config(config), m_previous(config.GetPath()) {
        m_config.SetPath(path);
    }
    ~PathSetter() { m_config.SetPath(m_previous); }
    PathSetter(const PathSetter&) = delete;
    PathSetter& operator=(const PathSetter&) = delete;

private:
    wxConfigBase& m_config;
    wxString m_previous;
};

// The words of `item` once for each value, `key` in each word standing for the value.
std::vector<wxString> itemwords(const wxString& item, wxUniChar key, const wxArrayString& values) {
    // The item is split before the values go in, so a value with blanks stays within its word. "-k
    // %k" with the values "_" and "N_" gives "-k", "_", "-k", "N_"; without values there are no
    // words.
    const std::vector<wxString> words = commandwords(item);
    std::vector<wxString> result;
    for (const wxString& value : values) {
        for (const wxString& word : words)
            result.push_back(fillplaceholders(word, {{key, value}}));
    }
    return result;
}

wxString joined(const std::vector<wxString>& words) {
    wxString text;
    for (const wxString& word : words)
        text << (text.empty() ? "" : " ") << word;
    return text;
}

// A file as an argument that no tool takes for an option.
wxString fileargument(const wxString& file) {
    // "-x.c" becomes "./-x.c", which names the same file.
    return file.StartsWith("-") ? "./" + file : file;
}

} // namespace

wxArrayString Parser::SelectParsable(const wxArrayString& files) const {
    wxArrayString selected;
    // The '\0' turns off wxSplit's escape character, so a backslash in a mask stays. Empty
    // Extensions select nothing.
    for (const wxString& mask : wxSplit(Extensions, ';', '\0')) {
        for (const wxString& file : files) {
            // With false, a leading dot in a file name needs no dot in the mask.
            if (wxMatchWild(mask, file, false))
                selected.Add(file);
        }
    }
    return selected;
}

std::vector<wxString> Parser::GetCommand(const wxArrayString& files, const wxArrayString& keywords,
                                         const wxString& output, const wxString& charset) const {
    wxArrayString fileNames;
    for (const wxString& file : files)
        fileNames.Add(fileargument(file));
    // An empty charset gives no words at all, instead of a CharsetItem with nothing filled in.
    const std::vector<std::pair<wxUniChar, std::vector<wxString>>> lists = {
        {'o', {output}},
        {'C', charset.empty() ? std::vector<wxString>()
                              : itemwords(CharsetItem, 'c', wxArrayString(1, &charset))},
        {'K', itemwords(KeywordItem, 'k', keywords)},
        {'F', itemwords(FileItem, 'f', fileNames)},
    };
    std::vector<Placeholder> inWords;
    for (const auto& [key, words] : lists)
        inWords.push_back({key, joined(words)});
    std::vector<wxString> command;
    for (const wxString& word : commandwords(Command)) {
        // The length is tested first, so that word[1] exists when it is read.
        const auto alone = std::find_if(lists.begin(), lists.end(), [&word](const auto& list) {
            return word.length() == 2 && word[0] == '%' && word[1] == list.first;
        });
        // "xgettext -o %o %K" with the output "out.pot", the KeywordItem "-k%k" and the keywords
        // "_" and "N_" gives "xgettext", "-o", "out.pot", "-k_", "-kN_". An empty list inserts
        // nothing, not an empty argument.
        if (alone != lists.end())
            command.insert(command.end(), alone->second.begin(), alone->second.end());
        else
            command.push_back(fillplaceholders(word, inWords));
    }
    return command;
}

void ParsersDB::Read(wxConfigBase* config) {
    m_parsers.clear();
    config->SetExpandEnvVars(false);
    // The key is absolute, so the configuration's current path does not matter here; a missing key
    // gives an empty list.
    for (const wxString& name : wxSplit(config->Read(listKey, ""), ';', '\0')) {
        const PathSetter path(*config, parsergroup(name));
        Parser parser;
        parser.Name = name;
        parser.Extensions = config->Read("Extensions", "");
        parser.Command = config->Read("Command", "");
        parser.KeywordItem = config->Read("KeywordItem", "");
        parser.FileItem = config->Read("FileItem", "");
        parser.CharsetItem = config->Read("CharsetItem", "");
        m_parsers.push_back(parser);
    }
}

void ParsersDB::Write(wxConfigBase* config) const {
    config->SetExpandEnvVars(false);
    // The names stored earlier stay, so the next Read brings those parsers back.
    if (m_parsers.empty())
        return;
    wxArrayString names;
    for (const Parser& parser : m_parsers)
        names.Add(parser.Name);
    // Names are joined without escaping, so a name must not contain ";": Read would take it for
    // two.
    config->Write(listKey, wxJoin(names, ';', '\0'));
    for (const Parser& parser : m_parsers) {
        const PathSetter path(*config, parsergroup(parser.Name));
        config->Write("Extensions", parser.Extensions);
        config->Write("Command", parser.Command);
        config->Write("KeywordItem", parser.KeywordItem);
        config->Write("FileItem", parser.FileItem);
        config->Write("CharsetItem", parser.CharsetItem);
    }
}

int ParsersDB::FindParser(const wxString& name) const {
    for (size_t i = 0; i < m_parsers.size(); ++i)
        if (m_parsers[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

// The index must be below GetCount(). Later parsers move down by one, so indices found before are
// out of date.
void ParsersDB::RemoveAt(size_t index) {
    m_parsers.erase(m_parsers.begin() + static_cast<std::ptrdiff_t>(index));
}
