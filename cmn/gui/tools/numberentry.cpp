/*
 * Provides number fields with spin buttons, a dialog that stacks them, a slider with its value
 * beside it, a link label and a progress gauge. A NumberEntry holds integer units and converts
 * them to text with a divisor and decimals; ReadText turns typed text back, and GetValue, SetValue
 * and isok build on it. Controls have to be created or attached before an entry's value is read or
 * set. The dialog passes keys, spin clicks and OK on to its entries.
 */
#include "cmn/gui/tools/numberentry.h"

#include <algorithm>
#include <climits>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/tools/toolframe.h"
#include "cmn/lang/languages.h"

namespace {

// A message of the program whose "%.*f" places take texts.
wxString formatwithtexts(wxString format) {
    // Each such place would take two arguments, a precision and a double; after the replacement it
    // takes one ready text. Callers translate the message first, so its catalogue key keeps the
    // original form.
    format.Replace("%.*f", "%s");
    return format;
}

} // namespace

NumberValidator::NumberValidator(wxString* value)
    : wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST, value) {
    SetIncludes(FloatValidatorIncludeList);
}

// The text validator's own filter, which would swallow Alt with a letter, sees only the keys
// without Alt and Control: its event table is left out of this one's.
void NumberValidator::OnChar(wxKeyEvent& event) {
    if (event.AltDown() || event.RawControlDown())
        event.Skip();
    else
        wxTextValidator::OnChar(event);
}

NumberEntry::NumberEntry(int value, const wxString& label, int minimum, int maximum, int step,
                         int largeStep, int decimals, int divisor, bool showRange,
                         const wxString& unit, long spinStyle)
    : m_value(value), m_minimum(minimum), m_maximum(maximum), m_step(step), m_largeStep(largeStep),
      m_decimals(decimals), m_divisor(divisor), m_spinStyle(spinStyle), m_showRange(showRange),
      m_shownLabel(label), m_label(label), m_unit(unit) {
    RefreshValues();
}

bool NumberEntry::OnKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // End, Home and F1 are reported as handled, with or without modifiers, so the dialog does not
    // pass them on. The stepping keys work only without modifiers.
    const bool swallowed = key == WXK_END || key == WXK_HOME || key == WXK_F1;
    if (event.GetModifiers() != wxMOD_NONE)
        return swallowed;
    switch (key) {
    case WXK_UP:
    case WXK_PAGEUP:
        StepValue(1, key == WXK_PAGEUP);
        return true;
    case WXK_DOWN:
    case WXK_PAGEDOWN:
        StepValue(-1, key == WXK_PAGEDOWN);
        return true;
    default:
        return swallowed;
    }
}

void NumberEntry::CreateControls(wxWindow* parent, wxWindowID textId, wxWindowID spinId) {
    AttachControls(new NumberTextCtrl(parent, textId, wxString(), wxDefaultPosition, wxDefaultSize,
                                      wxTE_RIGHT, wxDefaultValidator, "text"),
                   new wxSpinButton(parent, spinId, wxDefaultPosition, wxDefaultSize, m_spinStyle,
                                    "wxSpinButton"));
}

void NumberEntry::AttachControls(NumberTextCtrl* text, wxSpinButton* spin) {
    ValueText();
    m_text = text;
    // SetValidator stores a clone that still points at m_valueText, so the entry must stay at its
    // address while the text control uses the validator. TransferText relies on this link.
    m_text->SetValidator(NumberValidator(&m_valueText));
    m_text->ChangeValue(m_valueText);
    m_spin = spin;
    // The spin button gets the whole int range because the limits are kept by Clamp and by the
    // check in GetValue, not by the control.
    m_spin->SetRange(INT_MIN, INT_MAX);
    m_spin->SetValue(m_value);
    m_text->SetNumberEntry(this);
}

void NumberEntry::TransferText(const wxString& text) {
    m_valueText = text;
    m_text->GetValidator()->TransferToWindow();
}

