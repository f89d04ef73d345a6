/*
 * Stores the catalogs manager's projects in a wxConfig tree, finds the "*.po" files below their
 * directories and caches the counts of each file. ManagerProjects holds nothing but a reference to
 * the configuration, so its methods work on the stored keys directly. Statistics compares a file's
 * modification time with the stored one and passes to Count, which reads the catalog and renews
 * the cache, when they differ. Adding a project takes FirstFree, Write and then Kept, because the
 * scans for projects stop one index past the stored highest number.
 */
#include "translation/catalog/editorlogic/catalogprojects.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <wx/confbase.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/tokenzr.h>

#include "cmn/core/cmnconfig.h"
#include "cmn/core/cmntext.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"

namespace {

// There is no slash at the end: callers append "/Name" or "/Dirs", and Delete passes the group as
// it is.
wxString projectgroup(int project) {
    return wxString::Format("lexaro/Manager/project_%i", project);
}

// The directory as the file system knows it, links resolved; empty when it cannot be reached.
std::string realdirectory(const wxString& dir) {
    std::error_code error;
    // With the error argument, canonical reports a missing or unreadable path through `error`
    // instead of throwing.
    const std::filesystem::path real =
        std::filesystem::canonical(std::filesystem::path(dir.fn_str().data()), error);
    return error ? std::string() : real.string();
}

// The "*.po" files of one directory tree, each directory entered once.
void addcatalogfiles(const wxString& top, wxArrayString& files) {
    // Holds resolved paths, while `waiting` holds the paths as reached, which are the ones that
    // end up in the list.
    std::set<std::string> entered;
    std::vector<wxString> waiting{top};
    while (!waiting.empty()) {
        const wxString dir = waiting.back();
        waiting.pop_back();
        const std::string real = realdirectory(dir);
        // A link back to a parent directory resolves to a path already in the set, so the
        // insertion fails and the directory is skipped. Without this test such a link would keep
        // the walk going for ever.
        if (real.empty() || !entered.insert(real).second)
            continue;
        wxDir listing(dir);
        if (!listing.IsOpened())
            continue;
        // wxDir gives bare names, so each file and subdirectory needs the directory in front.
        const wxString prefix = dir.EndsWith("/") ? dir : dir + "/";
        wxString name;
        for (bool more = listing.GetFirst(&name, "*.po", wxDIR_FILES); more;
             more = listing.GetNext(&name))
            files.Add(prefix + name);
        // In the order of their names: a directory reached twice counts where it comes first.
        std::vector<wxString> subdirs;
        for (bool more = listing.GetFirst(&name, wxString(), wxDIR_DIRS); more;
             more = listing.GetNext(&name))
            subdirs.push_back(prefix + name);
        // Sorted in descending order because the walk takes from the back: a, b and c are appended
        // as c, b, a, and a is entered next.
        std::sort(subdirs.rbegin(), subdirs.rend());
        waiting.insert(waiting.end(), subdirs.begin(), subdirs.end());
    }
}

} // namespace

wxString shownrevisiondate(const wxString& revisionDate) {
    wxString time;
    // Without a space the whole text lands in `date` and `time` stays empty. "2024-03-01
    // 10:00+0100" splits into "2024-03-01" and "10:00+0100".
    const wxString date = revisionDate.BeforeFirst(' ', &time);
    wxDateTime parsed;
    wxString::const_iterator end;
    // ParseFormat can succeed before the end of the text, so the end is compared too:
    // "2024-03-01x" is returned unchanged.
    if (!parsed.ParseFormat(date, "%Y-%m-%d", &end) || end != date.end())
        return revisionDate;
    return time.empty() ? formatdate(parsed) : formatdate(parsed) + " " + time;
}

CatalogState catalogstate(const CatalogFileStatistics& statistics) {
    if (!statistics.readable)
        return CatalogState::unfinished;
    const int problems = statistics.Problems();
    // Leaves before the division below, which would otherwise divide by zero. A readable catalog
    // without entries also counts as finished.
    if (problems == 0)
        return CatalogState::finished;
    // The division is done in floating point: 10 entries with 3 problems give 3.33 and count as
    // partly finished, where whole numbers would give 3 and fail the test. 9 entries with 3
    // problems give exactly 3.0 and stay unfinished.
    if (double(statistics.all) / double(problems) > 3.0)
        return CatalogState::partly;
    return CatalogState::unfinished;
}

wxArrayString splitprojectdirs(const wxString& dirs) {
    wxArrayString pieces;
    // In its default mode the tokenizer keeps an empty piece between two colons: "a::b" gives "a",
    // "" and "b". projectcatalogfiles passes over such pieces.
    wxStringTokenizer tokens(dirs, ":");
    while (tokens.HasMoreTokens())
        pieces.Add(tokens.GetNextToken());
    return pieces;
}

wxString joinprojectdirs(const wxArrayString& dirs) {
    wxString joined;
    for (size_t i = 0; i < dirs.size(); ++i)
        joined << (i == 0 ? "" : ":") << dirs[i];
    return joined;
}

wxArrayString projectcatalogfiles(const wxArrayString& dirs) {
    // Silences wxWidgets' log messages about directories that cannot be opened until the function
    // returns.
    const wxLogNull quiet;
    wxArrayString files;
    for (const wxString& dir : dirs) {
        if (!dir.empty())
            addcatalogfiles(dir, files);
    }
    files.Sort();
    return files;
}

