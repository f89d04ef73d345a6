/*
 * Provides the frame on which the report's sections are drawn: fonts, text conversion, page
 * geometry, header, footer and progress. The constructor first runs through the texts to choose
 * between the core font and the added fonts, loads the latter if needed and then builds the footer
 * text. Sections select a font before they prepare or measure text, since both depend on it.
 * Header notes whether a page carries a header, and BeginSection spaces the section accordingly.
 * Progress covers creating and then saving the pages, and a stop by the user is kept in
 * m_bStopped.
 */
#include "vrt/report/vrtpdf.h"

#include <algorithm>
#include <cmath>
#include <wx/intl.h>
#include <wx/log.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnprogress.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

const wxString strPdfMakerAddress = PELLARO_WEB_ADDRESS;

// clang-format off
const double dP[PDF_SIZE_ROWS * PDF_FONT_STEPS] = {
    12, 11, 10, 9, 8, 7,
    10, 9, 8, 7, 6, 5,
    10, 9, 8, 7, 6, 6,
    14, 13, 12, 10, 9, 8,
    10, 9, 8, 7, 6, 5,
    5, 4, 4, 3, 3, 2,
    10, 9, 8, 7, 6, 5,
    10, 9, 8, 7, 6, 5,
    24, 22, 20, 18, 16, 14,
    16, 15, 14, 12, 11, 10,
    6, 5, 5, 4, 4, 3,
    245, 225, 205, 184, 164, 144,
    48, 44, 40, 36, 32, 28,
    17, 16, 15, 13, 12, 11,
    14, 13, 12, 11, 10, 9,
    6, 5, 5, 4, 4, 3,
    12, 11, 10, 9, 8, 7,
};
// clang-format on

namespace {

// The two football pictures of the header, drawn by scripts/gen_football_gifs.py.
const unsigned char fussball_rot[] = {
#include "football_coloured_gif.inc"
};
const unsigned char fussball_grau[] = {
#include "football_grey_gif.inc"
};

// The added fonts are registered once per run; a failed registration waits for the next start.
bool g_bFontsAreRegistered = false;
// Names under which the fonts are registered and fetched again; the files are called otherwise.
const wxString strRegularFontName = "VrtNormalFont";
const wxString strBoldFontName = "VrtBoldFont";

// Without a data folder the fonts are looked for in "./fonts/".
wxString fontsfolder(const wxString& dataDir) {
    return (dataDir.empty() ? wxString(".") : dataDir) + "/fonts/";
}

// The program texts of the first pass after the match texts, in their order; a text whose tip
// markers take the document's notation is marked.
struct PassText {
    const char* text;
    bool notation;
};
// wxTRANSLATE marks a text for the catalogue without translating it; FirstPass translates it at
// run time. A new program text has to be added to these tables, or its characters have no part in
// the choice of the font.
const PassText firstTexts[] = {
    {wxTRANSLATE("Ticket (no tips calculated yet)"), false},
    {wxTRANSLATE("Tips are not up-to-date!"), false},
    {wxTRANSLATE("Res."), false},
    {wxTRANSLATE("Correct Tips"), false},
    {wxTRANSLATE("Match %d"), false},
};
const PassText laterTexts[] = {
    {wxTRANSLATE("Matches"), false},
    {wxTRANSLATE("Dupl."), false},
    {wxTRANSLATE("?1?-?X?-?2?"), true},
    {wxTRANSLATE("Fav."), false},
    {wxTRANSLATE("Prob."), false},
    {wxTRANSLATE("Filter"), false},
    {wxTRANSLATE("A = Favourite, B = Neutral, C = Outsider"), false},
    {wxTRANSLATE("?1? = Home win, ?X? = Draw, ?2? = Away win"), true},
    {wxTRANSLATE(", *) one removed line"), false},
    {wxTRANSLATE(", *) %s removed lines"), false},
    {wxTRANSLATE("Matches"), false},
    {wxTRANSLATE("Res."), false},
    {wxTRANSLATE("Chance"), false},
    {wxTRANSLATE("Odds"), false},
    {wxTRANSLATE("Notes"), false},
    {wxTRANSLATE("Options"), false},
    {wxTRANSLATE("&Number of Matches"), false},
    {wxTRANSLATE("Number of &Lines"), false},
    {wxTRANSLATE("L&ines per Ticket"), false},
    {wxTRANSLATE("S&orting of the Lines"), false},
    {wxTRANSLATE("Details of the Sorting"), false},
    {wxTRANSLATE("Representation of tips"), false},
    {wxTRANSLATE("&Rounds"), false},
    {wxTRANSLATE("&Unsuccessful Tries"), false},
    {wxTRANSLATE("E&xtra Tries"), false},
    {wxTRANSLATE("Up to Diff&erence"), false},
    {wxTRANSLATE("Tip&s"), false},
    {wxTRANSLATE("Pro&bability"), false},
    {wxTRANSLATE("Correct &Tips"), false},
    {wxTRANSLATE("Unsorted"), false},
};
const PassText closingTexts[] = {
    {wxTRANSLATE("Limits for Conditions"), false},
    {wxTRANSLATE("No duplicates: matches "), false},
    {wxTRANSLATE("Tip "), false},
    {wxTRANSLATE("Favourites"), false},
    {wxTRANSLATE("Neutrals"), false},
    {wxTRANSLATE("Outsiders"), false},
    {wxTRANSLATE("Filter"), false},
    {wxTRANSLATE("No filter"), false},
    {wxTRANSLATE("Fltr. "), false},
    {wxTRANSLATE("Prof. Fltr. "), false},
    {wxTRANSLATE("Probabilities"), false},
    {wxTRANSLATE("Correct Tips"), false},
    {wxTRANSLATE("Chances and Tips"), false},
    {wxTRANSLATE("n.a.%"), false},
    {wxTRANSLATE("Equals"), false},
    {wxTRANSLATE("Duplicates"), false},
};

// An index beyond the table takes the last paper instead of reading past the end.
const PdfPaper& paperof(const PdfReportSource& source) {
    return uiPS[std::min<uint32_t>(source.format->uiPaperSize, PDF_PAPERS - 1)];
}

PdfOrientation orientationof(const PdfReportSource& source) {
    return source.format->bLandscape != 0 ? PdfOrientation::Landscape : PdfOrientation::Portrait;
}

wxString withnotation(const wxString& text, int notation) {
    wxString replaced = text;
    replace102(replaced, notation, false);
    return replaced;
}

} // namespace

