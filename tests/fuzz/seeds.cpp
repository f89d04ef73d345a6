// Writes the seeds of the fuzz targets, each in the input form of its target (fuzzinput.h),
// with the program's own writers: pools bodies of every stored version (today's from the
// document writer, the older ones from the tests' writer of older versions), whole document
// files in every container form, exported text files of every import type and filter cells as
// the grid shows them, ticket formats of every stored version, and PO catalogs from the catalog
// tests' fixtures. Usage: fuzz_seeds FOLDER; the
// seeds go to FOLDER/seeds/<target>, and FOLDER/found/<target> is left empty for what a run of the
// target finds.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <wx/mstream.h>

#include "cmn/core/cmncontainer.h"
#include "tests/fuzz/fuzzinput.h"
#include "tests/vrt/doclines.h"
#include "tests/vrt/model/files/oldvrtwriter.h"
#include "translation/catalog/po/catalog.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/textexport.h"
#include "vrt/model/files/textimport.h"
#include "vrt/model/files/vrtfile.h"
#include "vrt/model/filters/vrtfilter.h"
#include "vrt/model/formats/ticketformat.h"
#include "vrt/model/formats/vrxexample.h"

namespace {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

Bytes contents(const wxMemoryOutputStream& stream) {
    Bytes bytes(stream.GetLength());
    if (!bytes.empty()) {
        stream.CopyTo(bytes.data(), bytes.size());
    }
    return bytes;
}

Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class SeedFolder {
public:
    explicit SeedFolder(fs::path folder) : folder(std::move(folder)) {
        fs::create_directories(this->folder);
    }

    void Write(const std::string& name, const Bytes& bytes) {
        std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ok = ok && static_cast<bool>(file);
    }

    bool ok = true;

private:
    fs::path folder;
};

// ---- pools bodies ----

struct Body {
    std::string name;
    int version;
    Bytes bytes;
};

// Two matches with a distribution of `lines` lines, odds, a result and, from 2150 on, an empty
// tip. From 1001 lines on, a version without the imported-text flag takes it for an import.
oldvrt::Body calculatedsample(int version, int lines) {
    oldvrt::Body body;
    body.lines = lines;
    body.tipsUpToDate = true;
    body.hasDistribution = true;
    body.calcLines = lines;
    body.equals = 3;
    body.records = {{true, "M\xfcnchen - K\xf6ln", {450, 250}, 0, "Derby", {{150, 320, 500}}, {}},
                    {true, "Bremen - Mainz", {300, 300}, -1, "", {}, {}}};
    for (int line = 0; line < lines; ++line) {
        body.records[0].tips.push_back(line % 3);
        body.records[1].tips.push_back(2 - line % 3);
    }
    if (version >= 2150) {
        body.records[1].tips.back() = 3;
    }
    return body;
}

// Three matches without a distribution, conditions counted and probabilities per mille; before
// 200 the first record is absent.
oldvrt::Body emptysample() {
    oldvrt::Body body;
    body.matches = 3;
    body.lines = 40;
    body.calcMatches = 3;
    body.condAsCounts = true;
    body.probPerMille = true;
    body.prob = {-1, 100, -1, 900};
    body.ranges = {0, 3, 1, 2, 0, 3, 0, 3, 0, 3, 0, 3};
    body.records = {{false, "", {}, -1, "", {}, {}},
                    {true, "B", {400, 300}, 2, "notes", {{185, 340, 450}, {190, 330, 440}}, {}},
                    {true, "C", {-1, -1}, -1, "", {}, {}}};
    return body;
}

Bytes bodyof(const TipsDocumentModel& doc, int version) {
    wxMemoryOutputStream stream;
    writevrtbody(stream, doc, version);
    return contents(stream);
}

// The example kept in the program, read as it opens.
void readexample(TipsDocumentModel& doc) {
    wxMemoryInputStream stream(example, sizeofexample);
    VrtHeader header;
    readvrtheader(stream, header);
    readvrtbody(stream, doc, header.iVersion);
    finishvrtload(doc);
    doc.RecountAfterLoad();
}

// Filters of all three sets, a removed line and a stored potential search.
void addeverything(TipsDocumentModel& doc) {
    const std::vector<FilterValue> cells{
        FilterValue(filterTip1), FilterValue(filterTipX | filterPlaceholder),
        FilterValue(filterFixed | (5 << filterPositionShift) | filterTip2 | filterOutsider)};
    doc.filterStandard.Sequences().emplace_back(true, 0, cells);
    doc.filterStandard.Sequences().emplace_back(true, 1, std::vector<FilterValue>{cells[1]});
    doc.filterProfessional.Sequences().emplace_back(false, 27, cells);
    doc.filterCalc.Sequences().emplace_back(true, 0, cells);
    doc.apLines[2]->cDecimation = 1;
    doc.psApplied.bPresent = true;
    doc.psStored.bPresent = true;
    doc.psStored.abAllowed[1] = {true, false, true};
    doc.psStored.abConditions = {true, false, false, true};
    doc.aiStoredPotentialCounts[2] = {1, 2, 3, 4};
    doc.aiStoredPotentialDetails[7][2] = 9;
    doc.bPotentialDistributionChanged = false;
    doc.abStoredPotentialConditions = {false, true, true, false};
}

void importinto(TipsDocumentModel& doc, const std::string& text, int type) {
    wxMemoryInputStream stream(text.data(), text.size());
    importtextfile(doc, stream, type);
    finishvrtload(doc);
    doc.RecountAfterLoad();
}

std::vector<Body> bodies() {
    std::vector<Body> result;
    for (const int version : fuzzinput::versions) {
        const std::string tag = std::to_string(version);
        result.push_back(
            {"calculated." + tag, version, oldvrt::write(calculatedsample(version, 12), version)});
        result.push_back(
            {"large." + tag, version, oldvrt::write(calculatedsample(version, 1001), version)});
        result.push_back({"empty." + tag, version, oldvrt::write(emptysample(), version)});
    }
    TipsDocumentModel plain{DocumentDefaults{}};
    readexample(plain);
    TipsDocumentModel full{DocumentDefaults{}};
    readexample(full);
    addeverything(full);
    TipsDocumentModel pooled{DocumentDefaults{}};
    importinto(pooled, "1-X\n2-1\nX-2\n--1\n", importText);
    TipsDocumentModel system{DocumentDefaults{}};
    importinto(system, "3671\n2224\n", importTotocalcio);
    for (const int version : {vrtExampleVersion, vrtWrittenVersion}) {
        const std::string tag = std::to_string(version);
        result.push_back({"example." + tag, version, bodyof(plain, version)});
        result.push_back({"filters." + tag, version, bodyof(full, version)});
        result.push_back({"pooled." + tag, version, bodyof(pooled, version)});
        result.push_back({"system." + tag, version, bodyof(system, version)});
    }
    return result;
}

bool writebodies(SeedFolder& folder, const std::vector<Body>& all) {
    for (const Body& body : all) {
        folder.Write(body.name, joined({fuzzinput::versionbyte(body.version)}, body.bytes));
    }
    return folder.ok;
}

// ---- document files ----

Bytes headerof(int version, ContainerForm form) {
    wxMemoryOutputStream stream;
    writevrtheader(stream, {version, form.compressed, form.encrypted});
    return contents(stream);
}

Bytes packed(ContainerForm form, const Bytes& body) {
    ContainerPacker packer(form, 6);
    if (packer.Pack(body, [] { return makepasswordtext(fuzzinput::password); }) != PackStatus::Ok) {
        return {};
    }
    wxMemoryOutputStream stream;
    packer.Write(stream);
    return contents(stream);
}

// Files of the older versions are plain; today's come in every container form.
bool writefiles(SeedFolder& folder, const std::vector<Body>& all) {
    const struct {
        const char* name;
        ContainerForm form;
    } forms[] = {
        {"compressed", {true, false}}, {"encrypted", {false, true}}, {"both", {true, true}}};
    for (const Body& body : all) {
        folder.Write(body.name + ".vrt", joined(headerof(body.version, {}), body.bytes));
        if (body.version < vrtWrittenVersion) {
            continue;
        }
        for (const auto& [formName, form] : forms) {
            folder.Write(body.name + "." + formName + ".vrt",
                         joined(headerof(body.version, form), packed(form, body.bytes)));
        }
    }
    folder.Write("stored-example.vrt", Bytes(example, example + sizeofexample));
    return folder.ok;
}

// ---- text files ----

// The plain and the reversed import type that read the lines written in a tip notation.
int importtypeofnotation(int notation) {
    return notation == 3 ? importText310 : notation == 4 ? importText123 : importText;
}

Bytes exported(const TipsDocumentModel& doc, int type) {
    wxMemoryOutputStream stream;
    writetextfile(stream, doc, type, {});
    return contents(stream);
}

bool writetexts(SeedFolder& folder) {
    TipsDocumentModel lines{DocumentDefaults{}};
    filllines(lines, {"1X2-", "2X1-", "XX11", "2-1X", "1112"});
    for (int type = exportWindows; type <= exportCommas; ++type) {
        for (int notation = 0; notation < 5; ++notation) {
            lines.iTipNotation = notation;
            const Bytes text = exported(lines, type);
            const int importType = importtypeofnotation(notation);
            const std::string name = std::to_string(type) + "." + std::to_string(notation);
            folder.Write("text." + name, joined({fuzzinput::importtypebyte(importType)}, text));
            folder.Write("reversed." + name,
                         joined({fuzzinput::importtypebyte(importType + 1)}, text));
        }
    }
    TipsDocumentModel toto{DocumentDefaults{}};
    filllines(toto, {"1X21X21X21X21X", "22222222222222", "1111111111111X", "X12X12X12X12X1"});
    for (const int type : {exportTotocalcio, exportTotocalcioSpecial}) {
        folder.Write("totocalcio." + std::to_string(type),
                     joined({fuzzinput::importtypebyte(importTotocalcio)}, exported(toto, type)));
    }
    return folder.ok;
}

// ---- filter cells ----

bool writefiltertexts(SeedFolder& folder) {
    const char* const typed[] = {"1",  "X",  "2",  "1X",   "X2",  "12",  "?",     "A",
                                 "B",  "C",  "AB", "1A",   "2C",  "*",   "1*",    "=1",
                                 "=A", "?*", "=?", "=X2*", "1X2", "ABC", "=1XA*", "b2"};
    for (int notation = 0; notation < fuzzinput::notations; ++notation) {
        for (const int firstRow : {0, 60}) {
            std::string text;
            int row = firstRow;
            for (const char* cell : typed) {
                FilterValue value;
                value.Parse(cell, row++, 0);
                text += value.FormatText(notation).ToStdString(wxConvUTF8) + "\n";
            }
            const Bytes seed =
                joined({static_cast<unsigned char>(notation), static_cast<unsigned char>(firstRow)},
                       Bytes(text.begin(), text.end()));
            folder.Write(std::to_string(notation) + "." + std::to_string(firstRow), seed);
        }
    }
    return folder.ok;
}

} // namespace

