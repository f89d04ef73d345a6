// What a PDF document recorded, from which the file is built: the pages' content streams and
// links, the fonts and pictures they use, the document information and the protection.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>

#include "cmn/core/pdfformat.h"
#include "cmn/pdf/pdfgif.h"

class PdfFontFile;

// A link area in the page's own coordinates (origin at the lower left).
struct PdfLinkArea {
    double left;
    double bottom;
    double right;
    double top;
    wxString uri;
};

struct PdfPageContent {
    double width;
    double height;
    std::string stream;
    std::vector<PdfLinkArea> links;
};

// A font that text was written in, under its resource name: a core font variant (0..3), or an
// added font with the glyphs used and the character each stands for.
struct PdfUsedFont {
    int coreVariant = -1;
    std::shared_ptr<const PdfFontFile> file;
    std::string resource;
    std::map<uint16_t, uint32_t> glyphs;
};

struct PdfUsedImage {
    wxString name;
    PdfIndexedImage image;
    std::string resource;
};

struct PdfProtection {
    bool on = false;
    int permissions = 0;
    std::string userPassword;  // in PDFDocEncoding
    std::string ownerPassword; // likewise
    PdfEncryptionMethod method = PdfEncryptionMethod::Rc4V1;
};

enum PdfInfoField {
    PDF_INFO_TITLE,
    PDF_INFO_SUBJECT,
    PDF_INFO_AUTHOR,
    PDF_INFO_KEYWORDS,
    PDF_INFO_CREATOR,
    PDF_INFO_FIELDS
};

struct PdfContent {
    std::vector<PdfPageContent> pages;
    std::vector<PdfUsedFont> fonts;
    std::vector<PdfUsedImage> images;
    wxString info[PDF_INFO_FIELDS];
    bool compress = true;
    PdfProtection protection;
};

enum class PdfBuildResult { Built, Stopped, Failed };
// Asks before each page object whether to go on: (page counted from 1, pages).
using PdfPageProgress = std::function<bool(int, int)>;
// Builds the file into `file`; on failure `error` tells why.
PdfBuildResult buildpdf(const PdfContent& content, const PdfPageProgress& progress,
                        std::string& file, wxString& error);
