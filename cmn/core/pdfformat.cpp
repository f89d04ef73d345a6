/*
 * Keeps the tables behind the settings record and moves the record between memory and the
 * configuration. The seven pages are the unit of copying, comparing and resetting, and the
 * constructor resets them all, so no field starts undefined. Reading first fills in the factory
 * values, then lets a small reader per comma key override what it can use; writing turns the
 * fields back into the same keys. Paper, font size and replacement character are stored by value,
 * the other choices as indexes or flags. A new field needs its place in the copy, the comparison,
 * the reset, the reading and the writing.
 */
#include "cmn/core/pdfformat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <wx/confbase.h>
#include <wx/intl.h>

#include "cmn/core/cmnconfig.h"

// uiPaperSize is the position in this array, which differs from the second number: A4 is row 0
// with place 2, A3 is row 2 with place 1. Row 0 is both the factory paper and the one written for
// an index out of range.
const PdfPaper uiPS[PDF_PAPERS] = {
    {"DIN/ISO A4, 210 x 297 mm", 2, 2100, 2970}, {"Letter, 8 1/2 x 11 in", 8, 2159, 2794},
    {"DIN/ISO A3, 297 x 420 mm", 1, 2970, 4200}, {"DIN/ISO A5, 148 x 210 mm", 3, 1480, 2100},
    {"DIN/ISO B4, 250 x 353 mm", 4, 2500, 3530}, {"DIN/ISO B5, 176 x 250 mm", 5, 1760, 2500},
    {"JIS B4, 257 x 364 mm", 6, 2570, 3640},     {"JIS B5, 182 x 257 mm", 7, 1820, 2570},
    {"Legal, 8 1/2 x 14 in", 9, 2159, 3556},     {"Executive, 7 1/4 x 10 1/2 in", 10, 1842, 2667},
    {"P3, 280 x 430 mm", 11, 2800, 4300},        {"P4, 215 x 280 mm", 12, 2150, 2800},
    {"Folio, 8 1/2 x 13 in", 13, 2159, 3302},    {"A4 Plus, 210 x 330 mm", 14, 2100, 3300},
    {"PA3, 280 x 420 mm", 15, 2800, 4200},       {"PA4, 210 x 280 mm", 16, 2100, 2800},
};

// The sizes must fall by one point a step, because readpaper computes the step as 12 minus the
// stored size instead of searching here.
const int cmnDP[PDF_FONT_STEPS] = {12, 11, 10, 9, 8, 7};

// The configuration holds the character's code, which readunsupported looks up here, so moving an
// entry does not change what a stored setting means. Index 0 is also the factory choice.
const wchar_t cReplacementChar[PDF_REPLACEMENT_CHARS] = {
    L'?', L'!', L'"', L'#', L'$', L'%',  L'&', L'\'', L'*', L'+', L',', L'-',     L'.',
    L'/', L':', L';', L'=', L'@', L'\\', L'^', L'_',  L'`', L'|', L'~', L'\u2022'};

// The row number itself goes into "PdfSecurity", and securityinfo uses rows 1 to 3 as indexes into
// zAcrobatInfo, so the rows have to keep their order. wxTRANSLATE only marks a label for
// translation; the array holds the untranslated text.
const PdfEncryptionChoice EncMeth[PDF_ENCRYPTIONS] = {
    {wxTRANSLATE("No Encryption"), false, PdfEncryptionMethod::Rc4V1, 40},
    {wxTRANSLATE("RC4 version 1, 40 bit"), true, PdfEncryptionMethod::Rc4V1, 40},
    {wxTRANSLATE("RC4 version 2, 128 bit"), true, PdfEncryptionMethod::Rc4V2, 128},
    {wxTRANSLATE("AES, 128 bit"), true, PdfEncryptionMethod::Aes, 128},
};

PDFFORMAT::PDFFORMAT() {
    sethardcodedpdfvalues(this, -1);
}