// ---- ticket formats ----

// The example format as stored, and marked as the older versions: 212 reads the same layout with
// names in Windows-1252, 210 ends after the layout.
bool writeformats(SeedFolder& folder) {
    const Bytes example(vrxexample, vrxexample + sizeofvrxexample);
    folder.Write("example.vrx", example);
    for (const int version : {210, 212}) {
        Bytes older = example;
        older[3] = static_cast<unsigned char>(version & 0xff);
        older[4] = static_cast<unsigned char>(version >> 8);
        folder.Write("example" + std::to_string(version) + ".vrx", older);
    }
    wxMemoryOutputStream stream;
    TicketFormatModel defaults;
    folder.ok = folder.ok && defaults.Write(stream) == 0;
    folder.Write("defaults.vrx", contents(stream));
    return folder.ok;
}

// ---- PO catalogs ----

// The catalog tests' fixtures, the real catalogs among them, as they stand, with CR LF line ends,
// with a byte-order mark, and, unless the reader refuses them, as the catalog's writer writes
// them.
bool writecatalogs(SeedFolder& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(CATALOG_FIXTURES)) {
        if (entry.path().extension() != ".po")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
        std::string crlf;
        for (const char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        const std::string name = entry.path().filename().string();
        // The reader refuses the fixtures in "refused", as gettext's tools do.
        const bool refused = entry.path().parent_path().filename() == "refused";
        Catalog catalog;
        const std::optional<std::string> written =
            catalog.LoadFromBuffer(text) ? catalog.SaveToBuffer("\n", true) : std::nullopt;
        folder.ok = folder.ok && written.has_value() != refused;
        std::vector<std::pair<std::string, std::string>> variants = {
            {"", text}, {".crlf", crlf}, {".bom", "\xEF\xBB\xBF" + text}};
        if (written)
            variants.emplace_back(".written", *written);
        for (const auto& [suffix, bytes] : variants)
            folder.Write(name + suffix, Bytes(bytes.begin(), bytes.end()));
    }
    return folder.ok;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        return EXIT_FAILURE;
    }
    const fs::path folder = argv[1];
    fs::remove_all(folder);
    for (const char* target : {"body", "container", "textimport", "filtertext", "vrx", "catalog"}) {
        fs::create_directories(folder / "found" / target);
    }
    const std::vector<Body> all = bodies();
    const fs::path seeds = folder / "seeds";
    SeedFolder bodyFolder(seeds / "body");
    SeedFolder fileFolder(seeds / "container");
    SeedFolder textFolder(seeds / "textimport");
    SeedFolder filterFolder(seeds / "filtertext");
    SeedFolder formatFolder(seeds / "vrx");
    SeedFolder catalogFolder(seeds / "catalog");
    const bool written = writebodies(bodyFolder, all) && writefiles(fileFolder, all) &&
                         writetexts(textFolder) && writefiltertexts(filterFolder) &&
                         writeformats(formatFolder) && writecatalogs(catalogFolder);
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
