/*
 * Lets the user tick results for each match, has them searched and shows a table by the number of
 * correct tips. A changed box goes through OnControl to ChooseSearchMode, which uses a timing
 * probe to decide whether Search runs at once, on request or under a progress dialog. A completed
 * Search leaves its counts in the document and goes on to UpdateDisplay, which fills the table,
 * enables the buttons and picks the one that Enter triggers. The selections offered, searched and
 * applied live in the document. CreateControls has to run before any refresh, since the
 * constructor makes no child windows.
 */
#include "vrt/gui/potential/potentialpanel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/progressdlg.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/potential/bmpcheckbox.h"
#include "vrt/gui/potential/potentialframe.h"
#include "vrt/potential/potentialsearch.h"

namespace {

constexpr int ID_PROGRESS_TIMER = 7662;
constexpr int ID_POTENTIAL_OK = 7664;
constexpr int ID_CANCEL = 7665;
constexpr int ID_POTENTIAL_APPLY = 7666;
constexpr int ID_POTENTIAL_DEFAULT = 7667;
constexpr int ID_SEARCH = 7668;
constexpr int ID_LOG = 7669;
constexpr int ID_CONDITION_BOX = 7670;
constexpr int ID_INCLUDE_BOX = 7671;
// A result box has the id 7672 + 3 * match + tip, counted from 0, so 20 matches take 60 ids and
// match 19 with tip 2 gets 7731. OnControl and MoveFocus turn the id back into match and tip; the
// ids therefore have to stay contiguous.
constexpr int ID_FIRST_RESULT_BOX = 7672;
constexpr int ID_LAST_RESULT_BOX = 7731;

// What Enter does on a result box.
constexpr int enterOk = 0;
constexpr int enterApply = 2;
constexpr int enterSearch = 4;

// The timing probe counts for this long.
constexpr long long probeMilliseconds = 333;
constexpr int refreshMilliseconds = 333;
// A button event this soon after an Enter that OnKey has dealt with counts as the same key press,
// and EnterWasHandled drops it.
constexpr long long enterGuardMilliseconds = 100;

// Layout.
constexpr int potentialLeft = 20;
constexpr int rowHeight = 22;
constexpr int boxPitch = 26;
constexpr int tableRowHeight = 17;

const wxString middleDot = wxString::FromUTF8("\xC2\xB7");

// A label without its "&".
wxString plainlabel(const wxString& label) {
    wxString text = translatetext(label);
    text.Replace("&", "");
    return text;
}

// The timing probe ends at its first yield point after the deadline; it never yields, so that
// nothing runs inside the refresh that started it.
class ProbeHost final : public PotentialHost {
public:
    explicit ProbeHost(long long deadline) : m_deadline(deadline) {}
    // The answer is stop and not cancel, because RunProbe goes on to use the number that
    // SearchPotential returns.
    YieldAnswer AtYieldPoint(unsigned) override {
        return wxGetLocalTimeMillis().GetValue() >= m_deadline ? YieldAnswer::stop
                                                               : YieldAnswer::goOn;
    }

private:
    long long m_deadline;
};

// A search under the progress dialog: yields at every yield point and moves the dialog on
// when the progress timer asked for it.
class DialogHost final : public PotentialHost {
public:
    DialogHost(TipsDocument& doc, MyProgressDialog& dialog, unsigned divisor)
        : m_doc(doc), m_dialog(dialog), m_divisor(std::max(divisor, 1u)) {}
    YieldAnswer AtYieldPoint(unsigned number) override {
        // The yield delivers waiting events, among them those of the progress timer, which sets
        // bPotentialRefresh. Without it the flag would stay clear and the dialog would stand
        // still. The argument makes a yield inside another one return quietly.
        wxTheApp->Yield(true);
        if (!m_doc.bPotentialRefresh)
            return YieldAnswer::goOn;
        m_doc.bPotentialRefresh = false;
        // Search builds the dialog's range with the same divisor, so number and range are on one
        // scale. A false answer of the dialog ends the search as cancelled.
        return m_dialog.Update(static_cast<int>(number / m_divisor), wxEmptyString)
                   ? YieldAnswer::goOn
                   : YieldAnswer::cancel;
    }

private:
    TipsDocument& m_doc;
    MyProgressDialog& m_dialog;
    unsigned m_divisor;
};

// A text right-aligned to a width.
wxString aligned(const wxString& text, std::size_t width) {
    // The comparison guards an unsigned subtraction: a text of 10 characters at width 8 gets no
    // padding and stays whole, while 8 - 10 would wrap to a huge count.
    return wxString(' ', width > text.length() ? width - text.length() : 0) + text;
}

} // namespace

PotentialPanel::PotentialPanel(TipsDocument* document, PotentialFrame* frame)
    : wxPanel(frame, wxID_ANY), m_doc(document), m_frame(frame),
      m_progressTimer(this, ID_PROGRESS_TIMER) {
    Bind(wxEVT_BUTTON, &PotentialPanel::OnOk, this, ID_POTENTIAL_OK);
    Bind(wxEVT_BUTTON, &PotentialPanel::OnCancel, this, ID_CANCEL);
    Bind(wxEVT_BUTTON, &PotentialPanel::OnApply, this, ID_POTENTIAL_APPLY);
    Bind(wxEVT_BUTTON, &PotentialPanel::OnDefault, this, ID_POTENTIAL_DEFAULT);
    Bind(wxEVT_BUTTON, &PotentialPanel::OnSearch, this, ID_SEARCH);
    Bind(wxEVT_BUTTON, &PotentialPanel::OnLog, this, ID_LOG);
    // One binding covers the whole id range. The condition boxes below share a single id, as do
    // the include boxes, because OnControl only has to know the kind of box there and reads the
    // values from the controls.
    Bind(wxEVT_BUTTON, &PotentialPanel::OnControl, this, ID_FIRST_RESULT_BOX, ID_LAST_RESULT_BOX);
    Bind(wxEVT_CHECKBOX, &PotentialPanel::OnControl, this, ID_CONDITION_BOX, ID_INCLUDE_BOX);
    Bind(wxEVT_PAINT, &PotentialPanel::OnPaint, this);
    Bind(wxEVT_TIMER, &PotentialPanel::OnProgressTimer, this, ID_PROGRESS_TIMER);
}

