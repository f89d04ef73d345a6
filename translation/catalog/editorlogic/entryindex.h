// The first entry of every msgid of a catalog, found without walking the entries.
#pragma once

#include <unordered_map>
#include <wx/string.h>

class Catalog;
class CatalogItem;

// The key gettext looks an entry up by, read from the catalog (decodedstring): its msgid, after
// its context and the separator "\x04" when it has one.
wxString lookupkey(const CatalogItem& item, const wxString& charset);

class EntryIndex {
public:
    // How the entries are keyed: by their msgids as stored (escaped, as in the file), or by
    // gettext's lookup keys (lookupkey), as the program looks its texts up.
    enum class Keys { Stored, Unescaped };

    EntryIndex() = default;
    // Indexes the entries of the catalog as they are now; a later change of its set of entries
    // needs a new index.
    explicit EntryIndex(const Catalog& catalog, Keys keys = Keys::Stored);

    // The first entry with the msgid, -1 when none has it.
    int Find(const wxString& msgid) const;

private:
    std::unordered_map<wxString, int> m_first;
};
