/*
 * Reads the options window's typed numbers for stepping and checking, and builds the related
 * messages and tip-order texts. Both stepping and checking parse a text with the same function and
 * round it the same way, so they agree on its number. Nothing is kept between calls: range, step
 * widths and decimal setting come in each time.
 */
#include "vrt/model/settings/optionentries.h"

#include <algorithm>
#include <wx/translation.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"

namespace {

// With step 10 and smallStep 1, 25 goes up to 30 or down to 20, and 20 goes down to 10; 10 goes
// down to 9, because a whole step would reach 0. `step` must not be 0, as it is a divisor.
long long steppedvalue(long long v, int direction, int step, int smallStep) {
    const long long remainder = v % step;
    if (direction > 0)
        return v + step - remainder;
    if (v - step > 0)
        return remainder != 0 ? v - remainder : v - step;
    return v - smallStep;
}

} // namespace

EntryStep StepEntry(const wxString& text, int direction, int step, int smallStep,
                    const EntryRange& range, bool decimalComma) {
    const std::optional<DecimalNumber> number = stringtowholenumber(text, decimalComma);
    const long long v = number ? number->Rounded(1) : step;
    // The extra value lies above the maximum, so moving on and off it is handled before the
    // limits, which would pull it back to the maximum.
    long long result = 0;
    if (range.HasExtra() && v == range.extra)
        result = direction > 0 ? range.extra : range.maximum;
    else if (range.HasExtra() && v == range.maximum && direction > 0)
        result = range.extra;
    else
        result = std::max<long long>(
            std::min<long long>(steppedvalue(v, direction, step, smallStep), range.maximum),
            range.minimum);
    // At a limit the step can end on the number already typed; the text is then left as it is.
    const bool rewrite = !number || *number != DecimalNumber(result);
    return {static_cast<int>(result), rewrite};
}

std::optional<int> CheckEntry(const wxString& text, const EntryRange& range, bool decimalComma) {
    const std::optional<DecimalNumber> number = stringtowholenumber(text, decimalComma);
    if (!number)
        return std::nullopt;
    // Rounding comes before the comparison: with a minimum of 1, a typed 0.5 becomes 1 and is
    // accepted.
    const long long v = number->Rounded(1);
    if (v >= range.minimum && (v <= range.maximum || (range.HasExtra() && v == range.extra)))
        return static_cast<int>(v);
    return std::nullopt;
}

wxString InvalidEntryMessage(const wxString& name, const EntryRange& range, bool decimalComma) {
    wxString format = _("Entry of \"%s\" is invalid!\nValid entries are numbers from %.*f to %.*f");
    // The numbers are passed as finished texts, so the numeric placeholders, also those of a
    // translation, must become %s first.
    format.Replace("%.*f", "%s");
    wxString message =
        wxString::Format(format, name, int32tostring(range.minimum, decimalComma, false),
                         int32tostring(range.maximum, decimalComma, false));
    if (range.HasExtra())
        message +=
            wxString::Format(_("\nand %s."), int32tostring(range.extra, decimalComma, false));
    return message;
}

wxString TipOrderText(int order, int notation) {
    wxString text = astrSort1x2Sub[std::clamp(order, 0, 5)];
    replace102(text, notation, false);
    return text;
}

wxString TipsSortLabel(int order, int notation) {
    wxString label = _("Tip&s") + " (" + TipOrderText(order, notation) + ")";
    // Removed only after the lookup, because the translation is found under the text with its
    // mnemonic.
    label.Replace("&", "");
    return label;
}
