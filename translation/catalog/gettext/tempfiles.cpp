/*
 * Makes temporary files and folders and deletes them in destructors, so that an early return
 * cleans up too.
 */
#include "translation/catalog/gettext/tempfiles.h"

#include <cstdlib>
#include <filesystem>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {
const wxString prefix = "lexaro";
}

wxString maketempfile() {
    return wxFileName::CreateTempFileName(prefix);
}

TempFileList::~TempFileList() {
    for (const wxString& file : m_files) {
        if (wxFileExists(file))
            wxRemoveFile(file);
    }
}

wxString TempFileList::AddNew() {
    const wxString file = maketempfile();
    if (!file.empty())
        Add(file);
    return file;
}

TempDirectory::TempDirectory() {
    // mkdtemp overwrites the six X in place, hence the writable copy; when it fails, m_path stays
    // empty.
    std::string pattern = (wxFileName::GetTempDir() + "/" + prefix + "XXXXXX").fn_str().data();
    if (mkdtemp(pattern.data()))
        m_path = wxString(pattern.c_str(), *wxConvFileName);
}

TempDirectory::~TempDirectory() {
    if (m_path.empty())
        return;
    // With an error_code, remove_all reports file errors without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(m_path.fn_str().data()), ignored);
}