namespace {

// Both lengths are deduced as the same N, so arrays of different lengths do not compile.
template <typename T, size_t N> void copyarray(T (&dst)[N], const T (&src)[N]) {
    std::copy(src, src + N, dst);
}

template <typename T, size_t N> bool equalarrays(const T (&a)[N], const T (&b)[N]) {
    return std::equal(a, a + N, b);
}

bool equalpages(const PDFFORMAT* a, const PDFFORMAT* b, int page) {
    switch (page) {
    case 0:
        return a->uiPaperSize == b->uiPaperSize && a->bLandscape == b->bLandscape &&
               a->uiFontStep == b->uiFontStep && a->bColoured == b->bColoured;
    case 1:
        return a->uiUnits == b->uiUnits;
    case 2:
        return a->bSimilarChars == b->bSimilarChars && a->bEnglish == b->bEnglish &&
               a->uiReplacementChar == b->uiReplacementChar;
    case 3:
        return equalarrays(a->abPermissions, b->abPermissions) &&
               a->uiEncryption == b->uiEncryption;
    case 4:
        return equalarrays(a->astrInfo, b->astrInfo);
    case 5:
        return a->uiHeader == b->uiHeader && a->uiFooter == b->uiFooter &&
               equalarrays(a->abFooterDetails, b->abFooterDetails);
    // Stands for page 6, the only other number that arePDFFORMATsequal passes.
    default:
        return equalarrays(a->abContent, b->abContent);
    }
}

} // namespace

void PDFFORMATcpypage(PDFFORMAT* dst, const PDFFORMAT* src, int page) {
    switch (page) {
    case 0:
        dst->uiPaperSize = src->uiPaperSize;
        dst->bLandscape = src->bLandscape;
        dst->uiFontStep = src->uiFontStep;
        dst->bColoured = src->bColoured;
        break;
    case 1:
        dst->uiUnits = src->uiUnits;
        copyarray(dst->adMargins, src->adMargins);
        break;
    case 2:
        dst->bSimilarChars = src->bSimilarChars;
        dst->bEnglish = src->bEnglish;
        dst->uiReplacementChar = src->uiReplacementChar;
        break;
    case 3:
        copyarray(dst->abPermissions, src->abPermissions);
        dst->uiEncryption = src->uiEncryption;
        break;
    case 4:
        copyarray(dst->astrInfo, src->astrInfo);
        break;
    case 5:
        dst->uiHeader = src->uiHeader;
        dst->uiFooter = src->uiFooter;
        copyarray(dst->abFooterDetails, src->abFooterDetails);
        break;
    case 6:
        copyarray(dst->abContent, src->abContent);
        break;
    default:
        break;
    }
}

bool arePDFFORMATsequal(const PDFFORMAT* a, const PDFFORMAT* b) {
    for (int page = 0; page < PDF_SETTINGS_PAGES; ++page) {
        if (!equalpages(a, b, page))
            return false;
    }
    return true;
}

bool PDFFORMAThasFooter(const PDFFORMAT* p) {
    // Both tests are needed: uiFooter 1 with the details {0, 0, 0, 0} has nothing to print, and
    // ticked details count for nothing while uiFooter is 0.
    return p->uiFooter != 0 &&
           std::any_of(p->abFooterDetails, p->abFooterDetails + 4, [](uint8_t b) { return b; });
}

void sethardcodedpdfvalues(PDFFORMAT* p, int page) {
    // Each page has its own condition instead of a switch case, so that -1 runs through all seven;
    // other numbers outside 0 to 6 change nothing.
    const bool all = page == -1;
    if (all || page == 0) {
        p->uiPaperSize = 0;
        p->bLandscape = 0;
        p->uiFontStep = 2;
        p->bColoured = 1;
    }
    if (all || page == 1) {
        p->uiUnits = 0;
        const double margins[4] = {36, 28, 45, 45};
        copyarray(p->adMargins, margins);
    }
    if (all || page == 2) {
        p->bSimilarChars = 1;
        p->bEnglish = 1;
        p->uiReplacementChar = 0;
    }
    if (all || page == 3) {
        std::fill(p->abPermissions, p->abPermissions + 4, 1);
        p->uiEncryption = 0;
    }
    if (all || page == 4) {
        const wxString info[4] = {"Pellaro 2", "", "", "Pellaro Toto"};
        copyarray(p->astrInfo, info);
    }
    if (all || page == 5) {
        p->uiHeader = 1;
        p->uiFooter = 1;
        const uint8_t details[4] = {0, 0, 1, 1};
        copyarray(p->abFooterDetails, details);
    }
    if (all || page == 6)
        std::fill(p->abContent, p->abContent + PDF_CONTENTS, 1);
}

