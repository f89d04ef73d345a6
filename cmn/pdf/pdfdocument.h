// The program's PDF writer: pages of text cells, lines, rectangles, GIF pictures and web links,
// in the core font Helvetica or in fonts added from OpenType files, with document information,
// compression and password protection. QPDF builds the file from what the document recorded.
//
// Conventions:
// - Every length is in points (1/72 inch). The origin is the top left corner of the page; y grows
//   downwards.
// - The current position (GetX, GetY) is where the next cell starts: its top left corner. A new
//   page starts at the left and top margins.
// - A cell is a box of width w and height h at the current position. Its text stands on the
//   baseline y + h/2 + 0.3 x font size; it is aligned 0 left, 1 centred or 2 right, and the cell
//   margin is kept free left of left-aligned and right of right-aligned text (padding; centred
//   text ignores it). The border bits are 1 left, 2 right, 4 top and 8 bottom (15 all four);
//   a filled cell is filled with the fill colour. Width 0 reaches to the right margin.
// - After a cell (ln) the position is 0 right of it, 1 at the left margin of the next line, or
//   2 below it (same x). Ln(h) moves to the left margin, h lower; Ln() or Ln(-1) by the height
//   of the last cell.
// - Colours are grey levels or red, green and blue, 0..255. Text has its own colour; lines and
//   borders are drawn in the draw colour and the current line width, fills in the fill colour.
// - Fonts: SetFont("Arial" or "Helvetica", style, size) selects the core font, style "" regular,
//   "B" bold, "I" oblique, "BI" bold oblique; it is written in WinAnsiEncoding (Windows-1252) and
//   not embedded, so a character outside that set prints as "?" (convert texts first; a control
//   character prints as a blank). SetFont(font, size) selects an added font; a character it
//   lacks prints as its .notdef glyph. The first font is Helvetica 12.
// - A page break happens at AddPage, or in Cell when automatic page breaks are on (the default,
//   2 cm above the lower edge) and the cell would cross the break margin. Header() runs after a
//   page is started, Footer() before it is finished (also the last page, when the document is
//   saved); font, colours and line width are restored after each, the position is not.
//   Drawing before the first AddPage starts a page.
// - Saving builds the file once: for every page the virtual updateprogressdialog(page, pages)
//   is called first, and false stops the saving; then nothing is written. After the file was
//   built, the document takes no more output and saving again writes the same bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <wx/string.h>

#include "cmn/core/pdfformat.h"

class wxOutputStream;
class PdfFont;
struct PdfContent;
struct PdfUsedFont;
struct PdfUsedImage;

enum class PdfOrientation { Portrait, Landscape };

// Border bits of a cell.
enum : int {
    PDF_BORDER_NONE = 0,
    PDF_BORDER_LEFT = 1,
    PDF_BORDER_RIGHT = 2,
    PDF_BORDER_TOP = 4,
    PDF_BORDER_BOTTOM = 8,
    PDF_BORDER_FRAME = 15
};
// Alignment of a cell's text.
enum : int { PDF_ALIGN_LEFT = 0, PDF_ALIGN_CENTER = 1, PDF_ALIGN_RIGHT = 2 };
// Where the position goes after a cell.
enum : int { PDF_LN_RIGHT = 0, PDF_LN_NEXTLINE = 1, PDF_LN_BELOW = 2 };
// How a rectangle is painted.
enum : int { PDF_STYLE_DRAW = 1, PDF_STYLE_FILL = 2, PDF_STYLE_DRAWFILL = 3 };
// What a protected document allows.
enum : int {
    PDF_PERMISSION_PRINT = 4,
    PDF_PERMISSION_MODIFY = 8,
    PDF_PERMISSION_COPY = 16,
    PDF_PERMISSION_ANNOT = 32,
    PDF_PERMISSION_ALL = 60
};

// The number of points of a length in millimetres.
double pdfmmtopoints(double mm);
// The writer named as the files' producer: the program's writer and QPDF, with their versions.
std::string pdfproducer();
// The same as the PDF settings name it to the user, in the user's language ("... mit QPDF ...").
wxString shownpdfproducer();
// Whether a password can protect a PDF: every character is one of PDFDocEncoding's.
bool pdfpasswordusable(const wxString& password);
// Why a password that is not usable is refused.
wxString pdfpasswordrefusal();

