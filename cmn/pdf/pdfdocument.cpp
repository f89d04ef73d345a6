/*
 * Records a report page by page as PDF content streams and has the finished file built when the
 * document is closed. Callers measure in points from the top left corner; the drawing methods turn
 * this into PDF coordinates, which start at the lower left. Colours, line width and font are only
 * remembered when set, and reach the stream when something is drawn with them. A drawing call
 * opens a page if none is open, and the Header and Footer hooks run as each page begins and ends.
 * Close ends the last page and builds the file, after which drawing calls do nothing.
 */
#include "cmn/pdf/pdfdocument.h"

#include <optional>
#include <qpdf/QUtil.hh>
#include <wx/intl.h>
#include <wx/stream.h>

#include "cmn/pdf/pdfcontent.h"
#include "cmn/pdf/pdfcorefont.h"
#include "cmn/pdf/pdffont.h"
#include "cmn/pdf/pdffontfile.h"
#include "cmn/pdf/pdfsyntax.h"

// An inch has 72 points and 25.4 mm, so 10 mm are about 28.35 points.
double pdfmmtopoints(double mm) {
    return mm * 72.0 / 25.4;
}

// The selected font: a core font variant, or an added font.
struct PdfDocument::FontChoice {
    // It is -1 while an added font is selected, when the file is set.
    int coreVariant = 0;
    std::shared_ptr<const PdfFontFile> file;
    wxString name = pdfcorefont(0).baseFont;
    double size = 12;
};

// The graphics state that the current page's content stream has set so far.
struct PdfDocument::StreamState {
    // Empty means that the page has set no colour yet, so the first use writes one whatever its
    // value.
    std::optional<PdfColour> fill;
    std::optional<PdfColour> stroke;
    // No real width is negative, so the first line on a page writes its width.
    double lineWidth = -1;
};

