// Taking translations over from another catalog: the inclusion of its translations into this
// one, the obsolete-marked entries, and the older translation that the translation window
// merges.
#include "translation/catalog/editorlogic/translationcatalog.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "translation/catalog/editorlogic/entryindex.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/po/catalogtext.h"
#include "translation/catalog/po/pluralforms.h"

#include <wx/translation.h>

namespace {

// The first entry of `other` with the msgctxt and msgid of `item`, an entry of a catalog in
// `charset`, or null.
CatalogItem* firstmatch(Catalog& other, const EntryIndex& index, const CatalogItem& item,
                        const wxString& charset) {
    const int found = index.Find(item, charset);
    return found < 0 ? nullptr : &other[static_cast<size_t>(found)];
}

// The translated entries of a catalog, in order, by their stripped text.
std::unordered_map<wxString, std::vector<size_t>> translatedbystripped(const Catalog& catalog) {
    std::unordered_map<wxString, std::vector<size_t>> found;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        if (catalog[i].IsTranslated())
            found[catalog[i].GetStrippedString()].push_back(i);
    }
    return found;
}

// Whether the first translation of `source` takes the arguments of the msgid of `item`: a
// translation of similar text may name others ("%d" for "%s"), which no entry may keep.
bool takesarguments(const CatalogItem& item, const Catalog& catalog, const CatalogItem& source,
                    const Catalog& sourceCatalog) {
    return formatsmatch(
        decodedstring(viewof(item.GetString()), catalog.Header().Charset),
        decodedstring(viewof(source.GetTranslation(0)), sourceCatalog.Header().Charset));
}

// How a catalog chooses the form of a number, as its header's "Plural-Forms" states; nothing
// where it states no rule that parses.
std::unique_ptr<PluralFormsCalculator> pluralrule(const Catalog& catalog) {
    const Catalog::HeaderData::Entry* entry = catalog.Header().Find("Plural-Forms");
    return entry ? PluralFormsCalculator::make(entry->Value.ToAscii('_').data()) : nullptr;
}

// The number of forms that two rules both have when they choose the same form for every number
// that the catalogs' rules tell apart: every number up to 10,000, which covers the periods of
// 10, 100 and 1000 that they use, and the round large numbers that some single out. 0 where
// they differ or a catalog states no rule.
unsigned sharedforms(const Catalog& catalog, const Catalog& other) {
    const std::unique_ptr<PluralFormsCalculator> own = pluralrule(catalog);
    const std::unique_ptr<PluralFormsCalculator> others = pluralrule(other);
    if (!own || !others || own->nplurals() < 1 || own->nplurals() != others->nplurals())
        return 0;
    const auto same = [&](int n) { return own->evaluate(n) == others->evaluate(n); };
    for (int n = 0; n <= 10000; ++n) {
        if (!same(n))
            return 0;
    }
    for (const int n : {100000, 1000000, 10000000, 100000000, 1000000000}) {
        if (!same(n) || !same(n + 1))
            return 0;
    }
    return static_cast<unsigned>(own->nplurals());
}

// The translations that an entry of one catalog takes from an entry of another: a singular
// entry the first form of any; a plural entry every form of a plural entry, where the two
// catalogs choose their forms alike and that entry has them all. A plural entry never takes
// forms that mean other numbers or that its catalog does not count, which msgfmt refuses.
class TakenForms {
public:
    TakenForms(const Catalog& catalog, const Catalog& other)
        : m_plurals(sharedforms(catalog, other)) {}

    bool Fits(const CatalogItem& item, const CatalogItem& source) const {
        return !item.HasPlural() ||
               (m_plurals > 0 && source.HasPlural() && source.GetTranslationsCount() == m_plurals);
    }
    // Whether the entry holds what Take would give it.
    bool Same(const CatalogItem& item, const CatalogItem& source) const {
        return item.HasPlural() ? item.GetTranslations() == source.GetTranslations()
                                : item.GetTranslation(0) == source.GetTranslation(0);
    }
    void Take(CatalogItem& item, const CatalogItem& source) const {
        if (item.HasPlural())
            item.SetTranslations(source.GetTranslations());
        else
            item.SetTranslation(source.GetTranslation(0), 0);
    }

private:
    unsigned m_plurals;
};

bool hastranslation(const CatalogItem& item) {
    for (const wxString& translation : item.GetTranslations()) {
        if (!translation.empty())
            return true;
    }
    return false;
}

