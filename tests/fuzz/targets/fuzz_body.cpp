// Arbitrary bytes as the pools body of any stored version, the version picked by the first
// byte: the reader comes back without crashing, hanging or running out of memory, and a
// document that it reads saves and reads back.
#include <cstddef>
#include <cstdint>

#include "readback.h"
#include "tests/fuzz/fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    TipsDocumentModel doc{DocumentDefaults{}};
    if (readback::readdocument(data + 1, size - 1, fuzzinput::versionof(data[0]), doc)) {
        readback::checksavesandreadsback(doc);
    }
    return 0;
}
