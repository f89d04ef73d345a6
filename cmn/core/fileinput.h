// Reading a file through a buffer: one system call per block of the file rather than one per
// field of it.
#pragma once

#include <memory>
#include <wx/file.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

// Whether the reads of a stream met nothing worse than its end.
bool endedwell(const wxStreamBase& stream);

class FileInput {
public:
    // Opens the file; a folder counts as a file that cannot be opened. The toolkit's own error
    // line is held back: the caller tells the user.
    explicit FileInput(const wxString& path);
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    bool IsOpened() const { return m_file.IsOpened(); }
    // The stream of a file that was opened.
    wxInputStream& Stream() { return *m_buffered; }
    // Whether the reads met nothing worse than the end of the file. The buffer reports a failed
    // read of the file below it as the end, so the file is asked as well.
    bool EndedWell() const;
    // The system's error number (errno) of a file that could not be opened or read; 0 for none.
    int Error() const { return m_openError != 0 ? m_openError : m_file.GetLastError(); }

private:
    int m_openError = 0;
    wxFile m_file;
    wxFileInputStream m_stream;
    std::unique_ptr<wxBufferedInputStream> m_buffered;
};
