// The arithmetic of the options window's number entries and the texts of its sorting by tips:
// stepping an entry up or down, checking what was typed, and the tip orders in a notation.
#pragma once

#include <optional>
#include <wx/string.h>

// The values an entry takes: minimum to maximum, and, when it lies above the maximum, the one
// extra value `extra` (a document's line count above 10000); 0 for none.
struct EntryRange {
    int minimum;
    int maximum;
    int extra = 0;

    bool HasExtra() const { return extra > maximum; }
};

// The result of a step: the value, and whether the entry's text is to be rewritten with it.
struct EntryStep {
    int value;
    bool rewrite;
};

// The entries hold whole numbers: the typed texts are read with the digit groups of the
// decimal-comma setting `decimalComma` (stringtowholenumber), and a decimal rounded half away
// from zero on its digits; a group mark elsewhere than between groups of three makes no number.
//
// One step of an entry showing `text` in `direction` (+1 up, -1 down): up to the next multiple
// of `step`, down to the previous one, or by `smallStep` once the value would fall to 0 or
// below; then limited to the range. A text that is no number counts as one step, a number
// beyond any range as that number limited to the range.
EntryStep StepEntry(const wxString& text, int direction, int step, int smallStep,
                    const EntryRange& range, bool decimalComma);

// The value of a typed text (rounded half away from zero) when it lies in the range; none when it
// is no number or lies outside.
std::optional<int> CheckEntry(const wxString& text, const EntryRange& range, bool decimalComma);
// The message for an invalid entry of the translated name `name`, with the numbers of the range
// written as the setting writes them.
wxString InvalidEntryMessage(const wxString& name, const EntryRange& range, bool decimalComma);

// The tip order `order` (0..5) for sorting by tips, in the notation `notation` ("?1? ?X? ?2?"
// in "310" reads "3 1 0").
wxString TipOrderText(int order, int notation);
// The label of the sort button of the tips: the translated "Tip&s" and the order in brackets,
// without mnemonics.
wxString TipsSortLabel(int order, int notation);
