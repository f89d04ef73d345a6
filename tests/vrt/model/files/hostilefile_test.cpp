// Hostile document files: a few bytes that declare millions of lines, or a compressed body that
// inflates to hundreds of megabytes. Each is opened as the program opens a file (header,
// container, body, recount) in a child process; it must come back as the reading error of a
// damaged file, never end the process, and its address space must grow by no more than a small
// budget on the way.
#include <gtest/gtest.h>

#include "cmn/core/cmncontainer.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/vrtfile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>
#include <wx/mstream.h>
#include <wx/zstream.h>

namespace {

using Bytes = std::vector<unsigned char>;

// What opening one file may add to the address space of the process.
constexpr std::size_t budget = std::size_t{200} << 20;
// A file below this size must stay within the budget.
constexpr std::size_t smallFile = std::size_t{1} << 20;
// The field of the stored lines in a version-2200 body.
constexpr std::size_t calcLinesOffset = 10;

Bytes contents(const wxMemoryOutputStream& stream) {
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

Bytes header(bool compressed) {
    return {'V', 'i', 'n',         't',       'r',
            'e', 'x', 2200 & 0xFF, 2200 >> 8, static_cast<unsigned char>(compressed ? 1 : 0)};
}

Bytes plainfile(const Bytes& body) {
    const Bytes head = header(false);
    Bytes file(head.size() + body.size());
    std::copy(body.begin(), body.end(), std::copy(head.begin(), head.end(), file.begin()));
    return file;
}

// A compressed file of the body, deflated piece by piece, so that also a body beyond the
// container's limit can be made.
Bytes compressedfile(const Bytes& body) {
    wxMemoryOutputStream stream;
    Bytes head = header(true);
    const std::uint32_t checksum = getchecksum(body.data(), body.size());
    for (int shift = 0; shift < 32; shift += 8) {
        head.push_back(static_cast<unsigned char>((checksum >> shift) & 0xFF));
    }
    stream.Write(head.data(), head.size());
    wxZlibOutputStream deflater(stream, 9, wxZLIB_NO_HEADER);
    deflater.Write(body.data(), body.size());
    EXPECT_TRUE(deflater.Close());
    return contents(stream);
}

// A compressed file whose body is `size` zero bytes, deflated piece by piece; the content
// checksum of zero bytes is 0, so the file passes the checksum.
Bytes zerobomb(std::size_t size) {
    wxMemoryOutputStream stream;
    Bytes head = header(true);
    head.insert(head.end(), 4, 0);
    stream.Write(head.data(), head.size());
    wxZlibOutputStream deflater(stream, 9, wxZLIB_NO_HEADER);
    const Bytes piece(std::size_t{1} << 20, 0);
    for (std::size_t done = 0; done < size; done += piece.size()) {
        deflater.Write(piece.data(), std::min(piece.size(), size - done));
    }
    EXPECT_TRUE(deflater.Close());
    return contents(stream);
}

// The body of a new document that declares `lines` stored lines and holds nothing for them but
// the removed-lines bitmap: no match has tips.
Bytes declaringlines(int lines) {
    const TipsDocumentModel doc{DocumentDefaults{}};
    wxMemoryOutputStream stream;
    EXPECT_EQ(writevrtbody(stream, doc), 0);
    Bytes body = contents(stream);
    for (std::size_t i = 0; i < 4; ++i) {
        body[calcLinesOffset + i] = static_cast<unsigned char>((lines >> (8 * i)) & 0xFF);
    }
    // The bitmap goes in front of the inactive potential search, the last two bytes.
    const std::size_t bitmap = 4 * (static_cast<std::size_t>(lines - 1) / 32 + 1);
    body.insert(body.end() - 2, bitmap, 0);
    return body;
}

// The body of a new document whose filter set of the last calculation fills the rest of the
// container's limit with sequences of the most cells a record can hold.
Bytes fillingfilters() {
    const TipsDocumentModel doc{DocumentDefaults{}};
    wxMemoryOutputStream stream;
    EXPECT_EQ(writevrtbody(stream, doc), 0);
    const Bytes empty = contents(stream);
    // The last calculation's set and the potential search are the last four bytes.
    Bytes body(empty.begin(), empty.end() - 4);
    constexpr int cells = 32767;
    const std::size_t sequence = 6 + 2 * cells;
    const auto sequences = static_cast<int>((MAX_CONTAINER_BODY - body.size() - 4) / sequence);
    const auto field = [&body](int value) {
        body.push_back(static_cast<unsigned char>(value & 0xFF));
        body.push_back(static_cast<unsigned char>(value >> 8));
    };
    field(sequences);
    for (int s = 0; s < sequences; ++s) {
        field(0);
        field(s);
        field(cells);
        body.insert(body.end(), 2 * cells, 0);
    }
    field(0);
    return body;
}

// A compressed document of `lines` calculated lines with tips at one of its matches.
Bytes ordinarydocument(int lines) {
    TipsDocumentModel doc{DocumentDefaults{}};
    doc.iMatches = doc.iCalcMatches = 2;
    doc.iLines = doc.iCalcLines = lines;
    doc.bHasDistribution = true;
    EXPECT_TRUE(doc.ResizeMatchLines());
    doc.aMatches[0].bHasTips = true;
    for (int line = 0; line < lines; ++line) {
        doc.aMatches[0].SetTip(line, static_cast<unsigned char>(line % 3));
    }
    wxMemoryOutputStream stream;
    EXPECT_EQ(writevrtbody(stream, doc), 0);
    return compressedfile(contents(stream));
}

bool readbody(wxInputStream& stream, int version) {
    TipsDocumentModel doc{DocumentDefaults{}};
    if (readvrtbody(stream, doc, version) != 0) {
        return false;
    }
    finishvrtload(doc);
    doc.RecountAfterLoad();
    return true;
}

// Opens an unencrypted file as the program does; true when it opened.
bool openfile(const Bytes& file) {
    wxMemoryInputStream stream(file.data(), file.size());
    VrtHeader head;
    if (readvrtheader(stream, head) != VrtHeaderStatus::Ok) {
        return false;
    }
    if (!head.bCompressed) {
        return readbody(stream, head.iVersion);
    }
    ContainerReader reader({true, false});
    if (reader.Read(stream) != UnpackStatus::Ok || reader.Inflate() != UnpackStatus::Ok) {
        return false;
    }
    wxMemoryInputStream body(reader.Body().data(), reader.Body().size());
    return readbody(body, head.iVersion);
}

// The address space of the process, now and at its peak, from its status.
std::size_t statusvalue(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes << 10;
        }
    }
    return 0;
}

