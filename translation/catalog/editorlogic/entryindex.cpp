#include "translation/catalog/editorlogic/entryindex.h"

#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

wxString lookupkey(const CatalogItem& item, const wxString& charset) {
    wxString key = decodedstring(viewof(item.GetString()), charset);
    if (item.HasContext())
        key.Prepend(decodedstring(viewof(item.GetContext()), charset) + wxUniChar(4));
    return key;
}

EntryIndex::EntryIndex(const Catalog& catalog, Keys keys) {
    const int count = static_cast<int>(catalog.GetCount());
    m_first.reserve(static_cast<size_t>(count));
    for (int entry = 0; entry < count; ++entry) {
        const CatalogItem& item = catalog[static_cast<size_t>(entry)];
        m_first.emplace(keys == Keys::Unescaped ? lookupkey(item, catalog.Header().Charset)
                                                : item.GetString(),
                        entry);
    }
}

int EntryIndex::Find(const wxString& msgid) const {
    const auto found = m_first.find(msgid);
    return found == m_first.end() ? -1 : found->second;
}
