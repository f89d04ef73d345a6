// A list from which entries are taken by their index among those still in it, keeping the
// order of the others, as a vector erase would, but in logarithmic time.
#pragma once

#include <span>
#include <vector>

class OrderedPool {
public:
    explicit OrderedPool(std::span<const int> values);

    int Size() const { return size; }
    // Takes the entry at `index` (0..Size()-1) among the remaining ones and returns its value.
    int TakeAt(int index);
    // Takes the entry at `slot`, its place in the original list; false when it is gone.
    bool TakeSlot(int slot);
    bool Contains(int slot) const { return present[slot]; }
    // The values still in the list, in order.
    std::vector<int> Remaining() const;

private:
    void Remove(int slot);

    std::vector<int> values;
    std::vector<char> present;
    // Fenwick tree of the present flags.
    std::vector<int> tree;
    int highestStep = 1;
    int size;
};
