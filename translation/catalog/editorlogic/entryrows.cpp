/*
 * Lays out a catalog as list rows and finds the next row that needs work. Build fills the tables
 * that translate between rows and entries, and the getters read them with range checks.
 * nextunfinishedrow walks those rows and looks at the catalog's entries, so it needs the same
 * catalog, with its entries unchanged in number and order since Build.
 */
#include "translation/catalog/editorlogic/entryrows.h"

#include <algorithm>
#include <array>

#include "translation/catalog/po/catalog.h"

int entrygroup(const CatalogItem& item) {
    // The order of the tests decides where an entry with several states goes: one that is fuzzy
    // and failed its check lands in group 1.
    if (!item.IsTranslated())
        return 0;
    if (item.FailedCheck())
        return 1;
    return item.IsFuzzy() ? 2 : 3;
}

void EntryRows::Build(const Catalog* catalog, bool groupByState, bool showCommentRows) {
    m_rowToCatalog.clear();
    m_catalogToRow.clear();
    m_rowKinds.clear();
    if (!catalog)
        return;
    const int count = static_cast<int>(catalog->GetCount());
    m_catalogToRow.assign(count, -1);
    std::array<std::vector<int>, 4> groups;
    // Without grouping every entry goes into the last group, which leaves catalog order as it is.
    for (int entry = 0; entry < count; ++entry)
        groups[groupByState ? entrygroup((*catalog)[entry]) : 3].push_back(entry);
    const bool comments = showCommentRows && !groupByState;
    for (const std::vector<int>& group : groups) {
        for (const int entry : group) {
            const int markers =
                comments ? static_cast<int>((*catalog)[entry].GetMarkerComments().size()) : 0;
            // Suppose entry 0 has two marker lines and entry 1 none, with comment rows on. The
            // rows then show entries 0, 0, 0, 1 with kinds 0, 1, -1, -2, and the entries' own rows
            // are 2 and 3.
            for (int line = 0; line < markers; ++line) {
                m_rowToCatalog.push_back(entry);
                m_rowKinds.push_back(line);
            }
            m_catalogToRow[entry] = static_cast<int>(m_rowToCatalog.size());
            m_rowToCatalog.push_back(entry);
            // Kinds are stored for all rows or for none, so an empty m_rowKinds means that comment
            // rows are off.
            if (comments)
                m_rowKinds.push_back(markers > 0 ? ROW_WITH_COMMENT_ROWS
                                                 : ROW_WITHOUT_COMMENT_ROWS);
        }
    }
}

int EntryRows::GetIndexInCatalog(int row) const {
    if (row < 0 || row >= GetRowCount())
        return -1;
    return m_rowToCatalog[row];
}

int EntryRows::GetItemIndex(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(m_catalogToRow.size()))
        return -1;
    return m_catalogToRow[entry];
}

int EntryRows::GetRowKind(int row) const {
    if (m_rowKinds.empty() || row < 0 || row >= static_cast<int>(m_rowKinds.size()))
        return ROW_WITHOUT_COMMENT_ROWS;
    return m_rowKinds[row];
}

int nextunfinishedrow(const EntryRows& rows, const Catalog& catalog, int start, bool forward,
                      bool untranslated, bool fuzzy, bool bad) {
    const int count = rows.GetRowCount();
    if (count == 0)
        return -1;
    const int first = std::clamp(start, 0, count - 1);
    for (int row = first;;) {
        // Adding count - 1 steps back without a negative remainder: from row 0 of 5 it gives 4.
        row = forward ? (row + 1) % count : (row + count - 1) % count;
        // This test comes before the comment-row test, since otherwise a search that began on a
        // comment row and found nothing would never end.
        if (row == first)
            return first;
        if (rows.IsCommentRow(row))
            continue;
        const CatalogItem& item = catalog[static_cast<size_t>(rows.GetIndexInCatalog(row))];
        if ((untranslated && !item.IsTranslated()) || (fuzzy && item.IsFuzzy()) ||
            (bad && item.FailedCheck()))
            return row;
    }
}
