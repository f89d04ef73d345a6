/*
 * Checks the calculations behind the PDF settings window: margins converted between points and
 * entry values, the security text, the footer preview and its details, the shortened preview and
 * the state of the content boxes. The functions under test take plain values or a PDFFORMAT, so no
 * window is opened. Margins are kept in points, and marginunits and marginpoints convert to and
 * from the integers an entry holds, up to marginmaximum for the unit.
 */
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <cmath>

#include "cmn/core/pdfformatedit.h"

namespace {

// An entry holds a scaled integer: tenths of a millimetre, hundredths of a centimetre or of an
// inch, or whole points. Millimetres and centimetres thus share the same numbers.
struct MarginCase {
    double points;
    uint32_t unit;
    int shown;   // as the entry holds it
    int maximum; // likewise
};

TEST(PdfFormatEdit, MarginsAreShownInEachUnitWithItsLargestValue) {
    // Halves round up: 90 points are 31.75 mm, or 317.5 tenths, and so give 318.
    const MarginCase cases[] = {
        {36.0, 0, 127, 318}, // 12.7 mm, at most 31.8
        {36.0, 1, 127, 318}, // 1.27 cm, at most 3.18
        {36.0, 2, 50, 125},  // 0.50 in, at most 1.25
        {36.0, 3, 36, 90},   // 36 pt, at most 90
        {0.0, 0, 0, 318},    // nothing
        {90.0, 0, 318, 318}, // the largest margin is its own maximum
        {45.0, 2, 63, 125},  // 0.625 in rounds up
        {36.0, 9, 127, 318}, // an unknown unit counts as millimetres
    };
    for (const MarginCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " pt in unit " << c.unit);
        EXPECT_EQ(marginunits(c.points, c.unit), c.shown);
        EXPECT_EQ(marginmaximum(c.unit), c.maximum);
    }
}

TEST(PdfFormatEdit, AMarginChangedFromMillimetresToInchesKeepsItsPoints) {
    const double points = marginpoints(127, 0);
    EXPECT_NEAR(points, 36.0, 0.01);
    EXPECT_EQ(marginunits(points, 2), 50);
    EXPECT_NEAR(marginpoints(50, 2), 36.0, 1e-9);
    // Every value an entry can hold comes back as itself.
    for (uint32_t unit = 0; unit < PDF_UNITS; ++unit)
        for (int units = 0; units <= marginmaximum(unit); ++units)
            ASSERT_EQ(marginunits(marginpoints(units, unit), unit), units) << unit;
    // Rounding the maximum up to 318 tenths of a millimetre makes it 90.14 points, slightly more
    // than the limit, hence the allowance.
    EXPECT_LE(marginpoints(marginmaximum(0), 0), PDF_LARGEST_MARGIN + 0.2);
}

struct SecurityCase {
    uint32_t encryption;
    uint8_t permissions[4];
    int info;
};

TEST(PdfFormatEdit, TheSecurityTextFollowsTheMethodAndThePermissions) {
    // Methods 1 to 3 choose their own text whatever the permissions. Without encryption one
    // missing permission is enough for text 4, and the unknown method 7 counts as none.
    const SecurityCase cases[] = {
        {0, {1, 1, 1, 1}, 0}, {0, {0, 1, 1, 1}, 4}, {0, {1, 1, 1, 0}, 4}, {1, {1, 1, 1, 1}, 1},
        {2, {0, 0, 0, 0}, 2}, {3, {1, 0, 1, 1}, 3}, {7, {1, 1, 1, 1}, 0},
    };
    for (const SecurityCase& c : cases) {
        PDFFORMAT format;
        format.uiEncryption = c.encryption;
        std::copy(c.permissions, c.permissions + 4, format.abPermissions);
        EXPECT_EQ(securityinfo(format), c.info) << c.encryption;
    }
    EXPECT_STREQ(zAcrobatInfo[0], "No Security - All versions of Acrobat");
    EXPECT_STREQ(zAcrobatInfo[4], "Document Restrictions - Acrobat 3.0 and later");
}

struct FooterCase {
    uint32_t footer;
    uint8_t details[4];
    const char* text; // null: no footer
};

