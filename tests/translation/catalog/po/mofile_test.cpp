// The MO file that a save compiles beside the catalog with msgfmt, read back by msgunfmt: its
// name, its contents, and what a failing or switched-off msgfmt leaves.
#include "tests/specialfiles.h"
#include "tests/translation/catalog/gettexttesting.h"
#include "translation/catalog/po/catalog.h"

#include <gtest/gtest.h>

namespace {

using namespace gettexttesting;

// The catalog of the fixture "latin1.po", saved with its MO file under a name of the test's.
class MoFile : public testing::Test {
protected:
    MoFile() : catalog(pathtext(fixture("latin1.po"))) {}

    int SaveAs(const std::filesystem::path& po) { return catalog.Save(pathtext(po), true, false); }

    // The MO file as msgunfmt writes it back as a catalog.
    static std::string Decompiled(const std::filesystem::path& mo) {
        const ProgramResult result = runprogram({"msgunfmt", mo.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }

    TestConfig config;
    TempFolder folder;
    Catalog catalog;
};

TEST_F(MoFile, HoldsTheTranslationsOfTheSavedCatalog) {
    ASSERT_TRUE(catalog.IsOk());
    LoggedLines log;
    EXPECT_EQ(SaveAs(folder / "de.po"), 1);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"de.mo", "de.po"}));
    // The catalog is in Latin-1, and so is its MO file.
    const std::string text = Decompiled(folder / "de.mo");
    EXPECT_NE(text.find("msgid \"Open\"\nmsgstr \"\xD6"
                        "ffnen\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("msgctxt \"Ma\xDF\"\nmsgid \"Size\"\nmsgstr \"Gr\xF6\xDF"
                        "e\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("msgstr[1] \"%d Dateien\""), std::string::npos) << text;
    EXPECT_EQ(log.errors(), std::vector<wxString>());
    EXPECT_EQ(catalog.GetFileName(), pathtext(folder / "de.po"));
}

// The MO name is taken from the file name alone: a dot in a folder's name does not count.
struct MoNameCase {
    const char* name;
    const char* folder;
    const char* po;
    const char* mo;
    std::vector<std::string> written;
};

void PrintTo(const MoNameCase& c, std::ostream* os) {
    *os << c.name;
}

const MoNameCase moNameCases[] = {
    {"ExtensionReplaced", "po", "de.po", "de.mo", {"de.mo", "de.po"}},
    {"DotInTheFolderName", "po.v2", "de", "de.mo", {"de", "de.mo"}},
    {"ACatalogNamedLikeItsMoFile", "po", "de.mo", "de.mo.mo", {"de.mo", "de.mo.mo"}},
    {"QuotesAndBlanks",
     "it's \"odd\"",
     "-o \"de\" x.po",
     "-o \"de\" x.mo",
     {"-o \"de\" x.mo", "-o \"de\" x.po"}},
};

class MoName : public MoFile, public testing::WithParamInterface<MoNameCase> {};

TEST_P(MoName, StandsBesideTheCatalogUnderItsOwnName) {
    const MoNameCase& c = GetParam();
    std::filesystem::create_directory(folder / c.folder);
    EXPECT_EQ(SaveAs(folder / c.folder / c.po), 1);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{c.folder}));
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder / c.folder))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, c.written);
    EXPECT_NE(Decompiled(folder / c.folder / c.mo).find("Dateien"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Names, MoName, testing::ValuesIn(moNameCases),
                         [](const testing::TestParamInfo<MoNameCase>& info) {
                             return std::string(info.param.name);
                         });

// The MO file replaces the one it is saved onto as every saved file does: through a link, the file
// the link names.
TEST_F(MoFile, ALinkIsWrittenThrough) {
    std::filesystem::create_directory(folder / "compiled");
    writebytes(folder / "compiled/de.mo", "old");
    std::filesystem::create_symlink("compiled/de.mo", folder / "de.mo");
    EXPECT_EQ(SaveAs(folder / "de.po"), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "de.mo"));
    EXPECT_NE(Decompiled(folder / "compiled/de.mo").find("Dateien"), std::string::npos);
}

// A FIFO, a socket, a folder or a device in the MO file's place, or at the end of its link, stays
// as it was, and the error names the MO file and what stands there; the catalog itself is saved.
// msgfmt, which would wait for the FIFO's reader, never writes there.
TEST_F(MoFile, WhatIsNoRegularFileInItsPlaceStaysAndIsTold) {
    std::filesystem::create_directory(folder / "elsewhere");
    for (const SpecialFileKind& c : specialFileKinds) {
        if (c.kind == SpecialFile::device && !maymakedevices())
            continue;
        const std::string thing = folder / "elsewhere" / c.name;
        ASSERT_TRUE(makespecialfile(thing, c.kind));
        std::filesystem::create_symlink(thing, folder / "link.mo");
        ASSERT_TRUE(makespecialfile(folder / "here.mo", c.kind));
        const FileIdentity here = fileidentity(folder / "here.mo");
        const FileIdentity there = fileidentity(thing);
        for (const char* name : {"here", "link"}) {
            SCOPED_TRACE(std::string(name) + ": " + c.name);
            LoggedLines log;
            EXPECT_EQ(SaveAs(folder / (std::string(name) + ".po")), 2);
            const wxString reason =
                std::string(name) == "link" ? "The link leads to " : "The name is that of ";
            EXPECT_EQ(log.errors(),
                      std::vector<wxString>{
                          "File '" + pathtext(folder / (std::string(name) + ".mo")) +
                          "' could not be written.\n\nReason: " + reason + c.name + "."});
            EXPECT_TRUE(Catalog(pathtext(folder / (std::string(name) + ".po"))).IsOk());
        }
        EXPECT_EQ(fileidentity(folder / "here.mo"), here);
        EXPECT_EQ(fileidentity(thing), there);
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.mo"));
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"elsewhere", "here.mo", "here.po",
                                                            "link.mo", "link.po"}));
        std::filesystem::remove(folder / "here.mo");
        std::filesystem::remove(folder / "link.mo");
    }
}

TEST_F(MoFile, IsNotCompiledWhenNotAskedOrSwitchedOff) {
    EXPECT_EQ(catalog.Save(pathtext(folder / "de.po"), false, false), 2);
    config->Write("/lexaro/compile_mo", 0L);
    EXPECT_EQ(SaveAs(folder / "fr.po"), 2);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"de.po", "fr.po"}));
}

TEST_F(MoFile, AFailingMsgfmtLogsItsLinesAndTheCatalogIsSavedAllTheSame) {
    FakeTools tools;
    tools.Add("msgfmt", "echo \"msgfmt: $4: fatal error\" >&2; exit 1");
    LoggedLines log;
    EXPECT_EQ(SaveAs(folder / "de.po"), 2);
    EXPECT_EQ(log.errors(),
              std::vector<wxString>{"msgfmt: " + pathtext(folder / "de.po") + ": fatal error"});
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"de.po"}));
    EXPECT_TRUE(Catalog(pathtext(folder / "de.po")).IsOk());
}

} // namespace
