#include "cmn/core/cmntext.h"

#include "cmn/core/cmnglobals.h"

#include <charconv>
#include <iterator>
#include <span>
#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// Turning the tips of one notation into the tip markers, in this order.
struct TipMarker {
    const char* tip;
    const char* marker;
};

// 1X2, 102 and 1N2, which share "1" and "2" and know the draw by any of its letters.
constexpr TipMarker LETTER_TIPS[] = {{"1", "?1?"}, {"X", "?X?"}, {"x", "?X?"}, {"N", "?X?"},
                                     {"0", "?X?"}, {"n", "?X?"}, {"2", "?2?"}};
// 310: the "1" (draw) must become a marker before the "3" (home win) brings in "?1?".
constexpr TipMarker CHINA_TIPS[] = {{"1", "?X?"}, {"3", "?1?"}, {"0", "?2?"}};
constexpr TipMarker NUMBER_TIPS[] = {{"1", "?1?"}, {"2", "?X?"}, {"3", "?2?"}};

std::span<const TipMarker> tipmarkers(int notation) {
    if (notation <= 2)
        return LETTER_TIPS;
    if (notation == 3)
        return CHINA_TIPS;
    return NUMBER_TIPS;
}

wxUniChar groupseparator(bool pointSeparator) {
    return pointSeparator ? '.' : ',';
}

// Puts a separator between groups of three digits of `plain`, a number written with "%d" or
// "%u"; the sign of a negative number stays with the first group.
wxString groupdigits(const wxString& plain, bool negative, wxUniChar separator) {
    const size_t length = plain.length();
    size_t first = 1;
    if (length % 3 == 0)
        first = 3;
    else if (length % 3 == 2)
        first = 2;
    else if (negative)
        first = 4;
    wxString grouped = plain.substr(0, first);
    for (size_t position = first; position < length; position += 3)
        grouped << separator << plain.substr(position, 3);
    return grouped;
}

// `value` with `decimals` decimals and a decimal point, written without the locale, whose
// decimal separator may be neither a point nor a comma.
wxString fixeddecimals(double value, int decimals) {
    char buffer[400];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return wxString::FromAscii(buffer, static_cast<size_t>(end - buffer));
}

float singleprecisionquotient(int value, int divisor) {
    return static_cast<float>(value) / static_cast<float>(divisor);
}

// Writes the C library's multibyte form of `text`; a text that cannot be converted writes
// nothing. False when the stream is in error afterwards.
bool writelibctext(wxOutputStream& stream, const wxString& text) {
    const wxScopedCharBuffer bytes = text.mb_str(wxConvLibc);
    if (bytes.length() > 0)
        stream.Write(bytes.data(), bytes.length());
    return stream.IsOk();
}

bool writetag(wxOutputStream& stream, const wxString& tag, bool closing) {
    return writelibctext(stream, closing ? "</" : "<") && writelibctext(stream, tag) &&
           writelibctext(stream, ">");
}

} // namespace

void replace102(wxString& text, int notation, bool replaceAll) {
    const bool known = notation >= 0 && notation < static_cast<int>(std::size(astr102));
    const wxString& tips = astr102[known ? notation : 0];
    for (size_t tip = 0; tip < std::size(astrRawTip); ++tip)
        text.Replace(astrRawTip[tip], wxString(tips[tip]), replaceAll);
}

void swap102(wxString& text, int from, int to) {
    for (const TipMarker& replacement : tipmarkers(from))
        text.Replace(replacement.tip, replacement.marker);
    replace102(text, to, true);
}

wxString int32tostring(int value, bool pointSeparator, bool fromFiveDigits) {
    const wxString plain = wxString::Format("%d", value);
    const int smallest = fromFiveDigits ? 10000 : 1000;
    if (value > -smallest && value < smallest)
        return plain;
    return groupdigits(plain, value < 0, groupseparator(pointSeparator));
}

wxString uint32tostring(uint32_t value, bool pointSeparator, bool fromFiveDigits) {
    const wxString plain = wxString::Format("%u", value);
    if (value < (fromFiveDigits ? 10000u : 1000u))
        return plain;
    return groupdigits(plain, false, groupseparator(pointSeparator));
}

wxString createplaceholderstring(unsigned value) {
    const wxString eights(wxUniChar('8'), wxString::Format("%u", value).length());
    if (value < 1000)
        return eights;
    return groupdigits(eights, false, ',');
}