struct PdfColour {
    bool grey = true;
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    static constexpr PdfColour Grey(unsigned char level) { return {true, level, level, level}; }
    static constexpr PdfColour Rgb(unsigned char r, unsigned char g, unsigned char b) {
        return {false, r, g, b};
    }
    bool operator==(const PdfColour&) const = default;
};

// The target of a link: a web address; an empty one is no link.
class PdfLink {
public:
    PdfLink() = default;
    explicit PdfLink(const wxString& uri) : m_uri(uri) {}
    bool IsValid() const { return !m_uri.empty(); }
    const wxString& GetUri() const { return m_uri; }

private:
    wxString m_uri;
};

// What a drawing operation put on a page, for tests of layouts. A cell and a rectangle stand at
// (x, y) with width w and height h; a line runs from (x, y) to (x + w, y + h).
struct PdfDrawnItem {
    enum class Kind { Cell, Rect, Line } kind = Kind::Cell;
    int page = 0; // counted from 1
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    wxString text;     // cells: the text as given
    int border = 0;    // cells: the border bits
    int align = 0;     // cells
    bool fill = false; // cells and rectangles: filled
    bool draw = false; // rectangles: outlined; lines and cells with borders: true
    PdfColour fillColour;
    PdfColour drawColour;
    PdfColour textColour;
    double lineWidth = 0;
    wxString font; // cells: "Helvetica", "Helvetica-Bold" ... or an added font's name
    double fontSize = 0;
};
using PdfDrawingRecorder = std::function<void(const PdfDrawnItem&)>;

class PdfDocument {
public:
    // The page size is given for the portrait orientation, in points.
    PdfDocument(PdfOrientation orientation, double pageWidth, double pageHeight);
    virtual ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Page hooks.
    virtual void Header() {}
    virtual void Footer() {}
    // Called before the page object of each page is built while the file is saved; false
    // stops the saving.
    virtual bool updateprogressdialog(int page, int pages);

    // Pages and margins.
    void AddPage();
    void AddPage(PdfOrientation orientation);
    int PageNo() const;
    double GetPageWidth() const;
    double GetPageHeight() const;
    // A negative right margin takes the left one.
    void SetMargins(double left, double top, double right = -1);
    void SetLeftMargin(double margin);
    void SetTopMargin(double margin);
    void SetRightMargin(double margin);
    double GetLeftMargin() const { return m_leftMargin; }
    double GetTopMargin() const { return m_topMargin; }
    double GetRightMargin() const { return m_rightMargin; }
    double GetBreakMargin() const { return m_breakMargin; }
    void SetAutoPageBreak(bool on, double margin = 0);
    void SetCellMargin(double margin) { m_cellMargin = margin; }
    double GetCellMargin() const { return m_cellMargin; }

    // The position. A negative x counts from the right edge, a negative y from the lower edge;
    // SetY also returns to the left margin, SetXY sets y first.
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    void SetX(double x);
    void SetY(double y);
    void SetXY(double x, double y);
    void Ln(double h = -1);

    // Fonts. SetFont with an unknown family or an invalid font keeps the font and returns false.
    bool SetFont(const wxString& family, const wxString& style, double size);
    bool SetFont(const PdfFont& font, double size);
    void SetFontSize(double size);
    double GetFontSize() const;
    double GetStringWidth(const wxString& text) const;

    // Colours and lines.
    void SetDrawColour(unsigned char grey) { m_drawColour = PdfColour::Grey(grey); }
    void SetDrawColour(unsigned char r, unsigned char g, unsigned char b);
    void SetDrawColour(const PdfColour& colour) { m_drawColour = colour; }
    void SetFillColour(unsigned char grey) { m_fillColour = PdfColour::Grey(grey); }
    void SetFillColour(unsigned char r, unsigned char g, unsigned char b);
    void SetFillColour(const PdfColour& colour) { m_fillColour = colour; }
    void SetTextColour(unsigned char grey) { m_textColour = PdfColour::Grey(grey); }
    void SetTextColour(unsigned char r, unsigned char g, unsigned char b);
    void SetLineWidth(double width) { m_lineWidth = width; }
    double GetLineWidth() const { return m_lineWidth; }

