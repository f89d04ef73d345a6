/*
 * Shows one check box per match, 20 at most, for the matches that may have no duplicate tips. The
 * constructor copies the stored flags into m_flags and creates the boxes from them; UpdateValues
 * takes the boxes' states back into m_flags, and Apply writes those to the document or the
 * defaults. All 20 rows exist from the start, so a new number of matches only shows or hides rows.
 */
#include "vrt/gui/conditions/duplicatespanel.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "cmn/gui/app/cmnguitext.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/model/conditions/conditionpages.h"
#include "vrt/model/document/docdefaults.h"

namespace {

constexpr int ID_MATCH_CHECKBOX = 7629;

} // namespace

DuplicatesPanel::DuplicatesPanel(ToolNotebook* notebook) : ConditionsPanel(notebook) {
    // The order below matters: CreateRows sets the boxes from m_flags, and the rows and the
    // explanation must exist before InitControls brings the first values.
    iPageNumber = 0;
    m_rowsPerColumn = duplicatesrowspercolumn(Matches());
    for (size_t i = 0; i < m_flags.size(); ++i)
        m_flags[i] = Doc() ? Doc()->aMatches[i].bDuplicates : Defaults().abDuplicates[i];
    CreateExplanation(_("Check the matches that should have no duplicate tips."));
    CreateRows();
    InitControls();
    Bind(wxEVT_CHECKBOX, &DuplicatesPanel::OnMatchCheckBox, this, ID_MATCH_CHECKBOX);
}

