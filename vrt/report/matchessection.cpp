// The matches section of the report: the table of the matches with their results, chances, odds
// and notes, drawn column by column, in blocks when the page is too narrow.
#include "vrt/report/matchessection.h"

#include <algorithm>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/report/vrtpdf.h"

bool MatchesBlocks::EndsBlock(std::size_t group) const {
    // When the notes are not drawn their entry still exists in newBlock, so it is taken off the
    // count. With one odds set and no notes, 3 of 4 groups remain and group 2, the odds, closes
    // the block.
    const std::size_t groups = newBlock.size() - (notes ? 0 : 1);
    // The first test also guards the second: the entry behind the last group is not read.
    return group + 1 >= groups || newBlock[group + 1];
}

// Plans the breaks from widths alone and draws nothing. It first tries one block with all columns,
// then one block without an empty notes column, and only then places the groups one by one.
MatchesBlocks matchesblocks(const MatchesColumnWidths& w, int oddsSets, bool hasNotes,
                            double width) {
    MatchesBlocks plan;
    // One entry for the result, one for the chances, one per odds set and one for the notes, even
    // if the notes are dropped later.
    plan.newBlock.assign(matchesnotesgroup(oddsSets) + 1, false);
    const double withoutNotes =
        w.number + w.match + w.result + 3 * w.chance + oddsSets * 3 * w.odds;
    if (withoutNotes + w.notes <= width)
        return plan;
    if (!hasNotes && withoutNotes <= width) {
        plan.notes = false;
        return plan;
    }
    // Each group that does not fit behind the previous ones opens a block of its own.
    double x = w.number + w.match + w.result;
    // x is the right end of the current block, and blockStart is where that end lies if the group
    // opens a new one. On a width of 500 with x at 450, a group of 90 does not fit; with a number
    // column of 20 the new block then ends at 110.
    auto place = [&](std::size_t group, double groupWidth, double blockStart) {
        if (x + groupWidth > width) {
            ++plan.blocks;
            plan.newBlock[group] = true;
            x = blockStart;
        } else {
            x += groupWidth;
        }
    };
    // Number and match stay in the first block. If the result no longer fits beside them it opens
    // the second block, behind repeated match numbers but without the names.
    if (x > width) {
        ++plan.blocks;
        plan.newBlock[matchesresultgroup()] = true;
        x = w.number + w.result;
    }
    place(matcheschancegroup(), 3 * w.chance, w.number + 3 * w.chance);
    for (int set = 0; set < oddsSets; ++set)
        place(matchesoddsgroup(set), 3 * w.odds, w.number + 3 * w.odds);
    // An empty notes column is dropped unless the last odds set has just opened a block; there it
    // is kept and may fill the space. With no odds sets the index wraps round to 1, so the chances
    // are tested instead.
    if (!plan.newBlock[matchesoddsgroup(oddsSets - 1)] && !hasNotes)
        plan.notes = false;
    // The notes come last, so x need not be moved on after them.
    if (plan.notes && x + w.notes > width) {
        ++plan.blocks;
        plan.newBlock[matchesnotesgroup(oddsSets)] = true;
    }
    return plan;
}

