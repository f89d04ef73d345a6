// Ticket formats in memory and in *.vrx files: the example format against bytes that Debian's
// python3 builds with struct, the limits of the reader, its errors, round trips, the saved state,
// and the copies, comparisons and operations of the extra marks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include <wx/mstream.h>

#include "cmn/core/cmnstream.h"
#include "tests/casename.h"
#include "tests/fulloutputstream.h"
#include "tests/wxprint.h"
#include "vrt/model/formats/ticketformat.h"
#include "vrt/model/formats/vrxexample.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The bytes the oracle script writes for `kind`.
Bytes oracle(const std::string& kind) {
    // The single quotes keep an interpreter or script path with spaces in one shell word. The kind
    // goes in unquoted, so it has to be a plain word such as v212.
    const std::string command = std::string("'") + PYTHON3 + "' '" + VRX_ORACLE + "' " + kind;
    FILE* pipe = popen(command.c_str(), "r");
    Bytes bytes;
    // Without a pipe the caller gets an empty vector, and its comparison with real file bytes then
    // fails.
    if (!pipe)
        return bytes;
    // The character stays an int until it is stored: narrowed earlier, a data byte 0xFF could pass
    // for EOF and end the loop too soon.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
        bytes.push_back(static_cast<unsigned char>(c));
    // pclose waits for the script and gives its exit status. A script that fails marks the test as
    // failed, but the bytes read so far are still returned.
    EXPECT_EQ(pclose(pipe), 0) << kind;
    return bytes;
}

// Serializes the format into memory. A failed write is reported without ending the test, so the
// bytes returned may then be incomplete.
Bytes written(const TicketFormatModel& format) {
    ByteOutputStream stream;
    EXPECT_EQ(format.Write(stream), 0);
    return stream.Bytes();
}

struct ReadOutcome {
    int result;
    bool allRead; // nothing left over
};

// Reads the bytes into the given format and then tries to take one more byte. When that last read
// gets nothing, the reader consumed the whole input. The format is passed in so that a test can
// set it up before the read and inspect it afterwards, even after an error.
ReadOutcome readinto(TicketFormatModel& format, const Bytes& bytes) {
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const int result = format.Read(stream);
    char extra = 0;
    stream.Read(&extra, 1);
    return {result, stream.LastRead() == 0};
}

