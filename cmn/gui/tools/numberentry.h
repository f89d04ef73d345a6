// Small controls that the windows share: numeric entries with their dialog, the slider with a
// value label, the link label and the self-painted progress gauge.
#pragma once

#include <functional>
#include <span>
#include <vector>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>
// After wx/stattext.h, which it would otherwise keep from declaring wxStaticText.
#include <wx/generic/stattextg.h>

class ButtonPanel;
class NumberTextCtrl;

// The validator of a numeric text field: only digits, points and commas can be typed, so that a
// typed number is read as the same text pasted is: a fraction with either decimal mark, a whole
// number with the digit groups of the setting and a decimal rounded. Keys held with Alt or
// Control pass unfiltered, so that the window's mnemonics and shortcuts work while the field has
// the focus.
class NumberValidator : public wxTextValidator {
public:
    explicit NumberValidator(wxString* value = nullptr);
    wxObject* Clone() const override { return new NumberValidator(*this); }

private:
    void OnChar(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// The model of a numeric input. Values are whole units; the shown number is units / divisor,
// written with `decimals` decimals and the decimal comma when the application's setting asks
// for it. The entry drives a text field and a spin button, steps by keys and spin clicks and
// checks what was typed against its limits.
class NumberEntry {
public:
    NumberEntry(int value, const wxString& label, int minimum, int maximum, int step, int largeStep,
                int decimals, int divisor, bool showRange, const wxString& unit,
                long spinStyle = wxSP_VERTICAL | wxSP_ARROW_KEYS);
    virtual ~NumberEntry() = default;
    NumberEntry(const NumberEntry&) = delete;
    NumberEntry& operator=(const NumberEntry&) = delete;

    // Up and Page Up step up, Down and Page Down step down (the page keys by the large step);
    // End, Home and F1 are swallowed. True when the entry handled the key.
    virtual bool OnKey(wxKeyEvent& event);
    // Called after a step changed the value.
    virtual void ValueChanged() {}

    // Creates the entry's text field, showing its value, and its spin button as children of
    // `parent`; the caller places them.
    void CreateControls(wxWindow* parent, wxWindowID textId, wxWindowID spinId);
    // Makes a text field and spin button that the caller created the entry's own: the field
    // gets the entry's validator and shows its value.
    void AttachControls(NumberTextCtrl* text, wxSpinButton* spin);

    // `units` as the field shows them, without clamping.
    wxString ValueString(int units) const { return NumberText(units, ""); }
    // Makes `text` the text that the field's validator transfers, and transfers it (a text
    // event follows).
    void TransferText(const wxString& text);

    // The typed value in units, clamped to the limits. `invalid` is set when the text is no
    // number (the spin button's value is taken then) or lies outside the limits.
    int GetValue(bool* invalid = nullptr) const;
    // Shows `value`, clamped; false when the field already showed it.
    bool SetValue(int value);
    // Moves the value by `steps` small or large steps within the limits.
    void StepValue(int steps, bool large);
    // Accepts the typed value, or shows why it is refused and gives the field the focus.
    bool isok();
    // Rebuilds the shown label and rewrites the field with the current decimal separator.
    void RefreshValues();
    void Enable(bool enable);

    NumberTextCtrl* GetTextCtrl() const { return m_text; }
    wxSpinButton* GetSpinButton() const { return m_spin; }
    // The label as shown, with the range when the entry shows it.
    const wxString& GetShownLabel() const { return m_shownLabel; }
    int GetInitialValue() const { return m_value; }
    // The value that the last successful isok accepted.
    int GetAcceptedValue() const { return m_acceptedValue; }

private:
    struct TypedValue {
        long long units;
        bool isNumber;
    };
    TypedValue ReadText() const;
    int Clamp(long long units) const;
    // Units as shown: divided, with the entry's decimals, the current separator and `unit`.
    wxString NumberText(int units, const wxString& unit) const;
    // Units as the label and the messages name them, in the form the field reads: as NumberText,
    // a whole number with digit groups too.
    wxString RangeText(int units, const wxString& unit) const;
    wxString InvalidMessage() const;
    void ShowValue(int units);
    void ValueText();

    NumberTextCtrl* m_text = nullptr;
    wxSpinButton* m_spin = nullptr;
    // Bound to the field by its validator.
    wxString m_valueText;
    int m_value;
    int m_minimum;
    int m_maximum;
    int m_step;
    int m_largeStep;
    int m_decimals;
    int m_divisor;
    long m_spinStyle;
    bool m_showRange;
    wxString m_shownLabel;
    wxString m_label;
    wxString m_unit;
    int m_acceptedValue = 0;
};

// Runs `step` with +1 or -1 for a spin button's up or down event once the event is over; the button
// keeps its position until the step sets it. The toolkit stores the position that caused the event
// after the handler: a position set inside the handler is overwritten there, and the next event
// then steps from the stale one, again and again, while the button is held or not.
void StepAfterSpin(wxSpinEvent& event, std::function<void(int)> step);

// A NumberEntry that enables a linked window (an apply button) when a step changes its value.
class EnablingNumberEntry : public NumberEntry {
public:
    using NumberEntry::NumberEntry;
    void ValueChanged() override;
    void SetLinkedWindow(wxWindow* window) { m_linked = window; }

private:
    wxWindow* m_linked = nullptr;
};

// The text field of a NumberEntry: while the text is a valid value, the spin button follows it.
class NumberTextCtrl : public wxTextCtrl {
public:
    NumberTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                   const wxSize& size, long style, const wxValidator& validator,
                   const wxString& name);

    void SetNumberEntry(NumberEntry* entry) { m_entry = entry; }

private:
    void OnText(wxCommandEvent& event);

    NumberEntry* m_entry = nullptr;
};

// A modal dialog that asks for a few numbers, one row per entry. ShowModal returns the number of
// entries whose accepted value differs from their initial value, or -1 when cancelled.
class NumberEntryDialog : public wxDialog {
public:
    // Window ids of row i: text field 7000 + i, spin button 7050 + i.
    static constexpr int firstTextId = 7000;
    static constexpr int firstSpinId = 7050;