// Every entry of `merged` as the entry of `reference` with its msgctxt and msgid stands, but
// that one without any translation there takes the merged entry's translations and fuzzy flag
// when the merged entry is translated with forms that fit it (`forms`).
void keepentries(Catalog& merged, const Catalog& reference, const TakenForms& forms) {
    const EntryIndex index(reference);
    for (size_t i = 0; i < merged.GetCount(); ++i) {
        CatalogItem& item = merged[i];
        const int found = index.Find(item, merged.Header().Charset);
        if (found < 0)
            continue;
        CatalogItem kept = reference[static_cast<size_t>(found)];
        if (!hastranslation(kept) && item.IsTranslated() &&
            (kept.HasPlural() ? forms.Fits(kept, item) : item.GetTranslationsCount() == 1)) {
            kept.SetTranslations(item.GetTranslations());
            kept.SetFuzzy(item.IsFuzzy());
        }
        item = std::move(kept);
    }
}

// Copies of the translated entries of `older` whose msgctxt and msgid `catalog` lacks, marked
// obsolete ("# #obsolete").
std::vector<CatalogItem> markedobsolete(const Catalog& older, const Catalog& catalog) {
    const EntryIndex index(catalog);
    std::vector<CatalogItem> marked;
    for (size_t i = 0; i < older.GetCount(); ++i) {
        const CatalogItem& item = older[i];
        if (!item.IsTranslated() || index.Find(item, older.Header().Charset) >= 0)
            continue;
        CatalogItem& copy = marked.emplace_back(item);
        copy.SetFullComment("# #obsolete\n");
        copy.SetMarkerComments(wxArrayString(1, "# #obsolete"));
    }
    return marked;
}

} // namespace

void Catalog::getinclusionsummary(Catalog* other, wxArrayString& newTranslations,
                                  wxArrayString& replacedTranslations) {
    const EntryIndex index(*other);
    const TakenForms forms(*this, *other);
    for (const CatalogItem& item : m_items) {
        const CatalogItem* match = firstmatch(*other, index, item, m_header.Charset);
        if (!match || !match->IsTranslated() || !forms.Fits(item, *match) ||
            forms.Same(item, *match))
            continue;
        if (!item.IsTranslated())
            newTranslations.Add(match->GetString());
        else if (!match->IsFuzzy())
            replacedTranslations.Add(item.GetString());
    }
}

void Catalog::includetranslatedstrings(Catalog* other, unsigned& equalMessages, unsigned& replaced,
                                       unsigned& added, unsigned& equalTranslations) {
    equalMessages = replaced = added = equalTranslations = 0;
    const EntryIndex index(*other);
    const TakenForms forms(*this, *other);
    for (CatalogItem& item : m_items) {
        const CatalogItem* match = firstmatch(*other, index, item, m_header.Charset);
        if (!match)
            continue;
        ++equalMessages;
        if (!match->IsTranslated() || !forms.Fits(item, *match))
            continue;
        if (forms.Same(item, *match)) {
            ++equalTranslations;
            if (!match->IsFuzzy())
                item.SetFuzzy(false);
        } else if (!match->IsFuzzy() || !item.IsTranslated()) {
            ++(item.IsTranslated() ? replaced : added);
            forms.Take(item, *match);
            item.SetFuzzy(match->IsFuzzy());
        }
    }
    const auto similar = translatedbystripped(*other);
    for (CatalogItem& item : m_items) {
        const auto found = similar.find(item.GetStrippedString());
        if (found == similar.end())
            continue;
        for (const size_t source : found->second) {
            const CatalogItem& taken = (*other)[source];
            if (item.IsTranslated())
                break;
            if (!forms.Fits(item, taken) || !takesarguments(item, *this, taken, *other))
                continue;
            forms.Take(item, taken);
            item.SetFuzzy(true);
            ++added;
        }
    }
}

int Catalog::removeobsoletestrings() {
    int removed = 0;
    for (CatalogItem& item : m_items) {
        if (item.IsMarkedObsolete()) {
            item.SetTranslation(wxString(), 0);
            ++removed;
        }
    }
    return removed;
}