// In the child, whose peak address space starts at its size: opens the file, the address space
// limited to twice the budget so that a faulty reader cannot take the machine's memory. Exits
// with refused or opened when the address space stayed within the budget.
enum Outcome { refused = 0, opened = 1, beyondBudget = 2 };
[[noreturn]] void openwithinbudget(const Bytes& file) {
    const std::size_t start = statusvalue("VmSize:");
    const rlim_t limit = start + 2 * budget;
    const rlimit space{limit, limit};
    if (start == 0 || setrlimit(RLIMIT_AS, &space) != 0) {
        std::_Exit(beyondBudget);
    }
    const Outcome outcome = openfile(file) ? opened : refused;
    std::_Exit(statusvalue("VmPeak:") - start <= budget ? outcome : beyondBudget);
}

struct HostileFile {
    const char* name;
    std::function<Bytes()> make;
    Outcome outcome;
};

const HostileFile hostileFiles[] = {
    {"a million lines declared, the body cut short",
     [] {
         const Bytes body = declaringlines(1000000);
         return plainfile(Bytes(body.begin(), body.begin() + 300));
     },
     refused},
    {"a million lines with nothing but their bitmap",
     [] { return plainfile(declaringlines(1000000)); }, refused},
    {"a million lines with nothing but their bitmap, compressed",
     [] { return compressedfile(declaringlines(1000000)); }, refused},
    {"ten million lines with nothing but their bitmap, compressed",
     [] { return compressedfile(declaringlines(10000000)); }, refused},
    {"the most lines with nothing but their bitmap, compressed",
     [] { return compressedfile(declaringlines(0x0FFFFFFF)); }, refused},
    {"a deflate bomb beyond the container's limit",
     [] { return zerobomb(MAX_CONTAINER_BODY + (std::size_t{1} << 20)); }, refused},
    {"zeros up to the container's limit with a fitting checksum",
     [] { return zerobomb(MAX_CONTAINER_BODY); }, refused},
    {"filter sets up to the container's limit, compressed",
     [] { return compressedfile(fillingfilters()); }, opened},
};

#ifdef __SANITIZE_ADDRESS__
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif

class HostileFileTest : public testing::Test {
protected:
    void SetUp() override {
        if (addressSanitizer) {
            GTEST_SKIP() << "AddressSanitizer reserves more address space than the budget";
        }
    }
};

TEST_F(HostileFileTest, StaysWithinTheBudget) {
    for (const HostileFile& hostile : hostileFiles) {
        const Bytes file = hostile.make();
        EXPECT_LT(file.size(), smallFile) << hostile.name;
        EXPECT_EXIT(openwithinbudget(file), testing::ExitedWithCode(hostile.outcome), "")
            << hostile.name;
    }
}

// The budget leaves room for an ordinary document, so the refusals above are the reader's.
TEST_F(HostileFileTest, AnOrdinaryDocumentOpensWithinTheSameBudget) {
    EXPECT_EXIT(openwithinbudget(ordinarydocument(10000)), testing::ExitedWithCode(opened), "");
}

} // namespace
