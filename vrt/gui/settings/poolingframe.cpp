/*
 * Edits which matches are pooled, with what share, how many of them float and how empty tips are
 * distributed, for one document or for the application's defaults. Three sets of values work
 * together: m_settings is what an apply stores, m_edit feeds the calculation and keeps the
 * floating number the user chose, and m_snapshot is the state the window opened with. Control
 * events lead to UpdateValues, which reads the controls, derives the dependent values and then
 * updates labels, lists and enabled states. BuildControls must come first and RefreshValues next,
 * since the latter supplies the match count, lines and chances. DefaultPoolingPanel replaces the
 * loading and storing but shares the controls and UpdateValues.
 */
#include "vrt/gui/settings/poolingframe.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnguitext.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/model/tips/overbetting.h"
#include "vrt/model/tips/pooling.h"

namespace {

constexpr int poolingLeft = 20;
constexpr int poolingGap = 8;
constexpr int poolingGroupGap = 6;

// The list index is the share in tenths, so a selection can be stored as the weight without
// conversion: index 3 reads "30%", index 10 "100%".
wxArrayString sharechoices() {
    wxArrayString shares;
    for (int share = 0; share <= 10; ++share)
        shares.Add(wxString::Format("%d%%", 10 * share));
    return shares;
}

} // namespace

// Without a document the window takes the next id and edits the defaults. On closing, whoever
// holds the pointer to the window, the document or the main frame, is made to drop it.
PoolingFrame::PoolingFrame(TipsDocument* document, wxWindow* parent)
    : SettingsFrame(document, parent, document ? idPoolingWindow : idPoolingWindow + 1,
                    document ? wxString() : _("+++ Pooling: Default values +++"),
                    wxTRANSLATE(": Pooling"), [document] {
                        if (document)
                            document->DetachToolWindow(idPoolingWindow);
                        else if (g_frame)
                            g_frame->pDefaultPoolingFrame = nullptr;
                    }) {
    PoolingPanel* panel =
        document ? new PoolingPanel(this, document) : new DefaultPoolingPanel(this);
    // Called after construction, not from the panel's constructor: there the call of
    // LoadFromDocument would still reach the base version, which dereferences the document that a
    // defaults panel does not have.
    panel->BuildControls();
    SetPanel(panel);
}

PoolingPanel* PoolingFrame::GetPanel() const {
    return static_cast<PoolingPanel*>(Panel());
}

PoolingSlider::PoolingSlider(PoolingPanel* panel)
    : ValueSlider(panel, ID_POOLING_HEURISTIC, 0, 0, 4, wxDefaultPosition,
                  wxSize(150, wxDefaultCoord)),
      m_panel(panel) {}

// Key changes are reported here; mouse moves arrive through the slider event bound in
// BuildControls.
void PoolingSlider::doafterchangebychar(int) {
    m_panel->UpdateValues(true);
}

PoolingPanel::PoolingPanel(PoolingFrame* frame, TipsDocument* document)
    : SettingsPanel(frame, document) {}

