/*
 * Checks how a record of PDF settings is read from configuration text, written back, compared,
 * copied by page and reset. Text goes through configfrom into a wxFileConfig, and readpdfformat or
 * writepdfformat carries the values between that and a PDFFORMAT. A newly constructed PDFFORMAT
 * holds the factory values, so the tests state only what differs from them. Records are compared
 * with expectsame where margins count, because arePDFFORMATsequal leaves margins out.
 */
#include <gtest/gtest.h>

#include "tests/freshconfig.h"
#include "tests/wxprint.h"

#include <functional>
#include <string>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "cmn/core/pdfformat.h"
#include "tests/configtext.h"

namespace {

// Reads the text into a record that is already spoiled. Fields whose key is absent or refused
// therefore come back with factory values, not with what the record held before.
PDFFORMAT readfrom(const wxString& text) {
    wxFileConfig config = configfrom(text);
    PDFFORMAT format;
    format.uiPaperSize = 7; // overwritten by the factory values first
    readpdfformat(config, &format);
    return format;
}

// Every field, margins included.
void expectsame(const PDFFORMAT& a, const PDFFORMAT& b) {
    // This comparison passes over the margins, hence the loop. The loop compares doubles exactly,
    // so expected margins must be the very values that reading yields, such as 0.1 for one tenth.
    EXPECT_TRUE(arePDFFORMATsequal(&a, &b));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.adMargins[i], b.adMargins[i]) << "margin " << i;
}

TEST(PdfFormat, AnEmptyConfigurationGivesTheFactoryRecordAndItsKeys) {
    const PDFFORMAT format = readfrom("");
    EXPECT_EQ(format.uiPaperSize, 0u);
    EXPECT_EQ(format.bLandscape, 0u);
    // The configuration stores the font size, the record a step counted down from 12: size 12 is
    // step 0, 10 is this step 2 and 7 is step 5.
    EXPECT_EQ(format.uiFontStep, 2u);
    EXPECT_EQ(format.bColoured, 1u);
    EXPECT_EQ(format.uiUnits, 0u);
    EXPECT_EQ(format.adMargins[0], 36);
    EXPECT_EQ(format.adMargins[1], 28);
    EXPECT_EQ(format.adMargins[2], 45);
    EXPECT_EQ(format.adMargins[3], 45);
    EXPECT_EQ(format.astrInfo[0], "Pellaro 2");
    EXPECT_EQ(format.astrInfo[3], "Pellaro Toto");

    wxFileConfig config = configfrom("");
    writepdfformat(config, &format);
    // The keys of a fresh configuration.
    int written = 0;
    // The list also holds keys of other settings, which the prefix filters out. A key that was not
    // written reads as "missing" and fails with its name.
    for (const auto& [key, value] : freshConfigKeys) {
        if (key.StartsWith("Pdf")) {
            EXPECT_EQ(config.Read(key, "missing"), value) << key;
            ++written;
        }
    }
    // Without this count the loop would also pass if no key had the prefix. Ten are the six keys
    // of numbers, from PdfMargins to PdfContent, and the four info texts.
    EXPECT_EQ(written, 10);
}

// One configuration text and the changes it makes to the factory record. An empty function states
// that the text changes nothing.
struct PdfFormatReadCase {
    const char* name;
    const char* config;
    std::function<void(PDFFORMAT&)> expected; // applied to the factory record
};

class PdfFormatReading : public testing::TestWithParam<PdfFormatReadCase> {};

TEST_P(PdfFormatReading, ChangesExactlyTheExpectedFields) {
    PDFFORMAT expected;
    GetParam().expected(expected);
    expectsame(readfrom(GetParam().config), expected);
}