// The paper sizes are in tenths of a millimetre, so 2100 becomes 210 mm and then points. The steps
// below build on each other: FirstPass needs the character table and the sort details,
// LoadAddedFonts needs its decision, and the footer text can be converted once the fonts are
// settled.
TipsPdfDocument::TipsPdfDocument(const PdfReportSource& source)
    : PdfDocument(orientationof(source), pdfmmtopoints(paperof(source).width / 10.0),
                  pdfmmtopoints(paperof(source).height / 10.0)),
      source(source), doc(*source.doc), format(*source.format), m_bHeaderDue(format.uiHeader != 0),
      m_bFooterDue(PDFFORMAThasFooter(&format)), m_bHeaderOnPage(m_bHeaderDue),
      m_iFontStep(static_cast<int>(std::min<uint32_t>(format.uiFontStep, PDF_FONT_STEPS - 1))) {
    initializecp1252array(source.tables->cp1252);
    FillSortDetails();
    FirstPass();
    // The first pass just decides about the fonts, so its counts are dropped and counting starts
    // afresh.
    m_nSimilar = m_nUnsupported = m_nEnglish = 0;
    m_bRegularFontOk = m_bBoldFontOk = false;
    if (m_bAddedFonts)
        LoadAddedFonts();
    // The replacement table lives in the tables of the source, so one that is already filled is
    // not loaded again. A failed load is logged and the report goes on.
    if (m_bAddedFonts && source.tables->bestfit.empty() &&
        !loadbestfitarray(fontsfolder(source.strDataDir) + "bestfit.txt", source.tables->bestfit))
        wxLogError("%s", _("Could not load the file 'bestfit.txt'. Replacement of unsupported "
                           "characters will be restricted."));
    BuildFooterText();
}

// Closes a progress window that HideProgress has not closed.
TipsPdfDocument::~TipsPdfDocument() {
    if (m_bProgressOpen)
        Progress().Close();
}

// The table has a row per measure and a column per font step: Size(3) at step 2 reads entry 3 * 6
// + 2 = 20, which is 12. The constructor caps the step, so the column stays in range.
double TipsPdfDocument::Size(int row) const {
    return dP[row * PDF_FONT_STEPS + m_iFontStep];
}

ProgressMonitor& TipsPdfDocument::Progress() const {
    return doc.Progress();
}

// The first index is the kind of sorting, the second its detail. Entries left empty do no harm in
// FirstPass, as CollectText passes over empty texts.
void TipsPdfDocument::FillSortDetails() {
    for (std::size_t k = 0; k < 6; ++k)
        m_astrSortDetails[0][k] = withnotation(astrSort1x2Sub[k], doc.iTipNotation);
    for (std::size_t k = 0; k < 2; ++k)
        m_astrSortDetails[1][k] = translatetext(astrSortChancenSub[k]);
    for (std::size_t k = 0; k < 4; ++k)
        m_astrSortDetails[2][k] = translatetext(astrSortCorrectSub[k]);
    m_astrSortDetails[3][0] = _("Unsorted");
}

