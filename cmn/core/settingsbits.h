// A settings page's working copy of a word of bits, such as the settings word.
//
// A page keeps a copy of a whole word and edits only the bits of its mask. Applying it merges
// those bits into the applied word; the bits that changed tell what has to be refreshed.
#pragma once

#include <cstdint>
#include <initializer_list>

// The bits a page edits of a word, and its working copy of that word.
class SettingsBits {
public:
    SettingsBits(std::initializer_list<int> bits, uint64_t factory);

    uint64_t Mask() const { return m_mask; }
    uint64_t Copy() const { return m_copy; }
    // The applied word becomes the working copy.
    void Load(uint64_t applied) { m_copy = applied; }

    bool Bit(int bit) const { return (m_copy >> bit) & 1; }
    // Sets a bit of the copy; true when that changed it.
    bool SetBit(int bit, bool on);
    // The factory value of a bit of the mask.
    bool FactoryBit(int bit) const { return (m_factory >> bit) & 1; }

    // The bits of the mask in which the copy differs from the applied word.
    uint64_t ChangedBits(uint64_t applied) const { return (applied ^ m_copy) & m_mask; }
    // The applied word with the copy's bits of the mask.
    uint64_t Merged(uint64_t applied) const { return (applied & ~m_mask) | (m_copy & m_mask); }

private:
    uint64_t m_mask = 0;
    uint64_t m_factory = 0;
    uint64_t m_copy = 0;
};
