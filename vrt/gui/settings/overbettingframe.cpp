/*
 * Keeps the slider positions in the window, apart from the document, until they are applied. The
 * constructor builds the controls and reads the stored values once; RefreshValues later takes the
 * match count, names and chances from the document and leaves the sliders as they are. Slider
 * moves, keys and the switch all end in UpdateValues, which recomputes the columns right of the
 * sliders from the copies in m_plain and m_lines, so RefreshValues has to run first. ApplyChanges
 * writes the controls back, adjusts the matches and has the document recount and refresh its
 * windows.
 */
#include "vrt/gui/settings/overbettingframe.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnguitext.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/model/settings/panelfigures.h"
#include "vrt/model/tips/overbetting.h"
#include "vrt/model/tips/tiparith.h"

namespace {

constexpr int left = 20;
constexpr int gap = 8;
constexpr int groupGap = 6;
constexpr int sliderWidth = 150;

} // namespace

OverbettingFrame::OverbettingFrame(TipsDocument* document, wxWindow* parent)
    : SettingsFrame(document, parent, idOverbettingWindow, wxEmptyString,
                    wxTRANSLATE(": Over- and Underbetting"),
                    [document] { document->DetachToolWindow(idOverbettingWindow); }) {
    SetPanel(new OverbettingPanel(this, document));
}

// Relies on the constructor having set an OverbettingPanel; the static cast does not check the
// type.
OverbettingPanel* OverbettingFrame::GetPanel() const {
    return static_cast<OverbettingPanel*>(Panel());
}

OBSlider::OBSlider(OverbettingPanel* panel, int id)
    : ValueSlider(panel, id, 0, -10, 10, wxDefaultPosition,
                  wxSize(sliderWidth + 22, wxDefaultCoord)),
      m_panel(panel) {}

// Keys take the same route as mouse moves, so a key on the "All" slider also sets every match.
void OBSlider::doafterchangebychar(int) {
    m_panel->SliderMoved(this);
}

OverbettingPanel::OverbettingPanel(OverbettingFrame* frame, TipsDocument* document)
    : SettingsPanel(frame, document) {
    BuildControls();
}

// Creates a row for each possible match, not just for those the document has now, so a later
// change of the match count only has to show, hide and place controls.
void OverbettingPanel::BuildControls() {
    LoadFromDocument();
    m_enable = new wxCheckBox(this, ID_OVERBETTING_ENABLE, _("&Enable Over- and Underbetting"));
    m_enable->SetValue(m_enabled);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateValues(true); }, ID_OVERBETTING_ENABLE);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const long align = column >= 2 ? wxALIGN_RIGHT | wxST_NO_AUTORESIZE : 0;
            m_texts[row][column] = new wxStaticText(this, wxID_ANY, wxEmptyString,
                                                    wxDefaultPosition, wxDefaultSize, align);
        }
        m_sliders[row] =
            new OBSlider(this, row == allRow ? ID_OVERBETTING_ALL : ID_OVERBETTING_SLIDER);
        m_sliders[row]->SetValue(m_values[row]);
    }
    m_texts[allRow][1]->SetLabel(_("All"));
    // Bound without an id, so one handler serves the match sliders and "All"; SliderMoved tells
    // them apart by the window pointer.
    Bind(wxEVT_SLIDER, [this](wxCommandEvent& event) {
        SliderMoved(dynamic_cast<wxWindow*>(event.GetEventObject()));
    });
    CreateButtons(_("applies all changes, closes the window"), _("applies all changes"));
    m_italic = m_texts[0][11]->GetFont().Italic();
}