// The slashes have to go because wxConfig reads them as group separators and would nest a group
// for each directory. "/src/de.po" in project 2 gives
// "lexaro/Manager/project_2/FilesCache/_src_de.po/", with a slash at the end so that key names can
// be appended.
wxString filescachegroup(int project, const wxString& file) {
    wxString name = file;
    name.Replace("/", "_");
    name.Replace("\\", "_");
    return projectgroup(project) + "/FilesCache/" + name + "/";
}

wxString ManagerProjects::Name(int project) const {
    return readconfigtext(m_config, projectgroup(project) + "/Name", wxString());
}

wxArrayString ManagerProjects::Dirs(int project) const {
    return splitprojectdirs(readconfigtext(m_config, projectgroup(project) + "/Dirs", wxString()));
}

void ManagerProjects::Write(int project, const wxString& name, const wxArrayString& dirs) {
    m_config.Write(projectgroup(project) + "/Name", name);
    m_config.Write(projectgroup(project) + "/Dirs", joinprojectdirs(dirs));
}

void ManagerProjects::Delete(int project) {
    // The stored highest index stays as it is; the emptied index is free again for FirstFree.
    m_config.DeleteGroup(projectgroup(project));
}

int ManagerProjects::MaxProjectNum() const {
    // Clamped to one below MAX_PROJECT_INDEX, so that the loops running to one past this number
    // reach 9999 at most.
    return readconfigclamped(m_config, lexarokey::maxProjectNum.path,
                             int(lexarokey::maxProjectNum.number), 0, MAX_PROJECT_INDEX - 1);
}

std::vector<int> ManagerProjects::Existing() const {
    std::vector<int> projects;
    // One index further than the stored maximum, so that a project already written there is found
    // before Kept has raised the number.
    const int last = MaxProjectNum() + 1;
    for (int project = 0; project <= last; ++project) {
        if (!Name(project).empty())
            projects.push_back(project);
    }
    return projects;
}

int ManagerProjects::FirstFree() const {
    // With a stored maximum of 2 and projects 0 and 2 the result is 1; with 0, 1 and 2 all in use
    // it is 3.
    const int last = MaxProjectNum() + 1;
    for (int project = 0; project <= last; ++project) {
        if (Name(project).empty())
            return project;
    }
    return -1;
}

void ManagerProjects::Kept(int project) {
    // Only the index just past the maximum moves it. A project that fills a gap below leaves the
    // number alone.
    if (project == MaxProjectNum() + 1)
        lexarokey::maxProjectNum.WriteNumber(m_config, project);
}

CatalogFileStatistics ManagerProjects::Statistics(int project, const wxString& file) {
    const wxLogNull quiet;
    const wxString group = filescachegroup(project, file);
    // Taken before the file is read and handed on to Count: a change made during the counting
    // gives the file a later time than the stored one, and the next call counts again.
    const long timestamp = long(wxFileModificationTime(file));
    // The entry's presence is tested first, since the default 0 of the read could equal a real
    // modification time. Count also removes the entry on purpose to force a new count.
    if (!m_config.HasEntry(group + "timestamp") ||
        readconfiglong(m_config, group + "timestamp", 0) != timestamp)
        return Count(project, file, timestamp);
    CatalogFileStatistics statistics;
    statistics.all = readconfigint(m_config, group + "all", 0);
    statistics.fuzzy = readconfigint(m_config, group + "fuzzy", 0);
    statistics.badTokens = readconfigint(m_config, group + "badtokens", 0);
    statistics.untranslated = readconfigint(m_config, group + "untranslated", 0);
    statistics.lastModified = readconfigtext(m_config, group + "lastmodified", "?");
    return statistics;
}

CatalogFileStatistics ManagerProjects::Count(int project, const wxString& file, long timestamp) {
    const wxString group = filescachegroup(project, file);
    CatalogFileStatistics statistics;
    const Catalog catalog(file);
    if (!catalog.IsOk()) {
        // Old counts must not outlive a file that no longer reads as a catalog. The group name
        // ends in a slash, which is cut off to name the group itself.
        m_config.DeleteGroup(group.BeforeLast('/'));
        statistics.readable = false;
        statistics.lastModified = "?";
        return statistics;
    }
    const CatalogStatistics counts = catalog.GetStatistics();
    statistics.all = counts.all;
    statistics.fuzzy = counts.fuzzy;
    statistics.badTokens = counts.badTokens;
    statistics.untranslated = counts.untranslated;
    statistics.lastModified = catalog.Header().RevisionDate;
    // Modification times count whole seconds: a file changed in the second it was counted could
    // change again under the same time, so its counts are stored without one and counted again.
    if (timestamp < long(wxGetUTCTime()))
        m_config.Write(group + "timestamp", timestamp);
    else
        m_config.DeleteEntry(group + "timestamp");
    m_config.Write(group + "all", long(statistics.all));
    m_config.Write(group + "fuzzy", long(statistics.fuzzy));
    m_config.Write(group + "badtokens", long(statistics.badTokens));
    m_config.Write(group + "untranslated", long(statistics.untranslated));
    m_config.Write(group + "lastmodified", statistics.lastModified);
    return statistics;
}

bool updatecatalogfile(const wxString& file) {
    Catalog catalog(file);
    // Update is tried only on a catalog that was read, and Save is reached only after both
    // succeeded.
    if (!catalog.IsOk() || !catalog.Update(true))
        return false;
    return catalog.Save(file, false, false) != 0;
}
