// The PDF export in the running program, under Xvfb: the view's command with its file dialog
// writes the example's report and tells how that went. Every test starts the whole application.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <wx/filename.h>
#include <wx/image.h>

#include "cmn/gui/cmndocmanager.h"
#include "cmn/gui/cmnframe.h"
#include "tests/gui/apprunner.h"
#include "tests/toolrun.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

TEST(PdfExportCommand, WritesTheExampleWithTheDefaultSettings) {
    ConfigFolder folder;
    const wxString target = folder.Path("100% example");
    const wxString written = target + ".pdf";
    runapplication({}, [target, written] {
        ASSERT_TRUE(manager()->OpenExample());
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        doc->strPdfPassword = "left from before";
        MessageRecorder answerer;
        answerer.path = target;
        choose(ID_EXPORT_PDF);
        const wxString success = "PDF '" + written + "' successfully created.";
        EXPECT_EQ(answerer.messages, std::vector<wxString>{success + "\n"});
        EXPECT_TRUE(logtext().Contains(success));
        EXPECT_TRUE(doc->strPdfPassword.empty());
        EXPECT_TRUE(doc->bKeepPdfFormat);
        EXPECT_EQ(wxGetApp().iPdfFileType, 1);

        const std::string path = written.utf8_string();
        const ToolResult check = runtool({"qpdf", "--check", path});
        EXPECT_EQ(check.exitCode, 0) << check.output;
        const ToolResult text = runtool({"pdftotext", "-layout", path, "-"});
        EXPECT_NE(text.output.find("Pellaro 2"), std::string::npos) << text.output;
        EXPECT_NE(text.output.find("Ticket No. 1 of "), std::string::npos) << text.output;
        EXPECT_NE(text.output.find("Correct Tips"), std::string::npos);
        EXPECT_EQ(text.output.find("Tips are not up-to-date!"), std::string::npos);

        // The first page as a reader shows it: the coloured football in the top left corner,
        // its middle patch 16 points right of and below the margins' corner (45, 36).
        const wxString picture = wxFileName(written).GetPath() + "/page";
        ASSERT_EQ(
            runtool({"pdftoppm", "-png", "-r", "72", "-singlefile", path, picture.utf8_string()})
                .exitCode,
            0);
        ASSERT_TRUE(wxFileExists(picture + ".png"));
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxImage page;
        ASSERT_TRUE(page.LoadFile(picture + ".png", wxBITMAP_TYPE_PNG));
        EXPECT_GT(page.GetRed(61, 52), 150);
        EXPECT_LT(page.GetGreen(61, 52), 80);
        EXPECT_EQ(page.GetRed(300, 400), page.GetGreen(300, 400));
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
