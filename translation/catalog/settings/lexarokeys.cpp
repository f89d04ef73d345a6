/*
 * Reads and writes single configuration values through a key that carries its own path and
 * default, and checks the remembered folder against the disk.
 */
#include "translation/catalog/settings/lexarokeys.h"

#include <wx/confbase.h>
#include <wx/filefn.h>

#include "cmn/core/cmnconfig.h"

wxString LexaroKey::ReadText(const wxConfigBase& config) const {
    return readconfigtext(config, path, text);
}

long LexaroKey::ReadNumber(const wxConfigBase& config) const {
    // The default is narrowed to int here, so an integer key's default must fit an int.
    return readconfigint(config, path, static_cast<int>(number));
}

void LexaroKey::WriteText(wxConfigBase& config, const wxString& value) const {
    config.Write(path, value);
}

void LexaroKey::WriteNumber(wxConfigBase& config, long value) const {
    config.Write(path, value);
}

void LexaroKey::WriteFlag(wxConfigBase& config, bool value) const {
    config.Write(path, value);
}

wxString lastcatalogfolder(const wxConfigBase& config) {
    const wxString folder = lexarokey::lastFilePath.ReadText(config);
    // A stored path that names a file fails this test too and gives an empty string.
    return !folder.empty() && wxDirExists(folder) ? folder : wxString();
}
