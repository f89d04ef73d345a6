// Arbitrary bytes as a ticket format file: the reader comes back without crashing, hanging or
// running out of memory, and a format that it reads saves, reads back and saves to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/mstream.h>

#include "check.h"
#include "vrt/model/formats/ticketformat.h"

namespace {

std::vector<unsigned char> written(const TicketFormatModel& format) {
    wxMemoryOutputStream stream;
    if (format.Write(stream) != 0) {
        fuzzcheck::fail("a format that was read cannot be written");
    }
    std::vector<unsigned char> bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    TicketFormatModel format;
    wxMemoryInputStream stream(data, size);
    if (format.Read(stream) != vrxReadOk) {
        return 0;
    }
    const std::vector<unsigned char> saved = written(format);
    TicketFormatModel copy;
    wxMemoryInputStream again(saved.data(), saved.size());
    if (copy.Read(again) != vrxReadOk) {
        fuzzcheck::fail("a saved format does not read back");
    }
    if (written(copy) != saved) {
        fuzzcheck::fail("a format read back saves to other bytes");
    }
    return 0;
}
