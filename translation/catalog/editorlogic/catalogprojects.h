// The catalogs manager's projects without windows: named lists of directories kept in the
// configuration under "lexaro/Manager/", the catalog files found below them, the statistics of
// each file cached per project, the state of a catalog that its image shows, and the update of
// a catalog file from its sources.
//
// A project is known by its index: it exists while "lexaro/Manager/project_<index>/Name" is
// not empty. "lexaro/Manager/max_project_num" is the highest index that may be in use; it only
// grows.
#pragma once

#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class wxConfigBase;

// The highest project index that is looked at, whatever the configuration says.
constexpr int MAX_PROJECT_INDEX = 9999;

// The counts of one catalog file as the manager lists them.
struct CatalogFileStatistics {
    int all = 0;
    int fuzzy = 0;
    int badTokens = 0;
    int untranslated = 0;
    // The header's revision date.
    wxString lastModified;
    // False when the file could not be read as a catalog.
    bool readable = true;

    int Problems() const { return untranslated + fuzzy + badTokens; }
};

// A revision date as the manager's list shows it: the date in the form of the user's language
// (formatdate), then the time and its zone as the header writes them, "01.03.2024 10:00+0100" in
// German. A text that begins with no date, such as gettext's placeholder, stands as it is.
wxString shownrevisiondate(const wxString& revisionDate);

// The states of a catalog, numbered as the images of the manager's list.
enum class CatalogState { unfinished = 0, partly = 1, finished = 2 };

// Finished without problems; partly finished while the entries are more than three times the
// problems; unfinished otherwise, and always when the file could not be read.
CatalogState catalogstate(const CatalogFileStatistics& statistics);

// The directories of a project as stored: joined with ":".
wxArrayString splitprojectdirs(const wxString& dirs);
wxString joinprojectdirs(const wxArrayString& dirs);

// Every file named "*.po" in the directories and below them, hidden files and directories left
// out, sorted by their text. A file below two of the directories is listed twice; directories
// that cannot be opened add nothing. Below one directory, a directory reached again through a
// link is not entered again.
wxArrayString projectcatalogfiles(const wxArrayString& dirs);

// The configuration group of the file's cached statistics in the project: the file's path with
// every "/" and backslash replaced by "_".
wxString filescachegroup(int project, const wxString& file);

// The projects in the configuration. Keys are read and written relative to its root.
class ManagerProjects {
public:
    explicit ManagerProjects(wxConfigBase& config) : m_config(config) {}

    wxString Name(int project) const;
    wxArrayString Dirs(int project) const;
    void Write(int project, const wxString& name, const wxArrayString& dirs);
    // Removes the project's name, directories and cached statistics.
    void Delete(int project);

    int MaxProjectNum() const;
    // The existing projects from 0 to one past the highest index, in order.
    std::vector<int> Existing() const;
    // The first index up to one past the highest that no project uses, or -1.
    int FirstFree() const;
    // A new project was kept at this index: the highest index grows to it.
    void Kept(int project);

    // The file's statistics: from the project's cache while the file's modification time is
    // the stored one, otherwise counted from the file and stored (a file changed in the current
    // second without its time, so that it is counted again). A file that cannot be read is
    // counted as empty and unreadable, and nothing is stored for it. The reader's messages are
    // not shown.
    CatalogFileStatistics Statistics(int project, const wxString& file);

private:
    CatalogFileStatistics Count(int project, const wxString& file, long timestamp);

    wxConfigBase& m_config;
};

// Reads the catalog file, brings it up to date with its sources (with the summary) and writes
// it back without an MO file and without the entries marked obsolete. A file that cannot be
// read is left as it is, and so is one whose update failed or was refused. True when the file
// was written.
bool updatecatalogfile(const wxString& file);
