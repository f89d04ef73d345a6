/*
 * Reads and replaces the representation and the tip style in a 64-bit settings word, and hands a
 * chosen word to both settings objects. The replacing functions return a changed copy in which all
 * other bits stay as they were.
 */
#include "vrt/model/settings/moresettings.h"

namespace {

constexpr uint64_t bitof(int bit) {
    return uint64_t{1} << bit;
}

constexpr uint64_t tipStyleMask = uint64_t{0xF} << settingbits::tipStyle;

} // namespace

void storechosensettings(uint32_t word, ShellSettings& shell, CalculatorSettings& settings) {
    shell.TakeChosenBits(word);
    settings.TakeChosenBits(word);
}

int representationof(uint64_t word) {
    const auto bit = [word](int index) { return static_cast<int>((word >> index) & 1); };
    return 2 * bit(settingbits::tipsAsClasses) + bit(settingbits::tipsColoured);
}

uint64_t withrepresentation(uint64_t word, int representation) {
    word &= ~(bitof(settingbits::tipsAsClasses) | bitof(settingbits::tipsColoured));
    // Representation 2 sets only tipsAsClasses and 3 sets both bits, matching the sum in
    // representationof.
    if (representation > 1)
        word |= bitof(settingbits::tipsAsClasses);
    if (representation % 2 == 1)
        word |= bitof(settingbits::tipsColoured);
    return word;
}

int tipstyleof(uint64_t word) {
    // The field is four bits wide, but values other than 1 read as 0.
    return ((word & tipStyleMask) >> settingbits::tipStyle) == 1 ? 1 : 0;
}

uint64_t withtipstyle(uint64_t word, int style) {
    return (word & ~tipStyleMask) |
           (static_cast<uint64_t>(style == 1 ? 1 : 0) << settingbits::tipStyle);
}
