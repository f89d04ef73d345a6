#include "translation/catalog/editorlogic/entryindex.h"

#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

EntryIndex::EntryIndex(const Catalog& catalog, Keys keys) {
    const int count = static_cast<int>(catalog.GetCount());
    m_first.reserve(static_cast<size_t>(count));
    for (int entry = 0; entry < count; ++entry) {
        const wxString& msgid = catalog[static_cast<size_t>(entry)].GetString();
        m_first.emplace(keys == Keys::Unescaped
                            ? decodedstring(viewof(msgid), catalog.Header().Charset)
                            : msgid,
                        entry);
    }
}

int EntryIndex::Find(const wxString& msgid) const {
    const auto found = m_first.find(msgid);
    return found == m_first.end() ? -1 : found->second;
}