void makeperzentstring(wxString* out, int value, int divisor, bool specialValues, bool decimalPoint,
                       int decimals) {
    if (specialValues && value == 0) {
        *out = wxString(wxUniChar(0x00B7));
        return;
    }
    if (specialValues && value == -1) {
        *out = _("n.a.%");
        return;
    }
    *out = fixeddecimals(singleprecisionquotient(value, divisor), decimals) + "%";
    changedecimalpoint(*out, decimalPoint);
}

// The separator is set in the number only, so that a unit keeps its own points and commas.
wxString int2stringwithunit(wxString* out, int value, const wxString& unit, int decimals,
                            int divisor, bool decimalPoint) {
    *out = fixeddecimals(singleprecisionquotient(value, divisor), decimals);
    changedecimalpoint(*out, decimalPoint);
    *out += unit;
    return *out;
}

// The whole part is grouped like a whole number; its sign stays with the first group.
wxString int2groupedstring(int value, int divisor, int decimals, bool decimalComma) {
    const wxString plain = fixeddecimals(singleprecisionquotient(value, divisor), decimals);
    const wxString whole = plain.BeforeFirst('.');
    const bool negative = whole.StartsWith("-");
    const size_t digits = whole.length() - (negative ? 1 : 0);
    wxString text = digits < 4 ? whole : groupdigits(whole, negative, groupseparator(decimalComma));
    if (plain.length() > whole.length())
        text << (decimalComma ? ',' : '.') << plain.AfterFirst('.');
    return text;
}

int hexdigit(wchar_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void changedecimalpoint(wxString& text, bool toPoint) {
    if (toPoint)
        text.Replace(",", ".");
    else
        text.Replace(".", ",");
}

// With both separators the last one is the decimal mark and the other the group mark.
std::optional<DecimalNumber> stringtofraction(const wxString& text) {
    const int point = text.Find('.', true);
    const int comma = text.Find(',', true);
    if (point == wxNOT_FOUND || comma == wxNOT_FOUND)
        return DecimalNumber::Read(text, comma == wxNOT_FOUND ? '.' : ',', 0);
    return comma > point ? DecimalNumber::Read(text, ',', '.')
                         : DecimalNumber::Read(text, '.', ',');
}

std::optional<DecimalNumber> stringtowholenumber(const wxString& text, bool decimalComma) {
    return DecimalNumber::Read(text, decimalComma ? ',' : '.', groupseparator(decimalComma));
}

wxString fittowidth(const wxString& text, int maxWidth,
                    const std::function<int(const wxString&)>& measure) {
    wxString fitted = text;
    for (;;) {
        const int excess = measure(fitted) - maxWidth;
        if (excess <= 0 || fitted.empty())
            return fitted;
        size_t cut = static_cast<size_t>(excess / 12);
        if (excess < 12 || cut > fitted.length())
            cut = 1;
        fitted.RemoveLast(cut);
    }
}

wxString fitwithellipsis(const wxString& text, int maxWidth,
                         const std::function<int(const wxString&)>& measure) {
    if (measure(text) <= maxWidth)
        return text;
    const wxString ellipsis(wxUniChar(0x2026));
    wxString fitted = fittowidth(text, maxWidth - measure(ellipsis), measure);
    while (!fitted.empty() && (fitted.Last() == ' ' || fitted.Last() == '-'))
        fitted.RemoveLast();
    return fitted + ellipsis;
}

wxString formatdate(const wxDateTime& date) {
    // The form of a date, as wxDateTime::Format takes it; its parts are no printf arguments.
    // xgettext:no-c-format
    static const char* const form = wxTRANSLATE_IN_CONTEXT("date", "%Y-%m-%d");
    return date.Format(translateincontext(form, "date"));
}

wxString findextension(const wchar_t* path) {
    wxString extension;
    wxFileName::SplitPath(path ? path : L"", nullptr, nullptr, &extension);
    return extension;
}

wxString findfilename(const wchar_t* path) {
    wxString name;
    wxFileName::SplitPath(path ? path : L"", nullptr, &name, nullptr);
    return name;
}

bool carvexml(wxOutputStream& stream, const wxString& tag, const wxString& value, int parts,
              bool lineEnd) {
    if (((parts & 1) || parts == 4) && !writetag(stream, tag, parts == 4))
        return true;
    if ((parts & 2) && !writelibctext(stream, value))
        return true;
    if ((parts & 4) && parts != 4 && !writetag(stream, tag, true))
        return true;
    return lineEnd && !writelibctext(stream, "\r");
}
