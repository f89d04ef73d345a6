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

// The maker's web address of the header, without scheme, as the build sets it (CMake's
// PELLARO_WEB_ADDRESS); empty when it sets none.
extern const wxString strPdfMakerAddress;

// What a report reads beside the document model.
struct PdfReportSource {
    // The report reads the document and writes one field of it: the count of odds sets.
    TipsDocumentModel* doc = nullptr;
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
    // The web address that the page header names and links to; an empty one leaves the header
    // the program's name and version alone, without a link.
    wxString strMakerAddress = strPdfMakerAddress;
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

// The columns of the chances-and-tips table: the name column narrowed when the row does not fit
// the page (not below 10 points), else the table in two parts (number, name and chances; then
// number, counts and bars), the name column of the first narrowed when it can be.
struct ChancesLayout {
    bool twoParts = false;
    // The width of the name column, and whether the names must be cut to it.
    double name = 0;
    bool narrowed = false;
};
// `number`, `name`, `chance` and `count` are the widths of the columns 0, 1, 2..4 and 5..7.
ChancesLayout chanceslayout(double number, double name, double chance, double count, double gap,
                            double pageWidth);

// The bars of a probability class (at least 8, the kept part at least 4) and of a row of the
// correct tips (at least 12 and 6) when `largest` lines fill 100 points.
std::array<int, 2> probabilitybars(int lines, int kept, int largest);
std::array<int, 2> correcttipsbars(int lines, int kept, int largest);
// The widths of the probabilities table (labels, counts and the room of the result's
// percentage) and of the correct-tips table (labels and counts); whether the two must stand one
// below the other.
bool probabilitytablesstacked(double label, double count, double result, double correctLabel,
                              double correctCount, double gap, double separation, double pageWidth);

// The bar charts of the report: equals and duplicates (kind 0), tips 1, X, 2 (1), favourites,
// neutrals, outsiders (2); each with up to three sub-charts of rows 0..N (row r shows the value
// N - r).
inline constexpr int chartKinds = 3;
inline constexpr int chartRows = 21;
// The widths of the chosen chart kinds, fitted to the page width by fitchartwidths.
struct ChartWidths {
    std::array<bool, chartKinds> chosen{};
    // Sub-charts of each kind.
    std::array<int, chartKinds> subCharts{};
    // The widest label of all chosen kinds.
    double label = 0;
    // Per kind: its count column (widest count text + 1.5 gaps), its gaps of 1.5, 2 and 4
    // column gaps, and its bar length.
    std::array<double, chartKinds> count{};
    std::array<double, chartKinds> gap15{};
    std::array<double, chartKinds> gap2{};
    std::array<double, chartKinds> gap4{};
    std::array<int, chartKinds> barLength{};
};
// Fits the chosen kinds to the page width: three sub-charts across for all alike after a common
// cut of the bars (at most a quarter) and of the gaps (to three quarters); else each kind apart,
// two or three across, the equals chart with its own count width.
void fitchartwidths(ChartWidths& widths, double pageWidth);
// The bar of all lines (at least 8 for a count) and of the kept ones (at least 4, and at least 4
// short of the whole unless all are kept) when `largest` fills `length`.
std::array<int, 2> chartbarlengths(int all, int kept, int largest, int length);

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
    // A program text used as a format, prepared as above; the English format when the
    // replaced characters changed its conversions (a replacement character "%").
    wxString PrepareFormat(const wxString& text, bool count);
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

    // The table of the matches with results, chances, odds and notes; it stores the document's
    // count of odds sets. The numbers column starts every block of the table and lowers
    // m_iShortenedAt when the page ends first.
    void WriteMatchesSection();
    void WriteMatchNumbers();
    // The calculation options, and the conditions with their priorities.
    void WriteOptionsSection();
    void WriteConditionsSection();

    // The value of a dP row at the report's font step.
    double Size(int row) const;
    // The tips are calculated and still answer the settings, conditions and filters.
    bool TipsUpToDate() const;

    // --- Filters, probabilities, chances and tips, charts ------------------------------------
    // The sequences of the current filters with their texts, or "No filter".
    void WriteFilterSection();
    // The lines that comply with each sequence of the filters last counted, with their bars;
    // false when there was no table to write.
    bool WriteFilterResults();
    // Before a row of a list: a new page when the row would cross the bottom.
    void BreakPageBeforeRow(double height);
    // The lines by probability class and by correct tips, with the results' probability and the
    // limits of the probability condition.
    void WriteProbabilitiesSection();
    // Per match its chances of the tips 1, X, 2, the kept lines with each tip, and a stacked bar
    // of the lines' tips with the removed lines shown apart.
    void WriteChancesAndTipsSection();
    // The counts, texts and widths of the chosen chart kinds (bits 1, 2, 4 for kinds 0, 1, 2).
    void PrepareChartData(unsigned int charts);
    // Resets the data of the chart about to be drawn.
    void ClearChartData();
    // Draws chart kind `kind` from the chart data at the current position.
    void DrawBarChart(int kind);
    // The equals and duplicates chart; true when it shows the duplicates.
    bool WriteEqualsDuplicates();
    // Chart 0: tips 1, X, 2 per line; 1: favourites, neutrals, outsiders; true when the chart's
    // condition is on.
    bool WriteTipsChart(int chart);

    // Chart data of PrepareChartData, for the whole report.
    using ChartRowCounts = std::array<uint32_t, chartRows>;
    std::array<std::array<std::array<ChartRowCounts, 2>, 3>, chartKinds> m_aChartCounts{};
    std::array<std::array<std::array<wxString, chartRows>, 4>, chartKinds> m_astrChartText;
    std::array<std::array<double, 4>, chartKinds> m_adChartWidth{};
    std::array<int, chartKinds> m_anSubCharts{};
    std::array<double, chartKinds> m_adChartGap15{};
    std::array<double, chartKinds> m_adChartGap2{};
    std::array<double, chartKinds> m_adChartGap4{};
    std::array<int, chartKinds> m_anBarLength{};
    // Data of the chart being drawn, per sub-chart: the rows shown (counted up from the row of
    // value 0), the rows whose value the condition does not permit, the rows lo and hi of the
    // bracket (-1 none), the value of the result line (-1 none) and the two heading lines.
    std::array<int, 3> m_anRowsShown{};
    std::array<std::array<int, chartRows>, 3> m_abRowFlagged{};
    std::array<std::array<int, 2>, 3> m_aiMarkRows{};
    std::array<int, 3> m_aiResultValue{};
    std::array<std::array<wxString, 2>, 3> m_astrChartHeading;
    // The bars of all and of the kept lines, per sub-chart and row.
    std::array<std::array<std::array<int, chartRows>, 2>, 3> m_aiBarLengths{};
    // ------------------------------------------------------------------------------------------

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

    // Column widths of the matches section, and the fill of its headings and match numbers.
    double m_dNumberWidth = 0;
    double m_dMatchWidth = 0;
    double m_dResultWidth = 0;
    double m_dChanceWidth = 0;
    double m_dOddsWidth = 0;
    double m_dNotesWidth = 0;
    PdfColour m_colHeading = PdfColour::Rgb(224, 224, 224);
    unsigned char m_ucHeadingGrey = 200;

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
    int ChartRowCount() const;
    void CountChartRows(int kind);
    void FillChartTexts(int kind);
    void ComputeChartBars(int kind);
    void DrawChartHeadings(int kind, int c, double xs, double top);
    void DrawChartRows(int kind, int c, double xs, double y0);
    void DrawChartMarks(int kind, int c, double xBars, double y0);
    // ------------------------------------------------------------------------------------------
};
