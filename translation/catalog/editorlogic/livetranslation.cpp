/*
 * Answers text lookups from a catalog through an index of its keys, and walks the entries instead
 * when their number no longer matches the indexed one.
 */
#include "translation/catalog/editorlogic/livetranslation.h"

#include "translation/catalog/po/catalog.h"

wxString findtranslationbywalk(const Catalog* catalog, const wxString& text) {
    if (!catalog)
        return wxString();
    const wxString& charset = catalog->Header().Charset;
    for (size_t i = 0; i < catalog->GetCount(); ++i) {
        // The first equal key ends the walk even if its entry has no usable translation; a later
        // duplicate is not tried.
        if (lookupkey((*catalog)[i], charset) == text)
            return (*catalog)[i].GetValidTranslation(0, charset);
    }
    return wxString();
}

void LiveTranslation::Index(const Catalog* catalog) {
    // Only the pointer is kept, so the catalog must outlive its use here or be replaced by another
    // call of Index.
    m_catalog = catalog;
    m_count = catalog ? catalog->GetCount() : 0;
    m_index = catalog ? EntryIndex(*catalog) : EntryIndex();
}

wxString LiveTranslation::Find(const wxString& text) const {
    if (!m_catalog || m_catalog->GetCount() == 0)
        return wxString();
    if (m_catalog->GetCount() != m_count)
        return findtranslationbywalk(m_catalog, text);
    const int entry = m_index.Find(text);
    return entry < 0 ? wxString()
                     : (*m_catalog)[static_cast<size_t>(entry)].GetValidTranslation(
                           0, m_catalog->Header().Charset);
}
