// The report's named colours are those of the toolkit's colour database.
#include "cmn/pdf/pdfcolours.h"

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

namespace {

// Each name in the report's table must exist in wxTheColourDatabase with the same red, green and
// blue, and be held as a colour rather than a grey.
TEST(PdfColours, MatchTheToolkitsColourDatabase) {
    for (const PdfNamedColour& named : pdfNamedColours) {
        const wxColour colour = wxTheColourDatabase->Find(named.name);
        // Stops at a name the database doesn't know, before its components are read.
        ASSERT_TRUE(colour.IsOk()) << named.name;
        EXPECT_FALSE(named.colour.grey) << named.name;
        EXPECT_EQ(named.colour.red, colour.Red()) << named.name;
        EXPECT_EQ(named.colour.green, colour.Green()) << named.name;
        EXPECT_EQ(named.colour.blue, colour.Blue()) << named.name;
    }
}

} // namespace
