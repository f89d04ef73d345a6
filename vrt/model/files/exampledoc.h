// The example document kept in the program: a plain version-2171 file, opened from memory.
// exampledoc.cpp is written by the tool vrt/tools/makeexample.cpp; do not edit it by hand.
#pragma once

#include <cstddef>

extern const unsigned char example[];
extern const std::size_t sizeofexample;
