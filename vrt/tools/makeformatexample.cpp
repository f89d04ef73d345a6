// Writes the ticket format that the program brings: the example format kept in the program,
// fitted to the matches and the lines per ticket of the example document, so that the example
// document's tickets print on it:
//   makeformatexample <output file>
#include "cmn/core/cmnstream.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/vrtfile.h"
#include "vrt/model/formats/formatedit.h"
#include "vrt/model/formats/vrxexample.h"

#include <cstdio>
#include <fstream>
#include <wx/mstream.h>

namespace {

bool readexampledocument(TipsDocumentModel& doc) {
    wxMemoryInputStream stream(example, sizeofexample);
    VrtHeader header;
    return readvrtheader(stream, header) == VrtHeaderStatus::Ok &&
           readvrtbody(stream, doc, header.iVersion) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeformatexample <output file>\n");
        return 2;
    }
    TicketFormatModel format;
    wxMemoryInputStream stream(vrxexample, sizeofvrxexample);
    TipsDocumentModel doc{DocumentDefaults{}};
    if (format.Read(stream) != vrxReadOk || !readexampledocument(doc)) {
        std::fprintf(stderr, "makeformatexample: the examples kept in the program do not read\n");
        return 1;
    }
    fitformat(format, doc.iMatches, doc.iLinesPerTicket);
    ByteOutputStream bytes;
    if (format.Write(bytes) != 0)
        return 1;
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.Bytes().data()),
              static_cast<std::streamsize>(bytes.Bytes().size()));
    return out.good() ? 0 : 1;
}