TEST(PdfFormatEdit, TheFooterPreviewShowsTheChosenDetails) {
    // The punctuation between date and time belongs to the time part, and the slash to the path;
    // footertext adds just the space and the brackets. That space stays even when no file name
    // precedes it.
    const FooterParts parts{"path/", "filename.vrt", "YYYY-MM-DD", ", HH:MM"};
    const FooterCase cases[] = {
        {1, {0, 0, 1, 1}, "path/filename.vrt (YYYY-MM-DD, HH:MM)"},
        {2, {1, 1, 0, 0}, "filename.vrt (YYYY-MM-DD)"},
        {1, {0, 1, 0, 0}, " (YYYY-MM-DD)"},
        {1, {0, 0, 1, 0}, "path/filename.vrt"},
        {1, {0, 0, 0, 0}, nullptr},
        {0, {1, 1, 0, 0}, nullptr},
    };
    for (const FooterCase& c : cases) {
        PDFFORMAT format;
        format.uiFooter = c.footer;
        std::copy(c.details, c.details + 4, format.abFooterDetails);
        // Starts as true so that the rows without a footer show that footertext sets it to false.
        bool hasFooter = true;
        const wxString text = footertext(format, parts, hasFooter);
        EXPECT_EQ(hasFooter, c.text != nullptr);
        EXPECT_EQ(text, c.text ? wxString(c.text) : wxString());
    }
}

TEST(PdfFormatEdit, FooterDetailsExcludeTheirPartnerAndAFileWithoutFolderShowsItsName) {
    PDFFORMAT format;
    std::fill(format.abFooterDetails, format.abFooterDetails + 4, 0);
    setfooterdetail(format, footerPathAndFileName, true);
    setfooterdetail(format, footerDate, true);
    // Ticking date and time unticks the date, as the two exclude each other; file name and path
    // with file name form the other pair.
    setfooterdetail(format, footerDateAndTime, true);
    EXPECT_EQ(format.abFooterDetails[footerDate], 0);
    EXPECT_EQ(format.abFooterDetails[footerDateAndTime], 1);
    setfooterdetail(format, footerDateAndTime, false); // unticking leaves the partner alone
    EXPECT_EQ(format.abFooterDetails[footerDate], 0);
    // Turns the choice of path and file name into the file name alone.
    footerwithoutpath(format);
    EXPECT_EQ(format.abFooterDetails[footerFileName], 1);
    EXPECT_EQ(format.abFooterDetails[footerPathAndFileName], 0);
    setfooterdetail(format, 4, true); // no such detail
    setfooterdetail(format, -1, true);
    EXPECT_EQ(format.abFooterDetails[footerFileName], 1);
}

TEST(PdfFormatEdit, ALongPreviewLosesItsStartBehindDots) {
    auto shorterthan = [](size_t length) {
        // Captures the length by value, because the returned lambda outlives the call that made
        // it.
        return [length](const wxString& text) { return text.length() <= length; };
    };
    EXPECT_EQ(shortenedtext("abcdefghij", shorterthan(10)), "abcdefghij");
    // The dots count towards the length: for a limit of 9, four letters go and three dots come,
    // leaving 3 + 6 characters.
    EXPECT_EQ(shortenedtext("abcdefghij", shorterthan(9)), "...efghij");
    EXPECT_EQ(shortenedtext("abcdefghij", shorterthan(5)), "...ij");
    // Nothing fits: only the dots are left, and the loop ends.
    EXPECT_EQ(shortenedtext("abcdefghij", shorterthan(0)), "...");
    // Two letters stay as they are even though they do not fit; the dots alone would be longer.
    EXPECT_EQ(shortenedtext("ab", shorterthan(0)), "ab");
}

TEST(PdfFormatEdit, ChartsNeedADistributionAndTheFilterChartASequence) {
    PDFFORMAT format;
    std::fill(format.abContent, format.abContent + PDF_CONTENTS, 1);
    const ContentSource noLines{false, false, false};
    const ContentSource emptyFilter{false, true, true};
    const ContentSource lines{false, true, false};
    // The first flag outweighs the other two: all boxes are enabled, even 11, which the third flag
    // disables in emptyFilter.
    const ContentSource defaults{true, false, true};
    for (int k = 0; k < PDF_CONTENTS; ++k) {
        SCOPED_TRACE(k);
        const bool chart = k == 1 || k == 5 || k == 7 || k == 9 || k == 11;
        const ContentBox box = contentbox(format, k, noLines);
        EXPECT_EQ(box.enabled, !chart);
        // All contents are set in the record, yet a disabled box shows no tick.
        EXPECT_EQ(box.ticked, !chart);
        EXPECT_EQ(contentbox(format, k, emptyFilter).enabled, k != 11);
        EXPECT_TRUE(contentbox(format, k, lines).ticked);
        EXPECT_TRUE(contentbox(format, k, defaults).enabled);
    }
    // The reverse case: a content that is switched off loses its tick but can still be chosen.
    format.abContent[3] = 0;
    EXPECT_FALSE(contentbox(format, 3, noLines).ticked);
    EXPECT_TRUE(contentbox(format, 3, noLines).enabled);
}

} // namespace
