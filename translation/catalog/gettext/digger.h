// Extraction of a catalog's strings from the program's sources: the files below the search paths
// go to the parsers whose masks they match, each parser's command runs on them in batches of
// 16, and the outputs are joined by msgcat into one catalog.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class Catalog;
class ParsersDB;
class ProgressInfo;
struct Parser;
class TempFileList;

class SourceDigger {
public:
    // The tools run in `baseDir`, an absolute directory, and relative search paths are taken
    // relative to it, so are the references of the extracted strings.
    SourceDigger(ProgressInfo* progress, const wxString& baseDir);

    // The strings of the sources below `searchPaths` as a new catalog with a fresh header, or
    // null (with the reason in the error log, or because Cancel was pressed). `charset` is the
    // sources' charset, empty when the tools are to take their default.
    std::unique_ptr<Catalog> Dig(const wxArrayString& searchPaths, const wxArrayString& keywords,
                                 const wxString& charset);
    // For each parser, the files it takes, in the parsers' order; nothing when no parser is
    // configured or a search path cannot be read. Sets the gauge's range to all files.
    std::optional<std::vector<wxArrayString>> FindFiles(const wxArrayString& searchPaths,
                                                        const ParsersDB& parsers);
    // Appends the files below `directory` as "directory/name", the files of a directory before
    // those of its sub-directories; hidden ones (a name beginning with ".") are left out, and a
    // directory reached a second time through a link is not listed again.
    bool FindInDir(const wxString& directory, wxArrayString& files);
    // Runs the parser on the files in batches of 16 and, unless it fails or Cancel is pressed,
    // adds its joined output to `outputs`.
    bool DigFiles(TempFileList& outputs, const wxArrayString& files, const Parser& parser,
                  const wxArrayString& keywords, const wxString& charset);

private:
    // The directory as the program finds it: an absolute one as it is, else below the base.
    wxString Resolved(const wxString& directory) const;

    ProgressInfo* m_progress;
    wxString m_baseDir;
    // The directories listed so far, by device and inode.
    std::set<std::pair<unsigned long long, unsigned long long>> m_listed;
};
