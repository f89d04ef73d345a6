// A whole report of the example document, with a filter and some lines removed: every section
// is written in its order and the file is sound.
#include "tests/vrt/report/reportfixture.h"

#include <wx/mstream.h>

#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/vrtfile.h"

namespace reporttest {
namespace {

class ExampleReport : public ReportTest {
protected:
    ExampleReport() {
        wxMemoryInputStream stream(example + 9, sizeofexample - 9);
        loaded = readvrtbody(stream, doc, vrtExampleVersion) == 0;
        finishvrtload(doc);
        for (int i = 0; i < doc.iCalcLines; i += 7)
            doc.apLines[static_cast<std::size_t>(i)]->cDecimation = 1;
        doc.filterStandard.Sequences().emplace_back(
            true, 0, std::vector<FilterValue>{FilterValue(filterTip1), FilterValue(filterTip1)});
        doc.filterProfessional.Sequences().emplace_back(
            false, 0, std::vector<FilterValue>{FilterValue(filterTip2), FilterValue(filterTipX)});
        doc.UpdateFilterList(true);
        doc.RecountAfterLoad();
        for (uint8_t& entry : format.abContent)
            entry = 1;
    }

    bool loaded = false;
};

TEST_F(ExampleReport, WritesEverySectionInItsOrder) {
    ASSERT_TRUE(loaded);
    for (const bool coloured : {true, false}) {
        format.bColoured = coloured ? 1 : 0;
        const PdfExportOutcome outcome = Write("example.pdf");
        ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written) << outcome.strMessage;
        const std::string path = Path("example.pdf");
        ExpectClean(path);
        const std::string text = Layout(path);
        std::size_t at = text.find("Ticket No. 1");
        for (const char* heading : {"Fltr. A:", "Probabilities", "Chances and Tips", "Equals",
                                    "Tip 1", "Favourites", "Prof. Fltr. A:"}) {
            const std::size_t next = text.find(heading, at);
            ASSERT_NE(next, std::string::npos) << heading << "\n" << text;
            at = next;
        }
    }
}

} // namespace
} // namespace reporttest
