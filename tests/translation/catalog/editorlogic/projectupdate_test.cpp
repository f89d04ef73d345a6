// The mass update's step for one catalog file, with Debian's xgettext and msgmerge: a file
// whose update went through is written back, every other file stays byte for byte.
#include "tests/translation/catalog/gettexttesting.h"
#include "translation/catalog/editorlogic/catalogprojects.h"

#include <gtest/gtest.h>

namespace {

using namespace gettexttesting;

// The base path ".." counts from the catalog's folder po, so it leads to the project folder, and
// the search path to its src. The date of 2020 serves as a mark: it must be gone after an update.
const std::string header = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Pellaro\\n\"\n"
                           "\"PO-Revision-Date: 2020-01-01 00:00+0000\\n\"\n"
                           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                           "\"X-Lexaro-Basepath: ..\\n\"\n"
                           "\"X-Lexaro-SearchPath-0: src\\n\"\n\n";
// The source file written by the fixture has "Kept" but not "Vanished", so an update keeps the
// first and makes the second obsolete.
const std::string entries = "#: src/a.c:1\nmsgid \"Kept\"\nmsgstr \"Behalten\"\n\n"
                            "#: src/old.c:1\nmsgid \"Vanished\"\nmsgstr \"Weg\"\n";

class ProjectUpdate : public testing::Test {
protected:
    // The members are built before this body runs, so project is ready although it is declared
    // further down.
    ProjectUpdate() {
        std::filesystem::create_directories(project / "po");
        std::filesystem::create_directories(project / "src");
        writebytes(project / "src/a.c", "const char* a = _(\"Kept\");\n"
                                        "const char* b = _(\"New one\");\n");
    }
    // Writes to the same path each time, replacing the catalog of an earlier case.
    wxString WriteCatalog(const std::string& text) {
        writebytes(project / "po/de.po", text);
        return pathtext(project / "po/de.po");
    }

    TestConfig config;
    ProgressInstalled progress;
    TempFolder project;
    TempDirForRuns temporary;
};

TEST_F(ProjectUpdate, AnUpdatedCatalogIsWrittenWithoutAnMoFile) {
    const wxString file = WriteCatalog(header + entries);
    const AnsweringSummary summary(true);
    EXPECT_TRUE(updatecatalogfile(file));
    EXPECT_EQ(summary.asked, 1);
    const std::string written = readbytes(project / "po/de.po");
    EXPECT_NE(written.find("msgid \"New one\""), std::string::npos) << written;
    // A text gone from the sources is kept as an obsolete entry, not deleted.
    EXPECT_NE(written.find("#~ msgid \"Vanished\""), std::string::npos) << written;
    EXPECT_EQ(written.find("2020-01-01"), std::string::npos) << written;
    EXPECT_FALSE(std::filesystem::exists(project / "po/de.mo"));
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

struct UntouchedCase {
    const char* what;
    // Both what is written before the update and what must be read back after it.
    std::string text;
    bool summaryAnswer;
};

TEST_F(ProjectUpdate, EveryOtherCatalogStaysByteForByte) {
    // The byte FF occurs nowhere in valid UTF-8. The first and last case would accept the summary,
    // so a refusal can't be what keeps their files unchanged.
    const UntouchedCase cases[] = {
        {"not UTF-8 as its header says", header + entries + "msgid \"\xff\"\nmsgstr \"x\"\n", true},
        {"the summary refused", header + entries, false},
        {"its base directory missing",
         "msgid \"\"\nmsgstr \"\"\n\"X-Lexaro-Basepath: ../gone\\n\"\n"
         "\"X-Lexaro-SearchPath-0: src\\n\"\n\n" +
             entries,
         true},
    };
    for (const UntouchedCase& c : cases) {
        const wxString file = WriteCatalog(c.text);
        const AnsweringSummary summary(c.summaryAnswer);
        const LoggedLines log;
        EXPECT_FALSE(updatecatalogfile(file)) << c.what;
        // Compares the raw bytes, so even a rewrite with the same entries but another layout would
        // fail.
        EXPECT_EQ(readbytes(project / "po/de.po"), c.text) << c.what;
        EXPECT_FALSE(std::filesystem::exists(project / "po/de.mo")) << c.what;
    }
}

} // namespace