    // Output.
    void Cell(double w, double h = 0, const wxString& text = wxString(), int border = 0,
              int ln = PDF_LN_RIGHT, int align = PDF_ALIGN_LEFT, bool fill = false,
              const PdfLink& link = PdfLink());
    void Line(double x1, double y1, double x2, double y2);
    void Rect(double x, double y, double w, double h, int style = PDF_STYLE_DRAW);
    // Places the first frame of a GIF given as bytes; the name identifies the picture, so that a
    // name used again places the same picture without reading the bytes. With w and h 0 the
    // picture is one point per pixel; with one of them 0 it keeps its proportions. False when
    // the bytes are no GIF that can be read.
    bool Image(const wxString& name, const unsigned char* data, size_t size, double x, double y,
               double w, double h, const PdfLink& link = PdfLink());

    // The document.
    void SetTitle(const wxString& text);
    void SetSubject(const wxString& text);
    void SetAuthor(const wxString& text);
    void SetKeywords(const wxString& text);
    void SetCreator(const wxString& text);
    // Compresses the page contents, fonts and pictures (on by default).
    void SetCompression(bool on);
    // Protects the document with the permissions (PDF_PERMISSION_* bits) and encrypts it:
    // RC4 version 1 with 40-bit keys, RC4 version 2 with 128-bit keys, or AES with 128-bit keys.
    // An empty user password opens the document without asking; an empty owner password is
    // replaced by a random one. False, with the reason in `error`, when a password holds a
    // character that the PDF's password encoding (PDFDocEncoding) cannot hold.
    bool SetProtection(int permissions, const wxString& userPassword, const wxString& ownerPassword,
                       PdfEncryptionMethod method, wxString* error = nullptr);
    // Every cell, rectangle and line drawn from now on is reported to the recorder.
    void SetDrawingRecorder(PdfDrawingRecorder recorder) { m_recorder = std::move(recorder); }

    // Builds the file (once) and writes it into the stream. False when the file was not written
    // whole: updateprogressdialog stopped the saving (GetError is empty then), the file could not
    // be built, or the stream failed (GetError tells why).
    bool SaveFilestreamAsFile(wxOutputStream& stream);
    const wxString& GetError() const { return m_error; }

private:
    struct FontChoice;
    struct StreamState;
    bool Close();
    void SetPageSize(PdfOrientation orientation);
    void BeginPage(PdfOrientation orientation);
    void EndPage();
    void RunPageHook(void (PdfDocument::*hook)());
    void EnsurePage();
    std::string& Content();
    void UseFillColour(const PdfColour& colour);
    void UseDrawColour();
    void UseLineWidth();
    void WriteText(double x, double baseline, const wxString& text);
    PdfUsedFont& UsedFont();
    const PdfUsedImage* FindImage(const wxString& name, const unsigned char* data, size_t size);
    void AddLinkArea(double x, double y, double w, double h, const PdfLink& link);
    void CellBorders(double w, double h, int border, bool fill);
    void Record(PdfDrawnItem item) const;
    PdfDrawnItem Item(PdfDrawnItem::Kind kind, double x, double y, double w, double h) const;

    std::unique_ptr<PdfContent> m_content;
    std::unique_ptr<FontChoice> m_font;
    std::unique_ptr<StreamState> m_stream;
    PdfOrientation m_defaultOrientation;
    PdfOrientation m_pageOrientation;
    double m_portraitWidth;
    double m_portraitHeight;
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    double m_leftMargin;
    double m_topMargin;
    double m_rightMargin;
    double m_breakMargin;
    double m_cellMargin;
    bool m_autoPageBreak = true;
    bool m_inPageHook = false;
    bool m_pageOpen = false;
    bool m_closed = false;
    double m_x = 0;
    double m_y = 0;
    double m_lastHeight = 0;
    PdfColour m_drawColour;
    PdfColour m_fillColour;
    PdfColour m_textColour;
    double m_lineWidth;
    PdfDrawingRecorder m_recorder;
    std::string m_file;
    wxString m_error;
};
