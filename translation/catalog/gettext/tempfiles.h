// The temporary files and folders of the gettext runs, named "lexaro" with a unique ending in
// the system's temporary folder, each made in one step for its owner only and deleted by the
// operation that made it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// A new empty file; empty when none could be made.
wxString maketempfile();

// Files deleted when the list goes.
class TempFileList {
public:
    TempFileList() = default;
    ~TempFileList();
    TempFileList(const TempFileList&) = delete;
    TempFileList& operator=(const TempFileList&) = delete;

    void Add(const wxString& file) { m_files.Add(file); }
    // A new file of the list; empty when none could be made.
    wxString AddNew();
    const wxArrayString& Files() const { return m_files; }
    bool IsEmpty() const { return m_files.empty(); }

private:
    wxArrayString m_files;
};

// A new folder, removed with all it holds when the object goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    bool IsOk() const { return !m_path.empty(); }
    // The path of a file in the folder.
    wxString File(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};