// Appends the low 16 bits, low byte first: 2123 is 0x084B and becomes 4B 08. Negative values come
// out in two's complement, so -1 becomes FF FF, and 40000 gives the same two bytes as -25536.
void vrxshort(Bytes& bytes, int value) {
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes shorts(const std::vector<int>& values) {
    Bytes bytes;
    for (const int value : values)
        vrxshort(bytes, value);
    return bytes;
}

// A format file of the version with the layout values given, the default spaces in use and
// `rest` after them.
Bytes formatfile(int version, const std::vector<int>& values, const std::vector<int>& sides,
                 const Bytes& rest = {}) {
    // The order is magic, version, the layout values, the four side spaces, then the match spaces
    // and the line spaces. With eight layout values and 12 matches and lines this makes 3 + 2 + 16
    // + 8 + 22 + 22 = 73 bytes before `rest`.
    Bytes bytes{'V', 'r', 'x'};
    vrxshort(bytes, version);
    for (const int value : values)
        vrxshort(bytes, value);
    for (const int side : sides)
        vrxshort(bytes, side);
    // Entries 3 and 4 are the counts of matches and lines, so `values` needs at least five
    // entries. They are clamped here as the reader clamps them, because the number of spaces that
    // follow depends on the result: 99 matches become 20 and need 19 spaces. With a different
    // number, the reader would take the groups from the wrong offset.
    const int matches = std::clamp(values[3], 2, 20);
    const int lines = std::clamp(values[4], 2, 14);
    for (int k = 0; k < matches - 1; ++k)
        vrxshort(bytes, 391);
    for (int j = 0; j < lines - 1; ++j)
        vrxshort(bytes, 380);
    return joined(bytes, rest);
}

// In file order: insert direction, justification, output ratio, matches, lines, tips order, X size
// and X space.
const std::vector<int> defaultScalars{0, 1, 1000, 12, 12, 0, 200, 380};
const std::vector<int> defaultSides{2079, 580, 4420, 520};

// Appends a mark that has the same owner as its group. The pointer returned stays valid while more
// marks are added, since the vector moves its unique_ptrs and not the marks they hold.
ExtraMark* addmark(ExtraMarkGroup& group, const wxString& name) {
    group.marks.push_back(std::make_unique<ExtraMark>(group.owner));
    group.marks.back()->name = name;
    return group.marks.back().get();
}

ExtraMarkGroup* addgroup(TicketFormatModel& format, const wxString& name) {
    // The group gets the address of the format as its owner, so the format has to stay in place
    // while its groups are in use.
    format.groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
    format.groups.back()->name = name;
    return format.groups.back().get();
}

// The example format as its values are listed: built here, not read.
void buildexample(TicketFormatModel& format) {
    format.maxLines = 2;
    ExtraMarkGroup* many = addgroup(format, "ManyExtraMarks");
    for (int i = 1; i <= 21; ++i)
        addmark(*many, wxString::Format("unnamed%d", i))->value = 0;
    addmark(*addgroup(format, "Joker"), "test");
}

TEST(VrxExample, IsTheOraclesBytes) {
    const Bytes expected = oracle("example");
    ASSERT_EQ(expected.size(), sizeofvrxexample);
    EXPECT_EQ(Bytes(vrxexample, vrxexample + sizeofvrxexample), expected);
}

TEST(VrxExample, ReadsAsListedWithNothingLeftOver) {
    TicketFormatModel format;
    const ReadOutcome outcome = readinto(format, Bytes(vrxexample, vrxexample + sizeofvrxexample));
    EXPECT_EQ(outcome.result, vrxReadOk);
    EXPECT_TRUE(outcome.allRead);
    EXPECT_EQ(format.fileVersion, 2123);
    TicketFormatModel listed;
    buildexample(listed);
    // The casts to the base limit this comparison to the layout values; the groups and the
    // numbering are compared separately below.
    EXPECT_EQ(static_cast<const TicketFormatValues&>(format),
              static_cast<const TicketFormatValues&>(listed));
    EXPECT_TRUE(isequal_em_g_array(format.groups, listed.groups));
    // A read fills the groups being edited as well as the stored ones.
    EXPECT_TRUE(isequal_em_g_array(format.editGroups, listed.groups));
    ASSERT_EQ(format.groups.size(), 2u);
    EXPECT_EQ(format.groups[0]->marks.size(), 21u);
    EXPECT_EQ(format.groups[0]->marks[20]->name, "unnamed21");
    EXPECT_EQ(format.groups[1]->oneOfGroup, 1);
    EXPECT_EQ(format.numbering, TicketNumberingData{});
}

// The program writes every file with its numbering, which the example lacks.
TEST(VrxExample, IsWrittenBackWithTheDefaultNumberingAppended) {
    const Bytes example(vrxexample, vrxexample + sizeofvrxexample);
    TicketFormatModel format;
    ASSERT_EQ(readinto(format, example).result, vrxReadOk);
    // The five default numbering values add ten bytes to the example, and everything before them
    // has to come back unchanged.
    const Bytes expected = joined(example, shorts({0, 10, 1, 200, 200}));
    EXPECT_EQ(written(format), expected);
    TicketFormatModel listed;
    buildexample(listed);
    EXPECT_EQ(written(listed), expected);
}

TEST(VrxFile, AVersion212FileIsSavedInUtf8AsVersion2123) {
    TicketFormatModel format;
    const ReadOutcome outcome = readinto(format, oracle("v212"));
    ASSERT_EQ(outcome.result, vrxReadOk);
    EXPECT_TRUE(outcome.allRead);
    ASSERT_EQ(format.groups.size(), 1u);
    // The names hold characters outside ASCII, which makes the conversion visible. FromUTF8 is
    // needed because a plain narrow literal would be converted by the current locale.
    EXPECT_EQ(format.groups[0]->name, wxString::FromUTF8("Zürich €"));
    EXPECT_EQ(format.groups[0]->marks[1]->name, wxString::FromUTF8("Ça"));
    EXPECT_EQ(format.numbering, TicketNumberingData{});
    EXPECT_EQ(written(format), oracle("v2123"));
}

TEST(VrxFile, Version210StoresTheRatioInWholePerCentAndNoGroups) {
    TicketFormatModel format;
    // The ratio of 100 in this file has to arrive as 1000, ten times as much. No `rest` is given:
    // the file ends after the line spaces, without even a group count.
    const ReadOutcome outcome =
        readinto(format, formatfile(210, {0, 1, 100, 12, 12, 0, 200, 380}, defaultSides));
    EXPECT_EQ(outcome.result, vrxReadOk);
    EXPECT_TRUE(outcome.allRead);
    EXPECT_EQ(format.outputRatio, 1000);
    EXPECT_TRUE(format.groups.empty());
    EXPECT_EQ(format.numbering, TicketNumberingData{});
}

TEST(VrxFile, ASideSpaceOf40000SurvivesASaveAndALoad) {
    TicketFormatModel format;
    // 40000 and 39999 lie above 32767, the largest signed 16-bit value. Read back as signed shorts
    // they would turn negative and be clamped to the lower limit.
    format.sideSpaces = {40000, 580, 39999, 520};
    TicketFormatModel loaded;
    EXPECT_EQ(readinto(loaded, written(format)).result, vrxReadOk);
    EXPECT_EQ(loaded.sideSpaces, format.sideSpaces);
}

// One file's values and what the reader must make of them. `expected` is a function, so each set
// of values can start from the defaults and state just its differences.
struct ClampCase {
    const char* name;
    std::vector<int> scalars;
    std::vector<int> sides;
    std::vector<int> numbering;
    TicketFormatValues (*expected)();
    TicketNumberingData numberingRead;
};

class VrxClamps : public testing::TestWithParam<ClampCase> {};

TEST_P(VrxClamps, ValuesReadOutOfRangeAreBroughtIntoIt) {
    const ClampCase& c = GetParam();
    TicketFormatModel format;
    // A group count of zero comes first, so that the numbering follows directly after it.
    const Bytes rest = joined(shorts({0}), shorts(c.numbering));
    ASSERT_EQ(readinto(format, formatfile(2123, c.scalars, c.sides, rest)).result, vrxReadOk);
    EXPECT_EQ(static_cast<const TicketFormatValues&>(format), c.expected());
    EXPECT_EQ(format.numbering, c.numberingRead);
    EXPECT_EQ(format.editNumbering, c.numberingRead);
}

TicketFormatValues defaults() {
    // The default-constructed values have to equal what a file with the default layout and spaces
    // gives.
    return {};
}

TicketFormatValues lowered() {
    TicketFormatValues v;
    v.insertDirection = 3;
    v.justification = 2;
    v.outputRatio = 2000;
    v.maxMatches = 20;
    v.maxLines = 14;
    v.tipsOrder = 5;
    v.xSize = 1000;
    v.xSpace = 2000;
    // The file holds -25536, 50000, 500 and 65535. Side spaces are read as unsigned, so -25536
    // arrives as 40000, the upper limit, and 50000 and 65535 are cut to it. 500 stays because it
    // is exactly half of the X size of 1000.
    v.sideSpaces = {40000, 40000, 500, 40000};
    // The file's spaces of 391 and 380 lie below the X size of 1000 and are raised to it. With 20
    // matches and 14 lines every space is in use, so the whole arrays change.
    v.matchSpaces.fill(1000);
    v.lineSpaces.fill(1000);
    return v;
}

TicketFormatValues raised() {
    TicketFormatValues v;
    v.insertDirection = 0;
    v.justification = 0;
    v.outputRatio = 100;
    v.maxMatches = 2;
    v.maxLines = 2;
    v.tipsOrder = 0;
    v.xSize = 100;
    v.xSpace = 100;
    // The X size of 1 is raised to 100 first, and half of that is the lower limit for the side
    // spaces; 0, 1, 2 and 3 all end at 50. The match and line spaces keep their defaults, which
    // are already above 100.
    v.sideSpaces = {50, 50, 50, 50};
    return v;
}

// Spaces below the X size are raised to it; the side spaces to half of it.
TicketFormatValues spaces() {
    TicketFormatValues v;
    v.xSize = 500;
    v.xSpace = 500;
    v.sideSpaces = {250, 580, 4420, 520};
    // Twelve matches have eleven spaces between them. The entries after those are not in the file
    // and keep their defaults; the same holds for the lines.
    std::fill_n(v.matchSpaces.begin(), 11, 500);
    std::fill_n(v.lineSpaces.begin(), 11, 500);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, VrxClamps,
                         testing::Values(ClampCase{"defaults",
                                                   defaultScalars,
                                                   defaultSides,
                                                   {1, 9, 0, 300, 400},
                                                   defaults,
                                                   {1, 9, 0, 300, 400}},
                                         ClampCase{"above",
                                                   {9, 9, 5000, 99, 99, 9, 5000, 9000},
                                                   {-25536, 50000, 500, 65535},
                                                   {1, 20, 5, 30000, 29401},
                                                   lowered,
                                                   {1, 12, 1, 29400, 29400}},
                                         ClampCase{"below",
                                                   {-1, -1, 1, 1, 1, -1, 1, 1},
                                                   {0, 1, 2, 3},
                                                   {0, 1, -5, 50, -1},
                                                   raised,
                                                   {0, 7, 0, 100, 100}},
                                         ClampCase{"spaces",
                                                   {0, 1, 1000, 12, 12, 0, 500, 100},
                                                   {1, 580, 4420, 520},
                                                   {0, 10, 1, 200, 200},
                                                   spaces,
                                                   {0, 10, 1, 200, 200}}),
                         [](const auto& info) { return casename(info.param.name); });

TEST(VrxFile, AFileCutInItsNumberingGivesTheDefaultNumbering) {
    // The numbering is missing, cut after two of its five values, or cut inside the first.
    // Complete values before the cut, such as 1 and 12, are dropped too, and the read still counts
    // as successful.
    for (const Bytes& numbering : {Bytes{}, shorts({1, 12}), Bytes{1}}) {
        TicketFormatModel format;
        format.numbering.print = 1;
        const Bytes file =
            formatfile(2123, defaultScalars, defaultSides, joined(shorts({0}), numbering));
        EXPECT_EQ(readinto(format, file).result, vrxReadOk);
        EXPECT_EQ(format.numbering, TicketNumberingData{});
    }
}

struct VrxErrorCase {
    const char* name;
    Bytes file;
    int result;
};

class VrxErrors : public testing::TestWithParam<VrxErrorCase> {};

TEST_P(VrxErrors, GiveTheirCodes) {
    TicketFormatModel format;
    EXPECT_EQ(readinto(format, GetParam().file).result, GetParam().result);
}

// The length may not exceed sizeofvrxexample, or the copy would run past the array.
Bytes examplecut(std::size_t length) {
    return Bytes(vrxexample, vrxexample + length);
}

// The magic is tested before the version, so a wrong magic with a valid version is not a format.
// 211 is refused although 210 and 212 are read, so a version must be a known one and not merely a
// low one. The layout ends at byte 29 and the spaces at 53, so a cut at 54 leaves half of the
// group count.
INSTANTIATE_TEST_SUITE_P(
    Cases, VrxErrors,
    testing::Values(
        VrxErrorCase{"empty", {}, vrxReadError},
        VrxErrorCase{"magic cut", {'V', 'r'}, vrxReadError},
        VrxErrorCase{"version cut", {'V', 'r', 'x', 0x4B}, vrxReadError},
        VrxErrorCase{"not vrx", joined({'V', 'r', 't'}, shorts({2123})), vrxNotAFormat},
        VrxErrorCase{"version 2200", joined({'V', 'r', 'x'}, shorts({2200})), vrxNewVersion},
        VrxErrorCase{"version 211", joined({'V', 'r', 'x'}, shorts({211})), vrxNewVersion},
        VrxErrorCase{"layout cut", examplecut(20), vrxReadError},
        VrxErrorCase{"spaces cut", examplecut(50), vrxReadError},
        VrxErrorCase{"group count cut", examplecut(54), vrxReadError},
        VrxErrorCase{"in a mark", examplecut(100), vrxReadError},
        VrxErrorCase{"in the last mark", examplecut(489), vrxReadError}),
    [](const auto& info) { return casename(info.param.name); });

// A format of `groups` groups, the last with `marks` marks, as the writer writes it.
Bytes formatofgroups(int groups, int marks) {
    TicketFormatModel format;
    for (int g = 0; g < groups; ++g)
        addgroup(format, wxString::Format("G%d", g));
    for (int m = 0; m < marks; ++m)
        addmark(*format.groups.back(), wxString::Format("M%d", m));
    return written(format);
}

// Thousands of groups or marks would freeze the editor's dialogs: more than 256 of either are
// refused before they are read.
TEST(VrxFile, MoreThan256GroupsOrMarksAreRefused) {
    const struct {
        int groups;
        int marks;
        int result;
        std::size_t kept;
    } cases[] = {
        {256, 256, vrxReadOk, 256},
        {257, 1, vrxTooManyMarks, 0},
        {2, 257, vrxTooManyMarks, 1},
        {32767, 1, vrxTooManyMarks, 0},
    };
    // With 257 groups the count is refused before any group is read, so none is kept. With 257
    // marks in the second of two groups, the first group stays and the refused one is not added.
    for (const auto& c : cases) {
        TicketFormatModel format;
        EXPECT_EQ(readinto(format, formatofgroups(c.groups, c.marks)).result, c.result)
            << c.groups << " groups, " << c.marks << " marks";
        EXPECT_EQ(format.groups.size(), c.kept) << c.groups << " groups, " << c.marks << " marks";
    }
}

// The groups before a group that fails stay, and so do the marks before a mark that fails.
TEST(VrxFile, WhatWasReadBeforeAFailureStays) {
    TicketFormatModel format;
    // A cut at 480 falls in the second group, so the complete first one remains. The cut at 100
    // falls inside the first group, which is not added, and the list stays empty.
    ASSERT_EQ(readinto(format, examplecut(480)).result, vrxReadError);
    ASSERT_EQ(format.groups.size(), 1u);
    EXPECT_EQ(format.groups[0]->marks.size(), 21u);
    TicketFormatModel second;
    ASSERT_EQ(readinto(second, examplecut(100)).result, vrxReadError);
    EXPECT_TRUE(second.groups.empty());
}

TEST(VrxFile, AFailingStreamStopsTheWriter) {
    TicketFormatModel format;
    buildexample(format);
    // The whole output takes 500 bytes: 490 as in the example and ten of numbering. The sizes stop
    // the writer in the magic, after it, in the spaces, among the marks and in the numbering; 499
    // is one byte short, so a failure at the very last byte must be reported too.
    for (const std::size_t room : {0u, 2u, 3u, 40u, 300u, 489u, 499u}) {
        FullOutputStream stream(room);
        EXPECT_EQ(format.Write(stream), 1) << room;
    }
    FullOutputStream roomy(500);
    EXPECT_EQ(format.Write(roomy), 0);
}

TEST(TicketFormatModel, ChangedAndChangedBackIsUnchanged) {
    TicketFormatModel format;
    // A new format counts as saved, and the comparison is by value, so setting the default back
    // removes the difference.
    EXPECT_FALSE(format.DiffersFromSaved());
    format.xSpace = 400;
    EXPECT_TRUE(format.DiffersFromSaved());
    format.xSpace = 380;
    EXPECT_FALSE(format.DiffersFromSaved());
    // A space beyond the counts in use counts too.
    format.matchSpaces[18] = 500;
    EXPECT_TRUE(format.DiffersFromSaved());
    // Takes the present values as the new reference, so the changed space no longer counts as a
    // difference.
    format.TakeSavedState();
    EXPECT_FALSE(format.DiffersFromSaved());
    format.numbering.top = 300;
    EXPECT_TRUE(format.DiffersFromSaved());
    format.numbering.top = 200;
    addmark(*addgroup(format, "Joker"), "A");
    EXPECT_TRUE(format.DiffersFromSaved());
    format.TakeSavedState();
    EXPECT_FALSE(format.DiffersFromSaved());
    format.groups[0]->marks[0]->value = 0;
    format.groups[0]->marks[0]->CreateTicketValues(3);
    EXPECT_FALSE(format.DiffersFromSaved()) << "values are no part of the format";
}

// The result tells whether the defaults were set. Data already at its defaults gives false, unless
// the call is forced.
TEST(TicketNumbering, DefaultsAreSetOnlyWhenNeededUnlessForced) {
    TicketNumberingData data;
    EXPECT_FALSE(setticketnumberingdefaultdata(data, false));
    EXPECT_TRUE(setticketnumberingdefaultdata(data, true));
    data.left = 300;
    EXPECT_FALSE(isequalticketnumberingdata(data, TicketNumberingData{}));
    EXPECT_TRUE(setticketnumberingdefaultdata(data, false));
    EXPECT_TRUE(isequalticketnumberingdata(data, TicketNumberingData{0, 10, 1, 200, 200}));
}

TEST(ExtraMarks, NewMarksAndGroupsTakeTheirDefaults) {
    TicketFormatModel format;
    // Set before the mark is made, because a new mark takes its size from the X size of its
    // format.
    format.xSize = 300;
    const ExtraMark mark(&format);
    EXPECT_EQ(mark.name, "unnamed");
    // Comparing all the numbers as one array shows every value at once when one is wrong.
    EXPECT_EQ((std::array<int, 6>{mark.top, mark.left, mark.size, mark.defaultValue, mark.value,
                                  mark.TicketCount()}),
              (std::array<int, 6>{200, 200, 300, 0, 1, 0}));
    const ExtraMarkGroup group(&format);
    EXPECT_EQ(group.name, "unnamed");
    EXPECT_EQ(group.oneOfGroup, 1);
}

TEST(ExtraMarks, ACopyHasNoValuesAndComparesByWhatIsStored) {
    TicketFormatModel format;
    ExtraMarkGroup* group = addgroup(format, "G");
    ExtraMark* mark = addmark(*group, "A");
    mark->text = "A...";
    mark->tag = 1;
    mark->CreateTicketValues(4);
    const ExtraMarkGroup copy(*group);
    const ExtraMark& copied = *copy.marks[0];
    EXPECT_EQ(copied.value, 0);
    EXPECT_EQ(copied.TicketCount(), 0);
    EXPECT_EQ(copied.text, "A...");
    EXPECT_EQ(copied.tag, 1);
    // The groups count as equal although the original has a value of 1 and four ticket values, and
    // the copy has 0 and none.
    EXPECT_TRUE(copy.IsEqual(*group));

    // Each function changes one stored field on a fresh copy, so a field left out of IsEqual fails
    // by itself. Going from "A" to "a" also shows that names are compared with their case.
    for (const auto& change : std::vector<void (*)(ExtraMark&)>{
             [](ExtraMark& m) { m.name = "a"; }, [](ExtraMark& m) { m.defaultValue = 1; },
             [](ExtraMark& m) { m.top = 1; }, [](ExtraMark& m) { m.left = 1; },
             [](ExtraMark& m) { m.size = 1; }}) {
        ExtraMark changed(*mark);
        change(changed);
        EXPECT_FALSE(changed.IsEqual(*mark));
    }
}

TEST(ExtraMarks, SettingAnEqualArrayKeepsItsTicketValues) {
    TicketFormatModel format;
    addmark(*addgroup(format, "G"), "A");
    ArrayOfEMGs target;
    EXPECT_TRUE(set_em_g_array(target, format.groups));
    EMG_createdlgem(target, 3);
    target[0]->marks[0]->value = 0;
    // False means that the arrays were equal and the target was left alone. The value and the
    // ticket values take no part in that comparison, so the three ticket values survive.
    EXPECT_FALSE(set_em_g_array(target, format.groups));
    EXPECT_EQ(target[0]->marks[0]->TicketCount(), 3);
    format.groups[0]->oneOfGroup = 0;
    // One changed group setting is enough to have the target set anew, and the ticket values go
    // with the old contents.
    EXPECT_TRUE(set_em_g_array(target, format.groups));
    EXPECT_EQ(target[0]->marks[0]->TicketCount(), 0);
    EXPECT_EQ(target[0]->oneOfGroup, 0);
}

TEST(ExtraMarks, TheOperationsMoveValuesBetweenDefaultsAndTickets) {
    TicketFormatModel format;
    ExtraMarkGroup* group = addgroup(format, "G");
    ExtraMark* a = addmark(*group, "A");
    ExtraMark* b = addmark(*addgroup(format, "H"), "B");
    // One ticket gets no ticket values of its own; TicketValue then answers from the mark's value,
    // which is 1 for a new mark.
    EMG_createdlgem(format.groups, 1);
    EXPECT_EQ(a->TicketCount(), 0) << "a single ticket uses the value";
    EXPECT_TRUE(a->TicketValue(0));
    EMG_createdlgem(format.groups, 3);
    EXPECT_EQ(b->TicketCount(), 3);
    b->defaultValue = 1;
    // Values move in steps: this call copies the default to the value, EMG_resetdlgem copies the
    // value to each ticket, and EMG_resetdefault goes the other way, from the value to the
    // default. Calling EMG_resetdlgem first would hand the tickets the old values.
    EMG_resetdlgemall(format.groups);
    EXPECT_EQ(a->value, 0);
    EXPECT_EQ(b->value, 1);
    EMG_resetdlgem(format.groups);
    EXPECT_EQ(b->ticketValues, (std::vector<unsigned char>{1, 1, 1}));
    EXPECT_FALSE(a->TicketValue(2));
    b->ticketValues[1] = 0;
    EXPECT_FALSE(b->TicketValue(1));
    EXPECT_FALSE(b->TicketValue(3)) << "past the tickets";
    a->value = 1;
    b->value = 0;
    EMG_resetdefault(format.groups);
    EXPECT_EQ(a->defaultValue, 1);
    EXPECT_EQ(b->defaultValue, 0);
}

} // namespace
