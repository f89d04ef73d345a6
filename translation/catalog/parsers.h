// The source parsers that extract a catalog's strings from the program's sources, one per
// programming language, as kept in the configuration under "lexaro/Parsers/".
#pragma once

#include <vector>
#include <wx/string.h>

class wxConfigBase;

// One parser. Its command is a template: %o stands for the output file, %C for the charset
// part (CharsetItem with %c for the charset), %K for the keywords (KeywordItem once per
// keyword, %k standing for it) and %F for the input files (FileItem once per file, %f).
struct Parser {
    wxString Name;
    // File masks separated by ";", matched against a file's relative path.
    wxString Extensions;
    wxString Command;
    wxString KeywordItem;
    wxString FileItem;
    wxString CharsetItem;

    bool operator==(const Parser&) const = default;
};

// The parsers in the order of extraction.
class ParsersDB {
public:
    // Replaces the list by the stored one. Environment variables in the configuration's values
    // are no longer expanded afterwards, for every reader.
    void Read(wxConfigBase* config);
    // Stores the list; an empty list stores nothing, and the groups of parsers no longer listed
    // stay.
    void Write(wxConfigBase* config) const;
    // The index of the first parser of exactly this name, or -1.
    int FindParser(const wxString& name) const;

    size_t GetCount() const { return m_parsers.size(); }
    Parser& operator[](size_t index) { return m_parsers[index]; }
    const Parser& operator[](size_t index) const { return m_parsers[index]; }
    void Add(const Parser& parser) { m_parsers.push_back(parser); }
    void RemoveAt(size_t index);

private:
    std::vector<Parser> m_parsers;
};