// The added fonts are used exactly when a text would lose a character in the core font.
void TipsPdfDocument::FirstPass() {
    m_bBoldFontSelected = false;
    m_bAddedFonts = false;
    const int notation = doc.iTipNotation;
    // A generic lambda, because the tables are arrays of different lengths.
    auto collect = [&](const auto& texts) {
        for (const PassText& entry : texts)
            CollectText(entry.notation ? withnotation(translatetext(entry.text), notation)
                                       : translatetext(entry.text),
                        false);
    };
    collect(firstTexts);
    const int matches = std::clamp(doc.iCalcMatches, 0, maxMatches);
    for (int i = 0; i < matches; ++i) {
        const Match& match = doc.aMatches[static_cast<std::size_t>(i)];
        CollectText(match.strName, false);
        CollectText(match.strNotes, false);
    }
    for (const wxString* title : pstrConds)
        CollectText(withnotation(translatetext(*title), notation), false);
    CollectText(translatetext(astrMainWindowTitel[0]), false);
    CollectText(translatetext(astrMainWindowTitel[1]), false);
    collect(laterTexts);
    for (const auto& kind : m_astrSortDetails)
        for (const wxString& detail : kind)
            CollectText(detail, true);
    CollectText(translatetext("Conditions"), false);
    for (const wxString* title : pstrConds)
        CollectText(translatetext(*title), false);
    collect(closingTexts);
}

// Once one text needs the added fonts the decision stands, and the remaining texts are skipped.
void TipsPdfDocument::CollectText(const wxString& text, bool translate) {
    if (m_bAddedFonts || text.empty())
        return;
    unsigned unsupported = 0;
    unsigned similar = 0;
    remove_nonpc1252_chars(source.tables->cp1252, translate ? translatetext(text) : text,
                           unsupported, similar, cReplacementChar[format.uiReplacementChar],
                           format.bSimilarChars != 0);
    m_nSimilar += similar;
    m_nUnsupported += unsupported;
    // A character that has a similar replacement does not bring in the added fonts; a single
    // unsupported one does.
    if (unsupported > 0)
        m_bAddedFonts = true;
}

void TipsPdfDocument::LoadAddedFonts() {
    const wxString folder = fontsfolder(source.strDataDir);
    PdfFontManager& fonts = PdfFontManager::Get();
    if (!g_bFontsAreRegistered) {
        fonts.RegisterFont(folder + "regularfont.otf", strRegularFontName);
        fonts.RegisterFont(folder + "boldfont.otf", strBoldFontName);
        g_bFontsAreRegistered = true;
    }
    m_fontRegular = fonts.GetFont(strRegularFontName);
    m_fontBold = fonts.GetFont(strBoldFontName);
    // Convert needs the set of supported characters, so a font that cannot supply it counts as not
    // loaded.
    m_bRegularFontOk =
        m_fontRegular.IsValid() && m_fontRegular.GetSupportedUnicodeCharacters(m_aRegularChars);
    m_bBoldFontOk = m_fontBold.IsValid() && m_fontBold.GetSupportedUnicodeCharacters(m_aBoldChars);
    // Without the regular font the report goes back to the core font altogether. If just the bold
    // one fails, SelectFont uses the regular font for bold text.
    if (!m_bRegularFontOk)
        m_bAddedFonts = false;
    if (!m_bRegularFontOk || !m_bBoldFontOk)
        wxLogError("%s", _("Could not load additional fonts"));
}

// With added fonts the characters are checked against the font selected at the moment, so a text
// must be converted after the SelectFont it will be drawn with.
wxString TipsPdfDocument::Convert(const wxString& text, unsigned& u, unsigned& s) const {
    const wxChar replacement = cReplacementChar[format.uiReplacementChar];
    const bool similarOn = format.bSimilarChars != 0;
    if (!m_bAddedFonts)
        return remove_nonpc1252_chars(source.tables->cp1252, text, u, s, replacement, similarOn);
    return ReplaceUnsupportedChars(source.tables->bestfit,
                                   m_bBoldFontSelected ? m_aBoldChars : m_aRegularChars, text, u, s,
                                   replacement, similarOn);
}