namespace {

// The bits of a configuration value, highest first: entry k of `flags` is bit count - 1 - k.
template <size_t N> unsigned long packflags(const uint8_t (&flags)[N]) {
    // The permissions {1, 0, 1, 1} build up as 1, 2, 5, 11 and are stored as 11; twelve contents
    // flags that are all set give 4095. A nonzero flag counts as 1 whatever its value.
    unsigned long bits = 0;
    for (size_t k = 0; k < N; ++k)
        bits = bits << 1 | (flags[k] ? 1 : 0);
    return bits;
}
// The reverse of packflags: 11 gives back {1, 0, 1, 1}. Bits above the lowest N are ignored, so 27
// gives the same four flags.
template <size_t N> void unpackflags(unsigned long bits, uint8_t (&flags)[N]) {
    for (size_t k = 0; k < N; ++k)
        flags[k] = (bits >> (N - 1 - k)) & 1;
}

// The values of a comma key, or false when it is missing or malformed.
bool readnumbers(const wxConfigBase& config, const wxString& key, unsigned long out[], int count) {
    return commaseparatedstr2ULong(readconfigtext(config, key, ""), out, count);
}

bool papermatches(const PdfPaper& paper, unsigned long width, unsigned long height,
                  long tolerance) {
    return std::labs(paper.width - static_cast<long>(width)) < tolerance &&
           std::labs(paper.height - static_cast<long>(height)) < tolerance;
}

// The paper of a stored size: an exact match, else the first paper of the toolkit's list within
// a millimetre; -1 for none.
int findpaper(unsigned long width, unsigned long height) {
    // The exact pass has to come first: P4 (2150 x 2800) is only 9 and 6 tenths away from Letter,
    // which has the earlier place, so a single loose pass would read it back as Letter.
    for (long tolerance : {1L, 10L}) {
        // The lowest list place wins where several papers are close enough: 2155 x 2795 is near
        // both Letter (place 8) and P4 (place 12) and becomes Letter.
        for (int order = 1; order <= PDF_PAPERS; ++order) {
            for (int i = 0; i < PDF_PAPERS; ++i) {
                if (uiPS[i].listOrder == order && papermatches(uiPS[i], width, height, tolerance))
                    return i;
            }
        }
    }
    return -1;
}

void readpaper(const wxConfigBase& config, PDFFORMAT* p) {
    unsigned long v[5];
    if (!readnumbers(config, "PdfPapersize", v, 5))
        return;
    // An unknown size keeps the factory paper, while the rest of the key is still used.
    if (const int paper = findpaper(v[0], v[1]); paper >= 0)
        p->uiPaperSize = paper;
    p->bLandscape = v[2] == 1;
    // Size 10 gives step 2. The upper bound also keeps the unsigned subtraction from wrapping
    // round.
    if (v[3] >= 7 && v[3] <= 12)
        p->uiFontStep = 12 - v[3];
    p->bColoured = v[4] != 0;
}

void readmargins(const wxConfigBase& config, PDFFORMAT* p) {
    unsigned long v[5];
    if (!readnumbers(config, "PdfMargins", v, 5))
        return;
    if (v[0] <= 3)
        p->uiUnits = v[0];
    // The four margins are taken together or not at all, independently of the unit; 360 becomes
    // 36.0 points.
    if (std::all_of(v + 1, v + 5, [](unsigned long m) { return m < 9001; })) {
        for (int i = 0; i < 4; ++i)
            p->adMargins[i] = v[i + 1] / 10.0;
    }
}

void readunsupported(const wxConfigBase& config, PDFFORMAT* p) {
    unsigned long v[2];
    if (!readnumbers(config, "PdfUnsupported", v, 2))
        return;
    // The first number holds two flags: 3 sets both, 2 only the similar characters, 1 only the
    // English text.
    p->bSimilarChars = (v[0] >> 1) & 1;
    p->bEnglish = v[0] & 1;
    const wchar_t* end = cReplacementChar + PDF_REPLACEMENT_CHARS;
    const wchar_t* found = std::find(cReplacementChar, end, static_cast<wchar_t>(v[1]));
    // The search saw the number narrowed to wchar_t, so the full number is compared again;
    // otherwise a larger one with the same low bits could pass for a listed character.
    if (found != end && v[1] == static_cast<unsigned long>(*found))
        p->uiReplacementChar = found - cReplacementChar;
}

void readsecurity(const wxConfigBase& config, PDFFORMAT* p) {
    unsigned long v[2];
    if (!readnumbers(config, "PdfSecurity", v, 2))
        return;
    unpackflags(v[0], p->abPermissions);
    if (v[1] < PDF_ENCRYPTIONS)
        p->uiEncryption = v[1];
}

void readheaderfooter(const wxConfigBase& config, PDFFORMAT* p) {
    unsigned long v[3];
    if (!readnumbers(config, "PdfFH", v, 3))
        return;
    // Header and footer are accepted as a pair: "1,3,3" leaves both as they are, but still sets
    // the details to {0, 0, 1, 1}.
    if (v[0] <= 2 && v[1] <= 2) {
        p->uiHeader = v[0];
        p->uiFooter = v[1];
    }
    unpackflags(v[2], p->abFooterDetails);
}

void readcontent(const wxConfigBase& config, PDFFORMAT* p) {
    unsigned long v[1];
    if (readnumbers(config, "PdfContent", v, 1))
        unpackflags(v[0], p->abContent);
}

wxString infokey(int i) {
    return wxString::Format("PdfInfo%d", i);
}

// The longest start of the text that takes at most PDF_INFO_MAX_BYTES bytes in UTF-8.
wxString infotext(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (utf8.length() <= PDF_INFO_MAX_BYTES)
        return text;
    size_t cut = PDF_INFO_MAX_BYTES;
    // The byte at `cut` is the first one dropped. While it is a continuation byte, the cut would
    // split a character, so it moves back to that character's first byte: a three-byte character
    // starting at 65533 is dropped whole and 65533 bytes remain.
    while (cut > 0 && (static_cast<unsigned char>(utf8.data()[cut]) & 0xC0) == 0x80)
        --cut;
    return wxString::FromUTF8(utf8.data(), cut);
}

// Tenths of a point, rounded half away from zero.
long tenths(double points) {
    return std::lround(points * 10);
}

} // namespace

