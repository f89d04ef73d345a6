// A typed number exactly as it was written: its sign and its decimal digits, kept as digits, so
// that neither the binary rounding of a double nor the C library's conventions change it. Every
// field reads its numbers through it (the readers in cmntext.h choose the marks) and rounds once,
// from the digits typed.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <wx/string.h>

class DecimalNumber {
public:
    // Largest magnitude of a rounded or truncated value: numbers beyond it are limited to it.
    static constexpr long long limit = 1'000'000'000'000'000'000LL;

    DecimalNumber() = default;
    explicit DecimalNumber(long long whole);

    // Reads `text`, trimmed of white space at both ends: an optional sign, digits with `decimal`
    // as the decimal mark (0: none), the digits before it perhaps in groups of three separated by
    // `group` (0: no groups) after one to three leading digits, then an optional exponent ("e3",
    // "E-2", up to 1000 either way) unless the digits are grouped. A decimal mark after groups
    // needs a decimal; otherwise one side of it may be empty ("5." and ".5"). Nothing else: no
    // hexadecimal numbers, infinities or blanks inside.
    static std::optional<DecimalNumber> Read(const wxString& text, wxUniChar decimal,
                                             wxUniChar group);

    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return m_whole.empty() && m_fraction.empty(); }

    // The number times `factor` (1 or more), exactly.
    DecimalNumber Times(int factor) const;
    // The number times `factor` rounded half away from zero on its digits: "1.005" times 100 is
    // 101. Limited to +-limit.
    long long Rounded(int factor) const;
    // The whole part, the decimals cut off, limited to +-limit.
    long long Truncated() const;
    // The nearest double; infinite beyond the range of a double.
    double ToDouble() const;

    DecimalNumber operator+(const DecimalNumber& other) const;
    DecimalNumber operator-(const DecimalNumber& other) const;
    std::strong_ordering operator<=>(const DecimalNumber& other) const;
    bool operator==(const DecimalNumber& other) const = default;

private:
    DecimalNumber(bool negative, std::string whole, std::string fraction);

    // Without leading zeros in the whole part and trailing ones in the decimals; zero has no sign.
    bool m_negative = false;
    std::string m_whole;
    std::string m_fraction;
};
