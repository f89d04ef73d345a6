// Fonts added to the PDF writer from OpenType files: CFF or TrueType outlines.
//
// A font is registered once per run under a name and taken by that name afterwards. A document
// that writes text in it embeds a subset that keeps the glyph ids of the file, with the widths
// of the glyphs used and a map back to their characters, so that text can be searched and copied.
#pragma once

#include <map>
#include <memory>
#include <wx/string.h>

#include "cmn/pdf/charreplace.h"

class PdfFontFile;

// A registered font; invalid when its file could not be read.
class PdfFont {
public:
    PdfFont() = default;

    bool IsValid() const { return m_file != nullptr; }
    const wxString& GetName() const { return m_name; }
    // The characters that the font has glyphs for, ascending. False for an invalid font.
    bool GetSupportedUnicodeCharacters(PdfCodePoints& characters) const;

    const std::shared_ptr<const PdfFontFile>& File() const { return m_file; }

private:
    friend class PdfFontManager;
    PdfFont(const wxString& name, std::shared_ptr<const PdfFontFile> file)
        : m_name(name), m_file(std::move(file)) {}

    wxString m_name;
    std::shared_ptr<const PdfFontFile> m_file;
};

// The fonts registered in this run, by name.
class PdfFontManager {
public:
    static PdfFontManager& Get();

    // Reads the file and registers its font under the name; an invalid font when the file is
    // missing, larger than MAX_FONT_FILE_BYTES, or holds neither CFF nor TrueType outlines. A name
    // registered before keeps its font.
    PdfFont RegisterFont(const wxString& path, const wxString& name);
    // The font registered under the name, or an invalid one.
    PdfFont GetFont(const wxString& name) const;

    static constexpr size_t MAX_FONT_FILE_BYTES = 64 << 20;

private:
    std::map<wxString, PdfFont> m_fonts;
};
