// Catalogs of other programs as Debian installs them (fixtures/real, their origins in NOTES.md
// there): the writer keeps what gettext's tools read in them, and the calculator of their plural
// forms agrees with Python's gettext module, an implementation that shares nothing with it.
// Where gettext's tools cannot tell what a catalog's text is (a header that names no charset,
// comments that are not text in the catalog's charset), they are given the catalog as the
// program reads it.
#include "tests/casename.h"
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/pluralforms.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include <wx/strconv.h>
#include <wx/string.h>

namespace {

using namespace catalogtesting;

std::filesystem::path realcatalog(const std::string& name) {
    return fixture("real") / name;
}

std::vector<std::string> realcatalogs() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fixture("real"))) {
        if (entry.path().extension() == ".po")
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Loads the file and saves the catalog back over it.
void savedover(const std::filesystem::path& file) {
    Catalog catalog(pathtext(file));
    ASSERT_TRUE(catalog.IsOk());
    ASSERT_EQ(catalog.Save(pathtext(file), false, false), 2);
}

// The text without its lines that begin with `start`.
std::string withoutlines(const std::string& text, const std::string& start) {
    std::string result;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(start))
            result += line + "\n";
    }
    return result;
}

bool isutf8bytes(const std::string& bytes) {
    return bytes.empty() || !wxString::FromUTF8(bytes.data(), bytes.size()).empty();
}

// The lines of `bytes`, each with its line feed.
std::vector<std::string> fulllines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream stream(bytes);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line + "\n");
    return lines;
}

// The catalog as the program reads it, for gettext's tools: UTF-8 text under a header that names
// no charset is named so, in the line the writer adds at the end of the header; in a UTF-8
// catalog, comment lines that are not UTF-8 text are ISO-8859-1 text, converted to UTF-8.
std::string asprogramreads(const std::string& bytes) {
    const bool namesCharset = bytes.find("\"Content-Type: ") != std::string::npos;
    const bool utf8 = bytes.find("charset=UTF-8\\n") != std::string::npos;
    std::string result;
    bool inHeader = false;
    bool named = namesCharset || !isutf8bytes(bytes);
    for (const std::string& line : fulllines(bytes)) {
        if (!named && inHeader && line == "\n") {
            result += "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
            named = true;
        }
        inHeader = inHeader ? line != "\n" : line.starts_with("msgstr \"\"");
        if (utf8 && line.starts_with("#") && !isutf8bytes(line))
            result += wxString(line.data(), wxConvISO8859_1, line.size()).utf8_str().data();
        else
            result += line;
    }
    return result;
}

// The messages of a compiled catalog: each msgid (with its context) and its translations as
// they stand in the file, in its order; the header's msgid is empty.
std::vector<std::pair<std::string, std::string>> momessages(const std::filesystem::path& mo) {
    const std::string bytes = readbytes(mo);
    const auto word = [&bytes](size_t at) {
        uint32_t value = 0;
        if (at + 4 <= bytes.size())
            std::memcpy(&value, bytes.data() + at, 4);
        return static_cast<size_t>(value);
    };
    std::vector<std::pair<std::string, std::string>> messages;
    EXPECT_EQ(word(0), 0x950412deu); // written in the machine's byte order
    const size_t count = word(8);
    for (size_t i = 0; i < count && word(0) == 0x950412deu; ++i) {
        const auto text = [&](size_t table) {
            const size_t length = word(table + 8 * i);
            const size_t offset = word(table + 8 * i + 4);
            return offset + length <= bytes.size() ? bytes.substr(offset, length) : std::string();
        };
        messages.emplace_back(text(word(12)), text(word(16)));
    }
    return messages;
}

// What msgfmt makes of a catalog: its verdict with -c (its errors without their places), the
// messages it compiles (without -c when that fails), and the lines of the header it compiles,
// but for the dates that a save sets.
struct MsgfmtView {
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> header;
    bool operator==(const MsgfmtView&) const = default;
};

void PrintTo(const MsgfmtView& view, std::ostream* os) {
    for (const std::string& error : view.errors)
        *os << error;
    for (const auto& [msgid, msgstr] : view.messages)
        *os << testing::PrintToString(msgid) << " " << testing::PrintToString(msgstr) << "\n";
    for (const std::string& line : view.header)
        *os << testing::PrintToString(line) << "\n";
}

// The lines of a compiled header, each with its line feed (the last one as it ends), without
// those of the dates that a save sets.
std::vector<std::string> headerlines(const std::string& header) {
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; start < header.size(); start = end) {
        end = std::min(header.find('\n', start), header.size() - 1) + 1;
        lines.push_back(header.substr(start, end - start));
    }
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("PO-Revision-Date: ") || line.starts_with("POT-Creation-Date: ");
    });
    return lines;
}

