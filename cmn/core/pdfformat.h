// The settings of one PDF report, their factory values and their configuration keys.
//
// The application keeps the defaults, every document its own copy and the settings editor a
// working copy. The record is divided into seven settings pages (0 to 6), the unit of copying and
// of the factory values:
//   0 page size and font size: uiPaperSize, bLandscape, uiFontStep, bColoured
//   1 margins: uiUnits, adMargins
//   2 unsupported characters: bSimilarChars, bEnglish, uiReplacementChar
//   3 security: abPermissions, uiEncryption
//   4 description: astrInfo
//   5 headers and footers: uiHeader, uiFooter, abFooterDetails
//   6 contents: abContent
// Margins are kept in points whatever unit the editor shows them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <wx/string.h>

class wxConfigBase;

constexpr int PDF_PAPERS = 16;
constexpr int PDF_FONT_STEPS = 6;
constexpr int PDF_REPLACEMENT_CHARS = 25;
constexpr int PDF_ENCRYPTIONS = 4;
constexpr int PDF_CONTENTS = 12;
constexpr int PDF_SETTINGS_PAGES = 7;
// The longest text of the description page in bytes of UTF-8: what a text field of the settings
// window holds.
constexpr size_t PDF_INFO_MAX_BYTES = 65534;

struct PDFFORMAT {
    // The factory values of every page.
    PDFFORMAT();

    uint32_t uiPaperSize;       // index into uiPS
    uint32_t bLandscape;        // 0 portrait, 1 landscape
    uint32_t uiFontStep;        // 0..5: the base font size is cmnDP[step]
    uint32_t bColoured;         // 0 black and white, 1 coloured
    uint32_t uiUnits;           // margins shown in 0 mm, 1 cm, 2 inches, 3 points
    double adMargins[4];        // in points: top, bottom, left, right
    uint8_t bSimilarChars;      // change unsupported characters into similar ones
    uint8_t bEnglish;           // print the English text rather than replace a character
    uint32_t uiReplacementChar; // index into cReplacementChar
    uint8_t abPermissions[4];   // print, copy, change, comment
    uint32_t uiEncryption;      // row of EncMeth
    wxString astrInfo[4];       // title, subject, author, keywords
    uint32_t uiHeader;          // 0 none, 1 every page, 2 first page only
    uint32_t uiFooter;          // likewise
    uint8_t abFooterDetails[4]; // file name, date, path and file name, date and time
    uint8_t abContent[PDF_CONTENTS];

    void copy(const PDFFORMAT& other) { *this = other; }
};

// A paper of the report: its name in the toolkit's paper list, its place there (1..16) and its
// portrait size in tenths of a millimetre.
struct PdfPaper {
    const char* name;
    int listOrder;
    int width;
    int height;
};
// The papers by uiPaperSize.
extern const PdfPaper uiPS[PDF_PAPERS];
// The base font size of each font-size step, in points.
extern const int cmnDP[PDF_FONT_STEPS];
// The characters that stand in for a character the fonts can show in no way.
extern const wchar_t cReplacementChar[PDF_REPLACEMENT_CHARS];

// How a report is protected.
enum class PdfEncryptionMethod { Rc4V1, Rc4V2, Aes };
struct PdfEncryptionChoice {
    const char* label;
    bool encrypted;
    PdfEncryptionMethod method;
    int keyLength; // bits
};
// The choices by uiEncryption; row 0 ("No Encryption") describes what restricted permissions
// alone are protected with.
extern const PdfEncryptionChoice EncMeth[PDF_ENCRYPTIONS];

// Copies the fields of one settings page; other page numbers copy nothing.
void PDFFORMATcpypage(PDFFORMAT* dst, const PDFFORMAT* src, int page);
// Every field but the margins is equal.
bool arePDFFORMATsequal(const PDFFORMAT* a, const PDFFORMAT* b);
// A footer is printed: it is switched on and shows at least one detail.
bool PDFFORMAThasFooter(const PDFFORMAT* p);
// The factory values of one settings page, or of all of them for -1.
void sethardcodedpdfvalues(PDFFORMAT* p, int page);

// The record from the keys "PdfPapersize", "PdfMargins", "PdfUnsupported", "PdfSecurity",
// "PdfInfo0".."PdfInfo3", "PdfFH" and "PdfContent": the factory values, overridden by every key
// that can be read. A malformed key is ignored whole, a value out of range leaves its field; a
// text longer than PDF_INFO_MAX_BYTES is cut between two characters at the most bytes it keeps.
void readpdfformat(const wxConfigBase& config, PDFFORMAT* p);
// Writes all ten keys.
void writepdfformat(wxConfigBase& config, const PDFFORMAT* p);