// ---- Construction -------------------------------------------------------------------------

void PotentialPanel::CreateControls() {
    // The order of creation is also the order in which Tab visits the controls.
    m_headline = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_resultsLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
    for (auto& header : m_tipHeaders)
        header = new wxStaticText(this, wxID_ANY, wxEmptyString);
    for (int m = 0; m < maxMatches; ++m) {
        m_numbers[m] = new wxStaticText(this, wxID_ANY, wxString::Format("%d:", m + 1));
        m_names[m] = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxST_NO_AUTORESIZE);
        for (int tip = 0; tip < 3; ++tip)
            m_boxes[m][tip] = new BmpCheckBox(this, ID_FIRST_RESULT_BOX + 3 * m + tip, false,
                                              wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    }
    m_amount = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_conditionsLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
    for (auto& box : m_conditions)
        box = new wxCheckBox(this, ID_CONDITION_BOX, wxEmptyString);
    m_poolingNote = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_includeNonComplying = new wxCheckBox(this, ID_INCLUDE_BOX, wxEmptyString);
    m_includeRemoved = new wxCheckBox(this, ID_INCLUDE_BOX, wxEmptyString);
    m_searchNote = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_tableHeading = new wxStaticText(this, wxID_ANY, wxEmptyString);
    for (auto& row : m_table)
        for (auto& cell : row)
            cell = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    m_ok = new wxButton(this, ID_POTENTIAL_OK, wxEmptyString);
    m_cancel = new wxButton(this, ID_CANCEL, wxEmptyString);
    m_apply = new wxButton(this, ID_POTENTIAL_APPLY, wxEmptyString);
    m_default = new wxButton(this, ID_POTENTIAL_DEFAULT, wxEmptyString);
    m_search = new wxButton(this, ID_SEARCH, wxEmptyString);
    m_log = new wxButton(this, ID_LOG, wxEmptyString);
    // The texts have to be set before LayoutRows, which takes best sizes from them. InitTexts also
    // fills m_psWindow, from which RefreshValues(true) sets the boxes.
    InitTexts();
    LayoutRows();
    RefreshValues(true);
}

void PotentialPanel::InitTexts() {
    m_bChanged = m_bTableValid = m_bSearchNeeded = m_bChangeLogged = false;
    m_headline->SetLabel(_("Search for the amount of correct tips for each possible result:"));
    m_resultsLabel->SetLabel(_("Results used for the search:"));
    m_conditionsLabel->SetLabel(_("Check if the results comply to these conditions:"));
    m_conditions[1]->SetLabel(_("Conditions for Favourites"));
    m_conditions[2]->SetLabel(_("Conditions for Probabilities"));
    m_conditions[3]->SetLabel(_("Filter"));
    m_poolingNote->SetLabel(_("Pooling is enabled:") + "\n" +
                            _("No check possible if results comply to conditions"));
    m_includeNonComplying->SetLabel(_("Include results not complying to &conditions."));
    m_includeRemoved->SetLabel(_("Include &removed lines."));
    m_searchNote->SetLabel(_("Click 'Search' to update"));
    m_tableHeading->SetLabel(_("Amount of correct tips:"));
    m_ok->SetLabel(_("o&k"));
    m_apply->SetLabel(_("a&pply"));
    m_default->SetLabel(_("&default"));
    m_search->SetLabel(_("&Search"));
    m_ok->SetToolTip(_("applies all changes, closes the window"));
    m_cancel->SetLabel(_("Cancel"));
    m_cancel->SetToolTip(translatetext(strEscapeHelpS));
    m_apply->SetToolTip(_("applies all changes"));
    m_default->SetToolTip(translatetext(strDefaultHelpS));
    m_search->SetToolTip(_("starts the search"));
    m_log->SetLabel(_("-> &Log"));
    m_log->SetToolTip(_("writes the results into the log"));
    m_psLastSearch = m_doc->psSearched;
    m_psWindow = m_doc->psOffered;
    // The window opens with the applied selection if there is one, otherwise with the offered one.
    // An applied condition survives only if it is still offered: applied {1, 1, 0, 0} and offered
    // {1, 0, 1, 0} leave the first one alone.
    if (m_doc->psApplied.bPresent) {
        m_psWindow = m_doc->psApplied;
        for (int k = 0; k < 4; ++k)
            m_psWindow.abConditions[k] =
                m_psWindow.abConditions[k] && m_doc->psOffered.abConditions[k];
    }
}