namespace {

// The fills of the data cells; rows are banded in threes.
enum class Band { Text, Chance, OddOddsSet, EvenOddsSet };

PdfColour bandfill(Band band, int row, bool coloured) {
    struct Fill {
        unsigned char grey[2];
        PdfColour colour[2];
    };
    // The entries stand in the order of Band, whose value is the index; a change to one must be
    // made in the other.
    static constexpr Fill fills[] = {
        {{220, 240}, {PdfColour::Rgb(193, 238, 193), PdfColour::Rgb(173, 218, 173)}},
        {{180, 200}, {PdfColour::Rgb(40, 218, 255), PdfColour::Rgb(68, 174, 255)}},
        {{230, 210}, {PdfColour::Rgb(226, 201, 226), PdfColour::Rgb(216, 191, 216)}},
        {{210, 230}, {PdfColour::Rgb(192, 192, 192), PdfColour::Rgb(182, 182, 182)}}};
    const Fill& fill = fills[static_cast<int>(band)];
    // Rows 0 to 2 take the first shade, 3 to 5 the second and 6 to 8 the first again. The heading
    // row -1 does not come here but uses useheadingfill.
    const int odd = row / 3 % 2;
    return coloured ? fill.colour[odd] : PdfColour::Grey(fill.grey[odd]);
}

// The fill of the headings and the match numbers.
void useheadingfill(TipsPdfDocument& pdf) {
    if (pdf.format.bColoured != 0)
        pdf.SetFillColour(pdf.m_colHeading);
    else
        pdf.SetFillColour(pdf.m_ucHeadingGrey);
}

// A group of one or three columns of the table: its headings and its cells by row and column.
struct ColumnGroup {
    // The width of a single column, so a group of three takes three times as much.
    double width;
    // The number of headings decides how many columns are drawn, so cells needs at least as many
    // entries.
    std::vector<wxString> headings;
    std::vector<std::vector<wxString>> cells; // [column][row]
    int align;
    Band band;
    bool rightBorder;
};

class MatchesTable {
public:
    // The match count is limited once here, and every loop over matches in this class relies on it
    // to stay within the table.
    explicit MatchesTable(TipsPdfDocument& pdf)
        : pdf(pdf), doc(*pdf.source.doc), matches(std::clamp(doc.iMatches, 0, maxMatches)) {}

    void Write() {
        // Starts with all rows in view; WriteMatchNumbers lowers this when the page ends early,
        // and DrawGroup stops at it.
        pdf.m_iShortenedAt = matches;
        // The count must run before iOddsSources is read, since measuring, planning and drawing
        // all use that number.
        doc.CountOddsSources();
        oddsSets = doc.iOddsSources;
        MeasureColumns();
        const MatchesColumnWidths widths{pdf.m_dNumberWidth, pdf.m_dMatchWidth, pdf.m_dResultWidth,
                                         pdf.m_dChanceWidth, pdf.m_dOddsWidth,  pdf.m_dNotesWidth};
        plan = matchesblocks(widths, oddsSets, hasNotes, pdf.m_dWidth);
        const double line = pdf.Size(3);
        blockHeight = (matches + 1) * line;
        // Each block has a heading row and one row per match, and one blank line separates two
        // blocks. With 13 matches in 2 blocks that is 2 * 14 + 1 = 29 lines.
        pdf.BeginSection(plan.blocks * blockHeight + (plan.blocks - 1) * line);
        // The heading fills must be set before Draw, because useheadingfill reads them.
        pdf.m_colHeading = PdfColour::Rgb(224, 224, 224);
        pdf.m_ucHeadingGrey = 200;
        Draw();
        pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
    }

private:
    wxString Heading(const char* text, int tip) {
        wxString heading = pdf.PrepareText(text, true) + " " + astrRawTip[tip];
        replace102(heading, doc.iTipNotation, false);
        return heading;
    }
    static wxString Padded(const wxString& text) { return " " + text + " "; }
    wxString Number(int value, int decimals, int divisor) const {
        return int2groupedstring(value, divisor, decimals, pdf.source.bDecimalComma);
    }

    // The headings, names and notes are appended to the member vectors, so this runs once per
    // table. The spaces added by Padded keep left-aligned texts off the borders and count in the
    // measured width.
    void PrepareTexts() {
        matchHeading = Padded(pdf.PrepareText(wxTRANSLATE("Matches"), true));
        resultHeading = pdf.PrepareText(wxTRANSLATE("Res."), true);
        for (int tip = 0; tip < 3; ++tip) {
            chanceHeadings.push_back(Heading(wxTRANSLATE("Chance"), tip));
            oddsHeadings.push_back(Heading(wxTRANSLATE("Odds"), tip));
        }
        notesHeading = Padded(pdf.PrepareText(wxTRANSLATE("Notes"), true));
        for (int m = 0; m < matches; ++m) {
            const Match& match = doc.aMatches[static_cast<std::size_t>(m)];
            names.push_back(Padded(pdf.ConvertText(match.strName)));
            notes.push_back(Padded(pdf.ConvertText(match.strNotes)));
            hasNotes = hasNotes || !match.strNotes.empty();
        }
    }

