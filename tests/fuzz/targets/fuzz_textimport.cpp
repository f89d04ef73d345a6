// Arbitrary bytes as a text file to import, the import type picked by the first byte: the
// import comes back without crashing, and a document that it makes saves and reads back.
#include <cstddef>
#include <cstdint>
#include <wx/mstream.h>

#include "readback.h"
#include "tests/fuzz/fuzzinput.h"
#include "vrt/model/files/textimport.h"

namespace {

// Imports of a few thousand lines at most keep every run fast (the duplicates of the lines are
// counted over all pairs); past them the limit works the same way at any size.
constexpr std::uint64_t importLines = 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    TipsDocumentModel doc{DocumentDefaults{}};
    wxMemoryInputStream stream(data + 1, size - 1);
    readback::seedties();
    if (importtextfile(doc, stream, fuzzinput::importtypeof(data[0]),
                       importLines * importbytesperline()) != importOk) {
        return 0;
    }
    readback::finishload(doc);
    readback::checksavesandreadsback(doc);
    return 0;
}
