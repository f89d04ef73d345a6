// The example ticket format kept in the program: a *.vrx file of 12 matches and 2 lines with the
// extra-mark groups "ManyExtraMarks" (21 marks) and "Joker" (one mark). The translation tests
// print on it.
#pragma once

#include <cstddef>

inline constexpr std::size_t sizeofvrxexample = 490;
extern const unsigned char vrxexample[sizeofvrxexample];