// Columns sized by their widest texts: the match number, a long name, a chance, a count; the
// buttons follow the rows of the document's matches, and the frame fits them.
void OverbettingPanel::PlaceControls() {
    const int lines = m_document ? std::max(m_document->iLines, 10000) : 10000;
    const int number = GetTextExtent("20:").x + gap;
    const int name = GetTextExtent("Austria Wien - Dynamo Dresden").x + gap;
    const int chance = GetTextExtent("100,0%").x + gap;
    const int count = GetTextExtent(createplaceholderstring(lines)).x + gap;
    const int valueLabel = std::max(22, GetTextExtent("(-10)").x + gap);
    // Columns 0 and 1 are number and name, 2 to 4 the chances and 5 to 7 the counts before. The
    // slider stands ahead of column 8; 8 to 10 and 11 to 13 are chances and counts after.
    std::array<int, columnCount> widths{number, name,   chance, chance, chance, count, count,
                                        count,  chance, chance, chance, count,  count, count};
    const int sliderHeight = m_sliders[0]->GetBestSize().y;
    const int textHeight = m_texts[0][0]->GetBestSize().y;
    const int rowHeight = std::max(sliderHeight, textHeight) + 2;
    m_enable->Move(left, 10);
    const int allY = 10 + m_enable->GetBestSize().y + groupGap;
    int right = 0;
    for (int row = 0; row < rowCount; ++row) {
        const int r = row == allRow ? -1 : row;
        // "All" is the top row, and a gap follows every third match: index 4 lies 4 row heights
        // plus 4 / 3 = 1 gap below the first match.
        const int y =
            row == allRow ? allY : allY + rowHeight + groupGap + r * rowHeight + (r / 3) * groupGap;
        int x = left;
        for (int column = 0; column < columnCount; ++column) {
            if (column == 8) {
                m_sliders[row]->SetSize(wxSize(sliderWidth, sliderHeight));
                m_sliders[row]->Move(x, y);
                m_sliders[row]->GetValueLabel()->Move(x + sliderWidth + 2,
                                                      y + (rowHeight - textHeight) / 2);
                x += sliderWidth + valueLabel;
            }
            m_texts[row][column]->SetSize(x, y + (rowHeight - textHeight) / 2, widths[column] - gap,
                                          textHeight);
            x += widths[column];
        }
        right = std::max(right, x);
    }
    const int shown = std::clamp(m_matches, 0, maxMatches);
    // Only visible rows take up height. Adding 2 before dividing rounds the number of groups up:
    // 13 matches give 15 / 3 = 5, 12 give 14 / 3 = 4.
    const int buttonsY = allY + rowHeight + groupGap + shown * rowHeight +
                         ((shown + 2) / 3) * groupGap + 2 * groupGap;
    const int bottom = PlaceButtons(left, buttonsY, right);
    FitFrameTo(wxSize(right + left, bottom + 10));
}

// Called only while building. "All" has no stored value and starts at 0, even when the matches
// share one setting.
void OverbettingPanel::LoadFromDocument() {
    m_enabled = m_document->bOverbetting;
    for (int m = 0; m < maxMatches; ++m)
        m_values[m] = m_document->aMatches[m].iOverbetting;
    m_values[allRow] = 0;
}

void OverbettingPanel::RefreshValues() {
    const TipsDocument& doc = *m_document;
    m_matches = doc.iMatches;
    m_lines = doc.iLines;
    for (int m = 0; m < maxMatches; ++m) {
        const Match& match = doc.aMatches[m];
        m_texts[m][0]->SetLabel(wxString::Format("%d:", m + 1));
        setwindowlabelwithmaxlength(m_texts[m][1], match.strName.empty()
                                                       ? wxString::Format(_("Match %d"), m + 1)
                                                       : match.strName);
        // A first chance of -1 marks a match without chances. Otherwise the pair holds the outer
        // two of three chances that add up to 1000: 450 and 250 leave 300 for the middle one.
        const ChancePair& plain = match.aiChance;
        m_plain[m] = plain[0] == -1 ? ChanceTriple{-1, -1, -1}
                                    : ChanceTriple{plain[0], 1000 - plain[0] - plain[1], plain[1]};
        // The stored target counts serve as the "before" figures only while neither overbetting
        // nor pooling acts on the match; otherwise they are worked out from the plain chances. The
        // test reads the document, so slider moves not yet applied have no influence.
        const bool inForce =
            (doc.bOverbetting && match.iOverbetting != 0) || (doc.bPooling && match.bPooled);
        const TipCounts before = inForce ? calctipcount(plain, m_lines) : match.aiTargetCount;
        for (int t = 0; t < 3; ++t) {
            m_texts[m][2 + t]->SetLabel(ChanceText(m_plain[m][t]));
            m_texts[m][5 + t]->SetLabel(CountText(before[t], plain[0] != -1));
        }
        const bool italic = doc.bPoolingActive && match.bPooled;
        // The normal font is set back from column 0, which is never made italic, so a match that
        // leaves the pool loses its italics.
        for (int column = 11; column < 14; ++column)
            m_texts[m][column]->SetFont(italic ? m_italic : m_texts[m][0]->GetFont());
    }
    for (int block = 0; block < 4; ++block) {
        for (int t = 0; t < 3; ++t) {
            wxString header = astrRawTip[t];
            replace102(header, doc.iTipNotation, false);
            // The "All" row has no figures of its own, so its columns 2 to 13 carry the headings:
            // block 2 with t = 1 is column 2 + 6 + 1 = 9.
            m_texts[allRow][2 + 3 * block + t]->SetLabel(header);
        }
    }
    for (int m = 0; m < maxMatches; ++m) {
        for (wxStaticText* text : m_texts[m])
            text->Show(m < m_matches);
        m_sliders[m]->Show(m < m_matches);
    }
    PlaceControls();
    UpdateValues(false);
}

wxString OverbettingPanel::ChanceText(int chance) const {
    wxString text;
    makeperzentstring(&text, chance, 10, true, !wxGetApp().Shell().bDecimalComma, 1);
    return text;
}

