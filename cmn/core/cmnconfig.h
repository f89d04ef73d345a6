// The configuration file, reading values from it, and the shell's own keys.
//
// Every key is read once at start-up and written once at exit. A missing key, or a value that
// the key cannot hold (not a number, a number followed by other text, a number beyond the key's
// type), takes its default without a message and is written back as that; a number the key can
// hold but beyond the range the program uses is clamped.
#pragma once

#include <cstdint>
#include <memory>
#include <wx/string.h>

class wxConfigBase;
class wxFileConfig;
class StoredConfig;

// The version of the configuration's layout that this program writes.
constexpr int CONFIG_VERSION = 2170;
// The settings word of a fresh configuration.
constexpr uint32_t DEFAULT_SETTINGS_WORD = 16531;
// A text value that is not set.
inline const wxString strConfigUnset = "nx";

// A configuration file larger than this is no configuration of the program's: it is neither read
// nor replaced.
constexpr long long MAX_CONFIG_FILE_BYTES = 1 << 20;

// The program's configuration: the user's file, completed by a read-only global file for the
// values the user's file lacks. It is read when opened and written once, by Write.
//
// Damaged content is read as far as it goes, without a message: lines that cannot be read are
// skipped, and the values they held take their defaults. The lines are kept and written back.
class ConfigFile {
public:
    ConfigFile(const wxString& path, const wxString& globalPath);
    ~ConfigFile();

    wxFileConfig& Config() const;
    const wxString& Path() const { return m_path; }

    // Writes the values changed since opening, first making the file's folder (mode 0700) when it
    // is missing. The file is replaced as every file the program saves (replacingfile.h). False
    // when it could not be written.
    bool Write();
    // Deletes the user's file; every value takes its default, or the global file's.
    bool DeleteAll();

private:
    wxString m_path;
    std::unique_ptr<StoredConfig> m_config;
};

// A stored number: a decimal number, blanks around it allowed, within the type's range; any other
// value reads as the default.
int readconfigint(const wxConfigBase& config, const wxString& key, int defaultValue);
// A 32-bit word such as the settings word: 0 to 4294967295.
uint32_t readconfigword(const wxConfigBase& config, const wxString& key, uint32_t defaultValue);
// A number that may go beyond 32 bits, such as a time.
long readconfiglong(const wxConfigBase& config, const wxString& key, long defaultValue);
// An int, then clamped to [low, high].
int readconfigclamped(const wxConfigBase& config, const wxString& key, int defaultValue, int low,
                      int high);
wxString readconfigtext(const wxConfigBase& config, const wxString& key,
                        const wxString& defaultValue);

// Splits a text of exactly `count` numbers separated by commas into `out`. False when the
// text is empty or has another number of commas (`out` untouched), or when a piece is no
// unsigned decimal number of an int's range (earlier pieces keep their values, later ones stay
// 0).
bool commaseparatedstr2ULong(const wxString& text, unsigned long out[], int count);

// Bits of the settings word.
constexpr uint32_t settingsbit(int bit) {
    return uint32_t{1} << bit;
}
inline bool hassettingsbit(uint32_t word, int bit) {
    return (word & settingsbit(bit)) != 0;
}

// The shell's keys and the bits of the settings word that the framework itself uses. Settings
// that take effect after a restart keep the value read at start-up beside the current one.
struct ShellSettings {
    int iStoredVersion = 0;
    wxString strLanguage = strConfigUnset;
    wxString strHelpLanguage = strConfigUnset;
    wxString strTextFileFormat = strConfigUnset;
    wxString strTextFileFormatAsRead = strConfigUnset;
    wxString strTextFileImport = strConfigUnset;
    wxString strTextFileImportAsRead = strConfigUnset;

    uint32_t ulSettingsAsRead = DEFAULT_SETTINGS_WORD;
    bool bMenuBitmapsAtStart = true; // bit 0
    bool bMenuBitmaps = true;
    bool bMultiDocAtStart = false; // bit 3
    bool bMultiDoc = false;
    bool bDecimalComma = false; // bit 24

    // "Version", "Language", "HelpLanguage", "TextFileFormat" and "TextFileImport".
    void Read(const wxConfigBase& config);
    // Takes the framework's bits from the settings word (after its migration).
    void TakeSettingsWord(uint32_t word);
    // Takes the chosen values of the framework's bits; the values in force stay.
    void TakeChosenBits(uint32_t word);
    // The shell's keys at exit, with the packed settings word.
    void Write(wxConfigBase& config, uint32_t packedSettings) const;
};