// Creates controls for each possible match; ShowRows later hides the surplus ones.
// LoadFromDocument comes first because the controls are filled from m_settings at the end.
void PoolingPanel::BuildControls() {
    LoadFromDocument();
    // Set before ShowSettings, which compares this number with the settings it is given.
    m_edit.floating = m_settings.floating;
    m_enable = new wxCheckBox(this, ID_POOLING_ENABLE, _("&Enable Pooling"));
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateValues(true); }, ID_POOLING_ENABLE);
    const wxArrayString shares = sharechoices();
    for (int m = 0; m < maxMatches; ++m) {
        for (int column = 0; column < columnCount; ++column) {
            const long align = column >= 2 ? wxALIGN_RIGHT | wxST_NO_AUTORESIZE : 0;
            m_texts[m][column] = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                  wxDefaultSize, align);
            // Columns 2 to 5 show tip counts and empty tips, which can only be worked out for a
            // document.
            m_texts[m][column]->Show(column < 2 || m_document);
        }
        // wxRB_GROUP opens a new group for each match, so "fix" and "pool" exclude each other
        // within their row only.
        m_fix[m] = new wxRadioButton(this, ID_POOLING_RADIO, _("fix"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
        m_pool[m] = new wxRadioButton(this, ID_POOLING_RADIO, _("pool"));
        m_share[m] = new wxChoice(this, ID_POOLING_SHARE, wxDefaultPosition, wxDefaultSize, shares);
    }
    m_all[0] = new wxRadioButton(this, ID_POOLING_ALL, _("fix"), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_all[1] = new wxRadioButton(this, ID_POOLING_ALL, _("pool"));
    // A third, hidden button of the "All" group. Checking it clears both visible ones, which is
    // how a mixture of fixed and pooled matches is shown.
    m_all[2] = new wxRadioButton(this, ID_POOLING_ALL, wxEmptyString);
    m_all[2]->Hide();
    m_allLabel = new wxStaticText(this, wxID_ANY, _("All"));
    for (wxStaticText*& header : m_headers)
        header = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    for (wxStaticText* header : m_headers)
        header->Show(m_document != nullptr);
    m_floatingLabel = new wxStaticText(this, wxID_ANY, _("Number of Floating Matches"));
    m_floating = new wxChoice(this, ID_POOLING_FLOATING);
    m_heuristicLabel = new wxStaticText(
        this, wxID_ANY,
        wxString::Format(_("Distribution of empty tips: 0: regular - %d: heuristic"), 4));
    m_heuristic = new PoolingSlider(this);
    Bind(wxEVT_RADIOBUTTON, &PoolingPanel::OnMatchRadio, this, ID_POOLING_RADIO);
    Bind(wxEVT_RADIOBUTTON, &PoolingPanel::OnAllRadio, this, ID_POOLING_ALL);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateValues(true); }, ID_POOLING_SHARE);
    Bind(
        wxEVT_CHOICE,
        [this](wxCommandEvent&) {
            // The list starts at 1, so index 2 means 3 floating matches. The choice is kept in
            // m_edit; UpdateValues works out the number in force.
            m_edit.floating = m_floating->GetSelection() + 1;
            UpdateValues(true);
        },
        ID_POOLING_FLOATING);
    Bind(
        wxEVT_SLIDER,
        [this](wxCommandEvent&) {
            // Events that repeat the value already taken over are dropped, so they do not mark the
            // window as changed.
            if (m_heuristic->GetValue() != m_edit.heuristic)
                UpdateValues(true);
        },
        ID_POOLING_HEURISTIC);
    CreateButtons(_("applies all changes, closes the window"), _("applies all changes"));
    ShowSettings(m_settings);
}

// Shows the loaded or default settings; the match rows take their radio and share.
bool PoolingPanel::ShowSettings(const Settings& settings) {
    // The comparison has to precede the setters below; its result tells SetDefaults whether
    // anything needs to be updated.
    bool differs = m_enable->GetValue() != settings.enabled ||
                   m_heuristic->GetValue() != settings.heuristic ||
                   m_edit.floating != settings.floating;
    m_enable->SetValue(settings.enabled);
    for (int m = 0; m < maxMatches; ++m) {
        differs = differs || m_pool[m]->GetValue() != settings.pooled[m] ||
                  m_share[m]->GetSelection() != settings.shares[m];
        (settings.pooled[m] ? m_pool[m] : m_fix[m])->SetValue(true);
        m_share[m]->SetSelection(std::clamp(settings.shares[m], 0, 10));
        // Remembered so that a match set to "fix" and back to "pool" gets its share again.
        m_savedShares[m] = settings.shares[m];
    }
    // With m_settings equal to the controls, the next UpdateValues sees no switch between "fix"
    // and "pool" and leaves the shares just set alone.
    m_settings = settings;
    m_edit.pooled = settings.pooled;
    m_edit.floating = settings.floating;
    m_heuristic->SetValue(settings.heuristic);
    return differs;
}

void PoolingPanel::LoadFromDocument() {
    const TipsDocument& doc = *m_document;
    m_settings.enabled = doc.bPooling;
    for (int m = 0; m < maxMatches; ++m) {
        m_settings.pooled[m] = doc.aMatches[m].bPooled;
        m_settings.shares[m] = doc.aMatches[m].iPoolWeight;
    }
    // Counts only the matches in use. When the document's own number disagrees, the counted one
    // wins and the difference is logged.
    const int count = static_cast<int>(
        std::count(m_settings.pooled.begin(), m_settings.pooled.begin() + doc.iMatches, true));
    if (count != doc.iPooledMatches)
        logmessage(_("Pooling: Inconsistent values for number of pooled matches (%d vs %d), %d "
                     "will be used"),
                   count, doc.iPooledMatches, count);
    int floating = doc.iFloatingMatches;
    // With two or more pooled matches, at least one must float and at least one must not: for 5
    // pooled matches, 0 becomes 1 and 7 becomes 4. The test for count > 1 also keeps the bounds of
    // std::clamp in order.
    if (count > 1 && (floating < 1 || floating > count - 1)) {
        const int corrected = std::clamp(floating, 1, count - 1);
        logmessage(_("Pooling: Inconsistent values for number of floating matches (%d vs %d), %d "
                     "will be used"),
                   floating, corrected, corrected);
        floating = corrected;
    } else if (count <= 1) {
        // A single pooled match, or none, leaves nothing to float.
        floating = 0;
    }
    m_settings.floating = floating;
    m_settings.heuristic = std::clamp(doc.iPoolingHeuristic, 0, 4);
}

