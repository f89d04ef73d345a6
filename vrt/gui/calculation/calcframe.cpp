// The calculation window's construction: toolbar, gauges, the comparison rows and the painted
// group boxes.
#include "vrt/gui/calculation/calcframe.h"

#include <algorithm>
#include <wx/animate.h>
#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/mstream.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

constexpr int leftBoxHeight = 81;
// With a height of 81, a step of 94 leaves 13 pixels between two boxes.
constexpr int leftBoxStep = 94;
constexpr int barWidth = 181;
constexpr int labelHeight = 20;
constexpr int groupBoxCount = 5;

// Indexed by box number from the top. The pooled box must stay last, because BoxCount() leaves it
// out by shortening the count. The texts are only marked here and are translated each time they
// are painted.
const wxString boxTitles[groupBoxCount] = {wxTRANSLATE("Rounds passed"), wxTRANSLATE("Extra Tries"),
                                           wxTRANSLATE("Unsuccessful Tries"), wxTRANSLATE("Tries"),
                                           wxTRANSLATE("Pooled Matches")};

const wxColour gaugeGreen(150, 220, 150);
const wxColour barRed(220, 0, 0);
const wxColour levelGrey(225, 225, 225);

// One toolbar command; label and help are marked for translation, while hint is passed on as it
// stands.
struct ToolRow {
    int id;
    const char* label;
    const char* help;
    const char* hint;
    wxArtID picture;
};

const ToolRow tools[] = {
    {7610, wxTRANSLATE("&Freeze"), wxTRANSLATE("stops displaying the progress"), " (Ctrl+U)",
     wxART_MINUS},
    {7611, wxTRANSLATE("&Thaw"), wxTRANSLATE("starts displaying the progress again"), " (Ctrl+U)",
     wxART_PLUS},
    {7612, wxTRANSLATE("&Close the Window"), wxTRANSLATE("closes the window"), " (Ctrl+W)",
     wxART_CLOSE},
    {7613, wxTRANSLATE("&Calculate"),
     wxTRANSLATE("calculates the optimal distribution of the tips"), " (Ctrl+B)",
     wxART_EXECUTABLE_FILE},
    {7614, wxTRANSLATE("&No more Rounds"),
     wxTRANSLATE("stops the calculation after the current round"), " (Ctrl+Y)", wxART_GOTO_LAST},
    {7615, wxTRANSLATE("Sto&p current Round"), wxTRANSLATE("stops the current round"),
     " (Alt+Ctrl+Y)", wxART_CROSS_MARK},
    {7616, wxTRANSLATE("&Stop the Calculation"), wxTRANSLATE("stops the calculation"), " (Ctrl+W)",
     wxART_STOP},
};

} // namespace

// The positions shared by the rows of the right column.
struct CalculationFrame::Geometry {
    std::vector<int> order; // the conditions in effect, one row each
    // Stays 0 until BuildMarker() sets it; LevelGap() reads it, so the marker has to be built
    // before the level rows.
    int markerLevel = 0;
    int offset = 0; // o, text offset in a row
    int barX = 0;   // X
};

CalculationCanvas::CalculationCanvas(CalculationFrame* frame)
    : wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(50, 50), 0, "panel"), m_frame(frame) {
    if (!isdark())
        SetBackgroundColour(*wxWHITE);
    ClearBackground();
    Bind(wxEVT_PAINT, &CalculationCanvas::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &CalculationCanvas::OnKeyDown, this);
}

// Only the first call takes the focus; later calls leave it where the user has put it.
void CalculationCanvas::TakeFocusOnce() {
    if (!m_focusPending)
        return;
    m_focusPending = false;
    SetFocus();
}

void CalculationCanvas::OnPaint(wxPaintEvent&) {
    // A paint handler must create its wxPaintDC even if it draws nothing, or the system keeps
    // asking for a repaint.
    wxPaintDC dc(this);
    dc.Clear();
    m_frame->DrawGroupBoxes(dc);
}

void CalculationCanvas::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_HELP && !event.ShiftDown() && !event.AltDown() &&
        !event.RawControlDown()) {
        getcmnapp()->ShowHelp("Calculate");
        return;
    }
    // Without Skip() the keys not handled here would go no further.
    event.Skip();
}