int NumberEntry::GetValue(bool* invalid) const {
    // The result is clamped even when the text is invalid: with a maximum of 100, a typed 250
    // gives 100 and sets the flag. Callers that must reject such input have to pass the flag.
    const TypedValue typed = ReadText();
    if (invalid)
        *invalid = !typed.isNumber || typed.units < m_minimum || typed.units > m_maximum;
    return Clamp(typed.units);
}

bool NumberEntry::SetValue(int value) {
    const TypedValue typed = ReadText();
    const int units = std::clamp(value, m_minimum, m_maximum);
    // A text that already reads as this value stays as typed, and false tells the caller that
    // nothing changed. Otherwise wxTextCtrl::SetValue sends a text event, unlike ShowValue.
    if (typed.isNumber && typed.units == units)
        return false;
    m_text->SetValue(NumberText(units, ""));
    m_spin->SetValue(units);
    return true;
}

void NumberEntry::StepValue(int steps, bool large) {
    bool invalid = false;
    const int current = GetValue(&invalid);
    // The long long keeps the sum from overflowing an int before Clamp cuts it. With a maximum of
    // 100, 95 plus a step of 10 gives 105 and then 100.
    const long long step = large ? m_largeStep : m_step;
    const int units = Clamp(current + steps * step);
    // At a limit with valid text there is nothing to change, and ValueChanged is not called.
    // Invalid text goes on even if the number is equal, so a typed 250 at a maximum of 100 is
    // replaced by 100.
    if (units == current && !invalid) {
        m_text->SetFocus();
        return;
    }
    ShowValue(units);
    m_text->SetFocus();
    ValueChanged();
}

bool NumberEntry::isok() {
    const TypedValue typed = ReadText();
    if (typed.isNumber && typed.units >= m_minimum && typed.units <= m_maximum) {
        m_acceptedValue = static_cast<int>(typed.units);
        return true;
    }
    m_text->SetFocus();
    wxMessageBox(InvalidMessage(), _("Error"), wxOK | wxICON_ERROR | wxCENTRE, nullptr);
    return false;
}

void NumberEntry::RefreshValues() {
    if (m_showRange)
        m_shownLabel = wxString::Format("%s (%s - %s)", m_label, RangeText(m_minimum, m_unit),
                                        RangeText(m_maximum, m_unit));
    if (!m_text)
        return;
    // The typed text is adapted to the current decimal mark, not rebuilt from the value, so
    // unfinished typing is not replaced by a number. ChangeValue sends no text event.
    wxString text = m_text->GetValue();
    changedecimalpoint(text, !decimalcomma());
    m_text->ChangeValue(text);
}

void EnablingNumberEntry::ValueChanged() {
    // StepValue calls this after a step or a correction. SetValue does not, so values set by the
    // program leave m_linked alone.
    if (m_linked)
        m_linked->Enable();
}

void NumberEntry::Enable(bool enable) {
    m_text->Enable(enable);
    m_spin->Enable(enable);
}

// A text that is no number stands for the spin button's value. An entry with decimals holds
// fractions, read with either decimal separator; one without holds whole numbers, read with the
// digit groups in which its range is named, and a decimal rounded.
NumberEntry::TypedValue NumberEntry::ReadText() const {
    const wxString text = m_text->GetValue();
    // With 2 decimals and a divisor of 100, the text 12.5 becomes 1250 units.
    const std::optional<DecimalNumber> number =
        m_decimals > 0 ? stringtofraction(text) : stringtowholenumber(text, decimalcomma());
    if (number)
        return {number->Rounded(m_divisor), true};
    // NumberTextCtrl::OnText copies valid typing into the spin button, so an unreadable text falls
    // back to the last good value that was typed or set.
    return {m_spin->GetValue(), false};
}

int NumberEntry::Clamp(long long units) const {
    // Typed numbers may exceed an int, so the cast comes after both limits are checked.
    if (units > m_maximum)
        return m_maximum;
    if (units < m_minimum)
        return m_minimum;
    return static_cast<int>(units);
}

