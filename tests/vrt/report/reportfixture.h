// Reports for the tests: documents of calculated lines, the source a report reads, a progress
// display that records what it was told and stops when asked, and the tools that read the files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/translation.h>

#include "cmn/core/cmnprogress.h"
#include "tests/toolrun.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/report/pdfexport.h"

namespace reporttest {

// Records the busy cursor, the dialog and its updates; Update answers false from `stopAt` on.
class RecordingProgress : public ProgressMonitor {
public:
    long long Milliseconds() override { return 0; }
    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
    void Open(const wxString& message, int range) override {
        opened.push_back(message);
        this->range = range;
        open = true;
    }
    bool Update(int value, const wxString& message) override {
        values.push_back(value);
        messages.push_back(message);
        return stopAt < 0 || value < stopAt;
    }
    void Close() override { open = false; }

    int busy = 0;
    bool open = false;
    int range = 0;
    int stopAt = -1;
    std::vector<wxString> opened;
    std::vector<int> values;
    std::vector<wxString> messages;
};

class TestHost : public DocumentHost {
public:
    wxString Title() const override { return "test"; }
    void MarkModified() override {}
    void RefreshView() override {}
    void ResetTicketPosition() override {}
    void ShowAllocationFailure() override {}
    ProgressMonitor& Progress() override { return progress; }

    RecordingProgress progress;
};

// Every cell, rectangle and line that a report draws once it is attached, with finders by text.
struct DrawingLog {
    void Attach(PdfDocument& pdf) {
        cells.clear();
        pdf.SetDrawingRecorder([this](const PdfDrawnItem& item) { cells.push_back(item); });
    }
    std::vector<PdfDrawnItem> Cells(const wxString& text) const {
        std::vector<PdfDrawnItem> found;
        std::copy_if(cells.begin(), cells.end(), std::back_inserter(found),
                     [&](const PdfDrawnItem& cell) { return cell.text == text; });
        return found;
    }
    bool Has(const wxString& text) const { return !Cells(text).empty(); }
    // The texts of the cells in the row of the first cell holding `text`.
    std::vector<wxString> Row(const wxString& text) const {
        const auto first = Cells(text);
        std::vector<wxString> row;
        if (first.empty())
            return row;
        for (const PdfDrawnItem& cell : cells) {
            if (cell.page == first[0].page && cell.y == first[0].y && !cell.text.empty())
                row.push_back(cell.text);
        }
        return row;
    }

    std::vector<PdfDrawnItem> cells;
};

// `lines` lines over `matches` named matches, tips cycling 1, X, 2; results at the first two
// matches, tips up to date.
inline void filldocument(TipsDocumentModel& doc, int matches, int lines, int perTicket) {
    std::vector<std::string> text;
    for (int line = 0; line < lines; ++line) {
        std::string tips;
        for (int m = 0; m < matches; ++m)
            tips += "1X2"[(line + m) % 3];
        text.push_back(tips);
    }
    filllines(doc, text);
    for (int m = 0; m < matches; ++m)
        doc.aMatches[static_cast<std::size_t>(m)].strName =
            wxString::Format("Team %c - Club %c", 'A' + m, 'a' + m);
    settlelines(doc, perTicket);
}

// Serves the program's German catalog, as the build compiles it into the data folder.
class GermanCatalogLoader : public wxTranslationsLoader {
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        if (language != "de")
            return nullptr;
        return wxMsgCatalog::CreateFromFile(PELLARO_DATA_DIR "/de/vrt.mo", domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        return wxArrayString(1, "de");
    }
};

// The program runs in German while the object lives.
class GermanCatalog {
public:
    GermanCatalog() {
        auto* translations = new wxTranslations;
        translations->SetLoader(new GermanCatalogLoader);
        translations->SetLanguage("de");
        wxTranslations::Set(translations);
        loaded = translations->AddCatalog("vrt");
    }
    ~GermanCatalog() { wxTranslations::Set(nullptr); }
    GermanCatalog(const GermanCatalog&) = delete;
    GermanCatalog& operator=(const GermanCatalog&) = delete;

    bool loaded = false;
};

class ReportTest : public testing::Test {
protected:
    ReportTest() {
        doc.AttachHost(&host);
        format.uiFooter = 0;
        source.doc = &doc;
        source.format = &format;
        source.strDataDir = PELLARO_DATA_DIR;
        source.tables = &tables;
        source.strPath = "/home/player/round 12.vrt";
        source.dtNow = wxDateTime(15, wxDateTime::Aug, 2023, 14, 5);
    }
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "pellaro-report-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Path(const std::string& name) const { return folder / name; }

    // Exports into `name`; the outcome.
    PdfExportOutcome Write(const std::string& name, const wxString& password = "") {
        return exportpdf(source, Path(name), password);
    }

    static std::string Tool(const std::vector<std::string>& arguments) {
        const ToolResult result = runtool(arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments[0] << ": " << result.output;
        return result.output;
    }
    static std::string Layout(const std::string& path) {
        return Tool({"pdftotext", "-layout", "-enc", "UTF-8", path, "-"});
    }
    static int Pages(const std::string& path) {
        const std::string info = Tool({"pdfinfo", path});
        const auto at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    }
    static void ExpectClean(const std::string& path) {
        const ToolResult result = runtool({"qpdf", "--check", path});
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }

    TestHost host;
    TipsDocumentModel doc{DocumentDefaults{}};
    PDFFORMAT format;
    PdfCharTables tables;
    PdfReportSource source;
    std::filesystem::path folder;
};

} // namespace reporttest