// Takes over what other windows may have changed, but not the pooling settings, so entries not yet
// applied are kept. The count must be set before ShowRows and the chances before UpdateValues.
void PoolingPanel::RefreshValues() {
    const TipsDocument& doc = *m_document;
    m_edit.count = doc.iMatches;
    m_edit.lines = doc.iLines;
    m_notation = doc.iTipNotation;
    for (int m = 0; m < maxMatches; ++m) {
        const Match& match = doc.aMatches[m];
        m_texts[m][0]->SetLabel(wxString::Format("%d:", m + 1));
        setwindowlabelwithmaxlength(m_texts[m][1], match.strName.empty()
                                                       ? wxString::Format(_("Match %d"), m + 1)
                                                       : match.strName);
        // Pooling starts from the chances after over- and underbetting where that applies to the
        // match.
        const bool adjusted = doc.bOverbetting && match.iOverbetting != 0;
        m_edit.chances[m] = adjusted ? match.aiAdjustedChance : match.aiChance;
    }
    ShowRows();
    UpdateValues(false);
}

void PoolingPanel::ShowRows() {
    for (int t = 0; t < 3; ++t) {
        wxString header = astrRawTip[t];
        replace102(header, m_notation, false);
        m_headers[t]->SetLabel(header);
    }
    // Heads the column of empty tips, which has no tip sign of its own.
    m_headers[3]->SetLabel("-");
    for (int m = 0; m < maxMatches; ++m) {
        const bool shown = m < m_edit.count;
        for (int column = 0; column < columnCount; ++column)
            m_texts[m][column]->Show(shown && (column < 2 || m_document));
        m_fix[m]->Show(shown);
        m_pool[m]->Show(shown);
        m_share[m]->Show(shown);
    }
    PlaceControls();
}

