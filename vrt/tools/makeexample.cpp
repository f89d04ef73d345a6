// Writes the example document as the C++ source vrt/model/files/exampledoc.cpp:
//   makeexample <output file>
#include "vrt/tools/examplebuilder.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeexample <output file>\n");
        return 2;
    }
    const std::vector<unsigned char> bytes = buildexamplefile();
    std::ofstream out(argv[1], std::ios::binary);
    out << "// The example document: a plain version-2171 file of " << bytes.size()
        << " bytes.\n// Written by vrt/tools/makeexample; do not edit.\n"
        << "#include \"vrt/model/files/exampledoc.h\"\n\n"
        << "// clang-format off\nconst unsigned char example[] = {";
    char number[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(number, sizeof number, "0x%02x,", bytes[i]);
        out << (i % 12 == 0 ? "\n    " : " ") << number;
    }
    out << "\n};\n// clang-format on\n\nconst std::size_t sizeofexample = sizeof example;\n";
    return out.good() ? 0 : 1;
}
