// An older translation of the program's catalog, merged for the translation window's catalog:
// msgmerge fills the entries of the open catalog that have no translation from the older file,
// and every other entry stays as the open catalog holds it. Its merge summary lists the
// translations the merge brings and the translated entries that the open catalog no longer has.
#pragma once

#include "translation/catalog/po/catalog.h"

#include <optional>
#include <vector>

// What the entries of a catalog hold, entry by entry (texts, translations, flags, comments and
// references): two catalogs whose entries hold the same give the same list.
std::vector<wxString> entrycontents(const Catalog& catalog);

// The figures of a catalog that the reports of the translation window show.
struct CatalogFigures {
    int messages = 0;
    int translated = 0;
    // Among the translated ones.
    int fuzzy = 0;
};
CatalogFigures figuresof(const Catalog& catalog);

// The report of the inclusion of another catalog's translations.
wxString inclusionreport(const CatalogFigures& own, const CatalogFigures& other,
                         unsigned equalTranslations, unsigned replaced, unsigned added);

// What a merge with an older translation did, for its report.
struct MergeFigures {
    // Before.
    CatalogFigures own;
    CatalogFigures other;
    // The entries of this catalog with a msgctxt and msgid of the other one.
    int equal = 0;
    // This catalog had obsolete ("#~") entries, which the merge removed.
    bool hadDeleted = false;
    // Obsolete-marked entries whose translations were removed, and entries appended so marked.
    int removed = 0;
    int added = 0;
    // After, the entries marked obsolete included.
    CatalogFigures after;
    // The merge left obsolete ("#~") entries.
    bool hasDeleted = false;
};
wxString mergereport(const MergeFigures& figures);

// The entries of `catalog` whose msgctxt and msgid an entry of `other` has.
int equalmessages(const Catalog& catalog, const Catalog& other);

class TranslationCatalog : public Catalog {
public:
    using Catalog::Catalog;

    // Merges this older translation with the catalog `current` through msgmerge and, when the
    // translator accepts the merge summary, holds what `current` becomes. Its entries are those
    // of `current` but the ones marked obsolete ("# #obsolete"), each as it stands there, except
    // that an entry without any translation takes the one msgmerge finds, with msgmerge's fuzzy
    // flag: this catalog's translation of its msgctxt and msgid, or, fuzzy, of a similar text; a
    // plural entry only where both catalogs choose the same form for every number.
    // Copies of this catalog's translated entries that `current` lacks follow, marked obsolete,
    // so that the translator sees them but they are not saved; its obsolete ("#~") entries are
    // those msgmerge makes of this catalog's entries that `current` lacks. The number of entries
    // marked obsolete; nothing when msgmerge failed or the summary was declined.
    std::optional<int> mergewith(const Catalog& current);

    // `newStrings`: the msgids whose translation the merge changes; `obsoleteStrings`: the
    // translated entries that `reference` lacks. Appended.
    void GetMergeSummary(Catalog* reference, wxArrayString& newStrings,
                         wxArrayString& obsoleteStrings) override;
    // Always asks the installed summary, whatever "lexaro/show_summary" says; true without one.
    bool ShowMergeSummary(Catalog* reference) override;
};
