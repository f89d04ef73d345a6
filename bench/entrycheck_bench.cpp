// The background check of translations both ways on a catalog of 1500 entries of which 1 % are
// bad (format and line-end mismatches, a missing plural form, duplicates): each entry in a
// msgfmt run of its own, and in batches. Prints both wall-clock times, their ratio and whether
// every entry got the same validity and error text. Wall-clock time, since the cost is the
// children's starts: `entrycheck_bench [ENTRIES]`.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <wx/init.h>

#include "translation/catalog/editorlogic/entrycheck.h"
#include "translation/catalog/po/catalog.h"

namespace {

std::string pofile(int entries) {
    std::string text = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
                       "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                       "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 100 == 50 ? (i / 100) % 4 : -1) {
        case 0:
            text += "#, c-format\nmsgid \"%d lines " + n + "\"\nmsgstr \"%s Zeilen " + n + "\"\n\n";
            break;
        case 1:
            text += "msgid \"Close " + n + "\\n\"\nmsgstr \"Schliessen " + n + "\"\n\n";
            break;
        case 2:
            text += "msgid \"One file " + n + "\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"Eine " +
                    n + "\"\n\n";
            break;
        case 3:
            text += "msgid \"Entry " + std::to_string(i - 1) + "\"\nmsgstr \"Doppelt\"\n\n";
            break;
        default:
            text += "#, c-format\nmsgid \"Entry " + n + "\"\nmsgstr \"Eintrag " + n + "\"\n\n";
        }
    }
    return text;
}

double checkseconds(Catalog& catalog, size_t batchSize) {
    std::vector<int> entries;
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        entries.push_back(static_cast<int>(i));
    const auto start = std::chrono::steady_clock::now();
    checkentries(catalog, entries, batchSize);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool sameoutcome(const Catalog& a, const Catalog& b) {
    for (size_t i = 0; i < a.GetCount(); ++i) {
        if (a[i].GetValidity() != b[i].GetValidity() ||
            a[i].GetErrorString() != b[i].GetErrorString())
            return false;
    }
    return a.GetCount() == b.GetCount();
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1500;
    if (!wxEntryStart(argc, argv))
        return 1;
    const std::string text = pofile(count);
    Catalog alone;
    Catalog batched;
    if (!alone.LoadFromBuffer(text) || !batched.LoadFromBuffer(text))
        return 1;
    const double aloneSeconds = checkseconds(alone, 1);
    const double batchedSeconds = checkseconds(batched, CHECK_BATCH_SIZE);
    const CatalogStatistics statistics = batched.GetStatistics();
    std::printf("%d entries, %d bad: one run per entry %.2f s, in batches of %zu %.2f s, "
                "ratio %.1f, same outcome: %s\n",
                count, statistics.badTokens, aloneSeconds, CHECK_BATCH_SIZE, batchedSeconds,
                aloneSeconds / batchedSeconds, sameoutcome(alone, batched) ? "yes" : "NO");
    wxEntryCleanup();
    return 0;
}
