// The source parsers that extract a catalog's strings from the program's sources, one per
// programming language, as kept in the configuration under "lexaro/Parsers/".
#pragma once

#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;

// One parser. Its command is a template: %o stands for the output file, %C for the charset
// part (CharsetItem with %c for the charset), %K for the keywords (KeywordItem once per
// keyword, %k standing for it) and %F for the input files (FileItem once per file, %f).
struct Parser {
    // The files that match the masks, mask by mask in their order: a file that matches two
    // masks is listed twice.
    wxArrayString SelectParsable(const wxArrayString& files) const;
    // The command as an argument array. The templates are split into words first; a word that
    // is a placeholder alone becomes its elements (none for an empty charset or list), and a
    // placeholder inside a longer word becomes its elements joined by blanks within that word.
    // A file name beginning with "-" is passed as "./" and the name.
    std::vector<wxString> GetCommand(const wxArrayString& files, const wxArrayString& keywords,
                                     const wxString& output, const wxString& charset) const;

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
