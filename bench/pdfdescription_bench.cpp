// The export of a report whose description (the document information of the PDF settings) is
// long: the seconds on the wall clock and the peak memory of the process after exports with
// descriptions of 1 KB, 100 KB and 1 MB. The time should grow in step with the length. The
// settings hold up to 65,534 bytes in each text; the longer ones measure the report alone.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "benchdocument.h"
#include "vrt/report/pdfexport.h"

namespace {

// A description of `bytes` characters: words, digits and a few letters outside ASCII.
wxString description(std::size_t bytes) {
    const wxString words = wxString::FromUTF8("Round of the pools, Bet \xc3\xa4 ");
    wxString text;
    text.reserve(bytes);
    while (text.length() < bytes)
        text += words + wxString::Format("%zu ", text.length());
    return text.Left(bytes);
}

// The peak memory of the process so far, in megabytes.
double peakmegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Exports the document with the description in every text field; the seconds taken.
double exportseconds(TipsDocumentModel& doc, const wxString& text, const std::string& path) {
    PDFFORMAT format;
    for (wxString& field : format.astrInfo)
        field = text;
    PdfCharTables tables;
    PdfReportSource source;
    source.doc = &doc;
    source.format = &format;
    source.strPath = "/home/player/round.vrt";
    source.strDataDir = PELLARO_DATA_DIR;
    source.tables = &tables;
    const auto start = std::chrono::steady_clock::now();
    const PdfExportOutcome outcome = exportpdf(source, path, "");
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (outcome.result != PdfExportOutcome::Result::Written)
        std::fprintf(stderr, "not written: %s\n", outcome.strMessage.utf8_str().data());
    return spent.count();
}

} // namespace

int main() {
    const auto doc = makeanalysisdocument(200);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("pellaro-description-" + std::to_string(getpid()) + ".pdf"))
                                 .string();
    std::printf("%-12s %10s %14s\n", "description", "seconds", "peak MB");
    for (const std::size_t bytes :
         {std::size_t{1} << 10, std::size_t{100} << 10, std::size_t{1} << 20}) {
        const double seconds = exportseconds(*doc, description(bytes), path);
        std::printf("%8zu KB %10.3f %14.1f\n", bytes >> 10, seconds, peakmegabytes());
        std::fflush(stdout);
    }
    std::filesystem::remove(path);
    return 0;
}
