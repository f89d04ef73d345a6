#include "cmn/core/decimalnumber.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

// The largest exponent a typed number may carry, far beyond every field's range.
constexpr int largestExponent = 1000;

// The digits of `text` from `at` on; `at` moves past them.
std::string takedigits(const wxString& text, size_t& at) {
    std::string digits;
    // Only ASCII digits pass, so the narrowing to char loses nothing.
    for (; at < text.length() && text[at] >= '0' && text[at] <= '9'; ++at)
        digits += static_cast<char>(text[at].GetValue());
    return digits;
}

// The exponent after an "e" or "E" at `at`, when it is one within the largest; `at` moves past it.
std::optional<int> takeexponent(const wxString& text, size_t& at) {
    ++at;
    bool negative = false;
    if (at < text.length() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const std::string digits = takedigits(text, at);
    if (digits.empty())
        return std::nullopt;
    int exponent = 0;
    for (const char digit : digits) {
        exponent = exponent * 10 + (digit - '0');
        // Checked after each digit, so a long exponent ends the loop before the int can overflow.
        if (exponent > largestExponent)
            return std::nullopt;
    }
    return negative ? -exponent : exponent;
}

// Moves the decimal mark between `whole` and `fraction` by `exponent` places to the right.
void shiftmark(std::string& whole, std::string& fraction, int exponent) {
    // "12.5e3" has whole "12" and fraction "5": the 5 moves over and two zeros fill the missing
    // places, giving "12500".
    if (exponent > 0) {
        const size_t moved = std::min(fraction.size(), static_cast<size_t>(exponent));
        whole += fraction.substr(0, moved);
        fraction.erase(0, moved);
        whole.append(static_cast<size_t>(exponent) - moved, '0');
    } else if (exponent < 0) {
        // "12.5e-3" moves "12" in front of the 5 and puts one more zero before it, giving no whole
        // digits and the decimals "0125".
        const size_t places = static_cast<size_t>(-exponent);
        const size_t moved = std::min(whole.size(), places);
        fraction.insert(0, whole.substr(whole.size() - moved));
        whole.erase(whole.size() - moved);
        fraction.insert(0, places - moved, '0');
    }
}

// The digits of two magnitudes, the whole parts padded in front and the decimals behind to the
// same lengths; `fractionLength` is the number of decimals of both.
struct AlignedDigits {
    std::string first;
    std::string second;
    size_t fractionLength;
};

// 12.5 and 3.25 become "1250" and "0325" with a fractionLength of 2. At equal length, comparing
// the strings as text compares the numbers.
AlignedDigits aligndigits(const std::string& whole1, const std::string& fraction1,
                          const std::string& whole2, const std::string& fraction2) {
    const size_t wholeLength = std::max(whole1.size(), whole2.size());
    const size_t fractionLength = std::max(fraction1.size(), fraction2.size());
    const auto aligned = [&](const std::string& whole, const std::string& fraction) {
        return std::string(wholeLength - whole.size(), '0') + whole + fraction +
               std::string(fractionLength - fraction.size(), '0');
    };
    return {aligned(whole1, fraction1), aligned(whole2, fraction2), fractionLength};
}

std::string adddigits(const std::string& first, const std::string& second) {
    std::string sum(first.size(), '0');
    int carry = 0;
    for (size_t i = first.size(); i-- > 0;) {
        const int digit = (first[i] - '0') + (second[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    // A last carry makes the sum one digit longer than its operands, so the caller must find the
    // decimal mark by counting from the end.
    return carry ? "1" + sum : sum;
}

// `larger` less `smaller`, digits of the same length with `larger` not below `smaller`.
std::string subtractdigits(const std::string& larger, const std::string& smaller) {
    std::string difference(larger.size(), '0');
    int borrow = 0;
    for (size_t i = larger.size(); i-- > 0;) {
        int digit = (larger[i] - '0') - (smaller[i] - '0') - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[i] = static_cast<char>('0' + digit + 10 * borrow);
    }
    return difference;
}

// Digits without leading zeros compared as numbers, and decimals without trailing zeros.
std::strong_ordering comparemagnitudes(const std::string& whole1, const std::string& fraction1,
                                       const std::string& whole2, const std::string& fraction2) {
    // Without leading zeros, more whole digits mean a larger number; at equal length the text
    // order is the numeric order.
    if (whole1.size() != whole2.size())
        return whole1.size() <=> whole2.size();
    if (const int order = whole1.compare(whole2); order != 0)
        return order <=> 0;
    // Decimals are compared from the left: "5" is above "25" as .5 is above .25, and "2" is below
    // "25" because a longer text does not end in zeros.
    return fraction1.compare(fraction2) <=> 0;
}

} // namespace

// Negating in unsigned arithmetic also gives the magnitude of the lowest long long, which has no
// positive counterpart in the signed type.
DecimalNumber::DecimalNumber(long long whole)
    : DecimalNumber(whole < 0,
                    std::to_string(whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                             : static_cast<unsigned long long>(whole)),
                    "") {}

DecimalNumber::DecimalNumber(bool negative, std::string whole, std::string fraction)
    : m_negative(negative), m_whole(std::move(whole)), m_fraction(std::move(fraction)) {
    // When there are only zeros, find_first_not_of returns npos and the minimum erases the whole
    // string, so zero is kept as two empty strings.
    m_whole.erase(0, std::min(m_whole.find_first_not_of('0'), m_whole.size()));
    const size_t lastDigit = m_fraction.find_last_not_of('0');
    m_fraction.erase(lastDigit == std::string::npos ? 0 : lastDigit + 1);
    // A zero with a sign would compare as less than plain zero.
    if (IsZero())
        m_negative = false;
}

std::optional<DecimalNumber> DecimalNumber::Read(const wxString& text, wxUniChar decimal,
                                                 wxUniChar group) {
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    const size_t end = trimmed.length();
    size_t at = 0;
    bool negative = false;
    if (at < end && (trimmed[at] == '+' || trimmed[at] == '-'))
        negative = trimmed[at++] == '-';
    std::string whole = takedigits(trimmed, at);
    // A `group` of 0 means that no group mark is accepted. The first group must have one to three
    // digits: "1.234,5" with "." as group mark gives the whole digits "1234" and the decimal "5".
    const bool grouped = group != 0 && at < end && trimmed[at] == group;
    if (grouped && (whole.empty() || whole.size() > 3))
        return std::nullopt;
    while (grouped && at < end && trimmed[at] == group) {
        const std::string digits = takedigits(trimmed, ++at);
        if (digits.size() != 3)
            return std::nullopt;
        whole += digits;
    }
    std::string fraction;
    if (decimal != 0 && at < end && trimmed[at] == decimal) {
        fraction = takedigits(trimmed, ++at);
        // "12," is read as 12, but a grouped number must have digits after its decimal mark.
        if (grouped && fraction.empty())
            return std::nullopt;
    }
    // Either side of the mark may be empty, as in ".5" and "5.", but not both.
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    if (!grouped && at < end && (trimmed[at] == 'e' || trimmed[at] == 'E')) {
        const std::optional<int> exponent = takeexponent(trimmed, at);
        if (!exponent)
            return std::nullopt;
        shiftmark(whole, fraction, *exponent);
    }
    // Anything left over makes the whole text invalid: "1,2,3" with a decimal comma stops at the
    // second comma.
    if (at != end)
        return std::nullopt;
    return DecimalNumber(negative, std::move(whole), std::move(fraction));
}

// Multiplies from the last digit on, with the decimals counted off again afterwards. 12.5 times
// 100 turns "125" into "500" with a carry of 12, so "12500", and one decimal gives 1250.0. The
// factor must not be negative: it is taken as unsigned and the sign stays that of the number.
DecimalNumber DecimalNumber::Times(int factor) const {
    const std::string digits = m_whole + m_fraction;
    std::string product(digits.size(), '0');
    unsigned long long carry = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        const unsigned long long value =
            static_cast<unsigned long long>(digits[i] - '0') * static_cast<unsigned>(factor) +
            carry;
        product[i] = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    if (carry > 0)
        product.insert(0, std::to_string(carry));
    const size_t wholeLength = product.size() - m_fraction.size();
    return DecimalNumber(m_negative, product.substr(0, wholeLength), product.substr(wholeLength));
}

// Cuts the decimals off towards zero. Up to 18 whole digits always fit a long long; a longer
// number gives `limit` with its sign.
long long DecimalNumber::Truncated() const {
    constexpr size_t limitDigits = 18;
    long long magnitude = limit;
    if (m_whole.size() <= limitDigits) {
        magnitude = 0;
        for (const char digit : m_whole)
            magnitude = magnitude * 10 + (digit - '0');
    }
    return m_negative ? -magnitude : magnitude;
}

// Rounds halves away from zero: 0.125 with a factor of 100 is 12.5 and gives 13, and -0.125 gives
// -13. The product is exact, so its first decimal alone decides.
long long DecimalNumber::Rounded(int factor) const {
    const DecimalNumber product = Times(factor);
    long long magnitude = std::abs(product.Truncated());
    if (!product.m_fraction.empty() && product.m_fraction[0] >= '5')
        magnitude = std::min(magnitude + 1, limit);
    return m_negative ? -magnitude : magnitude;
}

double DecimalNumber::ToDouble() const {
    // Zero has no digits at all, and from_chars needs at least one to read.
    const std::string digits =
        (m_whole.empty() ? "0" : m_whole) + (m_fraction.empty() ? "" : "." + m_fraction);
    double magnitude = 0;
    const std::from_chars_result read = std::from_chars(
        digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
    // from_chars leaves the result untouched when out of range. With whole digits the number can
    // only be too large, without them only too small.
    if (read.ec == std::errc::result_out_of_range)
        magnitude = m_whole.empty() ? 0.0 : std::numeric_limits<double>::infinity();
    return m_negative ? -magnitude : magnitude;
}

// Equal signs add the magnitudes; otherwise the smaller is taken from the larger, whose sign the
// result gets. 12.5 + -3.25 is "1250" less "0325", so "0925", and two decimals give 9.25. Equal
// magnitudes leave only zeros, and the constructor drops their sign.
DecimalNumber DecimalNumber::operator+(const DecimalNumber& other) const {
    const AlignedDigits digits = aligndigits(m_whole, m_fraction, other.m_whole, other.m_fraction);
    std::string sum;
    bool negative = m_negative;
    if (m_negative == other.m_negative) {
        sum = adddigits(digits.first, digits.second);
    } else if (digits.first >= digits.second) {
        sum = subtractdigits(digits.first, digits.second);
    } else {
        sum = subtractdigits(digits.second, digits.first);
        negative = other.m_negative;
    }
    const size_t wholeLength = sum.size() - digits.fractionLength;
    return DecimalNumber(negative, sum.substr(0, wholeLength), sum.substr(wholeLength));
}

DecimalNumber DecimalNumber::operator-(const DecimalNumber& other) const {
    DecimalNumber negated = other;
    // The sign is set here without the constructor, so zero must be kept from becoming negative.
    negated.m_negative = !other.m_negative && !other.IsZero();
    return *this + negated;
}

std::strong_ordering DecimalNumber::operator<=>(const DecimalNumber& other) const {
    if (m_negative != other.m_negative)
        return m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const std::strong_ordering magnitudes =
        comparemagnitudes(m_whole, m_fraction, other.m_whole, other.m_fraction);
    // Of two negative numbers the one with the larger magnitude is less; comparing 0 with the
    // ordering reverses it.
    return m_negative ? 0 <=> magnitudes : magnitudes;
}
