// The running program's lookup in the translation window's catalog both ways on a catalog of
// 3000 entries: the walk over every entry with its msgid unescaped, and the index. Every msgid
// of the catalog and as many texts it lacks are looked up; prints the time per lookup of each
// (thread CPU time), their ratio and whether every answer was the same: `livetranslation_bench
// [ENTRIES]`.
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <wx/init.h>

#include "bench/benchtiming.h"
#include "tests/translation/catalog/largecatalog.h"
#include "translation/catalog/editorlogic/livetranslation.h"
#include "translation/catalog/po/catalog.h"

int main(int argc, char** argv) {
    const wxInitializer toolkit;
    const int entries = argc > 1 ? std::atoi(argv[1]) : 3000;
    Catalog catalog;
    if (entries <= 0 || !largecatalog::fill(catalog, entries))
        return 1;
    std::vector<wxString> texts;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        texts.push_back(UnescapeCEscapes(catalog[i].GetString()));
        texts.push_back(texts.back() + " (missing)");
    }
    LiveTranslation live;
    live.Index(&catalog);
    std::vector<wxString> walked;
    std::vector<wxString> indexed;
    const double walk = secondsperrun(
        [&] {
            walked.clear();
            for (const wxString& text : texts)
                walked.push_back(findtranslationbywalk(&catalog, text));
        },
        2.0);
    const double index = secondsperrun(
        [&] {
            indexed.clear();
            for (const wxString& text : texts)
                indexed.push_back(live.Find(text));
        },
        2.0);
    const double lookups = static_cast<double>(texts.size());
    std::printf("entries %zu, lookups per run %zu\n", catalog.GetCount(), texts.size());
    std::printf("walk  %12.3f us per lookup\n", walk / lookups * 1e6);
    std::printf("index %12.3f us per lookup\n", index / lookups * 1e6);
    std::printf("ratio %12.1f\n", walk / index);
    std::printf("same answers: %s\n", walked == indexed ? "yes" : "NO");
    return walked == indexed ? 0 : 1;
}
