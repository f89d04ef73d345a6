/*
 * Maps each entry's decoded key to its position in the catalog, so that entries of catalogs in
 * different charsets can be matched. Both the constructor and the lookup by item build their keys
 * with lookupkey, which keeps them comparable.
 */
#include "translation/catalog/editorlogic/entryindex.h"

#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

wxString lookupkey(const CatalogItem& item, const wxString& charset) {
    wxString key = decodedstring(viewof(item.GetString()), charset);
    // The context keeps entries with the same msgid apart: msgid "Open" in context "menu" has the
    // key "menu\x04Open", which a search for "Open" does not match.
    if (item.HasContext())
        key.Prepend(decodedstring(viewof(item.GetContext()), charset) + wxUniChar(4));
    return key;
}

EntryIndex::EntryIndex(const Catalog& catalog) {
    const int count = static_cast<int>(catalog.GetCount());
    m_first.reserve(static_cast<size_t>(count));
    // emplace leaves an existing key alone, so with duplicates the lowest position stays.
    for (int entry = 0; entry < count; ++entry)
        m_first.emplace(lookupkey(catalog[static_cast<size_t>(entry)], catalog.Header().Charset),
                        entry);
}

int EntryIndex::Find(const wxString& key) const {
    const auto found = m_first.find(key);
    return found == m_first.end() ? -1 : found->second;
}

int EntryIndex::Find(const CatalogItem& item, const wxString& charset) const {
    return Find(lookupkey(item, charset));
}