// The match rows at the left, every third followed by a gap; the conditions, the include boxes
// and the table at the right; the buttons below.
void PotentialPanel::LayoutRows() {
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const int numberWidth = dc.GetTextExtent("20:").x;
    const int nameWidth = dc.GetTextExtent("Austria Wien - Dynamo Dresden").x;
    const int matches = std::max(m_doc->iCalcMatches, 1);
    m_headline->Move(potentialLeft, 10);
    m_resultsLabel->Move(potentialLeft, 36);
    const int boxX = potentialLeft + numberWidth + 6 + nameWidth + 8;
    for (int tip = 0; tip < 3; ++tip)
        m_tipHeaders[tip]->Move(boxX + tip * boxPitch + 6, 58);
    int y = 78;
    for (int m = 0; m < maxMatches; ++m) {
        m_numbers[m]->Move(potentialLeft, y + 3);
        m_names[m]->SetSize(potentialLeft + numberWidth + 6, y + 3, nameWidth, -1);
        for (int tip = 0; tip < 3; ++tip)
            m_boxes[m][tip]->SetSize(boxX + tip * boxPitch, y, rowHeight, rowHeight);
        y += rowHeight + (m % 3 == 2 ? 6 : 0);
    }
    // Follows the loop above, but counts only the matches in use and no gap after the last row: 13
    // matches give 78 + 13 * 22 + 4 * 6 = 388, and 12 matches give 78 + 12 * 22 + 3 * 6 = 360.
    const int rowsBottom = 78 + matches * rowHeight + (matches - 1) / 3 * 6;
    const int rightX = boxX + 3 * boxPitch + 30;
    m_amount->Move(rightX, 36);
    m_conditionsLabel->Move(rightX, 64);
    const auto place = [](wxWindow* window, int x, int y) {
        window->SetSize(x, y, window->GetBestSize().x, window->GetBestSize().y);
    };
    for (int k = 0; k < 4; ++k)
        place(m_conditions[k], rightX + 10, 84 + 22 * k);
    m_poolingNote->Move(rightX, 84);
    place(m_includeNonComplying, rightX, 180);
    place(m_includeRemoved, rightX, 202);
    m_tableHeading->Move(rightX, 234);
    m_searchNote->Move(rightX + 10, 262);
    const int countWidth = dc.GetTextExtent("8.888.888.888").x;
    const int percentWidth = dc.GetTextExtent("100.00%").x;
    const int vectorWidth = dc.GetTextExtent("88888").x;
    const std::array<int, 5> widths{numberWidth, countWidth, percentWidth, vectorWidth,
                                    vectorWidth};
    const int tableTop = 256;
    const int top = std::clamp(m_iTop, 0, maxMatches);
    // Shown from the top: the headers, k = top .. 0, the totals.
    std::vector<int> order{22};
    // The numbers are row indices of m_table, where k correct tips stand in row k + 1. For a top
    // of 13 the order is 22, 14, 13 and so on down to 1, then 0, which makes 16 rows.
    for (int k = top; k >= 0; --k)
        order.push_back(k + 1);
    order.push_back(0);
    int x = rightX + 8;
    for (int c = 0; c < 5; ++c) {
        for (std::size_t r = 0; r < order.size(); ++r)
            m_table[order[r]][c]->SetSize(x, tableTop + 6 + static_cast<int>(r) * tableRowHeight,
                                          widths[c], tableRowHeight);
        x += widths[c] + 12;
    }
    m_tableArea =
        wxRect(rightX, tableTop, x - rightX, static_cast<int>(order.size()) * tableRowHeight + 12);
    const int buttonsY = std::max(rowsBottom, m_tableArea.GetBottom()) + 16;
    int bx = potentialLeft;
    // The starred labels set here are the widest the buttons get. They stay until
    // UpdateTableAndButtons puts the plain ones back, so a layout has to be followed by
    // UpdateDisplay.
    for (wxButton* button : {m_ok, m_cancel, m_apply, m_default, m_search, m_log}) {
        // Room for the marked label of the default button.
        if (button == m_ok)
            button->SetLabel("* " + _("o&k") + " *");
        else if (button == m_apply)
            button->SetLabel("* " + _("a&pply") + " *");
        else if (button == m_search)
            button->SetLabel("* " + _("&Search") + " *");
        const wxSize best = button->GetBestSize();
        button->SetSize(bx, buttonsY, best.x, best.y);
        bx += best.x + 10;
    }
    const wxSize needed(std::max(bx, x) + potentialLeft, buttonsY + 40);
    const wxSize client = m_frame->GetClientSize();
    // The frame grows but does not shrink, each direction for itself: a need of 800 x 600 in a
    // client area of 720 x 640 gives 800 x 640.
    if (needed.x > client.x || needed.y > client.y) {
        m_frame->SetClientSize(std::max(needed.x, client.x), std::max(needed.y, client.y));
        getcmnapp()->GetWindowMenuManager()->SetNormalSize(m_frame);
    }
    SetSize(m_frame->GetClientSize());
}

// ---- Values -------------------------------------------------------------------------------

void PotentialPanel::RefreshValues(bool setControls) {
    TipsDocument& doc = *m_doc;
    m_iMatches = std::clamp(doc.iCalcMatches, 0, maxMatches);
    // The highest number of correct tips that has a table row: 13 matches with an offset of 3 give
    // 10. LayoutRows and the loop that shows the cells both depend on it, so it is set first.
    m_iTop = std::clamp(m_iMatches - doc.iPotentialTopOffset, 0, maxMatches);
    // Makes the UpdateDisplay below choose the search mode anew and, if that mode is atOnce,
    // search.
    m_bReevaluate = true;
    m_bDistributionChanged = doc.bPotentialDistributionChanged;
    for (int m = 0; m < maxMatches; ++m) {
        const wxString name = doc.aMatches[m].strName.empty()
                                  ? wxString::Format(_("Match %d"), m + 1)
                                  : doc.aMatches[m].strName;
        setwindowlabelwithmaxlength(m_names[m], name);
        m_logNames[m] = wxString::Format("%2d: ", m + 1) + name;
    }
    for (int tip = 0; tip < 3; ++tip) {
        wxString header = astrRawTip[tip];
        replace102(header, doc.iTipNotation, true);
        m_tipHeaders[tip]->SetLabel(header);
    }
    wxString tips = _("Conditions for ?1?, ?X? and ?2?");
    replace102(tips, doc.iTipNotation, true);
    m_conditions[0]->SetLabel(tips);
    m_bConditionsChanged = doc.bPotentialConditionsChanged;
    m_bDecimationChanged = doc.bPotentialDecimationChanged;
    const bool pooling = doc.bPoolingActiveCalc;
    bool conditionsOn = false;
    for (int k = 1; k <= 4; ++k)
        conditionsOn = conditionsOn || doc.ConditionShown(k);
    m_poolingNote->Show(pooling && conditionsOn);
    m_conditionsLabel->Show(!pooling);
    for (wxCheckBox* box : m_conditions)
        box->Show(!pooling);
    for (int m = 0; m < maxMatches; ++m) {
        const bool shown = m < m_iMatches;
        m_numbers[m]->Show(shown);
        m_names[m]->Show(shown);
        for (BmpCheckBox* box : m_boxes[m])
            box->Show(shown);
    }
    for (int row = 0; row < 23; ++row)
        for (wxStaticText* cell : m_table[row])
            cell->Show(row == 0 || row == 22 || row <= m_iTop + 1);
    LayoutRows();
    // A refresh coming from the frame passes false, so that the user's ticks survive it;
    // CreateControls passes true.
    if (setControls)
        SetControlsFromSelection();
    // The order matters: CorrectStartValues reads the result counts that belong to the lists built
    // here, and UpdateDisplay chooses the search mode from the ticks it corrects and from the
    // speed that RunProbe measures.
    doc.psOffered.BuildResultLists();
    CorrectStartValues();
    RunProbe();
    UpdateDisplay();
    // UpdateDisplay skips matches without offered results when it enables boxes, so what is
    // disabled here stays disabled after later clicks.
    for (int m = 0; m < m_iMatches; ++m)
        if (doc.psOffered.aiResultCount[m] == 0)
            for (BmpCheckBox* box : m_boxes[m])
                box->Enable(false);
    bool anyCondition = false;
    for (int k = 0; k < 4; ++k) {
        m_conditions[k]->Enable(doc.psOffered.abConditions[k]);
        if (!doc.psOffered.abConditions[k])
            m_conditions[k]->SetValue(false);
        anyCondition = anyCondition || doc.psOffered.abConditions[k];
    }
    m_conditionsLabel->Enable(anyCondition);
    Refresh();
}