// Places all rows, hidden ones included, but lets only the visible ones push down the controls
// below. Count columns are at least wide enough for 10000 lines, so small documents get the same
// width.
void PoolingPanel::PlaceControls() {
    const int lines = std::max(m_edit.lines, 10000);
    const int number = GetTextExtent("20:").x + poolingGap;
    const int name = GetTextExtent("Austria Wien - Dynamo Dresden").x + poolingGap;
    const int count = GetTextExtent(createplaceholderstring(lines)).x + poolingGap;
    const int fix = m_fix[0]->GetBestSize().x + poolingGap;
    const int pool = m_pool[0]->GetBestSize().x + poolingGap;
    const int share = m_share[0]->GetBestSize().x + poolingGap;
    const int rowHeight = std::max({m_share[0]->GetBestSize().y, m_fix[0]->GetBestSize().y,
                                    m_texts[0][0]->GetBestSize().y}) +
                          2;
    const int textHeight = m_texts[0][0]->GetBestSize().y;
    const int textOffset = (rowHeight - textHeight) / 2;
    m_enable->Move(poolingLeft, 10);
    const int headerY = 10 + m_enable->GetBestSize().y + poolingGroupGap;
    const int xFix = poolingLeft + number + name;
    const int xCounts = xFix + fix + pool + share;
    for (int h = 0; h < 4; ++h)
        m_headers[h]->SetSize(xCounts + h * count, headerY, count - poolingGap, textHeight);
    const int firstRow = headerY + textHeight + poolingGroupGap;
    const int shown = std::clamp(m_edit.count, 0, maxMatches);
    // Sets three controls side by side under the "fix", "pool" and share columns, each centred in
    // the row by its own height.
    auto placerow = [&](int y, std::array<wxWindow*, 3> controls) {
        int x = xFix;
        for (int c = 0; c < 3; ++c) {
            controls[c]->Move(x, y + (rowHeight - controls[c]->GetBestSize().y) / 2);
            x += c == 0 ? fix : c == 1 ? pool : share;
        }
    };
    for (int m = 0; m < maxMatches; ++m) {
        const int y = firstRow + m * rowHeight + (m / 3) * poolingGroupGap;
        m_texts[m][0]->SetSize(poolingLeft, y + textOffset, number - poolingGap, textHeight);
        m_texts[m][1]->SetSize(poolingLeft + number, y + textOffset, name - poolingGap, textHeight);
        for (int c = 2; c < columnCount; ++c)
            m_texts[m][c]->SetSize(xCounts + (c - 2) * count, y + textOffset, count - poolingGap,
                                   textHeight);
        placerow(y, {m_fix[m], m_pool[m], m_share[m]});
    }
    // The number of groups is rounded up: 13 matches give (13 + 2) / 3 = 5 gaps, plus one before
    // the "All" row.
    int y = firstRow + shown * rowHeight + ((shown + 2) / 3) * poolingGroupGap + poolingGroupGap;
    m_allLabel->Move(poolingLeft + number, y + textOffset);
    placerow(y, {m_all[0], m_all[1], m_all[2]});
    y += rowHeight + 2 * poolingGroupGap;
    m_floatingLabel->Move(poolingLeft, y + textOffset);
    m_floating->Move(poolingLeft + m_floatingLabel->GetBestSize().x + 2 * poolingGap, y);
    y += std::max(rowHeight, m_floating->GetBestSize().y) + poolingGroupGap;
    m_heuristicLabel->Move(poolingLeft, y + textOffset);
    m_heuristic->MoveMySlider(poolingLeft + m_heuristicLabel->GetBestSize().x + 2 * poolingGap,
                              y + (rowHeight - m_heuristic->GetBestSize().y) / 2);
    y += std::max(rowHeight, m_heuristic->GetBestSize().y) + 3 * poolingGroupGap;
    // Worked out after the slider has been moved, because the position of its value label takes
    // part in the width.
    const int right = std::max({xCounts + (m_document ? 4 * count : 0),
                                m_heuristic->GetValueLabel()->GetRect().GetRight() + poolingGap,
                                m_enable->GetBestSize().x + poolingLeft});
    const int bottom = PlaceButtons(poolingLeft, y, right);
    FitFrameTo(wxSize(right + poolingLeft, bottom + 10));
}

// Compares the controls with the state the window opened with, not with the last one applied.
// Before that state has been recorded, everything counts as unchanged.
bool PoolingPanel::IsUnchanged() const {
    Settings now;
    now.enabled = m_enable->GetValue();
    for (int m = 0; m < maxMatches; ++m) {
        now.pooled[m] = m_pool[m]->GetValue();
        now.shares[m] = m_share[m]->GetSelection();
    }
    // The chosen floating number is compared, not the one in force, in line with what the snapshot
    // stores.
    now.floating = m_edit.floating;
    now.heuristic = m_heuristic->GetValue();
    return !m_snapshotTaken || now == m_snapshot;
}

// With neither visible button checked, the hidden third one is, which means mixed.
PooledState PoolingPanel::AllState() const {
    return m_all[1]->GetValue()   ? PooledState::allPooled
           : m_all[0]->GetValue() ? PooledState::allFixed
                                  : PooledState::mixed;
}