std::optional<int> TranslationCatalog::mergewith(const Catalog& current) {
    Catalog reference;
    reference.Header() = current.Header();
    for (size_t i = 0; i < current.GetCount(); ++i) {
        if (!current[i].IsMarkedObsolete())
            reference.AddItem(current[i]);
    }
    const std::vector<CatalogItem> obsolete = markedobsolete(*this, reference);
    const TakenForms forms(reference, *this);
    RemoveDeletedItems();
    if (!Merge(&reference))
        return std::nullopt;
    Header() = current.Header();
    keepentries(*this, reference, forms);
    for (const CatalogItem& item : obsolete)
        AddItem(item);
    if (!ShowMergeSummary(&reference))
        return std::nullopt;
    return static_cast<int>(obsolete.size());
}

void TranslationCatalog::GetMergeSummary(Catalog* reference, wxArrayString& newStrings,
                                         wxArrayString& obsoleteStrings) {
    const EntryIndex index(*reference);
    const wxString& charset = Header().Charset;
    for (size_t i = 0; i < GetCount(); ++i) {
        const CatalogItem& item = (*this)[i];
        if (item.IsTranslated() && index.Find(item, charset) < 0)
            obsoleteStrings.Add(item.GetString());
    }
    for (size_t i = 0; i < GetCount(); ++i) {
        const CatalogItem& item = (*this)[i];
        const CatalogItem* match = firstmatch(*reference, index, item, charset);
        if (match && item.IsTranslated() && match->GetTranslation(0) != item.GetTranslation(0))
            newStrings.Add(match->GetString());
    }
}

bool TranslationCatalog::ShowMergeSummary(Catalog* reference) {
    return ConfirmMerge(reference, MergeSummaryKind::OlderTranslation);
}

std::vector<wxString> entrycontents(const Catalog& catalog) {
    std::vector<wxString> contents;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        const CatalogItem& item = catalog[i];
        wxString text;
        text << item.GetContext() << '\x1' << item.GetString() << '\x1' << item.GetPluralString()
             << '\x1' << wxJoin(item.GetTranslations(), '\x2', '\0') << '\x1' << item.GetFlags()
             << '\x1' << item.GetComment() << '\x1' << wxJoin(item.GetReferences(), '\x2', '\0');
        contents.push_back(text);
    }
    return contents;
}

CatalogFigures figuresof(const Catalog& catalog) {
    CatalogFigures figures;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        const CatalogItem& item = catalog[i];
        ++figures.messages;
        figures.translated += item.IsTranslated();
        figures.fuzzy += item.IsFuzzy() && item.IsTranslated();
    }
    return figures;
}

int equalmessages(const Catalog& catalog, const Catalog& other) {
    const EntryIndex index(other);
    int equal = 0;
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        equal += index.Find(catalog[i], catalog.Header().Charset) >= 0;
    return equal;
}

namespace {

wxString yesorno(bool yes) {
    return yes ? _("Yes") : _("No");
}

} // namespace

wxString inclusionreport(const CatalogFigures& own, const CatalogFigures& other,
                         unsigned equalTranslations, unsigned replaced, unsigned added) {
    return wxString::Format(
        _("Messages in this file: %d\nTranslations before including: %d\nMessages in the other "
          "po-file %d\nTranslations in the other po-file: %d\n\nEqual translations in both "
          "files: %d\nTranslations replaced: %d\nTranslations added: %d"),
        own.messages, own.translated, other.messages, other.translated,
        static_cast<int>(equalTranslations), static_cast<int>(replaced), static_cast<int>(added));
}

wxString mergereport(const MergeFigures& f) {
    return wxString::Format(
        _("Before merging: -----\n\nIn this catalog:\nMessages: %d\nTranslations: %d\nFuzzy "
          "translations: %d\nDeleted strings in po-file: %s\nObsolete translations: %d\n\nIn "
          "the other catalog:\nMessages: %d\nTranslations: %d\nFuzzy translations: %d\n\nEqual "
          "messages in both catalogs %d\n\nMerging: -----\n\nRemoved deleted strings from this "
          "po-file: %s\nObsolete translations removed: %d\nObsolete translations added: "
          "%d\n\nAfter merging: -----\n\nMessages: %d\nTranslations: %d\nFuzzy translations: "
          "%d\nDeleted strings in po-file: %s\nObsolete translations: %d"),
        f.own.messages, f.own.translated, f.own.fuzzy, yesorno(f.hadDeleted), f.removed,
        f.other.messages, f.other.translated, f.other.fuzzy, f.equal, yesorno(f.hadDeleted),
        f.removed, f.added, f.after.messages, f.after.translated, f.after.fuzzy,
        yesorno(f.hasDeleted), f.added);
}
