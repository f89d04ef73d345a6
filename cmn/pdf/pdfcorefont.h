// The core font Helvetica (called "Arial" by the report): the four standard Type 1 fonts that
// every PDF viewer has, written in WinAnsiEncoding and not embedded.
#pragma once

#include <cstdint>
#include <string>
#include <wx/string.h>

struct PdfCoreFont {
    const char* baseFont;
    // Widths in thousandths of the font size, by WinAnsiEncoding code.
    short widths[256];
};

// 0 regular, 1 bold, 2 oblique, 3 bold oblique.
const PdfCoreFont& pdfcorefont(int variant);

// The WinAnsiEncoding code of a character: Windows-1252; a control character becomes a blank
// and a character that the encoding lacks a question mark.
unsigned char winansicode(uint32_t codePoint);
// A text in WinAnsiEncoding.
std::string winansitext(const wxString& text);
