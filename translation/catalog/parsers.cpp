/*
 * Stores the ordered list of parsers in the configuration and looks parsers up by name. One key
 * holds the names, and each parser's texts lie in a group derived from its name; Read and Write
 * both go through parsergroup, so that one finds what the other stored.
 */
#include "translation/catalog/parsers.h"

#include <wx/arrstr.h>
#include <wx/confbase.h>

namespace {

const wxString parsersGroup = "/lexaro/Parsers/";
const wxString listKey = parsersGroup + "List";

// The group of a parser: its name with every "/" replaced by "_".
wxString parsergroup(const wxString& name) {
    wxString key = name;
    key.Replace("/", "_");
    return parsersGroup + key;
}

// Sets the configuration's path for the life of the object, then restores the one before.
class PathSetter {
public:
    PathSetter(wxConfigBase& config, const wxString& path)
        : m_config(config), m_previous(config.GetPath()) {
        // Relative keys such as "Command" now refer to this group.
        m_config.SetPath(path);
    }
    ~PathSetter() { m_config.SetPath(m_previous); }
    PathSetter(const PathSetter&) = delete;
    PathSetter& operator=(const PathSetter&) = delete;

private:
    wxConfigBase& m_config;
    wxString m_previous;
};

} // namespace

void ParsersDB::Read(wxConfigBase* config) {
    m_parsers.clear();
    config->SetExpandEnvVars(false);
    for (const wxString& name : wxSplit(config->Read(listKey, ""), ';', '\0')) {
        // Lives for one pass of the loop, so the path is restored before the next name.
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
    // Returning here leaves the stored names as they were; an emptied list does not replace them.
    if (m_parsers.empty())
        return;
    wxArrayString names;
    for (const Parser& parser : m_parsers)
        names.Add(parser.Name);
    // A ";" within a name is not escaped and would split it at the next Read.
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

void ParsersDB::RemoveAt(size_t index) {
    // Requires an index below GetCount(); erasing at the end is undefined.
    m_parsers.erase(m_parsers.begin() + static_cast<std::ptrdiff_t>(index));
}
