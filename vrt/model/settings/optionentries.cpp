#include "vrt/model/settings/optionentries.h"

#include <algorithm>
#include <cmath>
#include <wx/translation.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"

namespace {

// Far beyond every range and still exact in 64 bits: a typed number is limited to it before it
// becomes an integer.
constexpr double farLimit = 1e15;

// The typed value rounded half away from zero, limited to ±farLimit; none when no number.
std::optional<long long> roundedentry(const wxString& text, bool decimalComma, double* parsed) {
    double value = 0;
    if (!stringtowholenumber(text, decimalComma, &value))
        return std::nullopt;
    *parsed = value;
    const double rounded = value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
    return static_cast<long long>(std::clamp(rounded, -farLimit, farLimit));
}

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
    double parsed = 0;
    const std::optional<long long> typed = roundedentry(text, decimalComma, &parsed);
    const long long v = typed.value_or(step);
    long long result = 0;
    if (range.HasExtra() && v == range.extra)
        result = direction > 0 ? range.extra : range.maximum;
    else if (range.HasExtra() && v == range.maximum && direction > 0)
        result = range.extra;
    else
        result = std::max<long long>(
            std::min<long long>(steppedvalue(v, direction, step, smallStep), range.maximum),
            range.minimum);
    const bool rewrite = !typed || std::fabs(static_cast<double>(result) - parsed) > 1e-7;
    return {static_cast<int>(result), rewrite};
}

std::optional<int> CheckEntry(const wxString& text, const EntryRange& range, bool decimalComma) {
    double parsed = 0;
    const std::optional<long long> v = roundedentry(text, decimalComma, &parsed);
    if (!v || *v < range.minimum)
        return std::nullopt;
    if (*v <= range.maximum || (range.HasExtra() && *v == range.extra))
        return static_cast<int>(*v);
    return std::nullopt;
}

wxString InvalidEntryMessage(const wxString& name, const EntryRange& range, bool decimalComma) {
    wxString format = _("Entry of \"%s\" is invalid!\nValid entries are numbers from %.*f to %.*f");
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
    label.Replace("&", "");
    return label;
}
