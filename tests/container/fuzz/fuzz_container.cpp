// Arbitrary bytes for the readers of document files. Every input goes to every reader below;
// a reader must come back without crashing, hanging or running out of memory, whatever the
// bytes are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <wx/mstream.h>

#include "cmn/core/cmncontainer.h"
#include "vrt/model/docdefaults.h"
#include "vrt/model/tipsdocmodel.h"
#include "vrt/model/vrtfile.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The encrypted seeds are saved with this password.
const char* const PASSWORD = "fuzz";
// Small enough to keep every run fast; the limit is checked the same way at any size.
constexpr size_t MAX_BODY = size_t{1} << 20;

ContainerForm formof(unsigned char flags) {
    return {(flags & 1) != 0, (flags & 2) != 0};
}

// The first byte is the header's flags byte, the rest what follows the header.
void readcontainer(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const ContainerForm form = formof(data[0]);
    ContainerReader reader(form, MAX_BODY);
    wxMemoryInputStream stream(data + 1, size - 1);
    if (reader.Read(stream) != UnpackStatus::Ok)
        return;
    if (form.encrypted && reader.Decrypt(PASSWORD) != UnpackStatus::Ok)
        return;
    if (form.compressed)
        reader.Inflate();
}

// Any body, packed in the form of the first byte, unpacks to itself.
void packandunpack(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const ContainerForm form = formof(data[0]);
    const Bytes body(data + 1, data + size);
    ContainerPacker packer(form, 6, MAX_BODY);
    if (packer.Pack(body, [] { return makepasswordtext(PASSWORD); }) != PackStatus::Ok)
        std::abort();
    wxMemoryOutputStream packed;
    if (packer.Write(packed) != 0)
        std::abort();
    Bytes file(packed.GetLength() + 1);
    file[0] = data[0];
    packed.CopyTo(file.data() + 1, file.size() - 1);
    ContainerReader reader(form, MAX_BODY);
    wxMemoryInputStream stream(file.data() + 1, file.size() - 1);
    if (reader.Read(stream) != UnpackStatus::Ok ||
        (form.encrypted && reader.Decrypt(PASSWORD) != UnpackStatus::Ok) ||
        (form.compressed && reader.Inflate() != UnpackStatus::Ok) || reader.Body() != body)
        std::abort();
}

// The first byte picks the version (bit 0: the example's 2171, else 2200), the rest is a pools
// body, read into a new document and recounted as opening a file does.
void readpoolsbody(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const int version = (data[0] & 1) != 0 ? vrtExampleVersion : vrtWrittenVersion;
    TipsDocumentModel doc{DocumentDefaults{}};
    PotentialState potential;
    wxMemoryInputStream stream(data + 1, size - 1);
    if (readvrtbody(stream, doc, potential, version) != 0)
        return;
    finishvrtload(doc);
    doc.RecountAfterLoad();
}

struct Reader {
    const char* name;
    void (*read)(const uint8_t* data, size_t size);
};

const Reader readers[] = {
    {"container", readcontainer},
    {"container round trip", packandunpack},
    {"pools body", readpoolsbody},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const Reader& reader : readers)
        reader.read(data, size);
    return 0;
}