// How many results the search counts in a third of a second, on a selection of every result of
// every match and without conditions.
void PotentialPanel::RunProbe() {
    TipsDocument& doc = *m_doc;
    // The probe works on the same document fields as a real search. The searched selection and the
    // counts are therefore saved here and put back at the end; otherwise the probe's partial
    // counts would pass for a result.
    const PotentialSettings searched = doc.psSearched;
    const PotentialCounts counts = doc.aiPotentialCounts;
    doc.psSearched.Clear();
    doc.psSearched.bPresent = true;
    for (auto& allowed : doc.psSearched.abAllowed)
        allowed = {true, true, true};
    // Up to 1000 lines the interval is 100000; above that it falls in proportion to the lines, so
    // 2000 lines give 50000 and 1000000 lines give 100. With many lines the deadline is thus
    // checked after fewer results.
    const int lines = std::max(doc.iCalcLines, 1);
    const unsigned interval =
        lines <= 1000 ? 100000u
                      : static_cast<unsigned>(100000.0f / static_cast<float>(lines) * 1000.0f);
    doc.bPotentialRefresh = false;
    ProbeHost host(wxGetLocalTimeMillis().GetValue() + probeMilliseconds);
    // Both lower limits of 1 keep an interval from becoming zero, since Search later passes
    // m_iResultsPerProbe on as its own interval.
    m_iResultsPerProbe = std::max(SearchPotential(doc, {&host, std::max(interval, 1u), true}), 1u);
    doc.psSearched = searched;
    doc.aiPotentialCounts = counts;
}

// Writes only the rows of the matches in use. Other rows, and fields that have no control, keep
// what the object held, so the callers here pass a fresh one.
void PotentialPanel::ReadControls(PotentialSettings& out) const {
    out.bPresent = true;
    for (int m = 0; m < m_iMatches; ++m)
        for (int tip = 0; tip < 3; ++tip)
            out.abAllowed[m][tip] = m_boxes[m][tip]->GetValue();
    for (int k = 0; k < 4; ++k)
        out.abConditions[k] = m_conditions[k]->GetValue();
    out.bIncludeNonComplying = m_includeNonComplying->GetValue();
    out.bIncludeRemoved = m_includeRemoved->GetValue();
}

// Puts m_psWindow into the controls and reports whether a result or condition box changed, by
// reading them before and after. The include boxes are set as well but do not count, because they
// only pick a column of the table and need no new search.
bool PotentialPanel::SetControlsFromSelection() {
    PotentialSettings before;
    ReadControls(before);
    for (int m = 0; m < m_iMatches; ++m)
        for (int tip = 0; tip < 3; ++tip)
            m_boxes[m][tip]->SetValue(m_psWindow.abAllowed[m][tip]);
    for (int k = 0; k < 4; ++k)
        m_conditions[k]->SetValue(m_psWindow.abConditions[k]);
    m_includeNonComplying->SetValue(m_psWindow.bIncludeNonComplying);
    m_includeRemoved->SetValue(m_psWindow.bIncludeRemoved);
    PotentialSettings after;
    ReadControls(after);
    return before.bAllResults != after.bAllResults || before.abConditions != after.abConditions ||
           !ResultBoxesEqual(before);
}

// Brings the ticks in line with what the document offers now. A match with offered results but no
// tick gets all its offered ones, a match without offered results loses its ticks, and the others
// stay as they are. A correction counts as a change, so that it can be applied.
void PotentialPanel::CorrectStartValues() {
    const PotentialSettings& offered = m_doc->psOffered;
    bool changed = false;
    for (int m = 0; m < m_iMatches; ++m) {
        const auto& boxes = m_boxes[m];
        const bool ticked = boxes[0]->GetValue() || boxes[1]->GetValue() || boxes[2]->GetValue();
        if (offered.aiResultCount[m] > 0 && !ticked) {
            for (int tip = 0; tip < 3; ++tip)
                boxes[tip]->SetValue(offered.abAllowed[m][tip]);
            changed = true;
        } else if (offered.aiResultCount[m] == 0 && ticked) {
            for (BmpCheckBox* box : boxes)
                box->SetValue(false);
            changed = true;
        }
    }
    if (changed) {
        m_bChanged = true;
        m_doc->iPotentialStatus = 4;
    }
}

void PotentialPanel::ChooseSearchMode() {
    // A match without a tick counts as one and does not turn the product into zero. Three ticks in
    // each of 20 matches make 3486784401, which still fits into 32 unsigned bits.
    unsigned total = 1;
    for (int m = 0; m < m_iMatches; ++m) {
        int ticked = 0;
        for (BmpCheckBox* box : m_boxes[m])
            ticked += box->GetValue() ? 1 : 0;
        total *= static_cast<unsigned>(std::max(ticked, 1));
    }
    // Small selections are searched at once whatever the probe says. The limit also keeps total /
    // 1000 below from being zero.
    if (total < 1001) {
        m_iSearchMode = atOnce;
        return;
    }
    // c is the part of the search, in thousandths, that the probe's third of a second covers: from
    // 334 on the whole takes about a second at most, from 34 on about ten. With 500000 results per
    // probe, 531441 results give 500000 / 531 = 941 and are searched at once, 1594323 give 313 and
    // wait for the button, and 43046721 give 11 and get the progress dialog.
    const unsigned c = m_iResultsPerProbe / (total / 1000);
    m_iSearchMode = c >= 334 ? atOnce : c >= 34 ? onRequest : withProgress;
}