// PdfMargins holds the unit and four margins in tenths of a point. In the first case 9001 is above
// the limit of 9000, so all four margins stay, yet unit 1 is taken. PdfPapersize holds width and
// height in tenths of a millimetre, landscape, font size and colour. With 2 and 5 as its flags,
// landscape stays 0 and colour stays 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, PdfFormatReading,
    testing::Values(
        PdfFormatReadCase{"MarginsBeyondTheLimitKeepAllFourButTakeTheUnit",
                          "PdfMargins=1,360,280,9001,450\n", [](PDFFORMAT& f) { f.uiUnits = 1; }},
        PdfFormatReadCase{"MarginsInTenthsOfAPoint", "PdfMargins=3,0,9000,15,1\n",
                          [](PDFFORMAT& f) {
                              // The margins are tenths of a point whatever the unit: 9000 gives
                              // 900, the largest allowed, and 15 gives 1.5.
                              f.uiUnits = 3;
                              f.adMargins[0] = 0;
                              f.adMargins[1] = 900;
                              f.adMargins[2] = 1.5;
                              f.adMargins[3] = 0.1;
                          }},
        PdfFormatReadCase{"AnUnknownUnitLeavesTheUnit", "PdfMargins=4,10,20,30,40\n",
                          [](PDFFORMAT& f) {
                              // Unit 4 does not exist, so the unit stays 0, but the margins are
                              // still taken: 10 tenths give 1 point.
                              const double m[4] = {1, 2, 3, 4};
                              std::copy(m, m + 4, f.adMargins);
                          }},
        PdfFormatReadCase{"PaperP4ReadsBackAsItself", "PdfPapersize=2150,2800,1,10,1\n",
                          [](PDFFORMAT& f) {
                              // P4 is also within a millimetre of Letter, 9 and 6 tenths away, so
                              // this case fails if the tolerance for Letter wins over the exact
                              // size.
                              f.uiPaperSize = 11;
                              f.bLandscape = 1;
                          }},
        PdfFormatReadCase{"APaperWithinAMillimetreOfLetter", "PdfPapersize=2160,2795,0,12,0\n",
                          [](PDFFORMAT& f) {
                              f.uiPaperSize = 1;
                              f.uiFontStep = 0;
                              f.bColoured = 0;
                          }},
        PdfFormatReadCase{"AnUnknownPaperAndFontSizeStay", "PdfPapersize=1000,1000,2,13,5\n",
                          [](PDFFORMAT&) {}},
        PdfFormatReadCase{"FontSizeSevenIsTheLastStep", "PdfPapersize=2970,4200,0,7,1\n",
                          [](PDFFORMAT& f) {
                              f.uiPaperSize = 2;
                              f.uiFontStep = 5;
                          }},
        PdfFormatReadCase{"FontSize13KeepsTheStepButTakesTheRest",
                          "PdfPapersize=2500,3530,1,13,0\n",
                          [](PDFFORMAT& f) {
                              // Unlike the four margins, the values of this key are judged one by
                              // one: size 13 is refused and the step stays 2, while paper,
                              // landscape and colour are taken.
                              f.uiPaperSize = 4;
                              f.bLandscape = 1;
                              f.bColoured = 0;
                          }},
        PdfFormatReadCase{"AnUnknownReplacementCharacterStays", "PdfUnsupported=3,65\n",
                          [](PDFFORMAT&) {}},
        PdfFormatReadCase{"TheBulletIsTheLastReplacementCharacter", "PdfUnsupported=0,8226\n",
                          [](PDFFORMAT& f) {
                              // The first number carries both flags as bits, so 0 clears them and
                              // 3 would set both. The second is a character code, 8226 being
                              // U+2022, and the record keeps its index in the list.
                              f.bSimilarChars = 0;
                              f.bEnglish = 0;
                              f.uiReplacementChar = 24;
                          }},
        // A number beyond an int leaves the whole key unread.
        PdfFormatReadCase{"ACodeBeyond32BitsIsNoReplacementCharacter",
                          "PdfUnsupported=2,4294967359\n", [](PDFFORMAT&) {}},
        PdfFormatReadCase{"SecurityBitsAndEncryption", "PdfSecurity=5,3\n",
                          [](PDFFORMAT& f) {
                              // The permissions are packed with the first as the highest of four
                              // bits: 5 is 0101, so entries 0 and 2 are cleared and 1 and 3 stay
                              // set.
                              f.abPermissions[0] = 0;
                              f.abPermissions[2] = 0;
                              f.uiEncryption = 3;
                          }},
        PdfFormatReadCase{"AnUnknownEncryptionStays", "PdfSecurity=15,4\n", [](PDFFORMAT&) {}},
        PdfFormatReadCase{
            "HeaderAndFooterOutOfRangeKeepThemButTakeTheDetails", "PdfFH=3,1,15\n",
            [](PDFFORMAT& f) { std::fill(f.abFooterDetails, f.abFooterDetails + 4, 1); }},
        PdfFormatReadCase{"HeaderAndFooterTaken", "PdfFH=2,0,8\n",
                          [](PDFFORMAT& f) {
                              f.uiHeader = 2;
                              f.uiFooter = 0;
                              // The details are packed like the permissions, highest bit first, so
                              // 8 is 1000 and sets the first entry alone.
                              const uint8_t d[4] = {1, 0, 0, 0};
                              std::copy(d, d + 4, f.abFooterDetails);
                          }},
        PdfFormatReadCase{"ContentZeroClearsAll", "PdfContent=0\n",
                          [](PDFFORMAT& f) { std::fill(f.abContent, f.abContent + 12, 0); }},
        PdfFormatReadCase{"Content2048IsTheDistributionAlone", "PdfContent=2048\n",
                          [](PDFFORMAT& f) {
                              // Twelve contents fill bits 11 down to 0, so 2048, which is bit 11,
                              // belongs to entry 0.
                              std::fill(f.abContent, f.abContent + 12, 0);
                              f.abContent[0] = 1;
                          }},
        PdfFormatReadCase{"ContentHigherBitsAreIgnored", "PdfContent=4097\n",
                          [](PDFFORMAT& f) {
                              // 4097 is 4096 + 1: bit 12 has no entry and is dropped, and bit 0 is
                              // entry 11.
                              std::fill(f.abContent, f.abContent + 12, 0);
                              f.abContent[11] = 1;
                          }},
        PdfFormatReadCase{"AKeyWithTooFewValuesIsIgnored",
                          "PdfPapersize=2970,4200,1,8\nPdfFH=0,0\n", [](PDFFORMAT&) {}},
        PdfFormatReadCase{"AKeyWithANegativeValueIsIgnored", "PdfSecurity=-1,2\nPdfContent=x\n",
                          [](PDFFORMAT&) {}},
        PdfFormatReadCase{"AnEmptyInfoKeyEmptiesItsText", "PdfInfo0=\nPdfInfo2=Me\n",
                          [](PDFFORMAT& f) {
                              // A key that is present but empty counts as a chosen empty text,
                              // whereas an absent key leaves the factory text.
                              f.astrInfo[0] = "";
                              f.astrInfo[2] = "Me";
                          }}),
    [](const testing::TestParamInfo<PdfFormatReadCase>& info) {
        return std::string(info.param.name);
    });

