/*
 * Takes entries out of a list by rank or by original place without moving the others. Flags mark
 * what is left and a tree of partial counts turns a rank into a slot; one private step updates
 * both, so they agree.
 */
#include "vrt/calc/orderedpool.h"

OrderedPool::OrderedPool(std::span<const int> values)
    : values(values.begin(), values.end()), present(values.size(), 1), tree(values.size() + 1, 0),
      size(static_cast<int>(values.size())) {
    for (int i = 1; i <= size; ++i) {
        tree[i] += 1;
        // Node i is complete here, as its children have smaller indices, so one sweep builds the
        // tree.
        const int parent = i + (i & -i);
        if (parent <= size) {
            tree[parent] += tree[i];
        }
    }
    while (highestStep * 2 <= size) {
        highestStep *= 2;
    }
}

int OrderedPool::TakeAt(int index) {
    // Descends the tree to the slot with exactly `index` present entries before it.
    int slot = 0;
    int before = index;
    for (int step = highestStep; step > 0; step /= 2) {
        const int next = slot + step;
        // With slot 1 of 4 gone and index 1, step 4 fails (3 > 1), step 2 passes one entry and
        // step 1 fails: slot 2. Equality moves on, which also skips gone slots.
        if (next <= static_cast<int>(values.size()) && tree[next] <= before) {
            slot = next;
            before -= tree[next];
        }
    }
    Remove(slot);
    return values[slot];
}

bool OrderedPool::TakeSlot(int slot) {
    // A second removal would lower the tree's counts twice.
    if (!present[slot]) {
        return false;
    }
    Remove(slot);
    return true;
}

void OrderedPool::Remove(int slot) {
    present[slot] = 0;
    --size;
    for (int i = slot + 1; i < static_cast<int>(tree.size()); i += i & -i) {
        --tree[i];
    }
}

std::vector<int> OrderedPool::Remaining() const {
    std::vector<int> left;
    left.reserve(size);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (present[i]) {
            left.push_back(values[i]);
        }
    }
    return left;
}
