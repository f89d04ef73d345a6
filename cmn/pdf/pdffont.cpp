/*
 * Keeps one table of fonts by name for the whole run and hands out copies that share the file
 * loaded for them.
 */
#include "cmn/pdf/pdffont.h"

#include "cmn/pdf/pdffontfile.h"

bool PdfFont::GetSupportedUnicodeCharacters(PdfCodePoints& characters) const {
    if (!m_file)
        return false;
    characters = m_file->Characters();
    return true;
}

PdfFontManager& PdfFontManager::Get() {
    static PdfFontManager manager;
    return manager;
}

PdfFont PdfFontManager::RegisterFont(const wxString& path, const wxString& name) {
    if (const auto known = m_fonts.find(name); known != m_fonts.end())
        return known->second;
    std::shared_ptr<const PdfFontFile> file = PdfFontFile::Load(path);
    // A failed load is not stored, so the same name can be tried again with another path.
    if (!file)
        return PdfFont();
    PdfFont font(name, std::move(file));
    m_fonts.emplace(name, font);
    return font;
}

PdfFont PdfFontManager::GetFont(const wxString& name) const {
    const auto found = m_fonts.find(name);
    return found != m_fonts.end() ? found->second : PdfFont();
}