// Takes the untranslated text. With the English option on, a translation that would lose
// characters gives way to that text. With count false, as for heading formats tried for their
// width, the totals stay as they are.
wxString TipsPdfDocument::PrepareText(const wxString& text, bool count) {
    unsigned unsupported = 0;
    unsigned similar = 0;
    const wxString converted = Convert(translatetext(text), unsupported, similar);
    if (unsupported > 0 && format.bEnglish != 0) {
        if (count)
            ++m_nEnglish;
        return text;
    }
    if (count) {
        m_nUnsupported += unsupported;
        m_nSimilar += similar;
    }
    return converted;
}

wxString TipsPdfDocument::PrepareFormat(const wxString& text, bool count) {
    const wxString prepared = PrepareText(text, count);
    // Translation or replacement may have altered a placeholder, and Format would then not suit
    // its arguments; in that case the original format is used.
    return formatsmatch(text, prepared) ? prepared : text;
}

// For texts of the document such as match names: they are not translated, and there is no English
// text to fall back on.
wxString TipsPdfDocument::ConvertText(const wxString& text) {
    unsigned unsupported = 0;
    unsigned similar = 0;
    const wxString converted = Convert(text, unsupported, similar);
    m_nUnsupported += unsupported;
    m_nSimilar += similar;
    return converted;
}

void TipsPdfDocument::SelectFont(int style, double size) {
    if (!m_bAddedFonts) {
        static const wxString styles[] = {"", "I", "B", "BI"};
        SetFont("Arial", styles[std::clamp(style, 0, 3)], size);
        return;
    }
    // The flag follows the font really set, because Convert picks its character set by it. Among
    // the added fonts there is no italic one, so italic text comes out regular.
    if ((style & PDF_BOLD) != 0 && m_bBoldFontOk) {
        SetFont(m_fontBold, size);
        m_bBoldFontSelected = true;
    } else if (m_bRegularFontOk) {
        SetFont(m_fontRegular, size);
        m_bBoldFontSelected = false;
    }
}

// Cuts the text to the width in the selected font and tells whether it had to, so the font used
// for drawing must be selected before.
bool TipsPdfDocument::FitText(wxString* text, double width, bool ellipsis) {
    const double full = GetStringWidth(*text);
    if (full <= width)
        return false;
    const wxString dots(wxUniChar(0x2026));
    // If the dots alone would not fit, the text is cut without them.
    const bool withDots = ellipsis && GetStringWidth(dots) < width;
    const double room = withDots ? width - GetStringWidth(dots) : width;
    // A first guess from the widths: 40 characters taking 200 points give 30 for a room of 150.
    // The loops then correct it one character at a time, which needs far fewer measurements than
    // starting from one end.
    auto length = static_cast<std::size_t>(std::floor(double(text->length()) * room / full));
    length = std::min(length, text->length());
    if (GetStringWidth(text->Left(length)) < room) {
        while (length < text->length() && GetStringWidth(text->Left(length + 1)) < room)
            ++length;
    } else {
        while (length > 0 && GetStringWidth(text->Left(length)) > room)
            --length;
    }
    *text = text->Left(length) + (withDots ? dots : wxString());
    return true;
}

// Finds the place for a section that needs the given height and returns whether it shares the page
// with an earlier one. The first section starts on the page as it stands.
bool TipsPdfDocument::BeginSection(double height) {
    bool shared = false;
    if (m_bSectionStarted) {
        const double gap = Size(8);
        // With the bottom at 800, the position at 700 and a gap of 24, a section of up to 76
        // points stays on this page.
        if (height > m_dBottom - GetY() - gap) {
            AddPage();
            if (m_bHeaderOnPage)
                Ln(16);
        } else {
            Ln(gap);
            shared = true;
        }
    } else if (m_bHeaderOnPage) {
        Ln(16);
    }
    m_bSectionStarted = true;
    m_bSharedPage = shared;
    return shared;
}

void TipsPdfDocument::SetPageGeometry() {
    // The margins are stored as top, bottom, left, right, and a footer takes another 20 points
    // above the bottom one.
    const double bottom = format.adMargins[1] + (PDFFORMAThasFooter(&format) ? 20 : 0);
    SetMargins(format.adMargins[2], format.adMargins[0], format.adMargins[3]);
    // Automatic page breaks are off because the sections place their breaks themselves; a break
    // within a ticket row would tear it apart.
    SetAutoPageBreak(false, bottom);
    SetCellMargin(0);
    m_dBottomMargin = format.adMargins[1];
    m_dHeight = GetPageHeight() - format.adMargins[0] - bottom;
    m_dWidth = GetPageWidth() - format.adMargins[2] - format.adMargins[3];
    m_dBottom = GetPageHeight() - bottom;
}

// --- The page frame ---------------------------------------------------------------------------

