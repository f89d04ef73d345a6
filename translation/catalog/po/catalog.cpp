/*
 * Keeps a catalog's items, deleted items and header data, and works out counts from them at each
 * call. A bookmark is recorded twice, as a mark on the item and as the item's index in the
 * header's slot; SetBookmark changes both sides together, and AttachBookmarks sets the marks from
 * the slots.
 */
#include "translation/catalog/po/catalog.h"

#include <climits>
#include <utility>
#include <wx/wxcrt.h>

Catalog::Catalog(LexaroFrame* owner) : m_owner(owner) {}

Catalog::Catalog(const wxString& file, LexaroFrame* owner) : m_owner(owner) {
    m_isOk = Load(file);
}

Catalog::~Catalog() {
    Clear();
}

void Catalog::Clear() {
    m_items.clear();
    m_deletedItems.clear();
    m_isOk = true;
    m_header.Bookmarks.fill(NO_BOOKMARK);
}

// The headers stay where they are, and the bookmark slots with them.
void Catalog::SwapEntries(Catalog& other) {
    m_items.swap(other.m_items);
    m_deletedItems.swap(other.m_deletedItems);
}

void Catalog::Reserve(size_t items, size_t deletedItems) {
    m_items.reserve(m_items.size() + items);
    m_deletedItems.reserve(m_deletedItems.size() + deletedItems);
}

// If item 5 has bookmark 2 and item 3 has bookmark 1, giving 1 to item 5 empties slot 2, unmarks
// item 3, puts 5 in slot 1 and returns 3. Clearing comes before setting, so that giving an item
// the bookmark it already has leaves it marked.
int Catalog::SetBookmark(int item, Bookmark bookmark) {
    const int old = bookmark == NO_BOOKMARK ? -1 : m_header.Bookmarks[bookmark];
    const Bookmark current = m_items[item].GetBookmark();
    if (current != NO_BOOKMARK)
        m_header.Bookmarks[current] = NO_BOOKMARK;
    if (old >= 0)
        m_items[old].SetBookmark(NO_BOOKMARK);
    m_items[item].SetBookmark(bookmark);
    if (bookmark != NO_BOOKMARK)
        m_header.Bookmarks[bookmark] = item;
    return old;
}

void Catalog::AttachBookmarks() {
    for (int slot = 0; slot < BOOKMARK_LAST; ++slot) {
        const int item = m_header.Bookmarks[slot];
        // Slots that are empty or point past the last item are passed over.
        if (item >= 0 && static_cast<size_t>(item) < m_items.size())
            m_items[item].SetBookmark(static_cast<Bookmark>(slot));
    }
}

CatalogStatistics Catalog::GetStatistics() const {
    CatalogStatistics counts;
    for (const CatalogItem& item : m_items) {
        const bool bad = item.GetValidity() == VALIDITY_INVALID;
        ++counts.all;
        // The counts overlap: a fuzzy item with invalid tokens adds to both, so they need not sum
        // up to all.
        counts.fuzzy += item.IsFuzzy();
        counts.badTokens += bad;
        counts.untranslated += !item.IsTranslated();
        counts.unchecked += item.IsTranslated() && item.GetValidity() == VALIDITY_UNKNOWN;
        counts.finished += item.IsTranslated() && !item.IsFuzzy() && !bad;
    }
    return counts;
}

void Catalog::GetStatistics(int* all, int* fuzzy, int* badtokens, int* untranslated,
                            int* unchecked) const {
    const CatalogStatistics counts = GetStatistics();
    const std::pair<int*, int> outputs[] = {{all, counts.all},
                                            {fuzzy, counts.fuzzy},
                                            {badtokens, counts.badTokens},
                                            {untranslated, counts.untranslated},
                                            {unchecked, counts.unchecked}};
    for (const auto& [out, count] : outputs) {
        // A caller passes null for a count it does not want.
        if (out)
            *out = count;
    }
}

unsigned Catalog::GetPluralFormsCount() const {
    const HeaderData::Entry* entry = m_header.Find("Plural-Forms");
    if (!entry)
        return 0;
    // "nplurals=2; plural=(n != 1);" is cut to "nplurals=2", then to "2".
    const wxString first = entry->Value.BeforeFirst(';');
    if (first.BeforeFirst('=') != "nplurals")
        return 0;
    wxString number = first.AfterFirst('=');
    number.Trim(false);
    unsigned long count = 0;
    // The digit test refuses a sign, which ToULong would accept; the limit keeps the count within
    // an int.
    if (number.empty() || !wxIsdigit(number[0]) || !number.ToULong(&count) || count > INT_MAX)
        return 0;
    return static_cast<unsigned>(count);
}