// A stored description longer than a field of the settings window holds is cut where it is
// read, between two characters.
TEST(PdfFormat, ADescriptionLongerThanAFieldHoldsIsCutWhereItIsRead) {
    // These letters leave one byte free. "b" fills it and "bc" is cut to "b", while ä with two
    // bytes in UTF-8 and the emoji with four are dropped whole, not split.
    const wxString letters('a', PDF_INFO_MAX_BYTES - 1);
    const wxString umlaut = wxString::FromUTF8("\xc3\xa4");
    const wxString laugh(wxUniChar(0x1F600));
    const PDFFORMAT format =
        readfrom("PdfInfo0=" + letters + "b\nPdfInfo1=" + letters + "bc\n" + "PdfInfo2=" + letters +
                 umlaut + "\nPdfInfo3=" + letters + laugh + "\n");
    EXPECT_TRUE(format.astrInfo[0] == letters + "b");
    EXPECT_TRUE(format.astrInfo[1] == letters + "b");
    EXPECT_TRUE(format.astrInfo[2] == letters);
    EXPECT_TRUE(format.astrInfo[3] == letters);
}

// The paper's index drives the other fields, so their combinations vary from pass to pass. Paper
// 5, for example, gets landscape 1, unit 1, replacement character 14 and contents 1, 4, 7 and 10,
// where (35 + k) % 3 is 0.
TEST(PdfFormat, EveryPaperAndEveryValueOfEveryKeyRoundTrips) {
    for (int paper = 0; paper < PDF_PAPERS; ++paper) {
        PDFFORMAT format;
        format.uiPaperSize = paper;
        format.bLandscape = paper % 2;
        format.uiFontStep = paper % PDF_FONT_STEPS;
        format.bColoured = paper % 3 == 0;
        format.uiUnits = paper % 4;
        // The margins must be whole tenths up to 900, since they are stored in tenths: 12.5
        // returns as itself, 12.35 would not.
        const double margins[4] = {0, 0.5 * paper, 12.5, 900};
        std::copy(margins, margins + 4, format.adMargins);
        format.bSimilarChars = paper % 2;
        format.bEnglish = paper / 2 % 2;
        format.uiReplacementChar = paper + 9;
        for (int i = 0; i < 4; ++i) {
            format.abPermissions[i] = (paper >> i) & 1;
            // The bits run the other way round than in the permissions, so swapping the two arrays
            // shows for a paper such as 1: 1000 there, 0001 here.
            format.abFooterDetails[i] = (paper >> (3 - i)) & 1;
            format.astrInfo[i] = wxString::Format(L"Info %d \u0141\u00f3d\u017a %d%%", i, paper);
        }
        format.uiEncryption = paper % 4;
        format.uiHeader = paper % 3;
        format.uiFooter = (paper + 1) % 3;
        for (int k = 0; k < PDF_CONTENTS; ++k)
            format.abContent[k] = (paper * 7 + k) % 3 == 0;

        wxFileConfig config = configfrom("");
        writepdfformat(config, &format);
        PDFFORMAT read;
        readpdfformat(config, &read);
        SCOPED_TRACE(uiPS[paper].name);
        expectsame(read, format);
    }
}