    void MeasureColumns() {
        PrepareTexts();
        // Headings are drawn in bold and cells in regular, so each is measured in its own font and
        // the wider one wins.
        pdf.SelectFont(PDF_BOLD, pdf.Size(0));
        // Sample digits stand for the match numbers, with the same spaces that WriteMatchNumbers
        // prints around them.
        pdf.m_dNumberWidth = pdf.GetStringWidth(matches <= 9 ? " 8 " : " 88 ");
        pdf.m_dMatchWidth = pdf.GetStringWidth(matchHeading);
        pdf.m_dResultWidth = pdf.GetStringWidth(resultHeading) + 6;
        pdf.m_dChanceWidth = pdf.GetStringWidth(chanceHeadings[0]) + 6;
        pdf.m_dOddsWidth = pdf.GetStringWidth(oddsHeadings[0]) + 6;
        pdf.m_dNotesWidth = pdf.GetStringWidth(notesHeading);
        pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
        const auto grow = [this](double& width, const wxString& text) {
            width = std::max(width, pdf.GetStringWidth(text));
        };
        grow(pdf.m_dChanceWidth, "100.0");
        for (int m = 0; m < matches; ++m) {
            grow(pdf.m_dMatchWidth, names[static_cast<std::size_t>(m)]);
            for (int set = 0; set < oddsSets; ++set)
                for (int tip = 0; tip < 3; ++tip)
                    grow(pdf.m_dOddsWidth, OddsText(m, set, tip, false));
            grow(pdf.m_dNotesWidth, notes[static_cast<std::size_t>(m)]);
        }
        // No group may be wider than the page beside the match numbers, as it could then not fit
        // even in a block of its own. On a width of 500 with numbers of 20, a single column gets
        // at most 480 and each of three columns at most 160.
        const double room = pdf.m_dWidth - pdf.m_dNumberWidth;
        for (double* width : {&pdf.m_dMatchWidth, &pdf.m_dResultWidth, &pdf.m_dNotesWidth})
            *width = std::min(*width, room);
        for (double* width : {&pdf.m_dChanceWidth, &pdf.m_dOddsWidth})
            *width = std::min(*width, room / 3);
    }

    // The odds of a set, empty when the match lacks the set or its home odds; measured with
    // the decimal point.
    wxString OddsText(int m, int set, int tip, bool shown) const {
        const ArrayOfQuotes& quotes = doc.aMatches[static_cast<std::size_t>(m)].aQuotes;
        const auto index = static_cast<std::size_t>(set);
        if (index >= quotes.size() || quotes[index].IsEmpty())
            return "";
        const Quote& quote = quotes[index];
        // The order follows the tip index 0 to 2, as in the headings. The odds are stored in
        // hundredths, so 250 reads 2.50.
        const int odds[] = {quote.iOdds1, quote.iOddsX, quote.iOdds2};
        if (shown)
            return Number(odds[tip], 2, 100);
        return int2groupedstring(odds[tip], 100, 2, false);
    }

    wxString ChanceText(int m, int tip) const {
        const ChancePair& chance = doc.aMatches[static_cast<std::size_t>(m)].aiEnteredChance;
        if (chance[0] == -1)
            return "";
        // Only the first and last chance are stored, in thousandths, and the middle one is what is
        // left of 1000. A pair of 450 and 300 gives 45.0, 25.0 and 30.0. A first value of -1 means
        // that no chance was entered.
        const int values[] = {chance[0], 1000 - chance[0] - chance[1], chance[1]};
        return Number(values[tip], 1, 10);
    }