wxString NumberEntry::NumberText(int units, const wxString& unit) const {
    wxString text;
    return int2stringwithunit(&text, units, unit, m_decimals, m_divisor, !decimalcomma());
}

// A fraction is named without digit groups, which its field would read as a decimal mark.
wxString NumberEntry::RangeText(int units, const wxString& unit) const {
    if (m_decimals > 0)
        return NumberText(units, unit);
    return int2groupedstring(units, m_divisor, m_decimals, decimalcomma()) + unit;
}

// Names the field by its label without the first "&" and gives the range in the form the field
// reads.
wxString NumberEntry::InvalidMessage() const {
    wxString name = m_shownLabel;
    name.Replace("&", "", false);
    const wxString from = RangeText(m_minimum, "");
    const wxString to = RangeText(m_maximum, "");
    if (name.empty())
        return wxString::Format(
            formatwithtexts(_("Entry is invalid!\nValid entries are numbers from %.*f to %.*f")),
            from, to);
    return wxString::Format(formatwithtexts(_("Entry of \"%s\" is invalid!\nValid entries are "
                                              "numbers from %.*f to %.*f")),
                            name, from, to);
}

void StepAfterSpin(wxSpinEvent& event, std::function<void(int)> step) {
    // The veto keeps the spin button from moving by itself; the callback decides on the new value.
    // The direction is read now because the event no longer exists when the deferred call runs.
    event.Veto();
    const int direction = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
    auto* spin = dynamic_cast<wxEvtHandler*>(event.GetEventObject());
    spin->CallAfter([step = std::move(step), direction] { step(direction); });
}

// Shows the value without a text event, so that nothing takes it for typing.
void NumberEntry::ShowValue(int units) {
    m_text->ChangeValue(NumberText(units, ""));
    // ChangeValue does not trigger OnText, so the spin button has to be set here.
    m_spin->SetValue(units);
}

void NumberEntry::ValueText() {
    m_valueText = NumberText(m_value, "");
}

NumberTextCtrl::NumberTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name) {
    Bind(wxEVT_TEXT, &NumberTextCtrl::OnText, this);
}

void NumberTextCtrl::OnText(wxCommandEvent& event) {
    event.Skip();
    if (!m_entry)
        return;
    bool invalid = false;
    const int value = m_entry->GetValue(&invalid);
    if (!invalid)
        m_entry->GetSpinButton()->SetValue(value);
}