// ---- Search -------------------------------------------------------------------------------

void PotentialPanel::Search() {
    TipsDocument& doc = *m_doc;
    PotentialSettings s;
    ReadControls(s);
    // SearchPotential takes the selection from the document. The panel keeps a second copy,
    // against which the display checks the boxes to see whether the table still belongs to them.
    doc.psSearched.CopyFrom(&s);
    m_psLastSearch.CopyFrom(&s);
    const PotentialCounts counts = doc.aiPotentialCounts;
    const PotentialDetails details = doc.aiPotentialDetails;
    m_frame->SetStatusText(m_iSearchMode == atOnce ? wxString() : _("Searching..."));
    if (m_iSearchMode == onRequest) {
        // The search keeps the event loop busy, so the new status text and the hidden note have to
        // reach the screen before it starts.
        wxTheApp->Yield(true);
        m_searchNote->Hide();
        Update();
    }
    doc.bPotentialRefresh = false;
    unsigned found = 0;
    if (m_iSearchMode == withProgress) {
        // Keeps the dialog's range below 2000 steps: 1594323 results give a divisor of 1594 and a
        // range of 1000, while 1500 results give a divisor of 1 and a range of 1500.
        const unsigned divisor = std::max(m_iResultCount / 1000, 1u);
        MyProgressDialog dialog(_("Searching..."), static_cast<int>(m_iResultCount / divisor),
                                this);
        // Set in advance so that the first yield point already moves the dialog; after that the
        // timer sets it again every 333 milliseconds.
        doc.bPotentialRefresh = true;
        m_progressTimer.Start(refreshMilliseconds);
        DialogHost host(doc, dialog, divisor);
        // The interval is the number of results the probe managed in its 333 milliseconds, so the
        // yield points come at roughly the pace of the timer.
        found = SearchPotential(doc, {&host, m_iResultsPerProbe, false});
        m_progressTimer.Stop();
        dialog.Hide();
    } else {
        wxBusyCursor busy;
        found = SearchPotential(doc, {});
    }
    if (found == cancelledSearch) {
        // The counts belong to no complete search now, so both records of the searched selection
        // are emptied. The return comes before the three flags below are cleared: whatever called
        // for a search still does.
        m_psLastSearch.Clear();
        doc.psSearched.Clear();
        m_frame->SetStatusText(_("Search cancelled: ") + _("Click 'Search' to update"));
        return;
    }
    m_bDistributionChanged = m_bConditionsChanged = m_bDecimationChanged = false;
    doc.abPotentialConditions = s.abConditions;
    // Compares with the counts saved before the search, and for the details only the entries 0 to
    // m_iMatches. m_bChanged is raised but never lowered here, because an earlier edit may still
    // be waiting to be applied.
    bool differs = doc.aiPotentialCounts != counts;
    for (int v = 0; v < 8 && !differs; ++v)
        differs = !std::equal(details[v].begin(), details[v].begin() + m_iMatches + 1,
                              doc.aiPotentialDetails[v].begin());
    m_bChanged = m_bChanged || differs;
    doc.iPotentialStatus = 0;
    // After a search that the user asked for with the button, the focus moves on to the new
    // default button, as the search button is about to be disabled. After Enter on a result box it
    // stays on the box.
    if (m_iSearchMode != atOnce && !m_bSearchByEnter)
        m_bFocusDefault = true;
    m_bSearchByEnter = false;
    if (!m_bReevaluate)
        UpdateDisplay();
}

// ---- Display ------------------------------------------------------------------------------

void PotentialPanel::UpdateDisplay() {
    if (m_bReevaluate) {
        // Cleared before the search, because Search itself ends in UpdateDisplay. That inner call
        // finds the flag down and does not start another search; afterwards this outer call goes
        // through the display once more.
        m_bReevaluate = false;
        ChooseSearchMode();
        if (m_iSearchMode == atOnce)
            Search();
    }
    const bool pooling = m_doc->bPoolingActiveCalc;
    if (pooling)
        for (wxCheckBox* box : m_conditions)
            box->SetValue(false);
    // Has to come before PrepareResultTable, since it may tick the include boxes, from which
    // ColumnOfBoxes takes the table's column.
    UpdateIncludeBoxes(pooling);
    unsigned amount = 1;
    bool anyTicked = false;
    for (int m = 0; m < m_iMatches; ++m) {
        int ticked = 0;
        for (BmpCheckBox* box : m_boxes[m])
            ticked += box->GetValue() ? 1 : 0;
        // A match without a tick is left out of the product: 3, 0 and 2 ticks make 6 results. Only
        // when no match has a tick is the amount 0.
        if (ticked > 0)
            amount *= static_cast<unsigned>(ticked);
        anyTicked = anyTicked || ticked > 0;
    }
    m_iResultCount = anyTicked ? amount : 0;
    m_amount->SetLabel(_("Amount of results: ") +
                       uint32tostring(m_iResultCount, decimalcomma(), false));
    // Only changed results or a changed distribution make the table invalid. After a change of
    // conditions or removed lines it stays visible, because UpdateIncludeBoxes then switches to
    // the counts that do not depend on them; m_bSearchNeeded still asks for a new search.
    m_bTableValid = !m_bDistributionChanged && ResultBoxesEqual(m_psLastSearch);
    m_doc->PrepareResultTable(ColumnOfBoxes(), false, decimalcomma());
    for (int row = 0; row < 23; ++row)
        for (int c = 0; c < 5; ++c)
            m_table[row][c]->SetLabel(m_doc->astrPotentialTable[row][c]);
    m_bSearchNeeded =
        m_iSearchMode != atOnce && (!m_bTableValid || ConditionBoxesDiffer(m_psLastSearch) ||
                                    m_bConditionsChanged || m_bDecimationChanged);
    PotentialSettings controls;
    ReadControls(controls);
    m_search->Enable(m_bSearchNeeded);
    m_log->Enable(m_bTableValid);
    m_apply->Enable(m_bChanged);
    m_default->Enable(controls.Differs(&m_doc->psOffered, m_includeNonComplying->IsEnabled(),
                                       m_includeRemoved->IsEnabled()));
    for (int m = 0; m < m_iMatches; ++m) {
        if (m_doc->psOffered.aiResultCount[m] == 0)
            continue;
        int ticked = 0;
        for (BmpCheckBox* box : m_boxes[m])
            ticked += box->GetValue() ? 1 : 0;
        // The last tick of a match cannot be taken away: with only the middle box ticked, that box
        // is disabled and the other two can be clicked. As soon as a second one is ticked, all
        // three are enabled again.
        for (BmpCheckBox* box : m_boxes[m])
            box->Enable(ticked >= 2 || !box->GetValue());
    }
    UpdateTableAndButtons();
}

