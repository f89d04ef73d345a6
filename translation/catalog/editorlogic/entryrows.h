// The rows of the entry list: which entry each row shows and where each entry stands.
//
// The editor window groups the entries by state (untranslated, failed check, fuzzy, the rest,
// each group in catalog order); the translation window keeps catalog order and shows every
// marker comment line ("# #...") of an entry as a comment row above the entry's own row.
#pragma once

#include <vector>

class Catalog;
class CatalogItem;

// The kind of a row: a comment row shows marker line k >= 0 of its entry.
constexpr int ROW_WITH_COMMENT_ROWS = -1;
constexpr int ROW_WITHOUT_COMMENT_ROWS = -2;

class EntryRows {
public:
    // Rebuilds the tables from the catalog; a null catalog gives no rows. The two modes are
    // never both set.
    void Build(const Catalog* catalog, bool groupByState, bool showCommentRows);

    int GetRowCount() const { return static_cast<int>(m_rowToCatalog.size()); }
    // The entry of a row (a comment row's entry is the one below it), -1 for -1 or beyond.
    int GetIndexInCatalog(int row) const;
    // The entry's own row, -1 for -1 or beyond.
    int GetItemIndex(int entry) const;
    // The row's kind: the marker line it shows, or one of the two entry-row kinds; always
    // ROW_WITHOUT_COMMENT_ROWS while comment rows are off.
    int GetRowKind(int row) const;
    bool IsCommentRow(int row) const { return GetRowKind(row) >= 0; }
    bool HasRowKinds() const { return !m_rowKinds.empty(); }

private:
    std::vector<int> m_rowToCatalog;
    std::vector<int> m_catalogToRow;
    std::vector<int> m_rowKinds;
};

// The translation window's search for unfinished entries: the next row after `start` (held
// within the rows) in the direction, wrapping around at either end, whose entry is untranslated
// (with `untranslated`), fuzzy (with `fuzzy`) or failed its check (with `bad`). Comment rows are
// passed over, so the entry's own row is found. `start` itself when no other row qualifies; -1
// without rows.
int nextunfinishedrow(const EntryRows& rows, const Catalog& catalog, int start, bool forward,
                      bool untranslated, bool fuzzy, bool bad);

// The entry's group in the editor window: 0 untranslated, 1 failed check, 2 fuzzy, 3 the rest.
int entrygroup(const CatalogItem& item);

// The list's image of an entry: its bookmark (-1 none) in the digit, a comment and a
// modification mark.
inline int entryimage(int bookmark, bool commented, bool modified) {
    return (bookmark + 1) * 4 + (commented ? 1 : 0) + (modified ? 2 : 0);
}