// The entry pointers are copied, not the entries, so these must stay alive while the dialog is in
// use. OnOk leaves the accepted values in them for the caller.
NumberEntryDialog::NumberEntryDialog(const wxString& message, const wxString& title,
                                     std::span<NumberEntry* const> entries, wxWindow* parent,
                                     const wxPoint& pos)
    : wxDialog(parent, wxID_ANY, title, pos, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      m_entries(entries.begin(), entries.end()) {
    wxBusyCursor busy;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(CreateTextSizer(message), 0, wxALL, 10);
    column->Add(CreateRows(), 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(column);
    Centre(wxBOTH);
    if (!m_entries.empty())
        m_entries.front()->GetTextCtrl()->SetFocus();
}

wxSizer* NumberEntryDialog::CreateRows() {
    int labelWidth = 30;
    for (const NumberEntry* entry : m_entries)
        labelWidth = std::max(labelWidth, GetTextExtent(entry->GetShownLabel()).x);
    const wxSize labelSize(labelWidth, 22);
    auto* rows = new wxFlexGridSizer(3, 5, 5);
    rows->AddGrowableCol(1);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        NumberEntry* entry = m_entries[i];
        // The grid takes three cells a row, so a missing label needs a spacer of the same size.
        // Without it the following controls would shift one column to the left.
        if (entry->GetShownLabel().empty())
            rows->Add(labelSize.x, labelSize.y);
        else
            rows->Add(new wxStaticText(this, wxID_ANY, entry->GetShownLabel(), wxDefaultPosition,
                                       labelSize),
                      0, wxALIGN_CENTER_VERTICAL);
        // The row number goes into the ids, and OnSpin gets it back by subtracting firstSpinId.
        const int row = static_cast<int>(i);
        entry->CreateControls(this, firstTextId + row, firstSpinId + row);
        rows->Add(entry->GetTextCtrl(), 1, wxEXPAND);
        rows->Add(entry->GetSpinButton());
    }
    return rows;
}

// The first refused entry has shown its message and keeps the dialog open.
void NumberEntryDialog::OnOk(wxCommandEvent&) {
    // The dialog's result is the number of entries whose value changed: 0 means OK without a
    // change, while Cancel returns -1. Entries before a refused one have already stored their
    // accepted value.
    int changed = 0;
    for (NumberEntry* entry : m_entries) {
        if (!entry->isok())
            return;
        if (entry->GetAcceptedValue() != entry->GetInitialValue())
            ++changed;
    }
    EndModal(changed);
}

void NumberEntryDialog::OnCancel(wxCommandEvent&) {
    EndModal(-1);
}

void NumberEntryDialog::OnSpin(wxSpinEvent& event) {
    // An id below firstSpinId gives a negative difference, which turns into a very large size_t,
    // so the one comparison rejects ids on both sides.
    const auto row = static_cast<size_t>(event.GetId() - firstSpinId);
    if (row >= m_entries.size()) {
        event.Skip();
        return;
    }
    StepAfterSpin(event,
                  [entry = m_entries[row]](int direction) { entry->StepValue(direction, false); });
}

void NumberEntryDialog::OnCharHook(wxKeyEvent& event) {
    const wxWindow* focus = FindFocus();
    const int key = event.GetKeyCode();
    // A handled key returns without Skip, which stops wxWidgets from passing it on to the focused
    // control. The page keys of a focused spin button are handled here because OnKey is asked only
    // for the text field.
    for (NumberEntry* entry : m_entries) {
        if (focus == entry->GetTextCtrl() && entry->OnKey(event))
            return;
        if (focus == entry->GetSpinButton() && (key == WXK_PAGEUP || key == WXK_PAGEDOWN)) {
            entry->StepValue(key == WXK_PAGEUP ? 1 : -1, true);
            return;
        }
    }
    event.Skip();
}

// Slider and label share the given width: of 200 pixels the slider gets 178, and the label starts
// at 180. The label is a child of the same parent, not of the slider, so Enable, Show and
// MoveMySlider have to treat both.
ValueSlider::ValueSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum,
                         const wxPoint& pos, const wxSize& size, const wxString& name)
    : wxSlider(parent, id, value, minimum, maximum, pos, wxSize(size.x - 22, size.y),
               wxSL_HORIZONTAL, wxDefaultValidator, name),
      m_label(new wxStaticText(parent, wxID_ANY, "", wxPoint(pos.x + size.x - 20, pos.y + 4),
                               wxDefaultSize, 0, "staticText")) {
    UpdateLabel();
}

void ValueSlider::SetValue(int value) {
    if (value == GetValue())
        return;
    wxSlider::SetValue(value);
    UpdateLabel();
}

bool ValueSlider::Enable(bool enable) {
    m_label->Enable(enable);
    return wxSlider::Enable(enable);
}

bool ValueSlider::Show(bool show) {
    m_label->Show(show);
    return wxSlider::Show(show);
}

void ValueSlider::MoveMySlider(int x, int y) {
    // The offset must be taken before Move changes the position; the label then moves by the same
    // amount.
    const wxPoint offset = wxPoint(x, y) - GetPosition();
    Move(x, y);
    m_label->Move(m_label->GetPosition() + offset);
}

void ValueSlider::UpdateLabel() {
    m_label->SetLabel(wxString::Format("(%d)", GetValue()));
}

void ValueSlider::OnSlider(wxCommandEvent& event) {
    event.Skip();
    UpdateLabel();
}

