// How the fuzz targets take their inputs apart, shared by the targets and by the program that
// writes their seeds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace fuzzinput {

// The password of the encrypted documents among the container's seeds.
inline constexpr const char* password = "fuzz";

// The pools body target: the first byte picks the version the rest is read as.
inline constexpr std::array<int, 15> versions{121,  200,  210,  211,  212,  2122, 2123, 2124,
                                              2130, 2134, 2150, 2170, 2171, 2190, 2200};
inline int versionof(std::uint8_t first) {
    return versions[first % versions.size()];
}
inline std::uint8_t versionbyte(int version) {
    for (std::size_t i = 0; i < versions.size(); ++i) {
        if (versions[i] == version) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return 0;
}

// The text import target: the first byte picks the import type, 1 to 7.
inline int importtypeof(std::uint8_t first) {
    return 1 + first % 7;
}
inline std::uint8_t importtypebyte(int type) {
    return static_cast<std::uint8_t>(type - 1);
}

// The filter text target: the first byte picks the tip notation, the second the grid row of the
// first cell; the rest is UTF-8 text, a cell on each line.
inline constexpr int notations = 5;
inline int notationof(std::uint8_t first) {
    return first % notations;
}

} // namespace fuzzinput
