/*
 * Copies translations and fuzzy flags from an installed catalog into the entries with equal keys,
 * counts the changes, and then takes over the plural rule.
 */
#include "translation/catalog/editorlogic/toolkitcatalog.h"

#include "translation/catalog/editorlogic/entryindex.h"
#include "translation/catalog/po/catalog.h"

TakenTranslations takeinstalledtranslations(Catalog& catalog, const Catalog& installed) {
    const EntryIndex index(installed);
    TakenTranslations taken;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        CatalogItem& item = catalog[i];
        const int found = index.Find(item, catalog.Header().Charset);
        if (found < 0)
            continue;
        const CatalogItem& source = installed[static_cast<size_t>(found)];
        // An entry keeps its own translations when the plural kinds differ, since the forms of one
        // would not suit the other.
        if (!source.IsTranslated() || source.HasPlural() != item.HasPlural())
            continue;
        // Counting must come before SetTranslations, which would overwrite the old state that
        // tells a replacement from an addition. Equal translations are not counted, though the
        // fuzzy flag is still taken.
        if (source.GetTranslations() != item.GetTranslations())
            ++(item.IsTranslated() ? taken.replaced : taken.added);
        item.SetTranslations(source.GetTranslations());
        item.SetFuzzy(source.IsFuzzy());
    }
    takepluralforms(catalog, installed);
    return taken;
}

void takepluralforms(Catalog& catalog, const Catalog& installed) {
    const wxString pluralForms = installed.Header().GetHeader("Plural-Forms");
    // Without this test an installed catalog that states no rule would blank the rule this one
    // has.
    if (!pluralForms.empty())
        catalog.Header().SetHeader("Plural-Forms", pluralForms);
}