// Left and Right move by 1, with the Control key by 10.
void ValueSlider::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key != WXK_LEFT && key != WXK_RIGHT) || event.ShiftDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    const int step = event.RawControlDown() ? 10 : 1;
    // SetValue sends no slider event, so the page and doafterchangebychar are called directly. The
    // key is not skipped, or the native slider could move a second time.
    SetValue(GetValue() + (key == WXK_LEFT ? -step : step));
    if (m_page)
        m_page->UpdateValues(0);
    doafterchangebychar(GetId());
}

void LinkClick::Press(int windowId, long long milliseconds) {
    m_windowId = windowId;
    m_pressTime = milliseconds;
    m_armed = true;
}

bool LinkClick::Release(int windowId, long long milliseconds) {
    // The release must name the same window id within 1250 ms: a press at 1000 counts with a
    // release at 2249, not at 2250. Disarming in either case lets one press give at most one
    // click.
    const bool click = m_armed && windowId == m_windowId && milliseconds - m_pressTime < 1250;
    m_armed = false;
    return click;
}

// The labels share one press, so pressing one label makes an earlier press on another void.
LinkClick HyperlinkLabel::s_click;

HyperlinkLabel::HyperlinkLabel(wxWindow* parent, wxWindowID id, const wxString& target,
                               const wxString& label, const wxColour& normal, const wxColour& hover,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name) {
    Create(parent, id, target, label, normal, hover, pos, size, style, name);
}

bool HyperlinkLabel::Create(wxWindow* parent, wxWindowID id, const wxString& target,
                            const wxString& label, const wxColour& normal, const wxColour& hover,
                            const wxPoint& pos, const wxSize& size, long style,
                            const wxString& name) {
    if (!wxGenericStaticText::Create(parent, id, label.empty() ? target : label, pos, size, style,
                                     name))
        return false;
    m_target = target;
    SetCursor(wxCursor(wxCURSOR_HAND));
    // Without a hover colour, both colours come from this class's SetForegroundColour. With one,
    // the base method is called instead, because the override would replace m_hoverColour by a
    // derived value.
    if (!hover.IsOk())
        return SetForegroundColour(normal);
    m_normalColour = normal;
    m_hoverColour = hover;
    wxGenericStaticText::SetForegroundColour(normal);
    return true;
}

// Each channel of the hover colour is 100 darker than a bright channel and 100 brighter than
// a dark one; a channel of 0 stays 0.
bool HyperlinkLabel::SetForegroundColour(const wxColour& colour) {
    // An invalid colour falls back to blue, whose channel of 255 gives 155 for hovering. Nonzero
    // channels end between 28 and 227, such as 200 to 100 and 50 to 150, so none wraps around.
    m_normalColour = colour.IsOk() ? colour : *wxBLUE;
    const auto hover = [](unsigned char channel) -> unsigned char {
        if (channel == 0)
            return 0;
        return channel >= 128 ? channel - 100 : channel + 100;
    };
    m_hoverColour = wxColour(hover(m_normalColour.Red()), hover(m_normalColour.Green()),
                             hover(m_normalColour.Blue()), wxALPHA_OPAQUE);
    return wxGenericStaticText::SetForegroundColour(m_normalColour);
}

void HyperlinkLabel::OpenLink() {
    const UserGettextLanguage user;
    wxLaunchDefaultBrowser(m_target);
}

void HyperlinkLabel::OnActivate(wxMouseEvent& event) {
    event.Skip();
    ShowHover(true);
}

void HyperlinkLabel::OnDeActivate(wxMouseEvent& event) {
    event.Skip();
    ShowHover(false);
}

// The release must come over the label: the toolkit sends it to the label that was pressed.
void HyperlinkLabel::OnClick(wxMouseEvent& event) {
    event.Skip();
    const long long now = wxGetUTCTimeMillis().GetValue();
    // Release is called before the position test, so the pending press is cleared even when the
    // pointer has left the label.
    if (event.LeftDown())
        s_click.Press(GetId(), now);
    else if (s_click.Release(GetId(), now) && GetClientRect().Contains(event.GetPosition()))
        OpenLink();
}

