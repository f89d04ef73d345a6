// Arbitrary bytes as a PO catalog file: the reader comes back without crashing, hanging or
// running out of memory; a catalog that it reads is written, and the written file reads back and
// writes to the same bytes. The header's Plural-Forms value goes through the plural-forms
// calculator as the editor hands it over.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <wx/log.h>

#include "check.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/pluralforms.h"

namespace {

void evaluatepluralforms(const Catalog& catalog) {
    std::string ascii;
    for (const wxUniChar c : catalog.Header().GetHeader("Plural-Forms"))
        ascii += c.IsAscii() && c != 0 ? static_cast<char>(c) : '_';
    const auto calculator = PluralFormsCalculator::make(ascii.c_str());
    if (!calculator)
        return;
    for (const int n : {0, 1, 2, 5, 11, 101, 2147483647, -1, -2147483647 - 1}) {
        const int form = calculator->evaluate(n);
        if (form < 0 || (form > 0 && form >= calculator->nplurals()))
            fuzzcheck::fail("a plural form outside the forms");
    }
}

std::string written(Catalog& catalog) {
    const std::optional<std::string> bytes = catalog.SaveToBuffer("\n", true);
    if (!bytes)
        fuzzcheck::fail("a catalog that was read cannot be written");
    return *bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        wxLog::EnableLogging(false);
        return true;
    }();
    (void)quiet;
    Catalog catalog;
    if (!catalog.LoadFromBuffer(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    evaluatepluralforms(catalog);
    const std::string saved = written(catalog);
    Catalog copy;
    if (!copy.LoadFromBuffer(saved))
        fuzzcheck::fail("a written catalog does not read back");
    if (written(copy) != saved)
        fuzzcheck::fail("a written catalog read back writes other bytes");
    return 0;
}
