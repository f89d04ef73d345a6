/*
 * Turns bit numbers, which must lie in 0 to 63, into masks; exclusive or sets a bit already known
 * to differ.
 */
#include "cmn/core/settingsbits.h"

SettingsBits::SettingsBits(std::initializer_list<int> bits, uint64_t factory)
    : m_factory(factory), m_copy(factory) {
    for (int bit : bits)
        m_mask |= uint64_t{1} << bit;
}

bool SettingsBits::SetBit(int bit, bool on) {
    if (Bit(bit) == on)
        return false;
    m_copy ^= uint64_t{1} << bit;
    return true;
}