void TipsPdfDocument::Header() {
    m_dPageSpace = m_dHeight;
    if (!m_bHeaderDue) {
        m_bHeaderOnPage = false;
        return;
    }
    // 48 is 19 + 13 for the two text lines below plus the Ln(16) that the sections add under the
    // header.
    m_dPageSpace -= 48;
    const wxString& address = source.strMakerAddress;
    const PdfLink link = address.empty() ? PdfLink() : PdfLink("https://" + address);
    const bool coloured = format.bColoured != 0;
    const unsigned char* picture = coloured ? fussball_rot : fussball_grau;
    // The size is taken from the arrays, since sizeof on picture would give the size of a pointer.
    const std::size_t size = coloured ? sizeof fussball_rot : sizeof fussball_grau;
    Image("football_left", picture, size, GetLeftMargin(), GetTopMargin(), 32, 32, link);
    Image("football_right", picture, size, GetPageWidth() - GetRightMargin() - 32, GetTopMargin(),
          32, 32, link);
    SetFont("Arial", "B", 17);
    Cell(m_dWidth, 19, "Pellaro 2", PDF_BORDER_NONE, PDF_LN_BELOW, PDF_ALIGN_CENTER, false, link);
    // Without an address its line stays blank: the sections begin at the same height.
    SetFont("Arial", "", 7);
    Cell(m_dWidth, 13, address, PDF_BORDER_NONE, PDF_LN_BELOW, PDF_ALIGN_CENTER, false, link);
    m_bHeaderOnPage = true;
    // With the value 1 the header returns on every page; any other non-zero value prints it once.
    if (format.uiHeader != 1)
        m_bHeaderDue = false;
}

void TipsPdfDocument::Footer() {
    if (!m_bFooterDue)
        return;
    // SelectFont below clears the bold mark. It is put back because a page can end while bold is
    // in use, and Convert would then check against the wrong font.
    const bool boldSelected = m_bBoldFontSelected;
    // A negative position counts from the bottom edge: with a margin of 30 the line starts 40
    // points above it and ends at the margin.
    SetY(-(10 + m_dBottomMargin));
    SelectFont(PDF_REGULAR, 7);
    Cell(m_dWidth, 10, m_strFooter, PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_LEFT);
    m_bBoldFontSelected = boldSelected;
    if (format.uiFooter != 1)
        m_bFooterDue = false;
}

void TipsPdfDocument::BuildFooterText() {
    if (!m_bFooterDue || !m_strFooter.empty())
        return;
    const auto& details = format.abFooterDetails;
    wxString footer;
    // The full path goes before the bare file name. Name, date and time together read like
    // "name.ext (date, 14:05)"; choosing the time alone still prints the date before it.
    if (details[2] != 0) {
        footer = source.strPath;
    } else if (details[0] != 0) {
        footer = findfilename(source.strPath.wc_str());
        const wxString extension = findextension(source.strPath.wc_str());
        if (!extension.empty())
            footer += "." + extension;
    }
    if (details[1] != 0 || details[3] != 0) {
        footer += details[0] != 0 || details[2] != 0 ? " (" : "(";
        footer += formatdate(source.dtNow);
        if (details[3] != 0)
            footer += ", " + source.dtNow.Format("%H:%M");
        footer += ")";
    }
    m_strFooter = ConvertText(footer);
}

// --- Progress ---------------------------------------------------------------------------------

void TipsPdfDocument::StartProgress(int pages) {
    // Up to 9 pages no window opens. The range is twice the page count, one half for creating and
    // one for saving: with 12 pages, saving page 3 reports 15 of 24.
    if (pages > 9) {
        Progress().EndBusy();
        Progress().Open(_("Creating document"), 2 * pages);
        m_bProgressOpen = true;
    }
    m_iPages = pages;
}

bool TipsPdfDocument::updateprogressdialog(int page, int pages) {
    if (!m_bProgressOpen)
        return true;
    const wxString message = wxString::Format(_("Saving the PDF, page %s/%s"),
                                              int32tostring(page, source.bDecimalComma, false),
                                              int32tostring(pages, source.bDecimalComma, false));
    // There may be more pages than were estimated; those beyond the estimate are not reported, as
    // the value would pass the end of the range.
    if (page <= m_iPages && !Progress().Update(m_iPages + page, message)) {
        m_bStopped = true;
        return false;
    }
    return true;
}

// Clearing the mark keeps the destructor from closing the window a second time. Without a window
// just the busy state is ended.
void TipsPdfDocument::HideProgress() {
    if (m_bProgressOpen) {
        Progress().Close();
        m_bProgressOpen = false;
    } else {
        Progress().EndBusy();
    }
}
