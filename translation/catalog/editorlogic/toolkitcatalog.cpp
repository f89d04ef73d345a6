#include "translation/catalog/editorlogic/toolkitcatalog.h"

#include <unordered_map>

#include "translation/catalog/editorlogic/entryindex.h"
#include "translation/catalog/po/catalog.h"

TakenTranslations takeinstalledtranslations(Catalog& catalog, const Catalog& installed) {
    std::unordered_map<wxString, size_t> translated;
    for (size_t i = 0; i < installed.GetCount(); ++i)
        if (installed[i].IsTranslated())
            translated.emplace(lookupkey(installed[i], installed.Header().Charset), i);
    TakenTranslations taken;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        CatalogItem& item = catalog[i];
        const auto found = translated.find(lookupkey(item, catalog.Header().Charset));
        if (found == translated.end())
            continue;
        const CatalogItem& source = installed[found->second];
        if (source.HasPlural() != item.HasPlural())
            continue;
        if (source.GetTranslations() != item.GetTranslations())
            ++(item.IsTranslated() ? taken.replaced : taken.added);
        item.SetTranslations(source.GetTranslations());
        item.SetFuzzy(source.IsFuzzy());
    }
    const wxString pluralForms = installed.Header().GetHeader("Plural-Forms");
    if (!pluralForms.empty())
        catalog.Header().SetHeader("Plural-Forms", pluralForms);
    return taken;
}