// Reads the controls into m_settings and m_edit, then sets everything that depends on them.
// `changed` is false for refreshes, which must not mark the window as changed.
void PoolingPanel::UpdateValues(bool changed) {
    const bool unchanged = IsUnchanged();
    m_settings.enabled = m_enable->GetValue();
    for (int m = 0; m < maxMatches; ++m) {
        const bool pooled = m_pool[m]->GetValue();
        // A difference from m_settings shows that the match has just been switched. Becoming
        // pooled brings back the remembered share; becoming fixed remembers the one shown.
        if (pooled != m_settings.pooled[m]) {
            m_settings.pooled[m] = pooled;
            if (pooled)
                m_share[m]->SetSelection(m_savedShares[m]);
            else
                m_savedShares[m] = m_share[m]->GetSelection();
        }
        m_settings.shares[m] = m_share[m]->GetSelection();
        // Shares can be edited for a document's pooled matches only; among the defaults they stay
        // at 100%.
        m_share[m]->Enable(m_document && m_settings.enabled && pooled);
    }
    m_edit.pooled = m_settings.pooled;
    m_edit.shares = m_settings.shares;
    m_edit.heuristic = m_heuristic->GetValue();
    m_settings.heuristic = m_edit.heuristic;
    // Needs the pooled flags copied to m_edit above. The result goes to m_settings alone, so the
    // user's choice in m_edit outlives a time with too few pooled matches.
    const int effective = m_edit.EffectiveFloating();
    m_settings.floating = effective;
    const int pooledCount = m_edit.PooledCount();
    if (m_document) {
        const TipsDocument& doc = *m_document;
        std::array<int, maxMatches> empty{};
        // While an imported document's settings are untouched, the empty tips are the stored ones;
        // after a change they are calculated from m_edit.
        if (doc.bFromTextImport && unchanged)
            for (int m = 0; m < maxMatches; ++m)
                empty[m] = doc.aMatches[m].iPoolEmptyTips;
        else
            empty = poolingemptytips(m_edit);
        const std::array<TipCounts, maxMatches> counts = poolingtipcounts(m_edit, empty);
        const bool point = wxGetApp().Shell().bDecimalComma;
        for (int m = 0; m < m_edit.count; ++m) {
            for (int t = 0; t < 3; ++t)
                m_texts[m][2 + t]->SetLabel(int32tostring(counts[m][t], point, false));
            m_texts[m][5]->SetLabel(int32tostring(empty[m], point, false));
        }
    }
    // Taken once, at the first update, when m_settings is complete. The floating number is
    // replaced by the chosen one, or IsUnchanged could report a change whenever the two differ.
    if (!m_snapshotTaken) {
        m_snapshot = m_settings;
        m_snapshot.floating = m_edit.floating;
        m_snapshotTaken = true;
    }
    wxString label = _("&Enable Pooling");
    if (m_document && m_document->bFromTextImport && m_document->iImportCheck != 0 && IsUnchanged())
        label += "     (" + translatetext(strSourceImportedTextFile) + ")";
    m_enable->SetLabel(label);
    const PooledState all = pooledstate(m_settings.pooled, m_edit.count);
    // "All" follows the rows in use: both buttons stay clear when the matches are mixed.
    m_all[all == PooledState::allFixed ? 0 : all == PooledState::allPooled ? 1 : 2]->SetValue(true);
    // Only the end of the list is cut or extended, so the entries already there stay. Going from 4
    // choices to 2 deletes the last two.
    const wxArrayString choices = floatingchoices(pooledCount);
    while (m_floating->GetCount() > choices.size())
        m_floating->Delete(m_floating->GetCount() - 1);
    while (m_floating->GetCount() < choices.size())
        m_floating->Append(choices[m_floating->GetCount()]);
    // Reverses the + 1 of the choice handler. With no floating matches the index is -1, which
    // leaves the list without a selection.
    m_floating->SetSelection(effective - 1);
    const bool on = m_settings.enabled;
    for (int m = 0; m < maxMatches; ++m) {
        for (wxStaticText* text : m_texts[m])
            text->Enable(on);
        m_fix[m]->Enable(on);
        m_pool[m]->Enable(on);
    }
    for (wxRadioButton* radio : m_all)
        radio->Enable(on);
    m_allLabel->Enable(on);
    // Stays grey even with pooling on when there is no floating number to choose.
    m_floatingLabel->Enable(on && effective != 0);
    m_floating->Enable(on && effective != 0);
    m_heuristicLabel->Enable(on);
    m_heuristic->Enable(on);
    if (changed)
        MarkChanged();
}

void PoolingPanel::OnMatchRadio(wxCommandEvent&) {
    UpdateValues(true);
}

// Sets every row, hidden ones too; UpdateValues then finds each switched match and saves or
// restores its share.
void PoolingPanel::OnAllRadio(wxCommandEvent& event) {
    const bool pooled = event.GetEventObject() == m_all[1];
    if (event.GetEventObject() == m_all[2])
        return;
    for (int m = 0; m < maxMatches; ++m)
        (pooled ? m_pool[m] : m_fix[m])->SetValue(true);
    UpdateValues(true);
}

// Stores what UpdateValues last read from the controls, with the floating number in force, not the
// chosen one.
void PoolingPanel::StoreInDocument() {
    TipsDocument& doc = *m_document;
    doc.bPooling = m_settings.enabled;
    for (int m = 0; m < maxMatches; ++m) {
        doc.aMatches[m].bPooled = m_settings.pooled[m];
        doc.aMatches[m].iPoolWeight = m_settings.shares[m];
    }
    doc.iFloatingMatches = m_settings.floating;
    doc.iPoolingHeuristic = m_settings.heuristic;
}

