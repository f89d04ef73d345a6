/*
 * Gives the Helvetica variants with their widths and converts text into the one-byte codes that
 * index those widths. A character is looked up directly where Unicode and the encoding agree, and
 * by binary search otherwise. Measuring and writing must both use winansicode, or widths and shown
 * text differ.
 */
#include "cmn/pdf/pdfcorefont.h"

#include <algorithm>
#include <iterator>

namespace {

const PdfCoreFont corefonts[4] = {
#include "helveticawidths.inc"
};

// The characters that Windows-1252 places at 0x80..0x9F, by code.
struct HighCode {
    uint32_t codePoint;
    unsigned char code;
};
// Must stay ascending by code point for the binary search.
const HighCode highcodes[] = {
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E},
    {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B},
    {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99},
};

} // namespace

// Variants outside the table are clamped: -1 gives 0 and 7 gives 3.
const PdfCoreFont& pdfcorefont(int variant) {
    return corefonts[std::clamp(variant, 0, 3)];
}

unsigned char winansicode(uint32_t codePoint) {
    if (codePoint < 0x20)
        return ' ';
    if (codePoint < 0x7F || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    // U+20AC, for example, is found here and gives 0x80.
    const auto found =
        std::lower_bound(std::begin(highcodes), std::end(highcodes), codePoint,
                         [](const HighCode& h, uint32_t c) { return h.codePoint < c; });
    return found != std::end(highcodes) && found->codePoint == codePoint ? found->code : '?';
}

// Yields exactly one byte per character.
std::string winansitext(const wxString& text) {
    std::string bytes;
    bytes.reserve(text.length());
    for (wxUniChar c : text)
        bytes += static_cast<char>(winansicode(c.GetValue()));
    return bytes;
}
