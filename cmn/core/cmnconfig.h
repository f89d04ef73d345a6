// The configuration file, reading values from it, and the shell's own keys.
//
// Every key is read once at start-up and written once at exit. A missing key, or a value that
// the key cannot hold (not a number, a number followed by other text, a number beyond the key's
// type), takes its default without a message and is written back as that; a number the key can
// hold but beyond the range the program uses is clamped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>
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
// nor replaced. The program writes far less: a text field holds 65,534 bytes at the most, and the
// texts of the PDF settings' description page, the longest it stores, are cut to that also where
// they are read (readpdfformat).
constexpr long long MAX_CONFIG_FILE_BYTES = 8LL << 20;

// What the log tells of a configuration file that was not read whole: that it is beyond the
// limit, or a line that is no UTF-8 text.
struct ConfigNote {
    enum class Kind {
        TooLarge,
        Value,          // an entry: its value takes the key's default
        Group,          // a group's header: the group is left out up to the next header
        Line,           // any other line
        LongRecentFile, // a recent file longer than a path can be: its entry is left out
        NoFile,         // a folder, a FIFO, a device or a socket: not read
    };
    Kind kind;
    wxString file;
    int line = 0;
    wxString key;  // the key's path, of a value
    int error = 0; // of NoFile, what stands there (fileerror.h's nodeerror)
};

// The program's configuration: the user's file, completed by a read-only global file for the
// values the user's file lacks. It is read when opened and written once, by Write.
//
// A file that is no regular file (a folder, a FIFO, a device, a socket) is not read, without
// waiting for a FIFO's writer: its values take their defaults, the log tells of it (Notes), and
// Write refuses to replace it.
//
// Each file is read as UTF-8 text one line at a time. A line that is none is left out, and with a
// group's header the group up to the next header, so that the values there take their defaults;
// the log tells of each (Notes). Other damage is read as far as it goes, without a message: lines
// that the toolkit cannot parse are skipped and the values they held take their defaults, but the
// lines are kept. Every line that is read or kept is written back as it stands.
class ConfigFile {
public:
    ConfigFile(const wxString& path, const wxString& globalPath);
    ~ConfigFile();

    wxFileConfig& Config() const;
    const wxString& Path() const { return m_path; }
    // The lines for the log on what was not read, in the language in use.
    std::vector<wxString> Notes() const;
    // Leaves out of the recent files, kept with the toolkit's keys "file1" to "file<count>", the
    // entries longer than a path can be, with a note on each: no file has such a name, and a menu
    // item would take seconds to show it. The entries after one left out move up, since the
    // toolkit reads the list up to its first gap.
    void LeaveOutLongRecentFiles(int count);

    // Writes the values changed since opening, first making the file's folder (mode 0700) when it
    // is missing. The file is replaced as every file the program saves (replacingfile.h); a link
    // to a file not yet made makes that file. False when it could not be written, or was not
    // because it would be larger than the program reads (TooLarge) or because the user's file is
    // larger than that and was not read (KeptUnread); the old file stays then.
    bool Write();
    // The user's file was larger than MAX_CONFIG_FILE_BYTES when opened: it was not read, and
    // Write leaves it as it is.
    bool KeptUnread() const { return m_keptUnread; }
    // The last Write left the file because the new one would be larger than
    // MAX_CONFIG_FILE_BYTES.
    bool TooLarge() const;
    // The system's error number (errno) of the last Write that failed to write, or of the last
    // DeleteAll that failed; 0 when the system named none.
    int Error() const;
    // Why the last Write failed, for the user, in the language in use: the file and the reason.
    wxString WriteFailure() const;
    // Deletes the user's file, or the link in its place; every value takes its default, or the
    // global file's. False when the file could not be deleted (Error tells why), or when what
    // stands in its place is no regular file nor a link: then it stays, and so do the values.
    bool DeleteAll();
    // Why the last DeleteAll failed, for the user, in the language in use: the file and the
    // reason.
    wxString DeleteFailure() const;

private:
    wxString m_path;
    std::vector<ConfigNote> m_notes;
    std::unique_ptr<StoredConfig> m_config;
    bool m_keptUnread = false;
    // What failed in the steps of Write and DeleteAll that are not the toolkit's.
    int m_ownError = 0;
};

// A stored number: a decimal number, blanks around it allowed, within the type's range; any other
// value reads as the default.
int readconfigint(const wxConfigBase& config, const wxString& key, int defaultValue);
// A 32-bit word such as the settings word, stored unsigned or signed: -2147483648 to 4294967295,
// a negative number read as the signed int that holds the word (-1 is 4294967295).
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
    // A configuration without a settings word is made by this start: numbers are written as the
    // program's language `languageCode` writes them, with the decimal comma in German. A stored
    // word keeps its own choice.
    void TakeLanguageNumbers(const wxConfigBase& config, const wxString& languageCode);
    // The shell's keys at exit, with the packed settings word.
    void Write(wxConfigBase& config, uint32_t packedSettings) const;
};
