// The PDF report of a pools document: the report document on the program's PDF writer, with its
// choice between the core font and the added fonts, the preparation of every text that goes into
// it, the page header and footer, the progress display, and the ticket pages. The busy cursor and
// the progress dialog are the document's ProgressMonitor.
//
// A report lives for one export. Its first pass over the texts decides once whether the core font
// (Windows-1252) serves or the two added OpenType fonts of the data directory are needed; every
// program text then passes PrepareText (translation and replacement of characters the font cannot
// show, counted) and every text the user typed passes ConvertText. Lengths are points; the size
// table dP gives each size by row and font step.
#pragma once

#include <array>
#include <wx/datetime.h>
#include <wx/string.h>

#include "cmn/pdf/charreplace.h"
#include "cmn/pdf/pdfdocument.h"
#include "cmn/pdf/pdffont.h"

class FilterSequence;
class ProgressMonitor;
class TipsDocumentModel;

// The maker's web address of the header, without scheme.
extern const wxString strPdfMakerAddress;

// What a report reads beside the document model.
struct PdfReportSource {
    const TipsDocumentModel* doc = nullptr;
    const PDFFORMAT* format = nullptr;
    // The document's full file path; empty for a document that has no file yet.
    wxString strPath;
    // The document's view shows the tips as favourites, neutrals and outsiders.
    bool bAsFavourites = false;
    // The view shows only the lines that a decimation kept.
    bool bHideRemoved = true;
    bool bDecimalComma = false;
    // The folder whose sub-folder "fonts" holds the added fonts and "bestfit.txt".
    wxString strDataDir = ".";
    // The time of the export, shown in the footer.
    wxDateTime dtNow = wxDateTime::Now();
    // The application's character tables; filled on first use.
    PdfCharTables* tables = nullptr;
};

// --- Filters, probabilities, chances and tips, charts ----------------------------------------

// The widest texts of the filter results' columns and the column gap.
struct FilterResultColumns {
    double caption = 0;
    double text = 0;
    double complying = 0;
    double failing = 0;
    double mark = 0;
    double gap = 0;
};
// The bar and the text column that a page width leaves the filter results: the bar narrows
// first, down to a third of its 200 points, then the texts are cut (to 0.1 at the least).
struct FilterResultWidths {
    double bar = 200;
    double text = 0;
    bool shortened = false;
};
FilterResultWidths filterresultwidths(const FilterResultColumns& columns, double pageWidth);

// ---------------------------------------------------------------------------------------------

// Rows of dP, by font step (0..5).
constexpr int PDF_SIZE_ROWS = 17;
extern const double dP[PDF_SIZE_ROWS * PDF_FONT_STEPS];

// Font styles of SelectFont.
enum : int { PDF_REGULAR = 0, PDF_ITALIC = 1, PDF_BOLD = 2, PDF_BOLD_ITALIC = 3 };

class TipsPdfDocument : public PdfDocument {
public:
    explicit TipsPdfDocument(const PdfReportSource& source);
    ~TipsPdfDocument() override;

    void Header() override;
    void Footer() override;
    // Moves the progress display on while the pages are saved; false when the user stopped.
    bool updateprogressdialog(int page, int pages) override;

    // Program texts: translated, then converted for the selected font (counted with `count`);
    // the English text when the translation loses a character and the settings prefer English.
    wxString PrepareText(const wxString& text, bool count);
    // Texts typed by the user and texts already translated: converted and counted.
    wxString ConvertText(const wxString& text);
    void SelectFont(int style, double size);
    // Shortens the text to the width, with "…" when asked and it fits; true when shortened.
    bool FitText(wxString* text, double width, bool ellipsis);
    // Places a section that needs `height` for its first rows; true when it shares its page.
    bool BeginSection(double height);
    // The margins of the settings, the bottom limit (20 more for a footer) and the room they
    // leave for content; before the first page.
    void SetPageGeometry();
    // Opens the progress dialog when more than 9 pages are expected.
    void StartProgress(int pages);
    // Closes the progress dialog, or ends the busy cursor when there is none.
    void HideProgress();

    // The calculated lines as tickets, from the current page on. `morePages` is added to the
    // page total of the progress text, `approximate` marks that total as an estimate.
    void WriteTicketPages(int morePages, bool approximate);
    // The warning that the tips no longer fit the settings, when they do not.
    void WriteUpToDateNote(bool conditionsShown);

    // --- Filters, probabilities, chances and tips, charts ------------------------------------
    // The sequences of the current filters with their texts, or "No filter".
    void WriteFilterSection();
    // The lines that comply with each sequence of the filters last counted, with their bars;
    // false when there was no table to write.
    bool WriteFilterResults();
    // Before a row of a list: a new page when the row would cross the bottom.
    void BreakPageBeforeRow(double height);
    void SetFill(const PdfColour& colour);
    // ------------------------------------------------------------------------------------------

    // The value of a dP row at the report's font step.
    double Size(int row) const;
    // The tips are calculated and still answer the settings, conditions and filters.
    bool TipsUpToDate() const;

    const PdfReportSource& source;
    const TipsDocumentModel& doc;
    const PDFFORMAT& format;

    bool m_bHeaderDue;
    bool m_bFooterDue;
    bool m_bHeaderOnPage;
    wxString m_strFooter;
    double m_dWidth = 0;
    double m_dHeight = 0;
    double m_dPageSpace = 0;
    double m_dBottom = 0;
    // The bottom margin of the settings; the footer stands 10 above it.
    double m_dBottomMargin = 0;
    int m_iFontStep;
    unsigned m_nSimilar = 0;
    unsigned m_nUnsupported = 0;
    unsigned m_nEnglish = 0;
    bool m_bProgressOpen = false;
    int m_iPages = 0;
    bool m_bStopped = false;
    bool m_bTooSmall = false;
    bool m_bSectionStarted = false;
    bool m_bSharedPage = false;
    bool m_bShortened = false;
    int m_iShortenedAt = 0;
    PdfFont m_fontRegular;
    PdfFont m_fontBold;
    bool m_bRegularFontOk = false;
    bool m_bBoldFontOk = false;
    PdfCodePoints m_aRegularChars;
    PdfCodePoints m_aBoldChars;
    bool m_bBoldFontSelected = false;
    bool m_bAddedFonts = false;
    std::array<std::array<wxString, 6>, 4> m_astrSortDetails;

private:
    void FillSortDetails();
    void FirstPass();
    void CollectText(const wxString& text, bool translate);
    void LoadAddedFonts();
    void BuildFooterText();
    // The text converted for the selected font; u and s count what was replaced and changed.
    wxString Convert(const wxString& text, unsigned& u, unsigned& s) const;
    ProgressMonitor& Progress() const;

    // --- Filters, probabilities, chances and tips, charts ------------------------------------
    void WriteHeadingAndMessage(const wxString& heading, const wxString& message);
    void WriteFilterResultsHeading(const FilterResultColumns& columns,
                                   const FilterResultWidths& widths, double rows);
    void WriteFilterBar(const FilterSequence& sequence, double width);
    // ------------------------------------------------------------------------------------------
};