// The choice to leave out non-complying results or removed lines is open only while the last
// search can answer it. Otherwise the box is ticked and locked, so that the table shows the counts
// including them. In the mode atOnce changed boxes do not lock anything, as every change is
// searched immediately.
void PotentialPanel::UpdateIncludeBoxes(bool pooling) {
    const auto& last = m_psLastSearch.abConditions;
    const bool lastTested = std::find(last.begin(), last.end(), true) != last.end();
    const bool boxesDiffer = ConditionBoxesDiffer(m_psLastSearch);
    const bool atOnceMode = m_iSearchMode == atOnce;
    const bool nonComplying = lastTested && (!boxesDiffer || atOnceMode) &&
                              (!m_bConditionsChanged || atOnceMode) && !pooling;
    if (!nonComplying)
        m_includeNonComplying->SetValue(true);
    m_includeNonComplying->Enable(nonComplying);
    // The box also appears, though locked, when conditions were changed but not yet searched, so
    // the user sees that the choice will exist after the search.
    m_includeNonComplying->Show(!pooling && (lastTested || boxesDiffer || m_bConditionsChanged));
    const bool removedLines = m_doc->decimation.iKeptLines != m_doc->iCalcLines;
    const bool removed = removedLines && (!m_bDecimationChanged || atOnceMode);
    if (!removed)
        m_includeRemoved->SetValue(true);
    m_includeRemoved->Enable(removed);
    m_includeRemoved->Show(removedLines || m_bDecimationChanged);
}

void PotentialPanel::UpdateTableAndButtons() {
    for (int row = 0; row < 23; ++row)
        for (wxStaticText* cell : m_table[row])
            cell->Show(m_bTableValid && (row == 0 || row == 22 || row <= m_iTop + 1));
    m_tableHeading->Show(m_bTableValid);
    m_searchNote->Show(!m_bTableValid);
    // SetDefaultButton wraps the current label in stars, so the plain labels have to be put back
    // first; otherwise each update would add another pair. An outstanding search takes precedence
    // over applying, and applying over closing.
    m_ok->SetLabel(_("o&k"));
    m_apply->SetLabel(_("a&pply"));
    m_search->SetLabel(_("&Search"));
    if (m_bSearchNeeded)
        SetDefaultButton(m_search, enterSearch);
    else if (m_bChanged)
        SetDefaultButton(m_apply, enterApply);
    else
        SetDefaultButton(m_ok, enterOk);
    wxString status;
    // The status serves as an index into the texts, and values outside 1 to 8 give an empty line.
    // This also removes the "Searching..." that Search has written.
    if (m_doc->iPotentialStatus >= 1 && m_doc->iPotentialStatus <= 8) {
        status = translatetext(strGuaranteeStatusText[m_doc->iPotentialStatus]);
        if (m_bSearchNeeded)
            status += ": " + _("Click 'Search' to update");
    }
    m_frame->SetStatusText(status);
    Refresh();
}

void PotentialPanel::SetDefaultButton(wxButton* button, int action) {
    // OnKey reads the action when Enter is pressed with a modifier on a result box, so it has to
    // be set together with the default button.
    m_iEnterAction = action;
    button->SetLabel("* " + button->GetLabel() + " *");
    button->SetDefault();
    // The focus request is used up by the first default button chosen after it; ordinary updates
    // leave the focus alone.
    if (m_bFocusDefault) {
        m_bFocusDefault = false;
        button->SetFocus();
    }
}

// Numbers the four combinations of the include boxes: removed lines add 1, non-complying results
// add 2, so both ticked give column 3. LogText relies on the same numbering.
int PotentialPanel::ColumnOfBoxes() const {
    return (m_includeRemoved->GetValue() ? 1 : 0) + (m_includeNonComplying->GetValue() ? 2 : 0);
}

bool PotentialPanel::ConditionBoxesDiffer(const PotentialSettings& selection) const {
    for (int k = 0; k < 4; ++k)
        if (m_conditions[k]->GetValue() != selection.abConditions[k])
            return true;
    return false;
}

// Looks only at the matches in use; rows beyond them may differ without any effect.
bool PotentialPanel::ResultBoxesEqual(const PotentialSettings& selection) const {
    for (int m = 0; m < m_iMatches; ++m)
        for (int tip = 0; tip < 3; ++tip)
            if (m_boxes[m][tip]->GetValue() != selection.abAllowed[m][tip])
                return false;
    return true;
}

// Gives the table as text in the order LayoutRows shows it, headers first and totals last, with
// "|" after each cell. The text is empty while the table is not valid.
wxString PotentialPanel::TableText() const {
    wxString text;
    if (!m_bTableValid)
        return text;
    std::vector<int> rows{22};
    for (int k = m_iTop; k >= 0; --k)
        rows.push_back(k + 1);
    rows.push_back(0);
    for (const int row : rows) {
        for (const wxStaticText* cell : m_table[row])
            text += cell->GetLabel() + "|";
        text += "\n";
    }
    return text;
}

