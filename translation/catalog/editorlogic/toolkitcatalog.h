// The toolkit's catalog of a new language, filled from the toolkit's own catalog of that language
// as the system installs it, whose plural rule, gettext's, every catalog of the language takes.
#pragma once

class Catalog;

struct TakenTranslations {
    unsigned replaced = 0;
    unsigned added = 0;
};

// Every entry of `catalog` takes the translation of the entry of `installed` that gettext looks
// up by the same key (context and msgid) and that has plural forms as it has: every form, with
// its fuzzy flag. The catalog takes the Plural-Forms of `installed`, which its forms follow. The
// entries whose translation was replaced or added are counted.
TakenTranslations takeinstalledtranslations(Catalog& catalog, const Catalog& installed);
// The catalog takes the Plural-Forms of `installed`, where that names one.
void takepluralforms(Catalog& catalog, const Catalog& installed);
