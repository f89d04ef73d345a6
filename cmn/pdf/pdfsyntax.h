// Numbers and strings in the syntax of PDF content streams.
#pragma once

#include <string>
#include <wx/string.h>

// A number with at most three decimals and without trailing zeros.
std::string pdfnum(double value);
// A literal string: the bytes in parentheses, with backslash, parentheses and bytes outside
// printable ASCII escaped.
std::string pdfliteral(const std::string& bytes);
// Upper-case hexadecimal digits of the bytes.
std::string pdfhex(const std::string& bytes);
// The UTF-8 bytes of a text.
std::string pdfutf8(const wxString& text);
