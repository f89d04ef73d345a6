// References of catalog entries to their places in the sources.
#include <gtest/gtest.h>

#include "translation/catalog/editorlogic/sourcereference.h"

#include <vector>
#include <wx/utils.h>

namespace {

// Checks the steps from a catalog reference to an editor's command line. resolvereference splits
// text such as dir/a:b.cpp:7 into a path and a line, linewindow chooses which lines of the file to
// show around that line, and editorarguments puts path and line into a command. The tests call
// each function on its own with literal values, and none of them opens a file. A line of 0 means
// that the reference names no line.
TEST(SourceReference, IsSplitAtTheLastColonAndResolvedAgainstTheBasePath) {
    const SourceReference plain = resolvereference("/project/po", "../src/main.cpp:12");
    EXPECT_EQ(plain.path, "/project/src/main.cpp");
    EXPECT_EQ(plain.line, 12);
    const SourceReference colons = resolvereference("/p", "dir/a:b.cpp:7");
    EXPECT_EQ(colons.path, "/p/dir/a:b.cpp");
    EXPECT_EQ(colons.line, 7);
    EXPECT_EQ(resolvereference("/p", "./x/./y.c:1").path, "/p/x/y.c");
    EXPECT_EQ(resolvereference("/p", "/abs/file.c:3").path, "/abs/file.c");
    EXPECT_EQ(resolvereference("/p", "~/file.c:3").path, wxGetHomeDir() + "/file.c");
}

TEST(SourceReference, TheLineStopsAtAParenthesisAndIsZeroWhenNoNumber) {
    EXPECT_EQ(resolvereference("/p", "f.c:12(in function main)").line, 12);
    EXPECT_EQ(resolvereference("/p", "f.c:").line, 0);
    EXPECT_EQ(resolvereference("/p", "f.c:x").line, 0);
    const SourceReference noColon = resolvereference("/p", "f.c");
    EXPECT_EQ(noColon.line, 0);
    EXPECT_EQ(noColon.path, "/p/");
}

struct Window {
    long line;
    long count;
    long first;
    long last;
    long selectedRow;
};

// Lines 5, 100, 290 and 300 of a 300-line file, a reference without line, and a line beyond
// the end of the file.
const Window windows[] = {
    {5, 300, 1, 44, 4},       {100, 300, 60, 139, 40}, {290, 300, 250, 300, 40},
    {300, 300, 260, 300, 40}, {0, 300, 1, 39, -1},     {0, 10, 1, 10, -1},
    {400, 300, 360, 300, -1},
};

TEST(LineWindow, ShowsFortyLinesBeforeAndThirtyNineAfterWithinTheFile) {
    for (const Window& expected : windows) {
        const LineWindow window = linewindow(expected.line, expected.count);
        EXPECT_EQ(window.first, expected.first) << expected.line;
        EXPECT_EQ(window.last, expected.last) << expected.line;
        EXPECT_EQ(window.SelectedRow(expected.line), expected.selectedRow) << expected.line;
    }
}

TEST(EditorArguments, ThePathAndTheLineAreArgumentsOfTheirOwn) {
    const SourceReference reference{"/src/my file \"quoted\".c", 42};
    EXPECT_EQ(editorarguments("nedit -line %l %f", reference),
              (std::vector<wxString>{"nedit", "-line", "42", "/src/my file \"quoted\".c"}));
    EXPECT_EQ(editorarguments("gvim +%l %f", reference),
              (std::vector<wxString>{"gvim", "+42", "/src/my file \"quoted\".c"}));
    EXPECT_EQ(editorarguments("\"/opt/my editor/ed\" --file=%f", reference),
              (std::vector<wxString>{"/opt/my editor/ed", "--file=/src/my file \"quoted\".c"}));
}

// Placeholders are looked for in the command alone: %l and %f inside the path must not be expanded
// again, or /src/%l%f.c would name another file.
TEST(EditorArguments, WithoutALineItsWordIsDroppedAndAPathKeepsItsPercentSigns) {
    EXPECT_EQ(editorarguments("nedit -line %l %f", SourceReference{"/src/100%less.c", 0}),
              (std::vector<wxString>{"nedit", "-line", "/src/100%less.c"}));
    EXPECT_EQ(editorarguments("ed %f", SourceReference{"/src/%l%f.c", 3}),
              (std::vector<wxString>{"ed", "/src/%l%f.c"}));
    EXPECT_EQ(editorarguments("   ", SourceReference{"/a", 1}), std::vector<wxString>{});
}

} // namespace
