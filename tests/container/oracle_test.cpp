// The container against an implementation of its own: the oracle script on Debian's python3 with
// its zlib and pycryptodome reads the files the program writes, and the program reads the files
// the script writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/container/containerbytes.h"

namespace {

using namespace containertest;

// The name is the stem of the files made for the body: abc.body holds the plain bytes, and a
// form's name in between gives the packed ones.
struct NamedBody {
    std::string name;
    Bytes body;
};

// SetUp and the tests each call this again and rely on getting equal bodies, hence the fixed
// numbers given to the generators. With 1100 bytes, "chunks" spans two full chunks of 512 and 76
// bytes of a third.
std::vector<NamedBody> testbodies() {
    return {
        {"empty", {}},
        {"abc", bytesof("abc")},
        {"chunks", randombody(1100, 11)}, // across the 512-byte chunks of the encryption
        {"calculated", calculatedbody(100000, 12)},
        {"random", randombody(3000, 13)},
    };
}

class ContainerOracle : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "pellaro-oracle-XXXXXX";
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer;
        // afterwards pattern holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        for (const NamedBody& body : testbodies())
            ASSERT_TRUE(writefile(Path(body.name + ".body"), body.body));
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& name) const { return m_folder / name; }

    // Zero means the script ran and exited with 0; a failed start gives another value too. The
    // single quotes keep spaces in a path together, so no part may contain a single quote itself.
    int RunOracle(const char* command) const {
        const std::string line = std::string("'") + PYTHON3 + "' '" + ORACLE_SCRIPT + "' " +
                                 command + " '" + m_folder.string() + "' '" + PASSWORD + "'";
        return std::system(line.c_str());
    }

private:
    std::filesystem::path m_folder;
};

TEST_F(ContainerOracle, ReadsWhatTheProgramWrites) {
    for (const NamedBody& body : testbodies()) {
        for (const auto& [name, form] : FORMS) {
            const Bytes file = joined(headerof(form), packed(form, body.body));
            ASSERT_TRUE(writefile(Path(body.name + "." + name + ".vrt"), file));
        }
    }
    EXPECT_EQ(RunOracle("check"), 0);
}

TEST_F(ContainerOracle, ProgramReadsWhatTheOracleWrites) {
    ASSERT_EQ(RunOracle("write"), 0);
    for (const NamedBody& body : testbodies()) {
        for (const auto& [name, form] : FORMS) {
            const Bytes bytes = readfile(Path(body.name + "." + name + ".oracle.vrt"));
            const Bytes header = headerof(form);
            // Stops before the iterators below would run past the end of a file shorter than its
            // header.
            ASSERT_GE(bytes.size(), header.size());
            EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + header.size()), header);
            UnpackStatus status;
            const Bytes read =
                unpacked(form, Bytes(bytes.begin() + header.size(), bytes.end()), status);
            EXPECT_EQ(status, UnpackStatus::Ok) << body.name << " " << name;
            EXPECT_EQ(read, body.body) << body.name << " " << name;
        }
    }
}

// Proves that "check" can fail at all; a script that exits with 0 on anything would pass the first
// test.
TEST_F(ContainerOracle, FindsADamagedFile) {
    Bytes file = joined(headerof(BOTH), packed(BOTH, bytesof("abc")));
    // Flips one bit of the last byte, so the length stays right and only the content is wrong.
    file.back() ^= 0x20;
    for (const NamedBody& body : testbodies()) {
        for (const auto& [name, form] : FORMS)
            ASSERT_TRUE(writefile(Path(body.name + "." + name + ".vrt"),
                                  joined(headerof(form), packed(form, body.body))));
    }
    // Written after the loop, because the loop also writes an intact abc.both.vrt that would
    // replace the damaged one.
    ASSERT_TRUE(writefile(Path("abc.both.vrt"), file));
    EXPECT_NE(RunOracle("check"), 0);
}

} // namespace