void readpdfformat(const wxConfigBase& config, PDFFORMAT* p) {
    sethardcodedpdfvalues(p, -1);
    readpaper(config, p);
    readmargins(config, p);
    readunsupported(config, p);
    readsecurity(config, p);
    for (int i = 0; i < 4; ++i) {
        wxString text;
        // A key that exists with an empty text counts as read too, so a cleared title does not
        // return as the factory one.
        if (config.Read(infokey(i), &text))
            p->astrInfo[i] = infotext(text);
    }
    readheaderfooter(config, p);
    readcontent(config, p);
}

void writepdfformat(wxConfigBase& config, const PDFFORMAT* p) {
    // An index beyond its table would read outside it, so the factory entry is written instead;
    // the font step and the replacement character are handled likewise.
    const PdfPaper& paper = uiPS[p->uiPaperSize < PDF_PAPERS ? p->uiPaperSize : 0];
    const int fontSize = cmnDP[p->uiFontStep < PDF_FONT_STEPS ? p->uiFontStep : 2];
    // The factory record gives "2100,2970,0,10,1".
    config.Write("PdfPapersize",
                 wxString::Format("%d,%d,%d,%d,%d", paper.width, paper.height,
                                  p->bLandscape == 1 ? 1 : 0, fontSize, p->bColoured ? 1 : 0));
    config.Write("PdfMargins", wxString::Format("%d,%ld,%ld,%ld,%ld", int(p->uiUnits),
                                                tenths(p->adMargins[0]), tenths(p->adMargins[1]),
                                                tenths(p->adMargins[2]), tenths(p->adMargins[3])));
    const unsigned replacement =
        cReplacementChar[p->uiReplacementChar < PDF_REPLACEMENT_CHARS ? p->uiReplacementChar : 0];
    config.Write(
        "PdfUnsupported",
        wxString::Format("%d,%u", (p->bSimilarChars ? 2 : 0) + (p->bEnglish ? 1 : 0), replacement));
    config.Write("PdfSecurity",
                 wxString::Format("%lu,%d", packflags(p->abPermissions), int(p->uiEncryption)));
    for (int i = 0; i < 4; ++i)
        config.Write(infokey(i), p->astrInfo[i]);
    // The factory record gives "1,1,3", the 3 being the details {0, 0, 1, 1}.
    config.Write("PdfFH", wxString::Format("%d,%d,%lu", int(p->uiHeader), int(p->uiFooter),
                                           packflags(p->abFooterDetails)));
    config.Write("PdfContent", wxString::Format("%lu", packflags(p->abContent)));
}
