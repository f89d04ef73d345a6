/*
 * Turns numbers, byte strings and wxWidgets texts into the notation that PDF content streams use,
 * with each function independent of the others.
 */
#include "cmn/pdf/pdfsyntax.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string pdfnum(double value) {
    if (!std::isfinite(value))
        value = 0;
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    std::string text(buffer, end.ptr);
    // The decimal point stops this loop, so 100 goes from "100.000" to "100." and then to "100".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A small negative value such as -0.0001 is rounded to "-0.000" and stripped to "-0".
    return text == "-0" ? "0" : text;
}

std::string pdfliteral(const std::string& bytes) {
    std::string text = "(";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '(' || c == ')') {
            text += '\\';
            text += c;
        } else if (b < 32 || b > 126) {
            char escape[8];
            // Three octal digits in each case, so that a digit after the byte is not taken into
            // the escape: a line feed before "7" gives \0127.
            std::snprintf(escape, sizeof escape, "\\%03o", b);
            text += escape;
        } else {
            text += c;
        }
    }
    return text + ")";
}

std::string pdfhex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::string pdfutf8(const wxString& text) {
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}