CalculationFrame::CalculationFrame(TipsDocument* document, unsigned windowListPosition,
                                   wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size)
    : ToolFrame(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame"), m_document(document),
      m_font(*wxNORMAL_FONT) {
    // The override ignores its argument, so this replaces the title given to the base with one
    // built from the document's name.
    SetTitle(title);
    // Must be known before BuildToolBar(), which picks a picture by it.
    m_dark = isdark();
    BuildToolBar();
    getcmnapp()->GetWindowMenuManager()->AddWindowMenu(this, nullptr, document, true,
                                                       static_cast<int>(windowListPosition), false);
    DisableAtStart();
    // At this point m_canvas and the gauges are still null, so what OnFreeze() does here cannot
    // rely on them.
    if (wxGetApp().Calculator().settings.bNoProgress)
        OnFreeze();
    // Has to exist before BuildControls(), as every control is its child and text widths are
    // measured with it.
    m_canvas = new CalculationCanvas(this);
    m_canvas->SetVirtualSize(GetClientSize());
    if (!m_dark)
        SetBackgroundColour(*wxWHITE);
    BuildControls();
    sharemainshortcuts(this);
    // The range takes in both ends, so a new command needs an id within it or a wider range here.
    Bind(wxEVT_MENU, &CalculationFrame::OnCommand, this, 7610, 7616);
    Bind(wxEVT_CLOSE_WINDOW, &CalculationFrame::OnCloseWindow, this);
    Bind(wxEVT_ACTIVATE, &CalculationFrame::OnActivate, this);
}

// Clears the document's pointers to this window. Each is compared first, because the document may
// already point to another calculation window, whose pointer must stay.
CalculationFrame::~CalculationFrame() {
    if (!m_document)
        return;
    if (m_document->pCalculationFrame == this)
        m_document->pCalculationFrame = nullptr;
    if (m_document->pRetiredCalculationFrame == this)
        m_document->pRetiredCalculationFrame = nullptr;
}

void CalculationFrame::SetTitle(const wxString&) {
    if (m_document)
        ToolFrame::SetTitle(m_document->GetUserReadableName() +
                            translatetext(": Calculation of Distribution"));
}

void CalculationFrame::BuildToolBar() {
    createbars(this, 2);
    setmenu(nullptr);
    for (const ToolRow& tool : tools) {
        // Separates the commands into three groups: 7610 to 7612, 7613 alone, and 7614 to 7616.
        if (tool.id == 7613 || tool.id == 7614)
            inserttoolseparator(false);
        const bool dark = m_dark && tool.id == 7614;
        setmenuitemex({tool.id,
                       {tool.label, "", "", tool.help, tool.hint},
                       wxArtProvider::GetBitmap(dark ? wxART_GO_FORWARD : tool.picture,
                                                wxART_TOOLBAR, wxSize(16, 16)),
                       false,
                       true});
    }
    realizetoolbar();
}

// Puts the commands into the state of a running, unfrozen calculation: it can be frozen or
// stopped, but not thawed, closed or started again from the toolbar.
void CalculationFrame::DisableAtStart() {
    for (wxMenuBar* bar : documentmenubars()) {
        // Enabling an id that a menu bar lacks is an error in wxWidgets, so each bar is searched
        // first.
        for (int id : {7611, 7510})
            if (bar->FindItem(id))
                bar->Enable(id, false);
        for (int id : {7610, 7614, 7615, 7616})
            if (bar->FindItem(id))
                bar->Enable(id, true);
    }
    for (int id : {7612, 7611, 7613})
        EnableTool(id, false);
}

int CalculationFrame::TextWidth(const wxString& text) const {
    return m_canvas->GetTextExtent(text).x;
}

wxStaticText* CalculationFrame::MakeText(const wxString& text, const wxPoint& pos,
                                         const wxSize& size, long style) {
    return new wxStaticText(m_canvas, wxID_ANY, text, pos, size, style);
}

ProgressGauge* CalculationFrame::MakeGauge(int range, const wxPoint& pos, const wxSize& size,
                                           long style, const wxColour& bar,
                                           const wxColour& background) {
    auto* gauge = new ProgressGauge;
    gauge->Create(m_canvas, wxID_ANY, range, pos, size, style, wxDefaultValidator, "MyGauge");
    gauge->SetForegroundColour(bar);
    gauge->SetBackgroundColour(background);
    return gauge;
}

int CalculationFrame::BoxCount() const {
    return HasPooledBox() ? groupBoxCount : groupBoxCount - 1;
}

// Boxes 0 to 4 start at 50, 144, 238, 332 and 426. DrawGroupBoxes() uses the same tops, which
// keeps the painted frames around their controls.
int CalculationFrame::LeftBoxTop(int box) const {
    return 50 + leftBoxStep * box;
}

void CalculationFrame::BuildControls() {
    // The width kept for the number at each end of a gauge; a text scale of 100 gives 40, one of
    // 125 gives 50.
    const int v = wxGetApp().iTextScale * 40 / 100;
    // Comes first because it sets m_extraLeftWidth, by which the left boxes grow and the right
    // column moves.
    BuildDifferenceLabel(v);
    const auto lines = static_cast<uint32_t>(std::max(0, m_document->iLines));
    // The number column has room for the count of pairs of lines plus 8 pixels, and is at least 60
    // wide. For 1000 lines the measured number is 1000 * 999 / 2 = 499500. A negative line count
    // is taken as 0.
    m_numberWidth =
        std::max(60, 8 + TextWidth(uint32tostring(lines * (lines - 1) / 2, decimalcomma(), false)));
    BuildLeftBox(0, m_document->iRounds, GAUGE_FIRST_BLOCK, m_roundsGauge, v);
    m_roundsLabel =
        MakeText("0", wxPoint(v + 30, LeftBoxTop(0) + 58), wxSize(barWidth - 2 * v, labelHeight),
                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    BuildLeftBox(1, m_document->iExtraTries, GAUGE_FIRST_BLOCK, m_extraTriesGauge, v);
    // Without extra tries the box keeps its frame and its numbers but loses the gauge. The null
    // pointer is what HasExtraTriesGauge() reports.
    if (m_document->iExtraTries < 1) {
        m_extraTriesGauge->Destroy();
        m_extraTriesGauge = nullptr;
    }
    BuildLeftBox(2, m_document->iUnsuccessfulTries, GAUGE_FIRST_BLOCK, m_unsuccessfulTriesGauge, v);
    BuildTriesBoxes();
    BuildRightColumn();
    BuildTopArea();
}

void CalculationFrame::BuildDifferenceLabel(int v) {
    const wxString text = wxString::Format(_("(up to Difference %d)"), m_document->iDifference);
    const int width = barWidth - 2 * v;
    const int needed = TextWidth(text);
    // Rounds the missing width up to a higher multiple of ten. With v = 40 the label has 181 - 80
    // = 101 pixels; a text of 116 lacks 15, which gives (15 + 10) / 10 * 10 = 20.
    if (needed > width)
        m_extraLeftWidth = ((needed - width) + 10) / 10 * 10;
    m_differenceLabel = MakeText(text, wxPoint(v + 30, LeftBoxTop(1) + 58),
                                 wxSize(width + m_extraLeftWidth, labelHeight),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
}

// A box of the left column with its gauge, "0" and the maximum.
void CalculationFrame::BuildLeftBox(int box, int range, long style, ProgressGauge*& gauge, int v) {
    const int top = LeftBoxTop(box);
    const int extra = m_extraLeftWidth;
    // The gauge's range is kept at 1 or more even if the document's value is 0, while the text
    // below still shows the real value.
    gauge = MakeGauge(std::max(range, 1), wxPoint(30, top + 33), wxSize(barWidth + extra, 19),
                      style, barRed, gaugeGreen);
    MakeText("0", wxPoint(30, top + 58), wxDefaultSize, 0);
    // The right-aligned number ends at 211 + extra, which is also where the gauge ends: 30 + 181 +
    // extra.
    MakeText(int32tostring(range, decimalcomma(), false), wxPoint(211 - v + extra, top + 58),
             wxSize(v, labelHeight), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
}

void CalculationFrame::BuildTriesBoxes() {
    const long centred = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE;
    const int triesTop = LeftBoxTop(3);
    // Runs on a fixed scale of 1000 and has no end numbers, unlike the three boxes above it.
    m_triesGauge = MakeGauge(1000, wxPoint(30, triesTop + 33),
                             wxSize(barWidth + m_extraLeftWidth, 19), 0, barRed, gaugeGreen);
    m_triesLabel =
        MakeText("0", wxPoint(30, triesTop + 58), wxSize(barWidth, labelHeight), centred);
    // Returning here leaves m_pooledGauge null, and HasPooledBox() and BoxCount() go by that
    // pointer.
    if (!m_document->bPooling)
        return;
    const int pooledTop = LeftBoxTop(4);
    m_pooledGauge = MakeGauge(1000, wxPoint(30, pooledTop + 33),
                              wxSize(barWidth + m_extraLeftWidth, 19), 0, barRed, gaugeGreen);
    m_pooledLabel =
        MakeText("", wxPoint(30, pooledTop + 58), wxSize(barWidth, labelHeight), centred);
}

// The conditions in effect in the document's order of priority.
std::vector<int> CalculationFrame::ConditionsInEffect() const {
    std::vector<int> order;
    for (int rank = 0; rank < conditionCount; ++rank) {
        const int c = m_document->aiCondOrder[rank];
        // The range check comes before c is used as an index. Conditions 0 to 3 have their own
        // flag; a higher one counts as in effect when the document's current filter is not empty.
        const bool inEffect =
            c >= 0 && c < conditionCount &&
            (c < 4 ? m_document->aiCondInForce[c] != 0 : !m_document->filterCurrent.Empty());
        if (inEffect && std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    }
    return order;
}

// Lays out the comparison from top to bottom. The order of the steps matters: the names settle
// m_extraNameWidth, which barX needs, and the marker settles the level at which the lower rows
// move down.
void CalculationFrame::BuildRightColumn() {
    const int matches = m_document->iMatches;
    // Fewer than 14 matches need fewer level rows, so the column starts 10 pixels lower for each
    // one missing: 11 matches give 80.
    m_conditionsTop = matches >= 14 ? 50 : 50 + 10 * (14 - matches);
    Geometry g;
    g.order = ConditionsInEffect();
    const int conditions = static_cast<int>(g.order.size());
    // Each condition adds a row and makes all rows one pixel lower in height. Three conditions
    // give rows of 17, so with a top of 50 the level rows start from 50 + 3 * 17 + 5 = 106.
    m_rowHeight = 20 - conditions;
    m_histogramTop =
        conditions > 0 ? m_conditionsTop + conditions * m_rowHeight + 5 : m_conditionsTop;
    // Moves the text up by half of what the row lost in height; rows of 17 give 33 - 3 / 2 = 32.
    g.offset = 33 - (labelHeight - m_rowHeight) / 2;
    BuildConditionNames(g);
    g.barX = m_numberWidth + 280 + m_extraLeftWidth + m_extraNameWidth;
    BuildConditionRows(g);
    BuildMarker(g);
    BuildLevelRows(g);
    BuildHeadings(g);
}

void CalculationFrame::BuildConditionNames(const Geometry& g) {
    const long right = wxALIGN_RIGHT | wxST_NO_AUTORESIZE;
    for (size_t p = 0; p < g.order.size(); ++p) {
        const int c = g.order[p];
        wxString name = translatetext(*pstrCondsShort[c]);
        replace102(name, m_document->iTipNotation, true);
        const int y = m_conditionsTop + g.offset + m_rowHeight * static_cast<int>(p);
        m_conditionRows[c].name =
            MakeText(name, wxPoint(239 + m_extraLeftWidth, y), wxSize(41, m_rowHeight), right);
        // Names that fit into 41 pixels give a negative value and change nothing; a name of 55
        // asks for 14 more.
        m_extraNameWidth = std::max(m_extraNameWidth, TextWidth(name) - 41);
    }
    if (m_extraNameWidth == 0)
        return;
    // The widest name is known only after the loop, so the labels are resized in a second pass.
    // Conditions that are not in effect have no label.
    for (ComparisonRow& row : m_conditionRows)
        if (row.name)
            row.name->SetSize(wxSize(41 + m_extraNameWidth, m_rowHeight));
}

// The bars and numbers of a row whose texts stand at `textY` and bars at `barY`.
ComparisonRow CalculationFrame::MakeRow(const Geometry& g, int textY, int barY,
                                        const wxColour& bestBar, const wxColour& currentBar,
                                        const wxColour& background) {
    // The two bars meet at barX + 181. The best number ends 2 pixels before the left bar and the
    // current number starts 2 pixels after the right one, at barX + 364. The name stays null for
    // the caller to fill in.
    const int w = m_numberWidth;
    ComparisonRow row;
    row.bestText =
        MakeText("", wxPoint(286 + m_extraLeftWidth, textY),
                 wxSize(w - 8 + m_extraNameWidth, m_rowHeight), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    row.bestBar = MakeGauge(1000, wxPoint(g.barX, barY), wxSize(barWidth, m_rowHeight - 1),
                            wxGA_SMOOTH | GAUGE_FROM_END, bestBar, background);
    row.currentBar =
        MakeGauge(1000, wxPoint(g.barX + barWidth, barY), wxSize(barWidth, m_rowHeight - 1),
                  wxGA_SMOOTH, currentBar, background);
    row.currentText = MakeText("", wxPoint(g.barX + 364, textY), wxSize(w - 8, m_rowHeight),
                               wxALIGN_LEFT | wxST_NO_AUTORESIZE);
    return row;
}

void CalculationFrame::BuildConditionRows(const Geometry& g) {
    for (size_t p = 0; p < g.order.size(); ++p) {
        ComparisonRow& row = m_conditionRows[g.order[p]];
        const int step = m_rowHeight * static_cast<int>(p);
        // MakeRow() returns a whole new row, so the label from BuildConditionNames() is saved and
        // put back; otherwise its pointer would be lost.
        wxStaticText* name = row.name;
        row = MakeRow(g, m_conditionsTop + g.offset + step, m_conditionsTop + 33 + step, *wxBLACK,
                      barRed, gaugeGreen);
        row.name = name;
    }
}

// Two lines of underscores between the equals levels M - L + 1 and M - L, L being the most
// equal tips that a condition in effect allows.
void CalculationFrame::BuildMarker(Geometry& g) {
    // Without conditions there is no limit to mark, and markerLevel remains 0.
    if (g.order.empty())
        return;
    for (int c : g.order)
        g.markerLevel = std::max(g.markerLevel, m_document->aiCondEquals[c]);
    const wxString line(wxT('_'), 19);
    // With rows of 17, a histogram top of 106, an offset of 32 and level 4, y is 106 + 32 + 68 -
    // 10 - 1 = 195, above the text of row 4 at 209.
    const int y =
        m_histogramTop + g.offset + m_rowHeight * g.markerLevel - (m_rowHeight + 3) / 2 - 1;
    MakeText(line, wxPoint(234 + m_extraLeftWidth + m_extraNameWidth, y),
             wxSize(m_numberWidth + 46, 16), wxST_NO_AUTORESIZE);
    MakeText(line, wxPoint(g.barX + 362, y), wxSize(m_numberWidth - 1, 16), wxST_NO_AUTORESIZE);
}

// Makes room for the marker by moving the rows below it down 3 pixels. With 14 matches and marker
// level 4, row 3 (11 equals) stays and row 4 (10 equals) is the first to move.
int CalculationFrame::LevelGap(const Geometry& g, int row) const {
    return !g.order.empty() && row >= g.markerLevel ? 3 : 0;
}

void CalculationFrame::BuildLevelRows(const Geometry& g) {
    // The cap keeps level inside m_levelRows, whose last index is equalsLevels - 1.
    const int matches = std::min(m_document->iMatches, equalsLevels - 1);
    for (int r = 0; r <= matches; ++r) {
        // The top row is the highest level and the last row is level 0, while m_levelRows is
        // indexed by level and not by row.
        const int level = matches - r;
        const int step = LevelGap(g, r) + m_rowHeight * r;
        const int textY = m_histogramTop + g.offset + step;
        ComparisonRow& row = m_levelRows[level];
        row = MakeRow(g, textY, m_histogramTop + 33 + step, *wxBLACK, *wxBLACK, levelGrey);
        row.name = MakeText(wxString::Format("%d:", level), wxPoint(239 + m_extraLeftWidth, textY),
                            wxSize(41 + m_extraNameWidth, m_rowHeight),
                            wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    }
}

void CalculationFrame::BuildHeadings(const Geometry& g) {
    const long centred = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE;
    const int top = m_conditionsTop + g.offset - 20;
    m_bestHeading = MakeText("", wxPoint(g.barX, top), wxSize(barWidth, 20), centred);
    m_currentHeading = MakeText("", wxPoint(g.barX + barWidth, top), wxSize(barWidth, 20), centred);
    const int matches = std::min(m_document->iMatches, equalsLevels - 1);
    // One row below level 0, with the same gap as that last row.
    const int y = m_histogramTop + g.offset + LevelGap(g, matches) + m_rowHeight * (matches + 1);
    m_differenceText =
        MakeText("", wxPoint(g.barX + barWidth, y), wxSize(barWidth, m_rowHeight), centred);
    // The lower edge of the last box on the left: 426 + 81 = 507 with the pooled box, 332 + 81 =
    // 413 without it. DrawGroupBoxes() relies on the same edges.
    const int bottom = m_document->bPooling ? 507 : 413;
    // Positive when the right column reaches below the left one. With 14 matches, 3 conditions and
    // marker level 4, y is 106 + 32 + 3 + 17 * 15 = 396, so without pooling 396 + 15 + 17 - 413 =
    // 15 pixels are added.
    m_extraHeight = std::max(0, y + 15 + m_rowHeight - bottom);
    const wxSize client = GetClientSize();
    // The window is never made narrower here, and the extra widths are not included;
    // ApplyExtraWidth() adds them.
    SetClientSize(std::max(client.x, 2 * m_numberWidth + 671), bottom + 15 + m_extraHeight);
}

void CalculationFrame::BuildTopArea() {
    m_summary = m_document->CalculationSummary();
    const int width = 2 * m_numberWidth + 596;
    m_summaryLabel = MakeText(m_summary, wxPoint(47, 25), wxSize(width, -1), wxST_NO_AUTORESIZE);
    m_summaryLabel->SetForegroundColour(barRed);
    const wxSize natural = m_summaryLabel->GetBestSize();
    // A summary that is too long gets its full size, and the excess is kept for ApplyExtraWidth().
    if (natural.x > width) {
        m_extraSummaryWidth = natural.x - width;
        m_summaryLabel->SetSize(natural);
    }
    const wxSize size = m_summaryLabel->GetSize();
    // Takes the summary's final size and stands directly above it, so the summary has to be
    // measured first.
    m_titleLabel = MakeText(m_document->CalculationTitle(), wxPoint(47, 25 - size.y), size,
                            wxST_NO_AUTORESIZE);
    m_titleLabel->SetForegroundColour(barRed);
    BuildAnimation();
}

// A smiley that plays while the calculation runs and stands still once it has ended; left out
// when the toolkit cannot play it.
void CalculationFrame::BuildAnimation() {
    static const unsigned char smiley[] = {
#include "smiley_gif.inc"
    };
    wxMemoryInputStream stream(smiley, sizeof smiley);
    wxAnimation animation;
    // m_animation then stays null, so users of GetAnimation() must allow for that.
    if (!animation.Load(stream, wxANIMATION_TYPE_GIF))
        return;
    // The picture stands beside the summary, or beside the title when the summary is empty.
    const int y = m_summary.empty() ? 25 - m_summaryLabel->GetSize().y : 25;
    m_animation = new wxAnimationCtrl(m_canvas, wxID_ANY, animation, wxPoint(20, y), wxDefaultSize,
                                      wxAC_DEFAULT_STYLE);
    // Loading the animation has read the stream to some later position, so it is rewound before
    // the still picture is decoded from the same bytes.
    stream.SeekI(0);
    const wxImage still(stream, wxBITMAP_TYPE_GIF);
    if (still.IsOk())
        m_animation->SetInactiveBitmap(wxBitmap(still));
    if (!m_animation->Play()) {
        // Deleting the control also takes it off the canvas, which would otherwise delete it as
        // its child.
        delete m_animation;
        m_animation = nullptr;
    }
}

void CalculationFrame::ApplyExtraWidth() {
    if (m_extraLeftWidth <= 0 && m_extraNameWidth <= 0)
        return;
    // The widths are added to the current size, so a second call would widen the window again.
    const wxSize size = GetSize();
    SetSize(size.x + m_extraLeftWidth + m_extraNameWidth + m_extraSummaryWidth, size.y);
}

// Called from the canvas's paint handler. The frames are not controls, so they have to use the
// same tops and extra widths as the Build methods, and a change to one side needs the same change
// to the other.
void CalculationFrame::DrawGroupBoxes(wxDC& dc) {
    dc.SetFont(m_font);
    // With a transparent brush only the outlines are drawn and the insides keep the canvas's
    // background.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int box = 0; box < BoxCount(); ++box) {
        const int top = LeftBoxTop(box);
        dc.DrawRectangle(20, top, 201 + m_extraLeftWidth, leftBoxHeight);
        dc.DrawText(translatetext(boxTitles[box]), 32, top + 10);
    }
    // From the top at 50 this reaches 50 + 457 = 507 or 50 + 363 = 413, level with the last left
    // box, plus what BuildHeadings() found the rows to need.
    const int height = (HasPooledBox() ? 457 : 363) + m_extraHeight;
    dc.DrawRectangle(233 + m_extraLeftWidth, 50, 2 * m_numberWidth + 409 + m_extraNameWidth,
                     height);
}