// A middle dot stands for a count of zero or less and for matches without chances.
wxString OverbettingPanel::CountText(int count, bool hasChances) const {
    if (count <= 0 || !hasChances)
        return wxString::FromUTF8("\xC2\xB7");
    return int32tostring(count, wxGetApp().Shell().bDecimalComma, false);
}

// Compares with the neutral state, switch off and sliders at 0, not with the document. "All" is
// left out because it is never stored.
bool OverbettingPanel::IsUnchanged() const {
    return !m_enable->GetValue() &&
           std::all_of(m_sliders.begin(), m_sliders.begin() + maxMatches,
                       [](const OBSlider* slider) { return slider->GetValue() == 0; });
}

// Recomputes the "after" figures from the controls. They follow the sliders even while the switch
// is off, when the rows are merely greyed.
void OverbettingPanel::UpdateValues(bool changed) {
    TipsDocument& doc = *m_document;
    // While the window shows the imported file's settings, the counts are the imported ones.
    const bool imported = doc.bFromTextImport && IsUnchanged();
    m_enabled = m_enable->GetValue();
    const bool dark = isdark();
    for (int row = 0; row < rowCount; ++row) {
        m_values[row] = m_sliders[row]->GetValue();
        if (row < maxMatches) {
            const Match& match = doc.aMatches[row];
            const ChancePair plain{m_plain[row][0], m_plain[row][2]};
            OverbettingFigures figures = overbettingfigures(plain, m_values[row], m_lines);
            // Only the counts are replaced, by a calculation that also gets the match; the chances
            // stay those of overbettingfigures.
            if (imported && plain[0] != -1)
                figures.counts =
                    calctipcount(calc_overbettingchances(plain, m_values[row]), m_lines, &match);
            for (int t = 0; t < 3; ++t) {
                m_texts[row][8 + t]->SetLabel(ChanceText(figures.chances[t]));
                m_texts[row][11 + t]->SetLabel(CountText(figures.counts[t], plain[0] != -1));
            }
        }
        // The colour is packed as 0xRRGGBB: 0x804020 gives 128, 64 and 32. The "All" row is
        // coloured too, which tints the headings over the "after" columns.
        const unsigned rgb = overbettingcolour(m_values[row], dark);
        const wxColour colour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        for (int column = 8; column < columnCount; ++column) {
            m_texts[row][column]->SetForegroundColour(colour);
            m_texts[row][column]->Refresh();
        }
    }
    for (int row = 0; row < rowCount; ++row) {
        for (wxStaticText* text : m_texts[row])
            text->Enable(m_enabled);
        m_sliders[row]->Enable(m_enabled);
    }
    if (changed)
        MarkChanged();
    // Built anew each time, so the note about the text file disappears with the first deviation
    // and is never appended twice.
    wxString label = _("&Enable Over- and Underbetting");
    if (doc.bFromTextImport && doc.iImportCheck != 0 && IsUnchanged())
        label += "     (" + translatetext(strSourceImportedTextFile) + ")";
    m_enable->SetLabel(label);
}

// Sets the sliders of hidden matches as well, then recomputes once for all. Moving a single match
// leaves "All" where it stands.
void OverbettingPanel::SliderMoved(const wxWindow* slider) {
    if (slider == m_sliders[allRow]) {
        const int value = m_sliders[allRow]->GetValue();
        for (int m = 0; m < maxMatches; ++m)
            m_sliders[m]->SetValue(value);
    }
    UpdateValues(true);
}

void OverbettingPanel::ApplyChanges() {
    TipsDocument& doc = *m_document;
    const bool unchanged = IsUnchanged();
    doc.bOverbetting = m_enable->GetValue();
    for (int m = 0; m < maxMatches; ++m)
        doc.aMatches[m].iOverbetting = m_sliders[m]->GetValue();
    ResetButtons();
    // The values are stored in either case; the recount, the refresh and the log entry are kept
    // for real changes.
    if (!m_changed)
        return;
    // The import state survives only while the controls are neutral; any other setting means that
    // the document no longer matches the imported file.
    if (doc.bFromTextImport && !unchanged)
        doc.ClearTextImportState();
    // Has to follow the storing of iOverbetting and precede the recount, so that both work with
    // the new values.
    for (Match& match : doc.aMatches)
        match.ApplyOverbetting();
    doc.Modify(true);
    doc.RecountAfterLoad();
    doc.RefreshToolWindows();
    LogOnce(wxString::Format(_("%s: Over- and Underbetting changed"), doc.GetUserReadableName()));
    m_changed = false;
}

// Puts only the controls back to neutral. The document keeps its values until Apply, which
// therefore gets the focus.
void OverbettingPanel::SetDefaults() {
    bool differs = m_enable->GetValue();
    for (const OBSlider* slider : m_sliders)
        differs = differs || slider->GetValue() != 0;
    if (!differs)
        return;
    m_enable->SetValue(false);
    for (OBSlider* slider : m_sliders)
        slider->SetValue(0);
    UpdateValues(true);
    GetButton(buttonApply)->SetFocus();
}