void HyperlinkLabel::ShowHover(bool hovering) {
    wxFont font = GetFont();
    font.SetUnderlined(hovering);
    SetFont(font);
    // The base method is used because the override would store the hover colour as the normal one,
    // and the label would not return to its own colour.
    wxGenericStaticText::SetForegroundColour(hovering ? m_hoverColour : m_normalColour);
    Refresh();
    m_hovering = hovering;
}

bool ProgressGauge::Create(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos,
                           const wxSize& size, long style, const wxValidator& validator,
                           const wxString& name) {
    const wxSize reduced(size.x, size.y > 0 ? size.y - 1 : size.y);
    if (!wxGaugeBase::Create(parent, id, range, pos, reduced, style, validator, name))
        return false;
    SetInitialSize(reduced);
    return true;
}

// Large ranges are divided so that the toolkit's range stays small.
void ProgressGauge::SetRange(int range) {
    // Scaled ranges stay at or below 69905, so BarRect's product with, say, 4000 pixels is about
    // 280 million and fits an int. A range of 1000000 gets the scale 15 and becomes 66666.
    if (range >= 1 << 28)
        m_scale = 65535;
    else if (range >= 1 << 24)
        m_scale = 4095;
    else if (range >= 1 << 20)
        m_scale = 255;
    else if (range >= 1 << 16)
        m_scale = 15;
    else
        m_scale = 1;
    wxGaugeBase::SetRange(range / m_scale);
    Refresh();
}

void ProgressGauge::SetValue(int value) {
    // The value is stored unscaled. A repaint is requested only if the bar or the block count
    // differs from what was last drawn.
    wxGaugeBase::SetValue(value);
    if (HasFlag(wxGA_SMOOTH)) {
        const wxRect rect = BarRect();
        if (rect == m_lastRect)
            return;
        m_rect = rect;
    } else {
        const int blocks = BlockCount();
        if (blocks == m_lastBlocks)
            return;
        m_blocks = blocks;
    }
    m_changed = true;
    Refresh();
}

void ProgressGauge::Draw(wxDC& dc) {
    if (GetRange() == 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    // After SetValue the old bar may be longer than the new one, so the background is painted over
    // it first. A paint for another reason, such as an uncovered window, finds m_changed false and
    // computes the shape again.
    if (m_changed) {
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
    }
    dc.SetBrush(wxBrush(GetForegroundColour()));
    if (HasFlag(wxGA_SMOOTH))
        DrawBar(dc);
    else
        DrawBlocks(dc);
}

void ProgressGauge::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc);
}

// The value divided by the scale, kept within the range so that the bar never runs out.
int ProgressGauge::ScaledValue() const {
    return std::clamp(GetValue() / m_scale, 0, GetRange());
}

wxRect ProgressGauge::BarRect() const {
    const int range = GetRange();
    if (range == 0)
        return {-1, -1, 0, 0};
    const wxSize size = GetClientSize();
    // The bar gets what the empty part leaves: with width 201, range 100 and value 25, the empty
    // part is 75 * 200 / 100 = 150 and the bar 51. Using the width less 1 leaves a bar of one
    // pixel at value 0.
    const int rest = range - ScaledValue();
    // Vertical gauges fill from the bottom and horizontal ones from the left; GAUGE_FROM_END
    // reverses either.
    const bool fromEnd = HasFlag(GAUGE_FROM_END);
    if (IsVertical()) {
        const int empty = rest * (size.y - 1) / range;
        return {0, fromEnd ? 0 : empty, size.x, size.y - empty};
    }
    const int empty = rest * (size.x - 1) / range;
    return {fromEnd ? empty : 0, 0, size.x - empty, size.y};
}

