// The font objects of a PDF file: the core fonts by name, the added fonts as embedded subsets.
#pragma once

#include <cstdint>
#include <map>
#include <qpdf/QPDF.hh>
#include <string>
#include <wx/string.h>

struct PdfUsedFont;

// Why a file could not be built.
struct PdfBuildError {
    wxString message;
};

// The font dictionary of a used font. An added font becomes a Type0 font over a CID font
// (CIDFontType0 with the OpenType file for CFF outlines, CIDFontType2 for TrueType outlines) that
// holds the glyphs used at their ids, with their widths and a ToUnicode map. Throws
// PdfBuildError when the subset cannot be made.
QPDFObjectHandle pdffontobject(QPDF& pdf, const PdfUsedFont& font);

// The ToUnicode CMap of glyphs (glyph id -> character; 0 for none).
std::string pdftounicodecmap(const std::map<uint16_t, uint32_t>& glyphs);