    NumberEntryDialog(const wxString& message, const wxString& title,
                      std::span<NumberEntry* const> entries, wxWindow* parent,
                      const wxPoint& pos = wxDefaultPosition);

private:
    wxSizer* CreateRows();
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnCharHook(wxKeyEvent& event);

    std::vector<NumberEntry*> m_entries;

    wxDECLARE_EVENT_TABLE();
};

// A horizontal slider with its value shown as "(%d)" in a label to its right.
class ValueSlider : public wxSlider {
public:
    // The slider takes `size` less 22 pixels of width; the label stands in the rest.
    ValueSlider(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum,
                const wxPoint& pos, const wxSize& size, const wxString& name = wxSliderNameStr);

    void SetValue(int value) override;
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;
    // Moves the slider to (x, y) and its label along with it.
    void MoveMySlider(int x, int y);
    void UpdateLabel();

    // The page whose values the slider's keys update.
    void SetPage(ButtonPanel* page) { m_page = page; }
    wxStaticText* GetValueLabel() const { return m_label; }

protected:
    // Called with the slider's window id after a key changed the value.
    virtual void doafterchangebychar(int) {}

private:
    void OnSlider(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    wxStaticText* m_label;
    ButtonPanel* m_page = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// A press of the left button on a link label, shared by all labels: releasing the button on
// the same label within 1250 milliseconds completes a click.
class LinkClick {
public:
    void Press(int windowId, long long milliseconds);
    // Whether this release completes a click on the label `windowId`; disarms in any case.
    bool Release(int windowId, long long milliseconds);

private:
    long long m_pressTime = 0;
    int m_windowId = 0;
    bool m_armed = false;
};

// A text that opens its link target in the default browser when clicked. Under the mouse it
// takes its hover colour and is underlined. It is the toolkit's generic static text, a window of
// its own: the GTK label is told nothing of the mouse entering and leaving it.
class HyperlinkLabel : public wxGenericStaticText {
public:
    HyperlinkLabel() = default;
    // An empty label shows the link target; a null hover colour is derived from the normal one.
    HyperlinkLabel(wxWindow* parent, wxWindowID id, const wxString& target, const wxString& label,
                   const wxColour& normal, const wxColour& hover,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxString& name = wxStaticTextNameStr);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& target, const wxString& label,
                const wxColour& normal, const wxColour& hover,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxString& name = wxStaticTextNameStr);

    // Makes `colour` (blue when null) the normal colour and derives the hover colour from it.
    bool SetForegroundColour(const wxColour& colour) override;

    const wxColour& GetNormalColour() const { return m_normalColour; }
    const wxColour& GetHoverColour() const { return m_hoverColour; }
    bool IsHovering() const { return m_hovering; }

protected:
    virtual void OpenLink();

private:
    void OnActivate(wxMouseEvent& event);
    void OnDeActivate(wxMouseEvent& event);
    void OnClick(wxMouseEvent& event);
    void ShowHover(bool hovering);

    static LinkClick s_click;

    wxString m_target;
    wxColour m_normalColour;
    wxColour m_hoverColour;
    bool m_hovering = false;

    wxDECLARE_DYNAMIC_CLASS(HyperlinkLabel);
    wxDECLARE_EVENT_TABLE();
};

// Style bits of a ProgressGauge besides the toolkit's wxGA_VERTICAL and wxGA_SMOOTH: the bar
// fills from the other end; a block gauge shows its first block from the value 1.
constexpr long GAUGE_FROM_END = 0x80;
constexpr long GAUGE_FIRST_BLOCK = 0x100;

// A self-painted progress bar, smooth or in blocks of 8 pixels with gaps of 2. Ranges from
// 2^16 up are scaled down to fit the toolkit's range; it repaints only when the picture changes.
class ProgressGauge : public wxGaugeBase {
public:
    ProgressGauge() = default;
    bool Create(wxWindow* parent, wxWindowID id, int range, const wxPoint& pos, const wxSize& size,
                long style, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxGaugeNameStr);

    void SetRange(int range) override;
    void SetValue(int value) override;
    // Draws the gauge into `dc`, as the paint handler does.
    void Draw(wxDC& dc);

protected:
    wxBorder GetDefaultBorder() const override { return wxBORDER_STATIC; }

private:
    void OnPaint(wxPaintEvent& event);
    int ScaledValue() const;
    wxRect BarRect() const;
    int BlockCount() const;
    void DrawBar(wxDC& dc);
    void DrawBlocks(wxDC& dc);

    int m_lastBlocks = -1;
    int m_blocks = 0;
    wxRect m_lastRect{-1, -1, 0, 0};
    wxRect m_rect{-1, -1, 0, 0};
    bool m_changed = false;
    int m_scale = 1;

    wxDECLARE_EVENT_TABLE();
};