int ProgressGauge::BlockCount() const {
    const int range = GetRange();
    if (range == 0)
        return -1;
    const wxSize size = GetClientSize();
    const int length = IsVertical() ? size.y : size.x;
    const int value = ScaledValue();
    // A length of 201 counts as 21 blocks, so 50 of 100 gives 50 * 21 / 100 = 10, and 1 of 100
    // gives none. With GAUGE_FIRST_BLOCK and a range of at least 6, the value 1 already shows one
    // block, and higher values are spread over the others.
    if (range < 6 || !HasFlag(GAUGE_FIRST_BLOCK))
        return value * ((length - 1) / 10 + 1) / range;
    if (value < 2)
        return value;
    return (value - 1) * ((length - 3) / 10) / (range - 1) + 1;
}

void ProgressGauge::DrawBar(wxDC& dc) {
    // A shape computed by SetValue is used once. Otherwise the gauge may have been resized, so the
    // bar is computed again; m_lastRect then tells SetValue what was drawn.
    if (!m_changed)
        m_rect = BarRect();
    dc.DrawRectangle(m_rect);
    m_changed = false;
    m_lastRect = m_rect;
}

// Blocks of 8 pixels with gaps of 2, from the left edge or upwards from the bottom edge; the
// last block may be cut short by the end of the gauge.
void ProgressGauge::DrawBlocks(wxDC& dc) {
    if (!m_changed)
        m_blocks = BlockCount();
    m_lastBlocks = m_blocks;
    m_changed = false;
    const wxSize client = GetClientSize();
    // In a horizontal gauge, position is the pixel before a block, which is size - 2 wide. At a
    // width of 25 the blocks start at 0 and 10; then position is 19, above 15, so size becomes 25
    // - 19 - 1 = 5 and the last block, at 20, is 3 wide. The loop ends once size leaves nothing to
    // draw.
    int position = IsVertical() ? client.y - 11 : -1;
    int size = 10;
    for (int block = 0; block < m_blocks && size > 2; ++block) {
        if (IsVertical()) {
            dc.DrawRectangle(0, position + 1, client.x, size - 2);
            position -= 10;
            if (position <= 0) {
                size = position + 10 - 1;
                position = 1;
            }
        } else {
            dc.DrawRectangle(position + 1, 0, size - 2, client.y);
            position += 10;
            if (position > client.x - 10)
                size = client.x - position - 1;
        }
    }
}

// clang-format off
wxBEGIN_EVENT_TABLE(NumberValidator, wxValidator)
    EVT_CHAR(NumberValidator::OnChar)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(NumberEntryDialog, wxDialog)
    EVT_BUTTON(wxID_OK, NumberEntryDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, NumberEntryDialog::OnCancel)
    EVT_SPIN_UP(wxID_ANY, NumberEntryDialog::OnSpin)
    EVT_SPIN_DOWN(wxID_ANY, NumberEntryDialog::OnSpin)
    EVT_CHAR_HOOK(NumberEntryDialog::OnCharHook)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ValueSlider, wxSlider)
    EVT_SLIDER(wxID_ANY, ValueSlider::OnSlider)
    EVT_KEY_DOWN(ValueSlider::OnKeyDown)
wxEND_EVENT_TABLE()

wxIMPLEMENT_DYNAMIC_CLASS(HyperlinkLabel, wxGenericStaticText);

// Press and release share OnClick, which tells them apart with LeftDown.
wxBEGIN_EVENT_TABLE(HyperlinkLabel, wxGenericStaticText)
    EVT_ENTER_WINDOW(HyperlinkLabel::OnActivate)
    EVT_LEAVE_WINDOW(HyperlinkLabel::OnDeActivate)
    EVT_LEFT_DOWN(HyperlinkLabel::OnClick)
    EVT_LEFT_UP(HyperlinkLabel::OnClick)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ProgressGauge, wxGaugeBase)
    EVT_PAINT(ProgressGauge::OnPaint)
wxEND_EVENT_TABLE()
