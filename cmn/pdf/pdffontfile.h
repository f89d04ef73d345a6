// An OpenType font file read through HarfBuzz: its glyphs, metrics and subsets.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <wx/string.h>

#include "cmn/pdf/charreplace.h"

struct hb_face_t;
struct hb_font_t;

class PdfFontFile {
public:
    // Null when the file cannot be read as a font with CFF or TrueType outlines.
    static std::shared_ptr<const PdfFontFile> Load(const wxString& path);
    ~PdfFontFile();
    PdfFontFile(const PdfFontFile&) = delete;
    PdfFontFile& operator=(const PdfFontFile&) = delete;

    bool IsCff() const { return m_cff; }
    const std::string& PostScriptName() const { return m_postScriptName; }
    // The glyph of a character, 0 (.notdef) when the font has none.
    uint16_t Glyph(uint32_t codePoint) const;
    // The advance of a glyph in thousandths of the font size.
    double Advance(uint16_t glyph) const;
    PdfCodePoints Characters() const;
    // Metrics in thousandths of the font size.
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int CapHeight() const { return m_capHeight; }
    const int* BoundingBox() const { return m_bbox; }
    // The font file with the given glyphs (and .notdef) only, every glyph at its old id; empty
    // when the subset cannot be made.
    std::string Subset(const std::set<uint16_t>& glyphs) const;

private:
    PdfFontFile() = default;
    bool Read(const wxString& path);
    void ReadMetrics();

    hb_face_t* m_face = nullptr;
    hb_font_t* m_font = nullptr;
    bool m_cff = false;
    unsigned m_unitsPerEm = 1000;
    std::string m_postScriptName;
    int m_ascent = 0;
    int m_descent = 0;
    int m_capHeight = 0;
    int m_bbox[4] = {0, 0, 0, 0};
};