namespace {

// Capital operators set the stroke colour, small ones the fill colour. Components run from 0 to 1
// in PDF, so 204 becomes 0.8. For a grey colour the red part alone carries the value.
std::string colouroperator(const PdfColour& colour, bool stroke) {
    const auto part = [](unsigned char v) { return pdfnum(v / 255.0); };
    if (colour.grey)
        return part(colour.red) + (stroke ? " G\n" : " g\n");
    return part(colour.red) + " " + part(colour.green) + " " + part(colour.blue) +
           (stroke ? " RG\n" : " rg\n");
}

// A password in PDFDocEncoding, or nothing when it holds a character that the encoding lacks.
std::optional<std::string> pdfdocpassword(const wxString& password) {
    std::string encoded;
    // A zero character is refused because the password is later passed on as a C string. The
    // question mark would stand for characters that cannot be encoded, but such a result is thrown
    // away.
    if (password.find(wxUniChar(0)) != wxString::npos ||
        !QUtil::utf8_to_pdf_doc(pdfutf8(password), encoded, '?'))
        return std::nullopt;
    return encoded;
}

// The hexadecimal form keeps the random bytes printable and free of zero bytes.
std::string randompassword() {
    unsigned char bytes[16];
    QUtil::initializeWithRandomBytes(bytes, sizeof bytes);
    return pdfhex(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

} // namespace

bool pdfpasswordusable(const wxString& password) {
    return pdfdocpassword(password).has_value();
}

wxString pdfpasswordrefusal() {
    return _("A password of the PDF can hold only the letters, digits and signs of Western "
             "European languages.");
}

// The page size is given for portrait, in points, whatever the orientation. The top and right
// margins copy the left one, so m_leftMargin has to be declared before them in the class.
PdfDocument::PdfDocument(PdfOrientation orientation, double pageWidth, double pageHeight)
    : m_content(std::make_unique<PdfContent>()), m_font(std::make_unique<FontChoice>()),
      m_stream(std::make_unique<StreamState>()), m_defaultOrientation(orientation),
      m_pageOrientation(orientation), m_portraitWidth(pageWidth), m_portraitHeight(pageHeight),
      m_leftMargin(pdfmmtopoints(10)), m_topMargin(m_leftMargin), m_rightMargin(m_leftMargin),
      m_breakMargin(pdfmmtopoints(20)), m_cellMargin(pdfmmtopoints(1)),
      m_lineWidth(pdfmmtopoints(0.2)) {
    SetPageSize(orientation);
}

// Defined here because the unique_ptr members need the complete FontChoice and StreamState to
// delete them.
PdfDocument::~PdfDocument() = default;

// Answers true, so this version never stops a build. An answer of false makes buildpdf return
// Stopped and Close return false.
bool PdfDocument::updateprogressdialog(int, int) {
    return true;
}

// --- Pages and margins ----------------------------------------------------------------------

void PdfDocument::SetPageSize(PdfOrientation orientation) {
    // Landscape swaps the sides: 595 x 842 becomes 842 x 595.
    const bool landscape = orientation == PdfOrientation::Landscape;
    m_pageWidth = landscape ? m_portraitHeight : m_portraitWidth;
    m_pageHeight = landscape ? m_portraitWidth : m_portraitHeight;
}

void PdfDocument::AddPage() {
    AddPage(m_defaultOrientation);
}

void PdfDocument::AddPage(PdfOrientation orientation) {
    if (m_closed)
        return;
    // The old page must end first, since its footer is drawn on the last page of the list.
    if (m_pageOpen)
        EndPage();
    BeginPage(orientation);
}

// The size is set before the page is stored, because the page keeps its own width and height.
void PdfDocument::BeginPage(PdfOrientation orientation) {
    m_pageOrientation = orientation;
    SetPageSize(orientation);
    m_content->pages.push_back({m_pageWidth, m_pageHeight, {}, {}});
    *m_stream = StreamState();
    // Must be set before the header runs: a Cell in the header would otherwise find no open page
    // and begin another, whose header would do the same.
    m_pageOpen = true;
    m_x = m_leftMargin;
    m_y = m_topMargin;
    // The position that the header leaves is not reset, so the page's text goes on below it.
    RunPageHook(&PdfDocument::Header);
}

// The page stays open while the footer draws, so that its output lands here and not on a new page.
void PdfDocument::EndPage() {
    RunPageHook(&PdfDocument::Footer);
    m_pageOpen = false;
}

// Runs a page hook; what it changes of the font, the colours and the line width stays in it.
void PdfDocument::RunPageHook(void (PdfDocument::*hook)()) {
    const FontChoice font = *m_font;
    const PdfColour draw = m_drawColour;
    const PdfColour fill = m_fillColour;
    const PdfColour text = m_textColour;
    const double lineWidth = m_lineWidth;
    // Turns off the automatic page break in Cell. A footer usually stands within the break margin,
    // and a break there would end the page and run the footer again.
    m_inPageHook = true;
    (this->*hook)();
    m_inPageHook = false;
    *m_font = font;
    // Only the document's settings are put back. StreamState keeps what the hook really wrote, so
    // the next drawing call notices the difference and writes its own colour or width.
    m_drawColour = draw;
    m_fillColour = fill;
    m_textColour = text;
    m_lineWidth = lineWidth;
}

void PdfDocument::EnsurePage() {
    if (!m_pageOpen)
        AddPage();
}

// The number of pages begun so far, which is 0 before the first page.
int PdfDocument::PageNo() const {
    return static_cast<int>(m_content->pages.size());
}

double PdfDocument::GetPageWidth() const {
    return m_pageWidth;
}

double PdfDocument::GetPageHeight() const {
    return m_pageHeight;
}

void PdfDocument::SetMargins(double left, double top, double right) {
    m_leftMargin = left;
    m_topMargin = top;
    // A negative right margin means the same as the left one.
    m_rightMargin = right < 0 ? left : right;
}

void PdfDocument::SetLeftMargin(double margin) {
    m_leftMargin = margin;
    // Moves the position only when it would lie outside the new margin.
    if (m_pageOpen && m_x < margin)
        m_x = margin;
}

void PdfDocument::SetTopMargin(double margin) {
    m_topMargin = margin;
}

void PdfDocument::SetRightMargin(double margin) {
    m_rightMargin = margin;
}

void PdfDocument::SetAutoPageBreak(bool on, double margin) {
    m_autoPageBreak = on;
    m_breakMargin = margin;
}

// --- Position -------------------------------------------------------------------------------

void PdfDocument::SetX(double x) {
    // A negative value counts from the right edge: -50 on a page 595 wide gives 545.
    m_x = x >= 0 ? x : m_pageWidth + x;
}

// Also returns to the left margin; a negative value counts from the bottom edge.
void PdfDocument::SetY(double y) {
    m_x = m_leftMargin;
    m_y = y >= 0 ? y : m_pageHeight + y;
}

void PdfDocument::SetXY(double x, double y) {
    // SetY resets x, so it has to come first.
    SetY(y);
    SetX(x);
}

void PdfDocument::Ln(double h) {
    m_x = m_leftMargin;
    // A negative height means the height of the last Cell.
    m_y += h < 0 ? m_lastHeight : h;
}

// --- Fonts ----------------------------------------------------------------------------------

bool PdfDocument::SetFont(const wxString& family, const wxString& style, double size) {
    const wxString name = family.Lower();
    // Any other family leaves the selected font as it was.
    if (name != "arial" && name != "helvetica")
        return false;
    const wxString upper = style.Upper();
    // Bold adds 1 and italic 2, which are the places in the core font table: "BI" gives 3.
    const int variant = (upper.Contains("B") ? 1 : 0) + (upper.Contains("I") ? 2 : 0);
    *m_font = FontChoice{variant, nullptr, pdfcorefont(variant).baseFont, size};
    return true;
}

// An invalid font changes nothing. The selection shares ownership of the font file, so the file
// outlives the caller's PdfFont.
bool PdfDocument::SetFont(const PdfFont& font, double size) {
    if (!font.IsValid())
        return false;
    *m_font = FontChoice{-1, font.File(), font.GetName(), size};
    return true;
}

void PdfDocument::SetFontSize(double size) {
    m_font->size = size;
}

double PdfDocument::GetFontSize() const {
    return m_font->size;
}

// Adds up advances in thousandths of the font size: 2000 units at size 12 are 24 points.
// Characters are mapped to glyphs or codes just as WriteText does it, which right and centred
// alignment depend on.
double PdfDocument::GetStringWidth(const wxString& text) const {
    double units = 0;
    if (m_font->file) {
        for (wxUniChar c : text)
            units += m_font->file->Advance(m_font->file->Glyph(c.GetValue()));
    } else {
        const PdfCoreFont& font = pdfcorefont(m_font->coreVariant);
        for (wxUniChar c : text)
            units += font.widths[winansicode(c.GetValue())];
    }
    return units * m_font->size / 1000;
}

// --- Colours --------------------------------------------------------------------------------

void PdfDocument::SetDrawColour(unsigned char r, unsigned char g, unsigned char b) {
    m_drawColour = PdfColour::Rgb(r, g, b);
}

void PdfDocument::SetFillColour(unsigned char r, unsigned char g, unsigned char b) {
    m_fillColour = PdfColour::Rgb(r, g, b);
}

void PdfDocument::SetTextColour(unsigned char r, unsigned char g, unsigned char b) {
    m_textColour = PdfColour::Rgb(r, g, b);
}

// Needs at least one page, so the drawing methods call EnsurePage first.
std::string& PdfDocument::Content() {
    return m_content->pages.back().stream;
}

// Writes the operator only when the stream has another colour set. PDF paints text with the fill
// colour too, so text and filled areas share this state and may change it in turn.
void PdfDocument::UseFillColour(const PdfColour& colour) {
    if (m_stream->fill != colour) {
        Content() += colouroperator(colour, false);
        m_stream->fill = colour;
    }
}

void PdfDocument::UseDrawColour() {
    if (m_stream->stroke != m_drawColour) {
        Content() += colouroperator(m_drawColour, true);
        m_stream->stroke = m_drawColour;
    }
}

void PdfDocument::UseLineWidth() {
    if (m_stream->lineWidth != m_lineWidth) {
        Content() += pdfnum(m_lineWidth) + " w\n";
        m_stream->lineWidth = m_lineWidth;
    }
}

// --- Output ---------------------------------------------------------------------------------

void PdfDocument::Cell(double w, double h, const wxString& text, int border, int ln, int align,
                       bool fill, const PdfLink& link) {
    if (m_closed)
        return;
    EnsurePage();
    // With a page height of 842 and the default break margin of about 56.7, a cell 20 high at y
    // 770 would end at 790, below the limit of 785.3, and goes to a new page.
    if (m_autoPageBreak && !m_inPageHook && m_y + h > m_pageHeight - m_breakMargin) {
        // A new page starts at the left margin; keeping x lets a table row go on in its column.
        const double x = m_x;
        AddPage(m_pageOrientation);
        m_x = x;
    }
    // A width of 0 reaches to the right margin. It is worked out after the page break, as x and
    // the page are settled only then.
    if (w == 0)
        w = m_pageWidth - m_rightMargin - m_x;
    // Fill and borders come before the text, since later output covers earlier output.
    CellBorders(w, h, border, fill);
    if (!text.empty()) {
        const double width = GetStringWidth(text);
        const double dx = align == PDF_ALIGN_RIGHT    ? w - m_cellMargin - width
                          : align == PDF_ALIGN_CENTER ? (w - width) / 2
                                                      : m_cellMargin;
        // The baseline lies 0.3 of the font size below the middle, so that the letters look
        // centred. At y 100, height 20 and size 10 it is 113, and the link area runs from 105 to
        // 115.
        WriteText(m_x + dx, m_y + h / 2 + 0.3 * m_font->size, text);
        AddLinkArea(m_x + dx, m_y + h / 2 - m_font->size / 2, width, m_font->size, link);
    }
    // Taken before the position moves on, so the item tells where the cell was drawn, after any
    // page break.
    PdfDrawnItem item = Item(PdfDrawnItem::Kind::Cell, m_x, m_y, w, h);
    item.text = text;
    item.border = border;
    item.align = align;
    item.fill = fill;
    item.draw = border != 0;
    Record(std::move(item));
    // Ln uses this height when it is given none.
    m_lastHeight = h;
    if (ln == PDF_LN_RIGHT) {
        m_x += w;
        return;
    }
    // Any other value of ln goes below the cell and keeps x.
    m_y += h;
    if (ln == PDF_LN_NEXTLINE)
        m_x = m_leftMargin;
}

void PdfDocument::CellBorders(double w, double h, int border, bool fill) {
    const double x = m_x;
    // PDF counts y upwards: on a page 842 high, a cell at y 100 with height 20 has its top at 742
    // and its bottom at 722.
    const double top = m_pageHeight - m_y;
    const double bottom = top - h;
    const bool frame = border == PDF_BORDER_FRAME;
    if (fill)
        UseFillColour(m_fillColour);
    if (border != 0) {
        UseDrawColour();
        UseLineWidth();
    }
    if (fill || frame) {
        // "B" fills and strokes, "f" fills and "S" strokes. The rectangle starts at the top edge,
        // hence the negative height.
        const char* paint = fill ? (frame ? "B" : "f") : "S";
        Content() += pdfnum(x) + " " + pdfnum(top) + " " + pdfnum(w) + " " + pdfnum(-h) + " re " +
                     paint + "\n";
    }
    // The full frame is a value of its own and is stroked already; the other borders are bits that
    // can be combined.
    if (frame)
        return;
    const auto edge = [this](double x1, double y1, double x2, double y2) {
        Content() +=
            pdfnum(x1) + " " + pdfnum(y1) + " m " + pdfnum(x2) + " " + pdfnum(y2) + " l S\n";
    };
    if (border & PDF_BORDER_LEFT)
        edge(x, top, x, bottom);
    if (border & PDF_BORDER_TOP)
        edge(x, top, x + w, top);
    if (border & PDF_BORDER_RIGHT)
        edge(x + w, top, x + w, bottom);
    if (border & PDF_BORDER_BOTTOM)
        edge(x, bottom, x + w, bottom);
}

// The baseline is measured from the top of the page, as y is.
void PdfDocument::WriteText(double x, double baseline, const wxString& text) {
    PdfUsedFont& font = UsedFont();
    std::string shown;
    if (font.file) {
        std::string glyphs;
        for (wxUniChar c : text) {
            const uint16_t glyph = font.file->Glyph(c.GetValue());
            // The first character seen for a glyph is kept when several share it. Glyph 0, the
            // missing glyph, is noted with character 0.
            font.glyphs.emplace(glyph, glyph ? c.GetValue() : 0);
            // Each glyph takes two bytes, the high one first: 0x0123 is written as 01 23.
            glyphs += {static_cast<char>(glyph >> 8), static_cast<char>(glyph & 0xFF)};
        }
        shown = "<" + pdfhex(glyphs) + ">";
    } else {
        shown = pdfliteral(winansitext(text));
    }
    // May add an operator to the stream itself, so it runs before the text object is appended.
    UseFillColour(m_textColour);
    Content() += "BT /" + font.resource + " " + pdfnum(m_font->size) + " Tf " + pdfnum(x) + " " +
                 pdfnum(m_pageHeight - baseline) + " Td " + shown + " Tj ET\n";
}

// Finds the selected font among those used or adds it, so a font that is selected but never
// written with does not get into the file. The size plays no part. Added fonts are compared by
// their shared file object, and their variant of -1 never matches a core font. The reference holds
// until another font is added.
PdfUsedFont& PdfDocument::UsedFont() {
    std::vector<PdfUsedFont>& fonts = m_content->fonts;
    for (PdfUsedFont& font : fonts) {
        if (m_font->file ? font.file == m_font->file : font.coreVariant == m_font->coreVariant)
            return font;
    }
    PdfUsedFont font;
    font.coreVariant = m_font->file ? -1 : m_font->coreVariant;
    font.file = m_font->file;
    // Names run F1, F2 and so on; the content streams and the resource dictionary both use them.
    font.resource = "F" + std::to_string(fonts.size() + 1);
    return fonts.emplace_back(std::move(font));
}

// Takes the area from the top left and stores it from the lower left: y 105 and height 10 on a
// page 842 high give 727 to 737. An invalid link adds nothing.
void PdfDocument::AddLinkArea(double x, double y, double w, double h, const PdfLink& link) {
    if (link.IsValid())
        m_content->pages.back().links.push_back(
            {x, m_pageHeight - y - h, x + w, m_pageHeight - y, link.GetUri()});
}

void PdfDocument::Line(double x1, double y1, double x2, double y2) {
    if (m_closed)
        return;
    EnsurePage();
    UseDrawColour();
    UseLineWidth();
    Content() += pdfnum(x1) + " " + pdfnum(m_pageHeight - y1) + " m " + pdfnum(x2) + " " +
                 pdfnum(m_pageHeight - y2) + " l S\n";
    // Width and height are differences here and are negative for a line that runs left or up.
    PdfDrawnItem item = Item(PdfDrawnItem::Kind::Line, x1, y1, x2 - x1, y2 - y1);
    item.draw = true;
    Record(std::move(item));
}

void PdfDocument::Rect(double x, double y, double w, double h, int style) {
    if (m_closed)
        return;
    EnsurePage();
    const bool fill = style & PDF_STYLE_FILL;
    // A style with neither flag draws the outline, so a rectangle is never left invisible by its
    // style.
    const bool draw = style & PDF_STYLE_DRAW || !fill;
    if (fill)
        UseFillColour(m_fillColour);
    if (draw) {
        UseDrawColour();
        UseLineWidth();
    }
    const char* paint = fill ? (draw ? "B" : "f") : "S";
    Content() += pdfnum(x) + " " + pdfnum(m_pageHeight - y) + " " + pdfnum(w) + " " + pdfnum(-h) +
                 " re " + paint + "\n";
    PdfDrawnItem item = Item(PdfDrawnItem::Kind::Rect, x, y, w, h);
    item.fill = fill;
    item.draw = draw;
    Record(std::move(item));
}

bool PdfDocument::Image(const wxString& name, const unsigned char* data, size_t size, double x,
                        double y, double w, double h, const PdfLink& link) {
    if (m_closed)
        return false;
    // Looked up before a page is ensured, so a picture that cannot be decoded does not open one.
    const PdfUsedImage* image = FindImage(name, data, size);
    if (!image)
        return false;
    EnsurePage();
    const double pixelsWide = image->image.width;
    const double pixelsHigh = image->image.height;
    // Without a size each pixel takes one point. With one side given, the other keeps the
    // proportions: a picture of 200 x 100 pixels with height 50 becomes 100 wide.
    if (w == 0 && h == 0) {
        w = pixelsWide;
        h = pixelsHigh;
    } else if (w == 0) {
        w = h * pixelsWide / pixelsHigh;
    } else if (h == 0) {
        h = w * pixelsHigh / pixelsWide;
    }
    // An image fills a unit square, which the matrix scales and moves to its lower left corner.
    // The q and Q operators keep the matrix from affecting later output.
    Content() += "q " + pdfnum(w) + " 0 0 " + pdfnum(h) + " " + pdfnum(x) + " " +
                 pdfnum(m_pageHeight - y - h) + " cm /" + image->resource + " Do Q\n";
    AddLinkArea(x, y, w, h, link);
    return true;
}

// Pictures are known by name: a name seen before returns the stored picture, and the new data is
// not looked at. The pointer holds until another picture is added.
const PdfUsedImage* PdfDocument::FindImage(const wxString& name, const unsigned char* data,
                                           size_t size) {
    std::vector<PdfUsedImage>& images = m_content->images;
    for (const PdfUsedImage& image : images) {
        if (image.name == name)
            return &image;
    }
    // Null data counts as empty. A failed picture is not stored, so a later call under its name
    // tries again.
    std::optional<PdfIndexedImage> decoded = decodegif({data, data ? size : 0});
    if (!decoded)
        return nullptr;
    const std::string resource = "I" + std::to_string(images.size() + 1);
    return &images.emplace_back(PdfUsedImage{name, std::move(*decoded), resource});
}

// --- Recorder -------------------------------------------------------------------------------

PdfDrawnItem PdfDocument::Item(PdfDrawnItem::Kind kind, double x, double y, double w,
                               double h) const {
    PdfDrawnItem item;
    item.kind = kind;
    item.page = PageNo();
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.fillColour = m_fillColour;
    item.drawColour = m_drawColour;
    item.textColour = m_textColour;
    item.lineWidth = m_lineWidth;
    item.font = m_font->name;
    item.fontSize = m_font->size;
    return item;
}

// Does nothing while no recorder is set.
void PdfDocument::Record(PdfDrawnItem item) const {
    if (m_recorder)
        m_recorder(item);
}

// --- The document ---------------------------------------------------------------------------

void PdfDocument::SetTitle(const wxString& text) {
    m_content->info[PDF_INFO_TITLE] = text;
}

void PdfDocument::SetSubject(const wxString& text) {
    m_content->info[PDF_INFO_SUBJECT] = text;
}

void PdfDocument::SetAuthor(const wxString& text) {
    m_content->info[PDF_INFO_AUTHOR] = text;
}

void PdfDocument::SetKeywords(const wxString& text) {
    m_content->info[PDF_INFO_KEYWORDS] = text;
}

void PdfDocument::SetCreator(const wxString& text) {
    m_content->info[PDF_INFO_CREATOR] = text;
}

void PdfDocument::SetCompression(bool on) {
    m_content->compress = on;
}

bool PdfDocument::SetProtection(int permissions, const wxString& userPassword,
                                const wxString& ownerPassword, PdfEncryptionMethod method,
                                wxString* error) {
    const std::optional<std::string> user = pdfdocpassword(userPassword);
    const std::optional<std::string> owner = pdfdocpassword(ownerPassword);
    // Both passwords are checked before anything is changed, so a refusal leaves the earlier
    // protection in place.
    if (!user || !owner) {
        if (error)
            *error = pdfpasswordrefusal();
        return false;
    }
    PdfProtection& protection = m_content->protection;
    protection.on = true;
    // Bits outside the known permissions are dropped.
    protection.permissions = permissions & PDF_PERMISSION_ALL;
    protection.userPassword = *user;
    // An empty owner password is replaced by a random one, which the caller is not told.
    protection.ownerPassword = owner->empty() ? randompassword() : *owner;
    protection.method = method;
    return true;
}

// --- Saving ---------------------------------------------------------------------------------

bool PdfDocument::Close() {
    // A closed document keeps its file, so closing again costs nothing and succeeds.
    if (m_closed)
        return true;
    // A document without pages gets one, with its header and footer.
    if (m_content->pages.empty())
        AddPage();
    // After a failed or stopped build the page is no longer open, so another try does not draw the
    // footer twice.
    if (m_pageOpen)
        EndPage();
    // Stays empty when the user stops the build, while a failure fills it.
    m_error.clear();
    const PdfPageProgress progress = [this](int page, int pages) {
        return updateprogressdialog(page, pages);
    };
    if (buildpdf(*m_content, progress, m_file, m_error) != PdfBuildResult::Built)
        return false;
    // Set only on success, so that Close can be tried again after a failure.
    m_closed = true;
    return true;
}

// Closes the document if need be. The bytes stay in m_file, so it can be saved to several streams.
bool PdfDocument::SaveFilestreamAsFile(wxOutputStream& stream) {
    if (!Close())
        return false;
    // A short write counts as a failure, even when the stream reports no error.
    if (stream.Write(m_file.data(), m_file.size()).LastWrite() != m_file.size() || !stream.IsOk()) {
        m_error = _("The PDF could not be written.");
        return false;
    }
    return true;
}
