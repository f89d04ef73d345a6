#include "cmn/core/cmnconfig.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include "cmn/core/replacingfile.h"

// The toolkit's configuration with the user's file written through a ReplacingFile, not through
// the toolkit's own temporary file, which a killed program leaves behind and which replaces the
// old file only after removing it. The file is written when its text changed since it was read or
// last written, so that an instance that changed nothing keeps what another one stored meanwhile.
class StoredConfig : public wxFileConfig {
public:
    StoredConfig(const wxString& localPath, const wxString& globalPath, long style)
        : wxFileConfig("", "", localPath, globalPath, style), m_localPath(localPath),
          m_stored(Text()) {}

    bool Flush(bool currentOnly = false) override;
    // The text as it stands counts as stored, as after the user's file was deleted.
    void TakeStored() { m_stored = Text(); }

private:
    std::string Text();

    wxString m_localPath;
    std::string m_stored;
};

bool StoredConfig::Flush(bool) {
    std::string text = Text();
    if (m_localPath.empty() || text == m_stored)
        return true;
    if (!replacefile(m_localPath, text))
        return false;
    m_stored = std::move(text);
    return true;
}

std::string StoredConfig::Text() {
    wxMemoryOutputStream out;
    Save(out);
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

// Whether the file is read: a missing one reads as empty, one beyond the limit is left alone.
bool readable(const wxString& path) {
    const wxULongLong size = wxFileName::GetSize(path);
    return size == wxInvalidSize || size <= wxULongLong(MAX_CONFIG_FILE_BYTES);
}

std::unique_ptr<StoredConfig> openconfig(const wxString& path, const wxString& globalPath) {
    const bool local = readable(path);
    const bool global = readable(globalPath);
    const long style =
        (local ? wxCONFIG_USE_LOCAL_FILE : 0) | (global ? wxCONFIG_USE_GLOBAL_FILE : 0);
    const QuietParser quiet;
    return std::make_unique<StoredConfig>(local ? path : "", global ? globalPath : "", style);
}

} // namespace

ConfigFile::ConfigFile(const wxString& path, const wxString& globalPath)
    : m_path(path), m_config(openconfig(path, globalPath)) {
    // Stored texts such as file names are taken as they stand.
    m_config->SetExpandEnvVars(false);
    m_config->DisableAutoSave();
}

ConfigFile::~ConfigFile() = default;

wxFileConfig& ConfigFile::Config() const {
    return *m_config;
}

bool ConfigFile::Write() {
    const wxLogNull noMessages;
    const wxString folder = wxFileName(m_path).GetPath();
    if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
        return false;
    return m_config->Flush();
}

// The toolkit reads the global file again.
bool ConfigFile::DeleteAll() {
    const QuietParser quiet;
    if (wxFileName::FileExists(m_path) && !wxRemoveFile(m_path))
        return false;
    if (!m_config->DeleteAll())
        return false;
    m_config->TakeStored();
    return true;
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
    return static_cast<uint32_t>(readnumber(config, key, 0, UINT32_MAX).value_or(defaultValue));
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