void PotentialPanel::OnPaint(wxPaintEvent&) {
    // The device context has to be created even if nothing is drawn: a paint handler without one
    // leaves the area marked as needing a repaint on some platforms.
    wxPaintDC dc(this);
    if (!m_bTableValid)
        return;
    const wxRect& r = m_tableArea;
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop());
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom());
    dc.DrawLine(r.GetRight(), r.GetBottom(), r.GetLeft(), r.GetBottom());
    dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetLeft(), r.GetTop());
}

// ---- Commands -----------------------------------------------------------------------------

void PotentialPanel::Apply() {
    PotentialSettings s;
    ReadControls(s);
    m_doc->StorePotentialResult(s);
    // The flags go back into the document because RefreshValues reads them from there. A search
    // that is still outstanding is thus remembered beyond this window.
    m_doc->bPotentialDistributionChanged = m_bDistributionChanged;
    m_doc->bPotentialConditionsChanged = m_bConditionsChanged;
    m_doc->bPotentialDecimationChanged = m_bDecimationChanged;
    // UpdateDisplay below disables the apply button once m_bChanged is down, so the focus is asked
    // to move on to the next default button.
    m_bFocusDefault = true;
    if (m_bChanged) {
        m_bChanged = false;
        m_doc->Modify(true);
        LogChange();
    }
    UpdateDisplay();
}

// Writes the message once, however often the user applies, until InitTexts resets the flag.
void PotentialPanel::LogChange() {
    if (m_bChangeLogged)
        return;
    m_bChangeLogged = true;
    logmessage(_("%s: Potential changed"), m_doc->GetTitle());
}

// Describes the selection that was searched and not the present boxes, because the counts belong
// to that one. It uses the document's result table as working space for each column in turn.
wxString PotentialPanel::LogText() {
    const PotentialSettings& searched = m_doc->psSearched;
    wxString text = plainlabel("Po&tential") + "\n\n" + _("Results used for the search:");
    std::size_t longest = 0;
    for (int m = 0; m < m_iMatches; ++m)
        longest = std::max(longest, m_logNames[m].length());
    const wxString tipText = wxString(astr102[std::clamp(m_doc->iTipNotation, 0, 4)]);
    for (int m = 0; m < m_iMatches; ++m) {
        // Pads every name to the longest one plus a space, so that the tips start in the same
        // column: with a longest name of 20, one of 15 gets 6 spaces.
        text += "\n" + m_logNames[m] + wxString(' ', longest + 1 - m_logNames[m].length());
        for (int tip = 0; tip < 3; ++tip)
            if (searched.abAllowed[m][tip])
                text += tipText[tip];
    }
    const bool nonComplying = m_includeNonComplying->IsEnabled();
    const bool removed = m_includeRemoved->IsEnabled();
    if (nonComplying) {
        text += "\n\n" + _("Check if the results comply to these conditions:");
        bool first = true;
        for (int k = 0; k < 4; ++k) {
            if (!searched.abConditions[k])
                continue;
            text += (first ? " " : ", ") + m_conditions[k]->GetLabel();
            first = false;
        }
    }
    const std::array<std::size_t, 5> widths{3, 14, 8, 6, 6};
    for (int c = 0; c < 4; ++c) {
        // Column 3, which includes everything, is always written. The others follow only where an
        // enabled include box makes the distinction meaningful: with only the removed lines open
        // to choice, columns 2 and 3 are written.
        const bool applies = c == 3 || (c == 0 && nonComplying && removed) ||
                             (c == 1 && nonComplying) || (c == 2 && removed);
        if (!applies)
            continue;
        m_doc->PrepareResultTable(c, false, decimalcomma());
        if (m_includeNonComplying->IsShown() || m_includeRemoved->IsShown()) {
            text +=
                "\n\n" +
                plainlabel(c % 2 == 1 ? wxTRANSLATE("Include &removed lines.")
                                      : wxTRANSLATE("Exclude removed lines.")) +
                " " +
                plainlabel(c >= 2 ? wxTRANSLATE("Include results not complying to &conditions.")
                                  : wxTRANSLATE("Exclude results not complying to conditions.")) +
                " ";
        }
        text += "\n";
        std::vector<int> rows{22};
        for (int k = m_iTop; k >= 0; --k)
            rows.push_back(k + 1);
        rows.push_back(0);
        for (const int row : rows) {
            text += "\n";
            for (int col = 0; col < 5; ++col) {
                text += aligned(m_doc->astrPotentialTable[row][col], widths[col]);
            }
        }
    }
    // The loop has left another column in the document's table, so the one that matches the boxes
    // is prepared again.
    m_doc->PrepareResultTable(ColumnOfBoxes(), false, decimalcomma());
    return text;
}

void PotentialPanel::WriteToLog() {
    LogWindow* log = getcmnapp()->GetLogWindow();
    LogFrame* frame = log ? log->GetFrame() : nullptr;
    // The columns are aligned with spaces and only line up in a fixed-pitch font. Without a log
    // frame the text is still logged, just without the change of font.
    if (frame)
        frame->SetFixedPitch(true);
    logmessage(LogText());
    if (frame) {
        frame->SetFixedPitch(false);
        frame->AddLine(wxEmptyString);
    }
    getcmnapp()->ShowLog();
    if (frame)
        frame->Raise();
}

// Tells whether a button event is the echo of an Enter that OnKey has already carried out. The
// time is cleared on reading, so one key press swallows at most one event and a following click
// works normally.
bool PotentialPanel::EnterWasHandled() {
    const bool handled =
        m_enterTime != 0 && wxGetLocalTimeMillis() - m_enterTime < enterGuardMilliseconds;
    m_enterTime = 0;
    return handled;
}

void PotentialPanel::OnOk(wxCommandEvent&) {
    if (!EnterWasHandled())
        ApplyAndClose();
}