MsgfmtView msgfmtview(const std::filesystem::path& file, const std::filesystem::path& mo) {
    MsgfmtView view;
    const std::string place = file.string() + ":";
    const ProgramResult checked = runprogram({"msgfmt", "-c", "-o", mo.string(), file.string()});
    for (const std::string& line : fulllines(checked.err)) {
        if (line.starts_with("msgfmt: found"))
            view.errors.push_back(line);
        else if (line.starts_with(place) && line.find("warning") == std::string::npos)
            view.errors.push_back(line.substr(line.find(": ", place.size()) + 2));
    }
    if (checked.exitCode != 0) {
        const ProgramResult compiled = runprogram({"msgfmt", "-o", mo.string(), file.string()});
        EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    }
    for (auto& [msgid, msgstr] : momessages(mo)) {
        if (msgid.empty())
            view.header = headerlines(msgstr);
        else
            view.messages.emplace_back(std::move(msgid), std::move(msgstr));
    }
    return view;
}

// The expression of a Plural-Forms value: what follows "plural=", up to a semicolon.
std::string pluralexpression(const std::string& pluralForms) {
    const std::size_t start = pluralForms.find("plural=", pluralForms.find(';'));
    if (start == std::string::npos)
        return {};
    const std::string rest = pluralForms.substr(start + 7);
    return rest.substr(0, rest.find(';'));
}

// The forms that Python's gettext module gives the numbers under the expression, one a line.
std::vector<std::string> pythonforms(const std::string& expression,
                                     const std::vector<long>& numbers) {
    std::vector<std::string> arguments = {PYTHON3, "-c",
                                          "import gettext, sys\nf = gettext.c2py(sys.argv[1])\n"
                                          "print('\\n'.join(str(f(int(n))) for n in sys.argv[2:]))",
                                          expression};
    for (const long n : numbers)
        arguments.push_back(std::to_string(n));
    const ProgramResult result = runprogram(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> forms;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);)
        forms.push_back(line);
    return forms;
}

class RealCatalog : public testing::TestWithParam<std::string> {};

TEST_P(RealCatalog, IsWrittenAlikeOnceReadBackAndGettextReadsTheSameCatalog) {
    TempFolder folder;
    const auto original = realcatalog(GetParam());
    const auto first = folder / "first.po";
    const auto second = folder / "second.po";
    writebytes(first, readbytes(original));
    ASSERT_NO_FATAL_FAILURE(savedover(first));
    writebytes(second, readbytes(first));
    ASSERT_NO_FATAL_FAILURE(savedover(second));
    EXPECT_EQ(blankedlines(readbytes(second), "\"PO-Revision-Date: "),
              blankedlines(readbytes(first), "\"PO-Revision-Date: "));
    const auto asread = folder / "read.po";
    writebytes(asread, asprogramreads(readbytes(original)));
    MsgfmtView compiled = msgfmtview(original, folder / "original.mo");
    EXPECT_FALSE(compiled.messages.empty());
    EXPECT_FALSE(compiled.header.empty());
    // The header as the program reads it: one that names no charset names the one it is read in.
    compiled.header = msgfmtview(asread, folder / "read.mo").header;
    EXPECT_EQ(msgfmtview(first, folder / "first.mo"), compiled);
    // The writer gives every header the creation date it keeps, empty where the catalog had none.
    const std::string creation = "\"POT-Creation-Date: ";
    const std::string written = msgcatform(first);
    EXPECT_EQ(withoutlines(written, creation), withoutlines(msgcatform(asread), creation));
    EXPECT_NE(written.find(creation), std::string::npos);
}

TEST_P(RealCatalog, ThePluralFormsTakeTheFormsPythonsGettextGives) {
    Catalog catalog(pathtext(realcatalog(GetParam())));
    ASSERT_TRUE(catalog.IsOk());
    const std::string pluralForms(catalog.Header().GetHeader("Plural-Forms").ToAscii('_'));
    const auto calculator = PluralFormsCalculator::make(pluralForms.c_str());
    ASSERT_NE(calculator, nullptr) << pluralForms;
    EXPECT_EQ(static_cast<unsigned>(calculator->nplurals()), catalog.GetPluralFormsCount());
    std::vector<long> numbers;
    for (long n = 0; n <= 1000; ++n)
        numbers.push_back(n);
    for (const long n : {10001L, 100000L, 1000011L, 123456789L, 1000000000L, 2147483647L})
        numbers.push_back(n);
    const std::vector<std::string> forms = pythonforms(pluralexpression(pluralForms), numbers);
    ASSERT_EQ(forms.size(), numbers.size());
    int differences = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int form = calculator->evaluate(static_cast<int>(numbers[i]));
        if (std::to_string(form) != forms[i] && ++differences <= 5)
            ADD_FAILURE() << "n = " << numbers[i] << ": form " << form << ", Python " << forms[i];
    }
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealCatalog, testing::ValuesIn(realcatalogs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return casename(info.param.substr(0, info.param.find('.')));
                         });

} // namespace