// Stores in either case, but recounts, refreshes and logs only after a change. Storing has to come
// first, since the recount works on the document.
void PoolingPanel::ApplyChanges() {
    const bool unchanged = IsUnchanged();
    StoreInDocument();
    ResetButtons();
    if (!m_changed)
        return;
    TipsDocument& doc = *m_document;
    // Settings that differ from those at opening no longer belong to the imported file. Changing a
    // value and setting it back keeps the import state.
    if (doc.bFromTextImport && !unchanged)
        doc.ClearTextImportState();
    doc.Modify(true);
    doc.RecountAfterLoad();
    doc.RefreshToolWindows();
    LogOnce(wxString::Format(_("%s: Pooling changed"), doc.GetUserReadableName()));
    m_changed = false;
}

// Brings the application's pooling defaults into the controls; the document is untouched until
// Apply, which gets the focus. The defaults hold no shares, so each match gets 10, that is 100%.
void PoolingPanel::SetDefaults() {
    const DocumentDefaults& defaults = wxGetApp().Calculator().defaults;
    Settings settings;
    settings.enabled = defaults.bPooling;
    settings.pooled = defaults.abPooled;
    settings.shares.fill(10);
    settings.floating = defaults.iFloatingMatches;
    settings.heuristic = defaults.iPoolingHeuristic;
    // When nothing differs, the window is not marked as changed and the focus stays where it is.
    if (!ShowSettings(settings))
        return;
    UpdateValues(true);
    GetButton(buttonApply)->SetFocus();
}

// ---- DefaultPoolingPanel ----

void DefaultPoolingPanel::LoadFromDocument() {
    // Fills the same m_settings as the base version, but from the application's defaults.
    const DocumentDefaults& defaults = wxGetApp().Calculator().defaults;
    m_settings.enabled = defaults.bPooling;
    m_settings.pooled = defaults.abPooled;
    m_settings.shares.fill(10);
    const int pooled =
        static_cast<int>(std::count(defaults.abPooled.begin(), defaults.abPooled.end(), true));
    m_settings.floating = normalizectpooledmatches(defaults.iFloatingMatches, pooled, maxMatches,
                                                   defaults.abPooled.data());
    m_settings.heuristic = std::clamp(defaults.iPoolingHeuristic, 0, 4);
}

// Sets no chances in m_edit, because UpdateValues calculates tip counts only with a document.
void DefaultPoolingPanel::RefreshValues() {
    const DocumentDefaults& defaults = wxGetApp().Calculator().defaults;
    m_edit.count = defaults.iMatches;
    m_edit.lines = defaults.iLines;
    m_notation = defaults.iTipNotation;
    // Default matches have no names of their own, so the numbered labels never change and are set
    // once.
    if (!m_namesSet) {
        for (int m = 0; m < maxMatches; ++m) {
            Text(m, 0)->SetLabel(wxString::Format("%d:", m + 1));
            Text(m, 1)->SetLabel(wxString::Format(_("Match %d"), m + 1));
        }
        m_namesSet = true;
    }
    ShowRows();
    UpdateValues(false);
}

void DefaultPoolingPanel::ApplyChanges() {
    DocumentDefaults& defaults = wxGetApp().Calculator().defaults;
    defaults.bPooling = m_settings.enabled;
    defaults.abPooled = m_settings.pooled;
    defaults.iFloatingMatches = m_settings.floating;
    defaults.iPoolingHeuristic = m_settings.heuristic;
    // The flags cover all possible matches, but only those within the default match count are
    // counted: with 13 matches, a pooled flag at index 13 or above adds nothing.
    defaults.iPooledMatches = static_cast<int>(
        std::count(defaults.abPooled.begin(), defaults.abPooled.begin() + defaults.iMatches, true));
    ResetButtons();
    if (!m_changed)
        return;
    // Lets the other defaults windows follow; the id passed is that of this window.
    if (g_frame)
        g_frame->RefreshDefaultsWindows(idPoolingWindow + 1);
    LogOnce(_("Default Pooling values changed"));
    m_changed = false;
}

// Goes back to the initial values of Settings with shares of 100%, whereas a document's window
// goes back to the application's defaults. Nothing is stored until Apply.
void DefaultPoolingPanel::SetDefaults() {
    Settings factory;
    factory.shares.fill(10);
    if (!ShowSettings(factory))
        return;
    UpdateValues(true);
    GetButton(buttonApply)->SetFocus();
}
