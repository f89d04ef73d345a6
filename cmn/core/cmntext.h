// Text and number helpers shared by the windows, reports and file writers.
//
// Numbers are never formatted with the locale's conventions: digit grouping and the decimal
// separator come from these helpers. A decimal-point flag chooses "." (set) or "," (clear).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/stream.h>
#include <wx/string.h>

#include "cmn/core/decimalnumber.h"

// The translations of `count` texts, as the choices of a list show them.
template <typename Text> wxArrayString translatedtexts(const Text* texts, size_t count) {
    wxArrayString translations;
    for (size_t i = 0; i < count; ++i)
        translations.Add(translatetext(texts[i]));
    return translations;
}

// Tip notation: replaces the tip markers "?1?", "?X?" and "?2?" by the home-win, draw and
// away-win tips of the notation `notation` (an index into astr102; one outside it counts as 0).
// Only the first occurrence of each marker is replaced unless `replaceAll` is set.
void replace102(wxString& text, int notation, bool replaceAll);
// Rewrites the tips of a text written in the notation `from` into the notation `to`.
void swap102(wxString& text, int from, int to);

// A whole number with digit groups of three, separated by "." when `pointSeparator` is set, else
// by ",". Grouping starts at four digits, or at five when `fromFiveDigits` is set.
wxString int32tostring(int value, bool pointSeparator, bool fromFiveDigits);
wxString uint32tostring(uint32_t value, bool pointSeparator, bool fromFiveDigits);
// A text as wide as `value` written with digit groups, made of 8s, to size a numeric field.
wxString createplaceholderstring(unsigned value);

// value / divisor as a percentage with `decimals` decimals ("12.34%"). With `specialValues` set,
// 0 gives a middle dot and -1 the translated "n.a.%".
void makeperzentstring(wxString* out, int value, int divisor, bool specialValues, bool decimalPoint,
                       int decimals);
// value / divisor with `decimals` decimals, directly followed by `unit`; also written to `out`.
wxString int2stringwithunit(wxString* out, int value, const wxString& unit, int decimals,
                            int divisor, bool decimalPoint);
// value / divisor with `decimals` decimals as the program shows a number outside a field that
// is edited: with the decimal comma "32.000,00", else "32,000.00" (digit groups from four digits
// on, as int32tostring).
wxString int2groupedstring(int value, int divisor, int decimals, bool decimalComma);

// The value of a hexadecimal digit, -1 for any other character.
int hexdigit(wchar_t c);

// Turns every "," into "." (`toPoint` set) or every "." into ",".
void changedecimalpoint(wxString& text, bool toPoint);

// Every reader below takes a typed text trimmed of white space at both ends and reads its digits
// exactly as written, without the C library: hexadecimal numbers, infinities and blanks inside a
// number are no numbers. The caller rounds once, from the digits (DecimalNumber::Rounded).
//
// Reads a typed number of a field that holds fractions (odds, chances, percentages, lengths):
// a point and a comma are both the decimal mark, whatever the setting ("3,125" and "3.125" are
// three and an eighth). In a number with both, the last one is the decimal mark and the other
// separates groups of three digits before it ("1.250,5" and "1,250.5"). Nothing when the text is
// no such number ("1,2,3").
std::optional<DecimalNumber> stringtofraction(const wxString& text);
// Reads a typed number of a field that holds whole numbers, which the program writes with digit
// groups (line counts), in the form of the setting: the group mark is "." with the decimal comma,
// else ",", and only correctly placed groups are read ("10.000" and "1.234,5" with the decimal
// comma, "10,000" and "1,234.5" without). The group mark is never a decimal mark: "12,5" without
// the decimal comma is no number. A decimal is read, for the caller to round.
std::optional<DecimalNumber> stringtowholenumber(const wxString& text, bool decimalComma);

// Shortens `text` from the end until `measure` finds it no wider than `maxWidth` pixels, or until
// it is empty. Estimates 12 pixels per character to take off several characters at a time.
wxString fittowidth(const wxString& text, int maxWidth,
                    const std::function<int(const wxString&)>& measure);
// `text` when `measure` finds it no wider than `maxWidth` pixels; else as much of it as fits
// followed by an ellipsis (U+2026), without the spaces and dashes before it, so that the reader
// sees that it was cut.
wxString fitwithellipsis(const wxString& text, int maxWidth,
                         const std::function<int(const wxString&)>& measure);

// The date as the user's language writes it, "2026-12-17" in English and "17.12.2026" in German:
// its form is a text of the catalogs.
wxString formatdate(const wxDateTime& date);

// The extension of a path without its dot, and its file name without directory and extension.
// A null path counts as empty.
wxString findextension(const wchar_t* path);
wxString findfilename(const wchar_t* path);

// Writes one XML element or a part of it: `parts` combines 1 (opening tag), 2 (value) and
// 4 (closing tag); 4 alone writes "</tag>". With `lineEnd` set a carriage return follows. The
// value is not escaped. True on a stream error.
bool carvexml(wxOutputStream& stream, const wxString& tag, const wxString& value, int parts,
              bool lineEnd);
