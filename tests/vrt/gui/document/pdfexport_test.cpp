// The PDF export in the running program, under Xvfb: the view's command with its file dialog
// writes the example's report and tells how that went. Every test starts the whole application.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <sys/stat.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "tests/gui/apprunner.h"
#include "tests/obeyedpermissions.h"
#include "tests/toolrun.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

std::string filebytes(const wxString& path) {
    wxFileInputStream in(path);
    std::string bytes(in.GetLength(), '\0');
    in.Read(bytes.data(), bytes.size());
    return bytes;
}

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
        EXPECT_EQ(answerer.captions, std::vector<wxString>{"Pellaro"});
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

        // The name typed again names the report written, which is replaced only when the
        // player says so.
        ASSERT_TRUE(wxFile(written, wxFile::write).Write("an earlier report"));
        const wxString question =
            "The file " + written + " already exists.\nDo you want to replace it?";
        answerer.messages.clear();
        answerer.answers = {wxID_NO};
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(answerer.messages, std::vector<wxString>{question});
        EXPECT_EQ(filebytes(written), "an earlier report");
        answerer.messages.clear();
        answerer.answers = {wxID_YES};
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(answerer.messages, (std::vector<wxString>{question, success + "\n"}));
        EXPECT_EQ(filebytes(written).substr(0, 5), "%PDF-");
    });
}

// A report that cannot be written is an error, titled as every error box; the file stays as it
// was. The superuser obeys the folder's permissions too.
TEST(PdfExportCommand, AReportThatCannotBeWrittenIsAnError) {
    ConfigFolder folder;
    const wxString locked = folder.Path("locked");
    ASSERT_TRUE(wxMkdir(locked));
    runapplication({}, [&locked] {
        ASSERT_TRUE(manager()->OpenExample());
        MessageRecorder answerer;
        answerer.path = locked + "/report";
        chmod(locked.fn_str(), 0555);
        {
            const ObeyedPermissions obeyed;
            choose(ID_EXPORT_PDF);
        }
        chmod(locked.fn_str(), 0755);
        EXPECT_EQ(
            answerer.messages,
            std::vector<wxString>{"Sorry, could not open this file for saving.\n\nFile: " + locked +
                                  "/report.pdf\nReason: The folder is "
                                  "write-protected."});
        EXPECT_EQ(answerer.captions, std::vector<wxString>{"Error"});
        EXPECT_FALSE(wxFileExists(locked + "/report.pdf"));
    });
}

// The footer's line of the report's first page, without the blanks around it.
wxString footerline(const wxString& pdf) {
    const ToolResult text = runtool({"pdftotext", "-layout", "-l", "1", pdf.utf8_string(), "-"});
    const wxString date = wxDateTime::Now().FormatISODate();
    for (wxString line : wxSplit(wxString::FromUTF8(text.output), '\n'))
        if (line.Contains(date))
            return line.Trim(false).Trim(true);
    return {};
}

// A new document has no file name until it is saved: its footer shows the date alone; once
// saved, the file's name stands before it.
TEST(PdfExportCommand, TheFooterNamesTheFileOnlyOnceTheDocumentWasSaved) {
    ConfigFolder folder;
    const wxString first = folder.Path("new");
    const wxString saved = folder.Path("round 7.vrt");
    const wxString second = folder.Path("saved");
    runapplication({}, [first, saved, second] {
        PDFFORMAT& defaults = wxGetApp().defaultPdfFormat;
        defaults.uiFooter = 1;
        std::fill(std::begin(defaults.abFooterDetails), std::end(defaults.abFooterDetails), 0);
        defaults.abFooterDetails[footerFileName] = 1;
        defaults.abFooterDetails[footerDate] = 1;
        choose(wxID_NEW);
        const wxString date = "(" + wxDateTime::Now().FormatISODate() + ")";
        MessageRecorder answerer;
        answerer.path = first;
        choose(ID_EXPORT_PDF);
        ASSERT_TRUE(wxFileExists(first + ".pdf"));
        EXPECT_EQ(footerline(first + ".pdf"), date);

        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->OnSaveDocument(saved));
        answerer.path = second;
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(footerline(second + ".pdf"), "round 7.vrt " + date);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