// Rows 15 pixels apart while the controls fit, further apart when the toolkit draws them
// taller; each label is centred on its check box.
void DuplicatesPanel::CreateRows() {
    int extra = 0;
    int centring = 0;
    for (int i = 0; i < 20; ++i) {
        // With 10 rows per column, match 11 (i = 10) gets row 0 of the second column, at x 247.
        const int row = i < m_rowsPerColumn ? i : i - m_rowsPerColumn;
        const int left = i < m_rowsPerColumn ? 0 : 247;
        const int y = duplicatesrowtop(row, extra);
        auto* number = new wxStaticText(this, wxID_ANY, wxString::Format("%d:", i + 1),
                                        wxPoint(left, y + centring), wxSize(35, 16 + extra),
                                        wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
        auto* box = new wxCheckBox(this, ID_MATCH_CHECKBOX, "", wxPoint(left + 45, y),
                                   wxSize(202, 16 + extra));
        box->SetValue(m_flags[static_cast<size_t>(i)]);
        m_numbers[static_cast<size_t>(i)] = number;
        m_matches[static_cast<size_t>(i)] = box;
        if (i != 0)
            continue;
        // Only the first row is measured, and later rows reuse the result. With a best height of
        // 18 for the label and 21 for a box of 16, the extras are 2 and 5, so each row grows by 5
        // and the labels move down by (21 - 18) / 2 = 1.
        const int labelExtra = std::max(0, number->GetBestSize().y - 16);
        const int boxExtra = std::max(0, box->GetBestSize().y - box->GetSize().y);
        extra = std::max(labelExtra, boxExtra);
        number->SetSize(35, 16 + labelExtra);
        if (extra > 0) {
            box->SetSize(202, 16 + extra);
            centring = (box->GetBestSize().y - number->GetBestSize().y) / 2;
            number->Move(number->GetPosition() + wxPoint(0, centring));
        }
    }
    const int longer = std::max(Matches() - m_rowsPerColumn, m_rowsPerColumn);
    wxFrame* frame = GetFrame();
    const wxSize size = frame->GetSize();
    // Height beyond 312 counts towards the need. With 10 rows and 5 extra pixels, a frame of 312
    // grows by 50 and one of 330 by 32, both to 362. At least 1 pixel is added in any case.
    frame->SetSize(size.x, size.y + std::max(1, longer * extra - (size.y - 312)));
}

void DuplicatesPanel::RefreshValues() {
    bool changed = ShowRows(Matches());
    // LabelRows stands first in the condition, because a true `changed` in front of it would skip
    // the call.
    changed = LabelRows() || changed;
    UpdateValues(changed ? 1 : 0);
}

bool DuplicatesPanel::ShowRows(int matches) {
    if (matches == m_shownCount)
        return false;
    for (int i = 0; i < 20; ++i) {
        m_numbers[static_cast<size_t>(i)]->Show(i < matches);
        m_matches[static_cast<size_t>(i)]->Show(i < matches);
    }
    m_shownCount = matches;
    if (matches >= 15) {
        // Either column can reach lower, so the lower of the two last labels decides the height
        // needed.
        const wxStaticText* firstColumn = m_numbers[static_cast<size_t>(m_rowsPerColumn - 1)];
        const wxStaticText* last = m_numbers[static_cast<size_t>(matches - 1)];
        const wxStaticText* lower =
            firstColumn->GetPosition().y > last->GetPosition().y ? firstColumn : last;
        const int needed =
            lower->GetPosition().y + lower->GetSize().y + GetButton(buttonOk)->GetSize().y + 100;
        wxFrame* frame = GetFrame();
        if (frame->GetSize().y < needed) {
            frame->SetSize(frame->GetSize().x, needed);
            PlaceButtonsAtBottom();
        }
    }
    return true;
}

// Must run after ShowRows, which sets the m_shownCount that limits the loop.
bool DuplicatesPanel::LabelRows() {
    bool changed = false;
    for (int i = 0; i < m_shownCount; ++i) {
        const auto row = static_cast<size_t>(i);
        wxCheckBox* box = m_matches[row];
        // An empty label marks a row not named yet; with a document, a renamed match is relabelled
        // too. For the defaults m_names stays empty, so the third row reads "Match 3".
        const bool rebuild =
            Doc() ? Doc()->aMatches[row].strName != m_names[row] || box->GetLabel().empty()
                  : box->GetLabel().empty();
        if (!rebuild)
            continue;
        if (Doc())
            m_names[row] = Doc()->aMatches[row].strName;
        const wxString label =
            m_names[row].empty() ? wxString::Format(_("Match %d"), i + 1) : m_names[row];
        setwindowlabelwithmaxlength(box, label);
        changed = true;
    }
    return changed;
}

void DuplicatesPanel::UpdateValues(int relayout) {
    const bool enableChanged = TakeEnabledState();
    if (enableChanged) {
        m_explanation->Enable(m_enabledShown);
        for (size_t i = 0; i < 20; ++i) {
            m_numbers[i]->Enable(m_enabledShown);
            m_matches[i]->Enable(m_enabledShown);
        }
    }
    bool valueChanged = false;
    for (size_t i = 0; i < 20; ++i) {
        if (m_matches[i]->GetValue() != m_flags[i]) {
            m_flags[i] = m_matches[i]->GetValue();
            valueChanged = true;
        }
    }
    if (relayout != 0 || enableChanged)
        Refresh();
    if (valueChanged || enableChanged) {
        // A call from RefreshValues passes 1 when rows changed, and then the pages are not marked
        // as edited.
        if (relayout == 0)
            GetNotebook()->MarkAllPagesChanged();
        UpdateDefaultButton(false);
    }
}

void DuplicatesPanel::Apply() {
    // Compared before the assignment, which would hide the difference.
    bool changed = StoredEnabled() != m_enabledShown;
    StoredEnabled() = m_enabledShown;
    for (size_t i = 0; i < 20; ++i) {
        bool& stored = Doc() ? Doc()->aMatches[i].bDuplicates : Defaults().abDuplicates[i];
        changed = changed || stored != m_flags[i];
        stored = m_flags[i];
    }
    if (changed) {
        if (Doc())
            Doc()->bPrepareEquals = true;
        GetNotebook()->SetChanged();
    }
    ButtonPanel::Apply();
}

// A document's page takes the application's defaults; the defaults page itself goes back to a
// cleared enable box with all matches ticked. SetValue on a check box sends no event, so m_flags
// follows only with the next UpdateValues.
void DuplicatesPanel::ResetToDefaults() {
    m_enable->SetValue(Doc() ? DefaultEnabled() : false);
    for (size_t i = 0; i < 20; ++i)
        m_matches[i]->SetValue(Doc() ? Defaults().abDuplicates[i] : true);
}

void DuplicatesPanel::OnMatchCheckBox(wxCommandEvent&) {
    UpdateValues(0);
}
