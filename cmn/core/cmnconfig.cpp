#include "cmn/core/cmnconfig.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cmn/core/fileerror.h"
#include "cmn/core/replacingfile.h"

namespace {

// The bytes that start a file written as UTF-8 by some editors.
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view blanks = " \t\v\f";

// The length of the UTF-8 sequence at the start of `bytes`, 0 when there is none: no overlong
// form, no surrogate, nothing beyond U+10FFFF (the toolkit's conversion takes the last two).
size_t utf8sequence(std::string_view bytes) {
    const auto octet = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = octet(0);
    if (lead < 0x80)
        return 1;
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The bounds of the second byte, narrower after some leading bytes.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (lead < 0xC2 || lead > 0xF4 || bytes.size() < length || octet(1) < low || octet(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (octet(i) < 0x80 || octet(i) > 0xBF)
            return 0;
    return length;
}

// Whether the line is UTF-8 text; a NUL byte is none.
bool isutf8text(std::string_view line) {
    while (!line.empty()) {
        const size_t length = utf8sequence(line);
        if (length == 0 || line[0] == '\0')
            return false;
        line.remove_prefix(length);
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isgroupheader(std::string_view line) {
    return trimmed(line).substr(0, 1) == "[";
}

// The path of a group as its header names it, for the log.
wxString groupname(std::string_view header) {
    const std::string_view name = trimmed(header).substr(1);
    const std::string_view inside = trimmed(name.substr(0, name.find(']')));
    return wxString::FromUTF8(inside.data(), inside.size());
}

// A file's lines that are UTF-8 text, each ended by LF but the last, and what was left out.
struct DecodedLines {
    std::string text;
    std::vector<ConfigNote> leftOut;
};

// The note on a line that is no UTF-8 text and opens no group: the key whose value it held, when
// its name can be read.
ConfigNote leftoutline(std::string_view line, int number, const wxString& group) {
    const size_t equals = line.find('=');
    const std::string_view name = trimmed(line.substr(0, equals));
    if (equals == std::string_view::npos || name.empty() || !isutf8text(name))
        return {ConfigNote::Kind::Line, {}, number, {}};
    const wxString key = wxString::FromUTF8(name.data(), name.size());
    return {ConfigNote::Kind::Value, {}, number, group.empty() ? key : group + "/" + key};
}

// The first line of `bytes` without its end, and with it. A line ends with LF, and the CRs before
// it belong to its end; any other CR belongs to the line.
std::pair<std::string_view, std::string_view> firstline(std::string_view bytes) {
    const size_t next = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
    const std::string_view withEnd = bytes.substr(0, next);
    std::string_view line = withEnd;
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    while (line.ends_with('\r'))
        line.remove_suffix(1);
    return {line, withEnd};
}

DecodedLines decodelines(std::string_view bytes) {
    if (bytes.substr(0, utf8Mark.size()) == utf8Mark)
        bytes.remove_prefix(utf8Mark.size());
    DecodedLines decoded;
    wxString group;
    bool inLeftOutGroup = false;
    int number = 0;
    while (!bytes.empty()) {
        const auto [line, withEnd] = firstline(bytes);
        bytes.remove_prefix(withEnd.size());
        ++number;
        const bool header = isgroupheader(line);
        if (!isutf8text(line)) {
            if (header)
                decoded.leftOut.push_back({ConfigNote::Kind::Group, {}, number, {}});
            else if (!inLeftOutGroup)
                decoded.leftOut.push_back(leftoutline(line, number, group));
            inLeftOutGroup = inLeftOutGroup || header;
            continue;
        }
        if (header) {
            group = groupname(line);
            inLeftOutGroup = false;
        }
        if (!inLeftOutGroup)
            decoded.text.append(line).append(withEnd.ends_with('\n') ? "\n" : "");
    }
    return decoded;
}

// The toolkit ends a line at every CR. One inside a line is handed to it as this character, which
// no UTF-8 text holds (a lone surrogate), and turned back into a CR wherever it leaves the
// toolkit: in a value read and in the file written.
constexpr wchar_t crInLine = 0xDC0D;

// A value whose CRs stand inside its line: all but those at its end, which would end the line.
wxString crsinline(const wxString& value) {
    std::wstring text = value.ToStdWstring();
    const size_t last = text.find_last_not_of(L'\r');
    if (last != std::wstring::npos)
        std::replace(text.begin(), text.begin() + last, L'\r', crInLine);
    return text;
}

// The toolkit decodes a configuration file as a whole, and one that is not UTF-8 throughout as
// ISO-8859-1: a single stray byte would turn every letter beyond ASCII into two, and so they
// would be written back. This conversion gives the toolkit the lines that are UTF-8 text, ended by
// LF, with the CRs inside them.
class ConfigLineConv : public wxMBConv {
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src,
                   size_t srcLen = wxNO_LEN) const override {
        const bool terminated = srcLen == wxNO_LEN;
        const std::string text =
            decodelines(std::string_view(src, terminated ? std::strlen(src) : srcLen)).text;
        const size_t length =
            wxConvUTF8.ToWChar(dst, dstLen, text.c_str(), terminated ? wxNO_LEN : text.size());
        if (dst && length != wxCONV_FAILED)
            std::replace(dst, dst + length, L'\r', crInLine);
        return length;
    }
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src,
                     size_t srcLen = wxNO_LEN) const override {
        const bool terminated = srcLen == wxNO_LEN;
        std::wstring text(src, terminated ? std::wcslen(src) : srcLen);
        std::replace(text.begin(), text.end(), crInLine, L'\r');
        return wxConvUTF8.FromWChar(dst, dstLen, text.c_str(), terminated ? wxNO_LEN : text.size());
    }
    size_t GetMBNulLen() const override { return 1; }
    wxMBConv* Clone() const override { return new ConfigLineConv; }
};

} // namespace

// The toolkit's configuration with the user's file written through a ReplacingFile, not through
// the toolkit's own temporary file, which a killed program leaves behind and which replaces the
// old file only after removing it. The file is written when its text changed since it was read or
// last written, so that an instance that changed nothing keeps what another one stored meanwhile.
class StoredConfig : public wxFileConfig {
public:
    // The user's file is read from `readPath`, empty when it is not read, and written to
    // `writePath`, empty when it is not written.
    StoredConfig(const wxString& readPath, const wxString& globalPath, long style,
                 const wxString& writePath)
        : wxFileConfig("", "", readPath, globalPath, style, ConfigLineConv()),
          m_localPath(writePath), m_stored(Text()) {}

    // A text larger than the program reads is not written.
    bool Flush(bool currentOnly = false) override;
    // The text as it stands counts as stored, as after the user's file was deleted.
    void TakeStored() { m_stored = Text(); }
    // The last flush left the file because the text was too large.
    bool TooLarge() const { return m_tooLarge; }
    // The system's error number of the last flush that failed to write the file; 0 when none.
    int Error() const { return m_error; }

protected:
    bool DoReadString(const wxString& key, wxString* value) const override;
    // A value that stands as it was read is not written anew, so that its line stays as it stood.
    // A CR inside the value is kept in its line; those at its end, which would end the line, are
    // written as the toolkit writes them, "\\r".
    bool DoWriteString(const wxString& key, const wxString& value) override;

private:
    std::string Text();

    wxString m_localPath;
    std::string m_stored;
    bool m_tooLarge = false;
    int m_error = 0;
};

bool StoredConfig::DoReadString(const wxString& key, wxString* value) const {
    if (!wxFileConfig::DoReadString(key, value))
        return false;
    std::replace(value->begin(), value->end(), wxUniChar(crInLine), wxUniChar('\r'));
    return true;
}

bool StoredConfig::DoWriteString(const wxString& key, const wxString& value) {
    return wxFileConfig::DoWriteString(key, crsinline(value));
}

namespace {

// A link to a file not yet made gets that file, empty, since the settings are saved through a
// link to the file it names; the path of the file made, empty when none was. When the file could
// not be made, `error` gets the system's reason, which a save through the link would hide
// behind the missing file.
wxString makelinkedfile(const wxString& path, int& error) {
    struct stat status;
    if (lstat(path.fn_str(), &status) != 0 || !S_ISLNK(status.st_mode) ||
        stat(path.fn_str(), &status) == 0 || errno != ENOENT)
        return wxString();
    // Should something else have come to stand at the link's end, it is not waited for.
    const int handle =
        open(path.fn_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (handle < 0) {
        error = errno;
        return wxString();
    }
    const bool regular = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    close(handle);
    if (!regular) {
        error = nodeerror(status.st_mode);
        return wxString();
    }
    char* const file = realpath(path.fn_str(), nullptr);
    const wxString made(file ? file : "", *wxConvFileName);
    std::free(file);
    return made;
}

} // namespace

bool StoredConfig::Flush(bool) {
    std::string text = Text();
    m_tooLarge = false;
    m_error = 0;
    if (m_localPath.empty() || text == m_stored)
        return true;
    m_tooLarge = text.size() > static_cast<size_t>(MAX_CONFIG_FILE_BYTES);
    if (m_tooLarge)
        return false;
    const wxString made = makelinkedfile(m_localPath, m_error);
    if (m_error != 0)
        return false;
    if (!replacefile(m_localPath, text, &m_error)) {
        if (!made.empty())
            wxRemoveFile(made);
        return false;
    }
    m_stored = std::move(text);
    return true;
}

std::string StoredConfig::Text() {
    wxMemoryOutputStream out;
    Save(out, ConfigLineConv());
    std::string text(out.GetLength(), '\0');
    out.CopyTo(text.data(), text.size());
    return text;
}

namespace {

// The toolkit's parser tells of damaged lines through the log, whose messages would become
// message boxes, and some damage (a repeated group header, an entry without a name) trips the
// assertions that check its own structure; past both it reads on. Damaged content is no fault of
// the program's, so the parser works quietly.
class QuietParser {
public:
    QuietParser() : m_assertHandler(wxSetAssertHandler(nullptr)) {}
    ~QuietParser() { wxSetAssertHandler(m_assertHandler); }
    QuietParser(const QuietParser&) = delete;
    QuietParser& operator=(const QuietParser&) = delete;

private:
    wxLogNull m_noMessages;
    wxAssertHandler_t m_assertHandler;
};

int configfilemebibytes() {
    return static_cast<int>(MAX_CONFIG_FILE_BYTES >> 20);
}

// What stands at a configuration file's path: a file that is read (a missing one reads as empty),
// a file beyond the limit, or something that is no regular file, which is not read either.
enum class Stored { readable, tooLarge, noFile };

// The state of the file at the end of the path's links, which are followed as the toolkit's
// reader follows them; without opening it, which would wait for a FIFO's writer.
Stored storedstate(const wxString& path, int* error = nullptr) {
    struct stat status;
    if (path.empty() || stat(path.fn_str(), &status) != 0)
        return Stored::readable;
    if (const int refused = nodeerror(status.st_mode); refused != 0) {
        if (error)
            *error = refused;
        return Stored::noFile;
    }
    return status.st_size > MAX_CONFIG_FILE_BYTES ? Stored::tooLarge : Stored::readable;
}

// The bytes of a regular file, up to one beyond the limit; nothing of anything else.
std::string filebytes(const wxString& path) {
    std::string bytes;
    const int handle = open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return bytes;
    struct stat status;
    if (fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.resize(std::min<long long>(status.st_size, MAX_CONFIG_FILE_BYTES + 1));
        const ssize_t count = read(handle, bytes.data(), bytes.size());
        bytes.resize(static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    close(handle);
    return bytes;
}

// Notes on a file of the configuration: that it is not read, or the lines left out of it.
void notefile(const wxString& path, std::vector<ConfigNote>& notes) {
    if (path.empty())
        return;
    int error = 0;
    switch (storedstate(path, &error)) {
    case Stored::tooLarge:
        notes.push_back({ConfigNote::Kind::TooLarge, path, 0, {}});
        return;
    case Stored::noFile:
        notes.push_back({ConfigNote::Kind::NoFile, path, 0, {}, error});
        return;
    case Stored::readable:
        break;
    }
    for (ConfigNote& note : decodelines(filebytes(path)).leftOut) {
        note.file = path;
        notes.push_back(std::move(note));
    }
}

// A user's file that is no regular file is not read, but the settings are written to its path,
// which refuses them with the reason.
std::unique_ptr<StoredConfig> openconfig(const wxString& path, const wxString& globalPath) {
    const Stored local = storedstate(path);
    const bool global = storedstate(globalPath) == Stored::readable;
    const bool readLocal = local == Stored::readable;
    const long style =
        (readLocal ? wxCONFIG_USE_LOCAL_FILE : 0) | (global ? wxCONFIG_USE_GLOBAL_FILE : 0);
    const QuietParser quiet;
    return std::make_unique<StoredConfig>(readLocal ? path : "", global ? globalPath : "", style,
                                          local == Stored::tooLarge ? "" : path);
}

} // namespace

ConfigFile::ConfigFile(const wxString& path, const wxString& globalPath)
    : m_path(path), m_config(openconfig(path, globalPath)),
      m_keptUnread(storedstate(path) == Stored::tooLarge) {
    const wxLogNull noMessages;
    notefile(globalPath, m_notes);
    notefile(path, m_notes);
    // Stored texts such as file names are taken as they stand.
    m_config->SetExpandEnvVars(false);
    m_config->DisableAutoSave();
}

ConfigFile::~ConfigFile() = default;

wxFileConfig& ConfigFile::Config() const {
    return *m_config;
}

std::vector<wxString> ConfigFile::Notes() const {
    std::vector<wxString> lines;
    for (const ConfigNote& note : m_notes) {
        switch (note.kind) {
        case ConfigNote::Kind::TooLarge:
            lines.push_back(wxString::Format(
                _("The configuration file %s was not read: it is larger than %d MiB. It is kept "
                  "as it is."),
                note.file, configfilemebibytes()));
            break;
        case ConfigNote::Kind::NoFile:
            lines.push_back(
                wxString::Format(_("The configuration file %s was not read. %s"), note.file,
                                 fileerrorreason(note.error, note.file, FileAccess::reading)));
            break;
        case ConfigNote::Kind::Value:
            lines.push_back(wxString::Format(_("The configuration file %s, line %d: the value of "
                                               "\"%s\" is not UTF-8 text and takes its default."),
                                             note.file, note.line, note.key));
            break;
        case ConfigNote::Kind::Group:
            lines.push_back(wxString::Format(_("The configuration file %s, line %d: the group's "
                                               "name is not UTF-8 text; the group is left out."),
                                             note.file, note.line));
            break;
        case ConfigNote::Kind::Line:
            lines.push_back(wxString::Format(_("The configuration file %s, line %d: the line is "
                                               "not UTF-8 text and is left out."),
                                             note.file, note.line));
            break;
        case ConfigNote::Kind::LongRecentFile:
            lines.push_back(wxString::Format(_("The configuration file %s: the entry \"%s\" of "
                                               "the recent files is longer than a path can be and "
                                               "is left out."),
                                             note.file, note.key));
            break;
        }
    }
    return lines;
}

void ConfigFile::LeaveOutLongRecentFiles(int count) {
    const auto key = [](int number) { return wxString::Format("file%d", number); };
    std::vector<wxString> kept;
    int read = 0;
    wxString file;
    while (read < count && m_config->Read(key(read + 1), &file) && !file.empty()) {
        ++read;
        if (file.utf8_str().length() < PATH_MAX)
            kept.push_back(file);
        else
            m_notes.push_back({ConfigNote::Kind::LongRecentFile, m_path, 0, key(read)});
    }
    if (kept.size() == static_cast<size_t>(read))
        return;
    for (int number = 1; number <= read; ++number)
        m_config->DeleteEntry(key(number), false);
    for (size_t index = 0; index < kept.size(); ++index)
        m_config->Write(key(static_cast<int>(index) + 1), kept[index]);
}

bool ConfigFile::Write() {
    const wxLogNull noMessages;
    m_ownError = 0;
    if (m_keptUnread)
        return false;
    const wxString folder = wxFileName(m_path).GetPath();
    if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL)) {
        // A file where a folder of the path should be is met as a name already taken.
        m_ownError = errno == EEXIST ? ENOTDIR : errno;
        return false;
    }
    return m_config->Flush();
}

bool ConfigFile::TooLarge() const {
    return m_config->TooLarge();
}

int ConfigFile::Error() const {
    return m_ownError != 0 ? m_ownError : m_config->Error();
}

wxString ConfigFile::WriteFailure() const {
    if (m_keptUnread)
        return wxString::Format(_("The settings were not saved: the configuration file %s is "
                                  "larger than %d MiB, which the program does not read. The file "
                                  "is kept as it is."),
                                m_path, configfilemebibytes());
    if (TooLarge())
        return wxString::Format(_("The settings were not saved: the configuration file %s would "
                                  "be larger than %d MiB, which the program does not read. The "
                                  "file keeps the settings saved before."),
                                m_path, configfilemebibytes());
    return fileerrormessage(_("The settings were not saved: the configuration file could not be "
                              "written."),
                            m_path, Error(), FileAccess::writing);
}

// The toolkit reads the global file again. A folder, a FIFO, a device or a socket in the file's
// place is no configuration file of the program's: it stays, and the deletion fails. A link in
// the file's place is removed, whatever it leads to or fails to lead to; what it names stays.
bool ConfigFile::DeleteAll() {
    const QuietParser quiet;
    m_ownError = 0;
    struct stat status;
    if (lstat(m_path.fn_str(), &status) != 0) {
        if (errno != ENOENT) {
            m_ownError = errno;
            return false;
        }
    } else if (!S_ISLNK(status.st_mode) && nodeerror(status.st_mode) != 0) {
        m_ownError = nodeerror(status.st_mode);
        return false;
    } else if (unlink(m_path.fn_str()) != 0) {
        m_ownError = errno;
        return false;
    }
    if (!m_config->DeleteAll())
        return false;
    m_config->TakeStored();
    return true;
}

wxString ConfigFile::DeleteFailure() const {
    return fileerrormessage(_("Error deleting the config file"), m_path, m_ownError,
                            FileAccess::writing);
}

namespace {

// The stored number within [low, high]; none when the value is missing, no decimal number, or
// beyond the bounds.
std::optional<long long> readnumber(const wxConfigBase& config, const wxString& key, long long low,
                                    long long high) {
    wxString text;
    long long value = 0;
    if (!config.Read(key, &text) || !text.Trim().Trim(false).ToLongLong(&value) || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

} // namespace

int readconfigint(const wxConfigBase& config, const wxString& key, int defaultValue) {
    return static_cast<int>(readnumber(config, key, INT_MIN, INT_MAX).value_or(defaultValue));
}

uint32_t readconfigword(const wxConfigBase& config, const wxString& key, uint32_t defaultValue) {
    return static_cast<uint32_t>(
        readnumber(config, key, INT32_MIN, UINT32_MAX).value_or(defaultValue));
}

long readconfiglong(const wxConfigBase& config, const wxString& key, long defaultValue) {
    return static_cast<long>(readnumber(config, key, LONG_MIN, LONG_MAX).value_or(defaultValue));
}

int readconfigclamped(const wxConfigBase& config, const wxString& key, int defaultValue, int low,
                      int high) {
    return std::clamp(readconfigint(config, key, defaultValue), low, high);
}

wxString readconfigtext(const wxConfigBase& config, const wxString& key,
                        const wxString& defaultValue) {
    return config.Read(key, defaultValue);
}

bool commaseparatedstr2ULong(const wxString& text, unsigned long out[], int count) {
    if (text.empty() || static_cast<int>(text.Freq(',')) != count - 1)
        return false;
    std::fill(out, out + count, 0UL);
    wxStringTokenizer pieces(text, ",", wxTOKEN_RET_EMPTY_ALL);
    for (int i = 0; i < count; ++i) {
        const wxString piece = pieces.GetNextToken();
        // Digits only: the toolkit's conversion would take a sign or blanks.
        if (piece.empty() || !std::all_of(piece.begin(), piece.end(), wxIsdigit) ||
            !piece.ToULong(&out[i]) || out[i] > INT_MAX) {
            out[i] = 0;
            return false;
        }
    }
    return true;
}

void ShellSettings::Read(const wxConfigBase& config) {
    iStoredVersion = readconfigclamped(config, "Version", 0, 0, CONFIG_VERSION);
    strLanguage = readconfigtext(config, "Language", strConfigUnset);
    strHelpLanguage = readconfigtext(config, "HelpLanguage", strConfigUnset);
    strTextFileFormat = strTextFileFormatAsRead =
        readconfigtext(config, "TextFileFormat", strConfigUnset);
    strTextFileImport = strTextFileImportAsRead =
        readconfigtext(config, "TextFileImport", strConfigUnset);
}

void ShellSettings::TakeSettingsWord(uint32_t word) {
    ulSettingsAsRead = word;
    TakeChosenBits(word);
    bMenuBitmapsAtStart = bMenuBitmaps;
    bMultiDocAtStart = bMultiDoc;
}

void ShellSettings::TakeChosenBits(uint32_t word) {
    bMenuBitmaps = hassettingsbit(word, 0);
    bMultiDoc = hassettingsbit(word, 3);
    bDecimalComma = hassettingsbit(word, 24);
}

void ShellSettings::TakeLanguageNumbers(const wxConfigBase& config, const wxString& languageCode) {
    if (!config.HasEntry("Settings"))
        bDecimalComma = languageCode == "de";
}

void ShellSettings::Write(wxConfigBase& config, uint32_t packedSettings) const {
    config.Write("Version", long{CONFIG_VERSION});
    config.Write("Language", strLanguage);
    if (strTextFileFormat != strConfigUnset || strTextFileFormatAsRead != strConfigUnset)
        config.Write("TextFileFormat", strTextFileFormat);
    if (strTextFileImport != strConfigUnset || strTextFileImportAsRead != strConfigUnset)
        config.Write("TextFileImport", strTextFileImport);
    config.Write("HelpLanguage", strHelpLanguage);
    config.Write("Settings", long{packedSettings});
}
