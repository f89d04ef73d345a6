// Arbitrary bytes as a document file, read as the program opens one: the header, then the plain
// body or the container that holds it. What reads as a document saves and reads back. Packing
// is the writer's: its key schedule and its compression, which no input changes, are left to
// the container's own tests.
#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/mstream.h>

#include "cmn/core/cmncontainer.h"
#include "readback.h"
#include "tests/fuzz/fuzzinput.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Small enough to keep every run fast; the limit is checked the same way at any size.
constexpr std::size_t MAX_BODY = std::size_t{1} << 20;

// The body behind the header: the rest of the file, or what the container holds.
bool unpack(wxMemoryInputStream& stream, const uint8_t* data, std::size_t size,
            const VrtHeader& header, Bytes& body) {
    const ContainerForm form{header.bCompressed, header.bEncrypted};
    if (!form.compressed && !form.encrypted) {
        body.assign(data + stream.TellI(), data + size);
        return true;
    }
    ContainerReader reader(form, MAX_BODY);
    if (reader.Read(stream) != UnpackStatus::Ok ||
        (form.encrypted && reader.Decrypt(fuzzinput::password) != UnpackStatus::Ok) ||
        (form.compressed && reader.Inflate() != UnpackStatus::Ok)) {
        return false;
    }
    body = reader.Body();
    return true;
}

void readfile(const uint8_t* data, std::size_t size) {
    wxMemoryInputStream stream(data, size);
    VrtHeader header;
    Bytes body;
    if (readvrtheader(stream, header) != VrtHeaderStatus::Ok ||
        !unpack(stream, data, size, header, body)) {
        return;
    }
    TipsDocumentModel doc{DocumentDefaults{}};
    if (readback::readdocument(body.data(), body.size(), header.iVersion, doc)) {
        readback::checksavesandreadsback(doc);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    readfile(data, size);
    return 0;
}
