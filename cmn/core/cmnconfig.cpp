#include "cmn/core/cmnconfig.h"

#include <algorithm>
#include <wx/confbase.h>
#include <wx/tokenzr.h>

long readconfiglong(const wxConfigBase& config, const wxString& key, long defaultValue) {
    wxString text;
    long value = 0;
    if (!config.Read(key, &text) || !text.Trim().Trim(false).ToLong(&value))
        return defaultValue;
    return value;
}

int readconfigclamped(const wxConfigBase& config, const wxString& key, int defaultValue, int low,
                      int high) {
    return static_cast<int>(
        std::clamp(readconfiglong(config, key, defaultValue), long{low}, long{high}));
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
        if (!pieces.GetNextToken().ToULong(&out[i]))
            return false;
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
    bMenuBitmapsAtStart = bMenuBitmaps = hassettingsbit(word, 0);
    bMultiDocAtStart = bMultiDoc = hassettingsbit(word, 3);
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
