// How the matches table of the report wraps into blocks when the page is too narrow for all its
// columns. Every block begins with the match numbers; the groups after the match column are the
// result, the three chances, the three odds of each odds set and the notes, and a group never
// splits.
#pragma once

#include <vector>

struct MatchesColumnWidths {
    double number = 0;
    double match = 0;
    double result = 0;
    double chance = 0; // each of three
    double odds = 0;   // each of three per odds set
    double notes = 0;
};

struct MatchesBlocks {
    int blocks = 1;
    bool notes = true;
    // Per group after the match column (result, chances, each odds set, notes): whether it
    // begins a new block.
    std::vector<bool> newBlock;

    bool BeginsBlock(std::size_t group) const { return newBlock[group]; }
    // Whether the group is the last of its block, so that it closes the block on the right.
    bool EndsBlock(std::size_t group) const;
};

// Groups after the match column.
inline std::size_t matchesresultgroup() {
    return 0;
}
inline std::size_t matcheschancegroup() {
    return 1;
}
inline std::size_t matchesoddsgroup(int set) {
    return 2 + static_cast<std::size_t>(set);
}
inline std::size_t matchesnotesgroup(int oddsSets) {
    return 2 + static_cast<std::size_t>(oddsSets);
}

// The blocks of a table of `oddsSets` odds sets on a page `width` wide; `hasNotes` when a match
// has notes.
MatchesBlocks matchesblocks(const MatchesColumnWidths& w, int oddsSets, bool hasNotes,
                            double width);
