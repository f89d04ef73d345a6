// Names of parameterised test cases: GoogleTest allows only letters, digits and underscores.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A description as a test name: "all, tips in force" gives "AllTipsInForce", "matches 3-5"
// gives "Matches3_5".
inline std::string casename(std::string_view description) {
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        const bool digits = !name.empty() && std::isdigit(static_cast<unsigned char>(name.back()));
        if (wordStart && digits && std::isdigit(static_cast<unsigned char>(c)))
            name += '_';
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// A number as a part of a test name: -5 gives "Minus5".
inline std::string numbername(long long value) {
    return value < 0 ? std::string("Minus").append(std::to_string(-value)) : std::to_string(value);
}

// Numbers as a part of a test name: {0, -1, 2} gives "0_Minus1_2".
template <typename Numbers> std::string numbersname(const Numbers& values) {
    std::string name;
    for (const auto value : values) {
        if (!name.empty())
            name += '_';
        name += numbername(value);
    }
    return name;
}