    // Draws block by block, each starting with the match numbers. The numbers must come before the
    // other columns, since they decide at which row the page cuts the table.
    void Draw() {
        double x0 = pdf.GetX();
        double y0 = pdf.GetY();
        pdf.WriteMatchNumbers();
        double x = x0 + pdf.m_dNumberWidth;
        double previous = pdf.m_dMatchWidth;
        // The match column has no entry in newBlock, as it stands in the first block in any case;
        // it is drawn before the loop.
        DrawGroup(MatchGroup(), x, y0);
        for (std::size_t group = 0; group < plan.newBlock.size(); ++group) {
            if (group == matchesnotesgroup(oddsSets) && !plan.notes)
                break;
            if (plan.BeginsBlock(group)) {
                BlockBreak(group == matchesresultgroup());
                x0 = pdf.GetX();
                y0 = pdf.GetY();
                pdf.WriteMatchNumbers();
                // A later block continues right behind the numbers, since the match column is not
                // repeated.
                x = x0 + pdf.m_dNumberWidth;
            } else {
                x += previous;
            }
            const ColumnGroup columns = Group(group);
            // Kept for the next group, which starts at the right end of this one if it stays in
            // the block.
            previous = columns.width * static_cast<double>(columns.headings.size());
            DrawGroup(columns, x, y0);
        }
    }

    void BlockBreak(bool resultMoves) {
        pdf.Ln(pdf.Size(3));
        // A block moves to a new page as a whole when the space left is less than its full height.
        const bool newPage = pdf.m_dBottom - pdf.GetY() < blockHeight;
        if (newPage) {
            pdf.AddPage();
            if (pdf.m_bHeaderOnPage)
                pdf.Ln(16);
        }
        // Set only when the result opens the block. On a shared page WriteMatchNumbers then prints
        // all rows without testing for the bottom of the page.
        if (resultMoves)
            pdf.m_bSharedPage = !newPage;
    }

    ColumnGroup MatchGroup() const {
        // The match column closes the block on the right only when the result moves to the next
        // one.
        return {pdf.m_dMatchWidth, {matchHeading}, {names},
                PDF_ALIGN_LEFT,    Band::Text,     plan.BeginsBlock(matchesresultgroup())};
    }

    ColumnGroup Group(std::size_t group) const {
        const bool right = plan.EndsBlock(group);
        if (group == matchesresultgroup()) {
            std::vector<wxString> results;
            for (int m = 0; m < matches; ++m) {
                const Match& match = doc.aMatches[static_cast<std::size_t>(m)];
                // An interim result is passed on as -1 in place of its value, so it is not
                // labelled like a final one.
                results.push_back(doc.TipClassLabel(match.bInterim ? -1 : match.iResult, 0));
            }
            return {pdf.m_dResultWidth, {resultHeading}, {results},
                    PDF_ALIGN_CENTER,   Band::Text,      right};
        }
        if (group == matcheschancegroup())
            return {pdf.m_dChanceWidth,
                    chanceHeadings,
                    Cells([this](int m, int tip) {
                        return ChanceText(m, tip); }),
                    PDF_ALIGN_CENTER,
                    Band::Chance,
                    right};
        if (group == matchesnotesgroup(oddsSets))
            return {pdf.m_dNotesWidth, {notesHeading}, {notes}, PDF_ALIGN_LEFT, Band::Text, true};
        // Sets count from 0 here, so group 2 is set 0, which takes the OddOddsSet fill as the
        // first set, and group 3 takes the other.
        const int set = static_cast<int>(group - matchesoddsgroup(0));
        return {pdf.m_dOddsWidth,
                oddsHeadings,
                Cells([this, set](int m, int tip) { return OddsText(m, set, tip, true); }),
                PDF_ALIGN_CENTER,
                set % 2 == 0 ? Band::OddOddsSet : Band::EvenOddsSet,
                right};
    }

    // Calls text once for every tip and match and stores by column first, which is the order that
    // ColumnGroup expects.
    template <typename Text> std::vector<std::vector<wxString>> Cells(Text text) const {
        std::vector<std::vector<wxString>> cells(3);
        for (int tip = 0; tip < 3; ++tip)
            for (int m = 0; m < matches; ++m)
                cells[static_cast<std::size_t>(tip)].push_back(text(m, tip));
        return cells;
    }