// The document's other windows are refreshed, this one is closing.
void PotentialPanel::ApplyAndClose() {
    if (m_doc->iRefreshOrigin != -1)
        m_doc->iRefreshOrigin = idPotentialWindow;
    Apply();
    // Takes back only the origin set above; a value of -1 was left alone and stays.
    if (m_doc->iRefreshOrigin == idPotentialWindow)
        m_doc->iRefreshOrigin = 0;
    m_frame->Close();
}

void PotentialPanel::OnCancel(wxCommandEvent&) {
    m_frame->Close();
}

void PotentialPanel::OnApply(wxCommandEvent&) {
    if (!EnterWasHandled())
        Apply();
}

void PotentialPanel::OnDefault(wxCommandEvent&) {
    m_psWindow = m_doc->psOffered;
    // If a result or condition box changed, the selection is treated like an edit by hand. A
    // search at once ends in UpdateDisplay itself, hence the return; in the other modes the
    // display is updated and the user is asked to search.
    if (SetControlsFromSelection()) {
        m_bFocusDefault = true;
        m_bChanged = true;
        ChooseSearchMode();
        if (m_iSearchMode == atOnce) {
            Search();
            return;
        }
    }
    UpdateDisplay();
}

void PotentialPanel::OnSearch(wxCommandEvent&) {
    Search();
}

void PotentialPanel::OnLog(wxCommandEvent&) {
    WriteToLog();
}

void PotentialPanel::OnControl(wxCommandEvent& event) {
    const int id = event.GetId();
    // The include boxes only switch between columns that the last search has already counted, so
    // no search is started.
    if (id == ID_INCLUDE_BOX) {
        m_bChanged = true;
        UpdateDisplay();
        return;
    }
    if (id >= ID_FIRST_RESULT_BOX && id <= ID_LAST_RESULT_BOX) {
        // The id gives match and tip: 7680 is index 8 and thus match 2, tip 2, both counted from
        // 0. The bitmap button does not change its value on a click, so it is toggled here; a
        // condition box has already toggled itself.
        const int index = id - ID_FIRST_RESULT_BOX;
        BmpCheckBox* box = m_boxes[index / 3][index % 3];
        box->SetValue(!box->GetValue());
        m_doc->iPotentialStatus = 1;
    } else if (id == ID_CONDITION_BOX) {
        m_doc->iPotentialStatus = 5;
    }
    m_bChanged = true;
    // The tick may have changed the number of results, so the mode is chosen again before deciding
    // whether to search now.
    ChooseSearchMode();
    if (m_iSearchMode == atOnce)
        Search();
    else
        UpdateDisplay();
}

// Only raises the flag; the dialog is moved by DialogHost at its next yield point, from inside the
// search.
void PotentialPanel::OnProgressTimer(wxTimerEvent&) {
    m_doc->bPotentialRefresh = true;
}

// ---- Keys ---------------------------------------------------------------------------------

void PotentialPanel::OnKey(wxKeyEvent& event) {
    // Every new key ends the guard of an earlier Enter. The button event sent below for a modified
    // Enter is therefore carried out and not taken for an echo.
    m_enterTime = 0;
    const int code = event.GetKeyCode();
    const bool modified = event.HasAnyModifiers() || event.ShiftDown();
    const bool enter = code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
    const bool arrow = code == WXK_LEFT || code == WXK_RIGHT || code == WXK_UP || code == WXK_DOWN;
    const wxWindow* focus = wxWindow::FindFocus();
    // The name is the one that the BmpCheckBox constructor gives its window, so changing it there
    // would switch off the arrow keys here.
    const bool onBox = focus && focus->GetName() == "BmpCheckBox";
    if ((code == WXK_F1 || code == WXK_HELP) && !modified) {
        getcmnapp()->ShowHelp("Potential");
        return;
    }
    if (code == WXK_ESCAPE && !modified) {
        m_frame->Close();
        return;
    }
    // On a result box the arrows move the focus with or without modifiers. Enter with a modifier
    // runs the action of the default button by sending that button's event, while a plain Enter
    // goes on to the branch below.
    if (onBox && ((arrow && !modified) || ((arrow || enter) && modified))) {
        if (arrow) {
            MoveFocus(code);
            return;
        }
        m_bSearchByEnter = m_iEnterAction == enterSearch;
        wxCommandEvent command(wxEVT_BUTTON, m_iEnterAction == enterSearch  ? ID_SEARCH
                                             : m_iEnterAction == enterApply ? ID_POTENTIAL_APPLY
                                                                            : ID_POTENTIAL_OK);
        ProcessWindowEvent(command);
        return;
    }
    if (enter && !modified) {
        if (m_search->IsEnabled()) {
            // Remembered so that Search leaves the focus on the result box the user is working in.
            m_bSearchByEnter = onBox;
            Search();
            // Taken after the search, because a long one would have used up the 100 milliseconds
            // before a button event could arrive.
            m_enterTime = wxGetLocalTimeMillis();
            return;
        }
        m_enterTime = wxGetLocalTimeMillis();
        if (m_apply->IsEnabled()) {
            Apply();
            // Away from the result boxes the key goes on and may press a button as well. After
            // Apply the default may already be the ok button, and the time set above keeps that
            // event from closing the window.
            if (!onBox)
                event.Skip();
            return;
        }
        ApplyAndClose();
        return;
    }
    event.Skip();
}

// Expects the focus to be on a result box, which OnKey has checked, since the id is used unchecked
// as an index. The focus stops at the edges and does not wrap: in the last match in use, the down
// key stays on the same box.
void PotentialPanel::MoveFocus(int keyCode) {
    const int index = wxWindow::FindFocus()->GetId() - ID_FIRST_RESULT_BOX;
    int match = index / 3;
    int tip = index % 3;
    if (keyCode == WXK_LEFT)
        tip = std::max(tip - 1, 0);
    else if (keyCode == WXK_RIGHT)
        tip = std::min(tip + 1, 2);
    else if (keyCode == WXK_UP)
        match = std::max(match - 1, 0);
    else
        match = std::min(match + 1, std::max(m_iMatches - 1, 0));
    m_boxes[match][tip]->SetFocus();
}