// The leading 0 is the unit. In tenths the margins are 0.5, 0.4, 123.5 and 8999.6, which round to
// 1, 0, 124 and 9000.
TEST(PdfFormat, MarginsAreWrittenInTenthsRoundedHalfAwayFromZero) {
    PDFFORMAT format;
    const double margins[4] = {0.05, 0.04, 12.35, 899.96};
    std::copy(margins, margins + 4, format.adMargins);
    wxFileConfig config = configfrom("");
    writepdfformat(config, &format);
    EXPECT_EQ(config.Read("PdfMargins", ""), "0,1,0,124,9000");
}

TEST(PdfFormat, PagesAreCopiedAndResetOneAtATime) {
    PDFFORMAT changed;
    changed.uiPaperSize = 5;
    changed.uiUnits = 2;
    changed.adMargins[0] = 1;
    changed.uiReplacementChar = 3;
    changed.uiEncryption = 2;
    changed.astrInfo[1] = "Subject";
    changed.uiHeader = 0;
    changed.abContent[4] = 0;
    const PDFFORMAT factory;
    for (int page = 0; page < PDF_SETTINGS_PAGES; ++page) {
        SCOPED_TRACE(page);
        PDFFORMAT copy;
        PDFFORMATcpypage(&copy, &changed, page);
        // Needs a changed field on each page, and one other than a margin, as this comparison does
        // not see margins. A new page needs its own change above.
        EXPECT_FALSE(arePDFFORMATsequal(&copy, &factory));
        // The other pages stay: taking this page from the factory again restores all.
        PDFFORMAT reset = copy;
        sethardcodedpdfvalues(&reset, page);
        expectsame(reset, factory);
    }
    PDFFORMAT copy;
    // Copying ignores a page number out of range, but for the reset below -1 means the whole
    // record.
    PDFFORMATcpypage(&copy, &changed, 7);
    PDFFORMATcpypage(&copy, &changed, -1);
    expectsame(copy, factory);
    sethardcodedpdfvalues(&changed, -1);
    expectsame(changed, factory);
}

TEST(PdfFormat, MarginsAloneDoNotMakeRecordsDiffer) {
    PDFFORMAT a;
    PDFFORMAT b;
    b.adMargins[2] = 100;
    EXPECT_TRUE(arePDFFORMATsequal(&a, &b));
    // Differs from the factory text only in the case of one letter, so texts are compared with
    // regard to case.
    b.astrInfo[3] = "Pellaro toto";
    EXPECT_FALSE(arePDFFORMATsequal(&a, &b));
    PDFFORMAT c;
    // The copy does take the margins, although the comparison passes over them; expectsame checks
    // the 100 set above.
    c.copy(b);
    expectsame(c, b);
}

TEST(PdfFormat, AFooterNeedsToBeOnAndToShowADetail) {
    struct Case {
        uint32_t footer;
        uint8_t details[4];
        bool expected;
    };
    // Footer 0 is off whatever the details say; 1 and 2 are on but count only with at least one
    // detail set.
    const Case cases[] = {{1, {0, 0, 0, 0}, false},
                          {0, {1, 1, 1, 1}, false},
                          {1, {0, 1, 0, 0}, true},
                          {2, {0, 0, 0, 1}, true},
                          {2, {0, 0, 0, 0}, false}};
    for (const Case& c : cases) {
        PDFFORMAT format;
        format.uiFooter = c.footer;
        std::copy(c.details, c.details + 4, format.abFooterDetails);
        EXPECT_EQ(PDFFORMAThasFooter(&format), c.expected) << c.footer;
    }
}

} // namespace
