// Text export: the bytes of the six text types, the rows in the view's order, and the rules of
// the Totocalcio files.
#include <gtest/gtest.h>

#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/textexport.h"

#include <string>
#include <wx/mstream.h>

namespace {

// The raw bytes go into a string, so CR, LF and 0x0E are compared exactly. EXPECT_TRUE only
// records a failed write; whatever reached the stream is still returned.
std::string exported(const TipsDocumentModel& doc, int type, const ExportView& view = {}) {
    wxMemoryOutputStream out;
    EXPECT_TRUE(writetextfile(out, doc, type, view));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

struct ExportCase {
    int type;
    int notation;
    std::string expected;
};

TEST(TextExport, EachTypeWritesItsBytes) {
    // The closing count is a right-aligned field of 14 characters: two rows give 13 blanks and
    // "2". After one more line end come "0" and another 13 blanks.
    const std::string trailer = blanks(13) + "2";
    // In a Totocalcio row the tips 1, X and 2 become the digits 1, 2 and 4, so "1X" gives 12 and
    // "21" gives 41. Notation 3 leaves these bytes alone but turns the "1X" of a text file into
    // 31.
    const ExportCase cases[] = {
        {exportWindows, 0, "1X\r\n21\r\n"},
        {exportUnix, 0, "1X\n21\n"},
        {exportMac, 0, "1X\r21\r"},
        {exportCommas, 0, "1,X\r\n2,1\r\n"},
        {exportTotocalcio, 0, "\r12\r41\r" + trailer + "\r0" + blanks(13)},
        {exportTotocalcioSpecial, 0,
         "\x0E"
         "12\x0E"
         "41\x0E" +
             trailer +
             "\x0E"
             "0" +
             blanks(13)},
        {exportWindows, 1, "10\r\n21\r\n"},
        {exportUnix, 2, "1N\n21\n"},
        {exportUnix, 3, "31\n03\n"},
        {exportUnix, 4, "12\n31\n"},
        {exportTotocalcio, 3, "\r12\r41\r" + trailer + "\r0" + blanks(13)},
    };
    for (const ExportCase& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        filllines(doc, {"1X", "21"});
        doc.iTipNotation = c.notation;
        EXPECT_EQ(exported(doc, c.type), c.expected) << c.type << " " << c.notation;
    }
}

TEST(TextExport, LineEnds) {
    EXPECT_EQ(geteol(0), "\r\n");
    EXPECT_EQ(geteol(1), "\n");
    EXPECT_EQ(geteol(2), "\r");
    EXPECT_EQ(geteol(3), "\r\n");
    EXPECT_EQ(geteol(4), "");
    EXPECT_EQ(geteol(5), wxString(wxUniChar(0x0E)));
    EXPECT_EQ(geteol(6), "");
}

TEST(TextExport, EmptyTipsAndMatchesWithoutTipsGiveADash) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, {"1-2", "X2 "});
    // The third column holds a "2" and a blank, yet both rows export a dash there: with bHasTips
    // off, the tips stored for the match do not count.
    doc.aMatches[2].bHasTips = false;
    EXPECT_EQ(exported(doc, exportUnix), "1--\nX2-\n");
    EXPECT_EQ(exported(doc, exportCommas), "1,-,-\r\nX,2,-\r\n");
}

// Three lines shown in the reverse order; the middle line is removed.
void reverseandremove(TipsDocumentModel& doc) {
    filllines(doc, {"11", "XX", "22"});
    for (int position = 0; position < 3; ++position) {
        doc.apLines[position]->aiSortSlot[0] = 2 - position;
    }
    doc.apLines[1]->cDecimation = 1;
    // The rebuild has to come after both the slots and cDecimation are set, since the kept lines
    // and their order follow from them.
    doc.RebuildKeptLineOrders();
}

TEST(TextExport, HiddenRemovedLinesExportTheKeptLinesInTheViewsOrder) {
    TipsDocumentModel doc{DocumentDefaults{}};
    reverseandremove(doc);
    ASSERT_EQ(doc.decimation.iKeptLines, 2);
    EXPECT_EQ(exported(doc, exportUnix, {.bKeptOnly = true}), "22\n11\n");
    EXPECT_EQ(exported(doc, exportUnix, {.bKeptOnly = false}), "22\nXX\n11\n");
}

TEST(TextExport, AlwaysSortedBy1X2IgnoresTheViewsOrder) {
    TipsDocumentModel doc{DocumentDefaults{}};
    reverseandremove(doc);
    doc.iSortKind = 1;
    doc.aiSortOptions[1] = 1;
    for (int position = 0; position < 3; ++position) {
        doc.apLines[position]->aiSortSlot[7] = (position + 1) % 3;
        doc.apLines[position]->aiSortSlot[0] = position;
    }
    doc.RebuildKeptLineOrders();
    EXPECT_EQ(exported(doc, exportUnix), "XX\n22\n11\n");
    EXPECT_EQ(exported(doc, exportUnix, {.bKeptOnly = true}), "22\n11\n");
    EXPECT_EQ(exported(doc, exportUnix, {.bSortBy1X2 = true}), "11\nXX\n22\n");
    EXPECT_EQ(exported(doc, exportUnix, {.bKeptOnly = true, .bSortBy1X2 = true}), "11\n22\n");
}

TEST(TextExport, TotocalcioNeedsFourteenMatchesWithTips) {
    const std::string full(14, '1');
    TipsDocumentModel fits{DocumentDefaults{}};
    filllines(fits, {full, std::string(14, '2')});
    EXPECT_TRUE(fitstotocalcio(fits, {}));
    EXPECT_EQ(countmatcheswithtips(fits), 14);

    TipsDocumentModel thirteen{DocumentDefaults{}};
    filllines(thirteen, {std::string(13, '1')});
    EXPECT_FALSE(fitstotocalcio(thirteen, {}));

    TipsDocumentModel empty{DocumentDefaults{}};
    // The eighth match still has a tip in the first line, but one empty tip in an exported line is
    // enough to refuse the Totocalcio format.
    filllines(empty, {full, "1111111-111111"});
    EXPECT_TRUE(exporthasmissingtips(empty, {}));
    EXPECT_FALSE(fitstotocalcio(empty, {}));

    // The line with the empty tip is removed and hidden: what is exported fits.
    empty.apLines[1]->cDecimation = 1;
    empty.RebuildKeptLineOrders();
    EXPECT_TRUE(fitstotocalcio(empty, {.bKeptOnly = true}));
    EXPECT_FALSE(fitstotocalcio(empty, {.bKeptOnly = false}));
}

TEST(TextExport, TotocalcioSpecialFraming) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, {"1X21X21X21X21X", "X21X21X21X21X2"});
    const std::string bytes = exported(doc, exportTotocalcioSpecial);
    // The literals are split after \x0E because a hex escape takes in every hex digit that
    // follows: "\x0E12" would be read as a single escape.
    EXPECT_EQ(bytes, "\x0E"
                     "12412412412412\x0E"
                     "24124124124124\x0E" +
                         blanks(13) +
                         "2\x0E"
                         "0" +
                         blanks(13));
}

TEST(TextExport, NoRowsWriteABlankCount) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, {std::string(14, '1')});
    doc.apLines[0]->cDecimation = 1;
    doc.RebuildKeptLineOrders();
    // Without rows the count field is 14 blanks rather than a "0", while the line ends and the
    // closing field stay.
    EXPECT_EQ(exported(doc, exportTotocalcio, {.bKeptOnly = true}),
              std::string("\r").append(blanks(14)).append("\r0").append(blanks(13)));
}

} // namespace