    // The heading row, then the rows up to the cut, each row of a group of three left to right.
    void DrawGroup(const ColumnGroup& group, double x, double y0) {
        const bool coloured = pdf.format.bColoured != 0;
        pdf.SetXY(x, y0);
        pdf.SelectFont(PDF_BOLD, pdf.Size(0));
        for (int row = -1; row < pdf.m_iShortenedAt; ++row) {
            if (row == 0)
                pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
            // After the last cell of a row the position is below that cell, so each row must go
            // back to the left edge of the group.
            pdf.SetX(x);
            if (row < 0)
                useheadingfill(pdf);
            else
                pdf.SetFillColour(bandfill(group.band, row, coloured));
            const std::size_t columns = group.headings.size();
            for (std::size_t column = 0; column < columns; ++column) {
                const bool last = column + 1 == columns;
                wxString text = row < 0 ? group.headings[column]
                                        : group.cells[column][static_cast<std::size_t>(row)];
                // Names and notes can be wider than their limited column and are cut to fit; the
                // centred texts are drawn as they are.
                if (row >= 0 && group.align == PDF_ALIGN_LEFT)
                    pdf.FitText(&text, group.width, true);
                // Each cell draws its left and top lines, so its neighbours supply the other two.
                // The bottom line comes with the last match, and is therefore absent when the page
                // cut the rows earlier. Without matches the heading row -1 counts as the last and
                // gets it.
                int border = PDF_BORDER_LEFT | PDF_BORDER_TOP;
                if (row == matches - 1)
                    border |= PDF_BORDER_BOTTOM;
                if (last && group.rightBorder)
                    border |= PDF_BORDER_RIGHT;
                pdf.Cell(group.width, pdf.Size(3), text, border, last ? PDF_LN_BELOW : PDF_LN_RIGHT,
                         group.align, true);
            }
        }
    }

    TipsPdfDocument& pdf;
    TipsDocumentModel& doc;
    const int matches;
    int oddsSets = 1;
    bool hasNotes = false;
    MatchesBlocks plan;
    double blockHeight = 0;
    wxString matchHeading;
    wxString resultHeading;
    std::vector<wxString> chanceHeadings;
    std::vector<wxString> oddsHeadings;
    wxString notesHeading;
    std::vector<wxString> names;
    std::vector<wxString> notes;
};

} // namespace

void TipsPdfDocument::WriteMatchesSection() {
    // A fresh table for each call, since its text vectors start empty and are only appended to.
    MatchesTable(*this).Write();
}

void TipsPdfDocument::WriteMatchNumbers() {
    const double line = Size(3);
    // The same limit as in MatchesTable, so numbers and cells cover the same rows.
    const int matches = std::clamp(doc.iMatches, 0, maxMatches);
    SelectFont(PDF_BOLD, Size(0));
    useheadingfill(*this);
    Cell(m_dNumberWidth, line, "", PDF_BORDER_LEFT | PDF_BORDER_TOP, PDF_LN_BELOW, PDF_ALIGN_LEFT,
         true);
    for (int m = 0; m < matches; ++m) {
        useheadingfill(*this);
        // Stops before the first number that would pass the bottom. If that is m = 6, the numbers
        // 1 to 6 are printed, and DrawGroup then draws the rows 0 to 5 to match.
        if (GetY() + line > m_dBottom && !m_bSharedPage) {
            m_bShortened = true;
            m_iShortenedAt = m;
            return;
        }
        const int border =
            PDF_BORDER_LEFT | PDF_BORDER_TOP | (m == matches - 1 ? PDF_BORDER_BOTTOM : 0);
        Cell(m_dNumberWidth, line, wxString::Format(" %d ", m + 1), border, PDF_LN_BELOW,
             PDF_ALIGN_RIGHT, true);
    }
}
