// Arbitrary bytes as a document file, read as the program opens one: the header, then the plain
// body or the container that holds it. What reads as a document saves and reads back. The
// same bytes, as a body packed in the form of the first byte, unpack to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <wx/mstream.h>

#include "check.h"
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

void packandunpack(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    const ContainerForm form{(data[0] & 1) != 0, (data[0] & 2) != 0};
    const Bytes body(data, data + size);
    ContainerPacker packer(form, 6, MAX_BODY);
    if (packer.Pack(body, [] { return makepasswordtext(fuzzinput::password); }) != PackStatus::Ok) {
        fuzzcheck::fail("a body within the limit cannot be packed");
    }
    wxMemoryOutputStream packed;
    if (packer.Write(packed) != 0) {
        fuzzcheck::fail("a packed body cannot be written");
    }
    Bytes file(packed.GetLength());
    packed.CopyTo(file.data(), file.size());
    ContainerReader reader(form, MAX_BODY);
    wxMemoryInputStream stream(file.data(), file.size());
    if (reader.Read(stream) != UnpackStatus::Ok ||
        (form.encrypted && reader.Decrypt(fuzzinput::password) != UnpackStatus::Ok) ||
        (form.compressed && reader.Inflate() != UnpackStatus::Ok) || reader.Body() != body) {
        fuzzcheck::fail("a packed body does not unpack to itself");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    readfile(data, size);
    packandunpack(data, size);
    return 0;
}
