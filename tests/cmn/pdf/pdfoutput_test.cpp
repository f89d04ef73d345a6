// The files the writer makes, read back by tools that share no code with it: poppler's
// pdffonts, pdftotext, pdfinfo and pdfimages, and QPDF's own checker.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <wx/mstream.h>

#include "cmn/core/pdfformat.h"
#include "cmn/pdf/pdfdocument.h"
#include "cmn/pdf/pdfgif.h"
#include "tests/cmn/pdf/pdftestfiles.h"

namespace {

using pdftest::PdfFiles;

// Cyrillic letters are outside the WinAnsi encoding of the core fonts, so this text needs an added
// font.
const wchar_t CYRILLIC[] = L"\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 "
                           L"\u044d\u0442\u0438\u0445 \u043c\u044f\u0433\u043a\u0438\u0445";
const wchar_t GREEK[] =
    L"\u039e\u03b5\u03c3\u03ba\u03b5\u03c0\u03ac\u03b6\u03c9 "
    L"\u03c4\u03b7\u03bd \u03c8\u03c5\u03c7\u03bf\u03c6\u03b8\u03cc\u03c1\u03b1";
const wchar_t POLISH[] = L"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144";

// Blank lines are kept as empty strings, so indexes into a tool's output stay true; a final
// newline adds no extra entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The temporary buffer of utf8_str() is copied into the string before it goes away.
std::string utf8(const wxString& text) {
    return text.utf8_str().data();
}

PdfDocument a4() {
    return PdfDocument(PdfOrientation::Portrait, pdfmmtopoints(210), pdfmmtopoints(297));
}

// The blank-separated fields of a line.
std::vector<std::string> fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string field; in >> field;)
        result.push_back(field);
    return result;
}

// The value of a "Key:   value" line of pdfinfo.
std::string infofield(const std::string& info, const std::string& key) {
    for (const std::string& line : lines(info)) {
        // Matches only at the start of a line and with the colon, so a key can't be found inside
        // another line's value. The value begins at the first non-blank after the colon.
        if (line.rfind(key + ":", 0) == 0)
            return line.substr(line.find_first_not_of(' ', key.size() + 1));
    }
    // A placeholder instead of an exception, so that the comparison in the test fails and shows
    // what was lacking.
    return "(missing)";
}

// A row of pdffonts: the name, then type, encoding, embedded, subset and ToUnicode.
std::vector<std::string> fontrow(const std::string& line) {
    // The type may be several words, so the columns after it are counted from the end: encoding,
    // embedded, subset, ToUnicode and the two numbers of the object ID are the last six fields.
    const std::vector<std::string> f = fields(line);
    // Name, a type of one word and the six last fields make 8; a shorter line is handed back as it
    // is.
    if (f.size() < 8)
        return f;
    const size_t n = f.size();
    std::string type = f[1];
    // Joins the rest of the type. "CID Type 0C (OT)" is four words, so the row has 11 fields and i
    // runs over 2, 3 and 4.
    for (size_t i = 2; i + 6 < n; ++i)
        type += " " + f[i];
    return {f[0], type, f[n - 6], f[n - 5], f[n - 4], f[n - 3]};
}

// A subset's name: six capital letters, "+" and the font's name.
bool issubsetof(const std::string& name, const std::string& font) {
    // The length is compared first: it ensures that name[6] and substr(7) are within the name.
    return name.size() == 7 + font.size() && name.substr(7) == font && name[6] == '+' &&
           std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The words that `pdftotext -bbox` finds, with their boxes.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};
// Relies on pdftotext writing each word element on a line of its own, with all four attributes.
// Other lines of the HTML are skipped.
std::vector<Word> words(const std::string& bboxHtml) {
    const auto attribute = [](const std::string& line, const std::string& name) {
        // Finds the name with its =" and steps over both, so start is the first digit of the
        // number, which ends at the next quote.
        const size_t start = line.find(name + "=\"") + name.size() + 2;
        return std::stod(line.substr(start, line.find('"', start) - start));
    };
    std::vector<Word> result;
    for (const std::string& line : lines(bboxHtml)) {
        const size_t open = line.find("<word ");
        if (open == std::string::npos)
            continue;
        const size_t text = line.find('>', open) + 1;
        result.push_back({line.substr(text, line.find("</word>") - text), attribute(line, "xMin"),
                          attribute(line, "yMin"), attribute(line, "xMax"),
                          attribute(line, "yMax")});
    }
    return result;
}

TEST_F(PdfFiles, TheCoreFontIsNamedAndTheAddedFontsAreEmbeddedAsSubsets) {
    PdfDocument doc = a4();
    doc.AddPage();
    doc.SetFont("Arial", "", 12);
    doc.Cell(0, 20, "Correct Tips", 0, PDF_LN_NEXTLINE);
    doc.SetFont("Arial", "B", 12);
    doc.Cell(0, 20, L"Bold \u00e9\u20ac", 0, PDF_LN_NEXTLINE);
    ASSERT_TRUE(doc.SetFont(pdftest::cfffont(), 12));
    doc.Cell(0, 20, CYRILLIC, 0, PDF_LN_NEXTLINE);
    doc.Cell(0, 20, POLISH, 0, PDF_LN_NEXTLINE);
    ASSERT_TRUE(doc.SetFont(pdftest::truetypefont(), 12));
    doc.Cell(0, 20, GREEK, 0, PDF_LN_NEXTLINE);
    const std::string path = Save(doc, "fonts.pdf");
    ExpectClean(path);

    const std::vector<std::string> fonts = lines(Tool({"pdffonts", path}));
    // pdffonts prints two heading lines, then one row for each of the four fonts, in the order of
    // their first use here.
    ASSERT_EQ(fonts.size(), 6u) << Tool({"pdffonts", path});
    const std::vector<std::string> expected[] = {
        {"Helvetica", "Type 1", "WinAnsi", "no", "no", "no"},
        {"Helvetica-Bold", "Type 1", "WinAnsi", "no", "no", "no"},
        {"NimbusSans-Regular", "CID Type 0C (OT)", "Identity-H", "yes", "yes", "yes"},
        {"DejaVuSans", "CID TrueType", "Identity-H", "yes", "yes", "yes"},
    };
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> row = fontrow(fonts[i + 2]);
        ASSERT_EQ(row.size(), 6u) << fonts[i + 2];
        // The core fonts are only named. The embedded ones have a subset prefix that isn't fixed,
        // so it is checked by its form and then dropped, and the rest of the row can be compared
        // as a whole.
        if (i >= 2) {
            EXPECT_TRUE(issubsetof(row[0], expected[i][0])) << row[0];
            row[0] = expected[i][0];
        }
        EXPECT_EQ(row, expected[i]) << fonts[i + 2];
    }

    const std::vector<std::string> text = lines(Text(path));
    // One line for each cell; more are allowed, as pdftotext ends a page with a form feed.
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text[0], "Correct Tips");
    EXPECT_EQ(text[1], utf8(L"Bold \u00e9\u20ac"));
    EXPECT_EQ(text[2], utf8(CYRILLIC));
    EXPECT_EQ(text[3], utf8(POLISH));
    EXPECT_EQ(text[4], utf8(GREEK));
    // Embedding a font program as OpenType, the (OT) in the row above, requires PDF 1.6.
    EXPECT_EQ(infofield(Tool({"pdfinfo", path}), "PDF version"), "1.6");
}

TEST_F(PdfFiles, EveryPaperHasItsSizeInBothOrientations) {
    for (int paper = 0; paper < PDF_PAPERS; ++paper) {
        SCOPED_TRACE(uiPS[paper].name);
        // The table holds tenths of a millimetre: 2100 would be 210 mm.
        const double width = pdfmmtopoints(uiPS[paper].width / 10.0);
        const double height = pdfmmtopoints(uiPS[paper].height / 10.0);
        // Papers with an odd index get landscape as the document's orientation. Width and height
        // are passed upright in both cases, and the writer swaps them.
        PdfDocument doc(paper % 2 ? PdfOrientation::Landscape : PdfOrientation::Portrait, width,
                        height);
        doc.AddPage(PdfOrientation::Portrait);
        doc.AddPage(PdfOrientation::Landscape);
        // Without an argument the page takes the document's orientation, not that of the page
        // before: for papers with an even index it is portrait again after a landscape page.
        doc.AddPage();
        const std::string path = Save(doc, "paper.pdf");
        // The page range makes pdfinfo print a size line for each page instead of one for the
        // document.
        const std::string info = Tool({"pdfinfo", "-f", "1", "-l", "3", path});
        std::vector<std::pair<double, double>> sizes;
        for (const std::string& line : lines(info)) {
            // These are 7 fields, with the width at index 3 and the height at index 5.
            const std::vector<std::string> f = fields(line); // Page 1 size: w x h pts
            if (f.size() >= 7 && f[0] == "Page" && f[2] == "size:")
                sizes.emplace_back(std::stod(f[3]), std::stod(f[5]));
        }
        ASSERT_EQ(sizes.size(), 3u) << info;
        const std::pair<double, double> portrait{width, height};
        const std::pair<double, double> landscape{height, width};
        const std::pair<double, double> expected[] = {portrait, landscape,
                                                      paper % 2 ? landscape : portrait};
        for (int page = 0; page < 3; ++page) {
            // Poppler prints six digits.
            EXPECT_NEAR(sizes[page].first, expected[page].first, 0.005) << page;
            EXPECT_NEAR(sizes[page].second, expected[page].second, 0.005) << page;
        }
    }
}

TEST_F(PdfFiles, TextStandsWhereTheCellConventionsPutIt) {
    PdfDocument doc = a4();
    doc.SetMargins(50, 40);
    doc.SetCellMargin(5);
    doc.AddPage();
    doc.SetFont("Arial", "B", 10);
    doc.Cell(200, 20, "Correct Tips", PDF_BORDER_FRAME, PDF_LN_NEXTLINE, PDF_ALIGN_LEFT);
    doc.Cell(200, 20, "Right", 0, PDF_LN_NEXTLINE, PDF_ALIGN_RIGHT);
    doc.Cell(200, 20, "Centre", 0, PDF_LN_NEXTLINE, PDF_ALIGN_CENTER);
    // Measured while the bold font of size 10 is still current, the one the cells were drawn with.
    const double centreWidth = doc.GetStringWidth("Centre");
    const double rightWidth = doc.GetStringWidth("Right");
    const std::string path = Save(doc, "cells.pdf");
    const std::vector<Word> found = words(Tool({"pdftotext", "-bbox", path, "-"}));
    // "Correct Tips" counts as two words, so "Right" is found[2] and "Centre" is found[3].
    ASSERT_EQ(found.size(), 4u);
    // Poppler measures Helvetica by its own metrics: the widths agree with the writer's.
    EXPECT_EQ(found[0].text, "Correct");
    EXPECT_NEAR(found[0].xMin, 55, 0.01);
    EXPECT_NEAR(found[1].xMax - found[0].xMin, 58.90, 0.01);
    // The cell spans 50 to 250 and the cell margin of 5 applies on the right too, so the text ends
    // at 245.
    EXPECT_NEAR(found[2].xMax, 250 - 5, 0.01);
    EXPECT_NEAR(found[2].xMax - found[2].xMin, rightWidth, 0.01);
    // Centring splits what the text leaves of the full 200 into two equal halves.
    EXPECT_NEAR(found[3].xMin, 50 + (200 - centreWidth) / 2, 0.01);
    // The baselines lie 0.3 font sizes below the middles of the cells: 40 + 10 + 3 and so on.
    // Poppler's boxes reach from the baseline up by the font's ascent, down by its descent.
    for (int row = 0; row < 3; ++row) {
        // Rows 0, 1 and 2 use words 0, 2 and 3, passing over "Tips".
        const Word& w = found[row == 0 ? 0 : row + 1];
        const double baseline = 40 + 20 * row + 10 + 3;
        // Bounds rather than exact values, since the box depends on Poppler's ascent and descent:
        // at size 10 the descent must be under 3 and the ascent over 6.
        EXPECT_GT(w.yMax, baseline) << row;
        EXPECT_LT(w.yMax, baseline + 3) << row;
        EXPECT_LT(w.yMin, baseline - 6) << row;
    }
}

TEST_F(PdfFiles, PicturesAndLinksAreThere) {
    const std::vector<GifColorType> palette = {{255, 0, 0}, {0, 0, 0}, {0, 255, 0}, {9, 9, 9}};
    const std::string plain = pdftest::makegif(32, 32, palette, pdftest::stripes(32, 32, 4));
    const std::string interlaced =
        pdftest::makegif(20, 11, palette, pdftest::stripes(20, 11, 3), true, 1);
    const auto bytes = [](const std::string& s) {
        // The pointer leads into the string's own buffer, so the string has to outlive its use.
        return reinterpret_cast<const unsigned char*>(s.data());
    };
    PdfDocument doc = a4();
    doc.AddPage();
    const PdfLink link("https://www.example.org/pellaro");
    ASSERT_TRUE(doc.Image("football_left", bytes(plain), plain.size(), 45, 36, 32, 32, link));
    ASSERT_TRUE(doc.Image("football_right", bytes(plain), plain.size(), 500, 36, 32, 32, link));
    // A name used again places the same picture without the bytes.
    ASSERT_TRUE(doc.Image("football_left", nullptr, 0, 45, 600, 16, 0));
    ASSERT_TRUE(doc.Image("interlaced", bytes(interlaced), interlaced.size(), 45, 700, 0, 0));
    // Half a file can't be decoded. The refused picture must leave no trace, which the count of
    // four images below confirms.
    EXPECT_FALSE(doc.Image("broken", bytes(plain), plain.size() / 2, 0, 0, 10, 10));
    doc.SetFont("Arial", "B", 17);
    doc.Cell(0, 19, "Pellaro 2", 0, PDF_LN_NEXTLINE, PDF_ALIGN_CENTER, false, link);
    doc.Cell(0, 19, "no link", 0, PDF_LN_NEXTLINE);
    const std::string path = Save(doc, "pictures.pdf");
    ExpectClean(path);

    const std::vector<std::string> list = lines(Tool({"pdfimages", "-list", path}));
    // Two heading lines, then a row for each placement: four rows, though only three pictures were
    // given with bytes.
    ASSERT_EQ(list.size(), 2u + 4u) << Tool({"pdfimages", "-list", path});
    const std::pair<std::string, std::string> sizes[] = {
        {"32", "32"}, {"32", "32"}, {"32", "32"}, {"20", "11"}};
    std::vector<std::string> objects;
    for (int i = 0; i < 4; ++i) {
        // page num type width height color comp bpc enc interp object ...
        const std::vector<std::string> f = fields(list[i + 2]);
        ASSERT_GE(f.size(), 11u) << list[i + 2];
        // The first ten columns: page 1, running number, an indexed image of the GIF's own pixel
        // size whatever size it was placed at, one component of 8 bits, no interpolation.
        EXPECT_EQ(std::vector<std::string>(f.begin(), f.begin() + 10),
                  (std::vector<std::string>{"1", std::to_string(i), "image", sizes[i].first,
                                            sizes[i].second, "index", "1", "8", "image", "no"}));
        // The object number tells whether two placements share one picture in the file.
        objects.push_back(f[10]);
    }
    EXPECT_EQ(objects[0], objects[2]) << "the same picture twice";
    EXPECT_NE(objects[0], objects[1]) << "another name, another picture";

    const std::vector<std::string> urls = lines(Tool({"pdfinfo", "-url", path}));
    // A heading and three links: two pictures and the centred cell. The picture placed again
    // without a link and the last cell add none.
    ASSERT_EQ(urls.size(), 4u) << Tool({"pdfinfo", "-url", path});
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(fields(urls[i]),
                  (std::vector<std::string>{"1", "Annotation", "https://www.example.org/pellaro"}));
    }
}

TEST(PdfGif, TheFirstFrameIsDecodedWithItsColoursAndTransparency) {
    const std::vector<GifColorType> palette = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    const std::string pixels = pdftest::stripes(13, 17, 3);
    // Interlacing stores the rows in another order; both files must decode to the same pixels from
    // top to bottom.
    for (bool interlace : {false, true}) {
        const std::string gif = pdftest::makegif(13, 17, palette, pixels, interlace, 2);
        const auto image =
            decodegif({reinterpret_cast<const unsigned char*>(gif.data()), gif.size()});
        ASSERT_TRUE(image) << interlace;
        EXPECT_EQ(image->width, 13);
        EXPECT_EQ(image->height, 17);
        // The palette comes out as red, green and blue bytes in a row; the escapes are octal, so
        // \10 to \14 are 8 to 12.
        EXPECT_EQ(image->palette, std::string("\1\2\3\4\5\6\7\10\11\12\13\14"));
        EXPECT_EQ(image->pixels, pixels);
        // The index that was passed to makegif as the transparent colour.
        EXPECT_EQ(image->transparent, 2);
    }
}

TEST(PdfGif, WhatIsNoReadableGifIsRefused) {
    const std::vector<GifColorType> palette = {{0, 0, 0}, {255, 255, 255}};
    const std::string gif = pdftest::makegif(8, 8, palette, pdftest::stripes(8, 8, 2));
    const auto decode = [](const std::string& bytes) {
        return decodegif({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    };
    EXPECT_TRUE(decode(gif));
    EXPECT_FALSE(decode(""));
    // A signature alone, with no screen size after it.
    EXPECT_FALSE(decode("GIF89a"));
    EXPECT_FALSE(decode("\x89PNG\r\n\x1a\n and more"));
    // Cuts close to the end, in the middle, and after 13 bytes, which is just the signature of 6
    // and the screen descriptor of 7.
    for (size_t length : {gif.size() - 2, gif.size() / 2, size_t{13}})
        EXPECT_FALSE(decode(gif.substr(0, length))) << length;
    // A frame of 5000 x 5000 pixels is beyond the limit before a byte of it is read.
    std::string huge = gif;
    // 0x2C opens the image descriptor. The search takes the first such byte, so neither the 8 x 8
    // size nor the black and white palette before it may contain one.
    const size_t descriptor = huge.find('\x2c');
    ASSERT_NE(descriptor, std::string::npos);
    // After the separator and four bytes of position come width and height, low byte first: 5000
    // is 0x1388, so 0x88 goes to offsets 5 and 7 and 0x13 to 6 and 8.
    huge[descriptor + 5] = huge[descriptor + 7] = char(5000 & 0xFF);
    huge[descriptor + 6] = huge[descriptor + 8] = char(5000 >> 8);
    EXPECT_FALSE(decode(huge));
}

// A document that stops its saving at a page.
class StoppingDocument : public PdfDocument {
public:
    StoppingDocument() : PdfDocument(PdfOrientation::Portrait, 300, 400) {}
    // Called while saving; returning false stops the save. Each call is logged, including the one
    // that stops.
    bool updateprogressdialog(int page, int pages) override {
        calls.push_back(std::to_string(page) + "/" + std::to_string(pages));
        return page != stopAt;
    }
    std::vector<std::string> calls;
    // Pages count from 1, so 0 never matches and the save runs through.
    int stopAt = 0;
};

TEST_F(PdfFiles, SavingAsksBeforeEveryPageAndAStopWritesNothing) {
    StoppingDocument doc;
    // Has letters beyond Latin-1, so the title survives only if it is written as Unicode.
    doc.SetTitle(L"Tipps f\u00fcr \u0141\u00f3d\u017a");
    doc.SetSubject("Subject");
    doc.SetAuthor("Author");
    doc.SetKeywords("Pellaro Toto");
    doc.SetCreator("Pellaro 2.20.0");
    for (int i = 0; i < 3; ++i) {
        doc.AddPage();
        doc.Cell(0, 10, wxString::Format("page %d", i + 1));
    }
    doc.stopAt = 2;
    wxMemoryOutputStream stopped;
    // A stop returns false like a failure does, but leaves the error text empty, and that is how
    // the two are told apart. Page 3 is never asked about.
    EXPECT_FALSE(doc.SaveFilestreamAsFile(stopped));
    EXPECT_EQ(stopped.GetLength(), 0);
    EXPECT_TRUE(doc.GetError().empty());
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"1/3", "2/3"}));

    // A stopped document isn't finished: it can be saved afterwards, and the questions start again
    // at page 1.
    doc.stopAt = 0;
    doc.calls.clear();
    const std::string path = Save(doc, "info.pdf");
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    // Saving again writes the same file and asks nothing.
    wxMemoryOutputStream again;
    ASSERT_TRUE(doc.SaveFilestreamAsFile(again));
    EXPECT_EQ(doc.calls.size(), 3u);
    std::ifstream file(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    std::string copy(again.GetLength(), '\0');
    // The string was given the stream's length beforehand, because CopyTo fills an existing
    // buffer.
    again.CopyTo(copy.data(), copy.size());
    // Byte for byte, so nothing in the file may vary from one save to the next.
    EXPECT_EQ(copy, written);

    ExpectClean(path);
    // The encoding is set so that the title can be compared with its UTF-8 form.
    const std::string info = Tool({"pdfinfo", "-enc", "UTF-8", path});
    const std::pair<const char*, std::string> expected[] = {
        {"Title", utf8(L"Tipps f\u00fcr \u0141\u00f3d\u017a")},
        {"Subject", "Subject"},
        {"Keywords", "Pellaro Toto"},
        {"Author", "Author"},
        {"Creator", "Pellaro 2.20.0"},
        {"Producer", "Pellaro PdfDocument " PELLARO_VERSION " with QPDF 11.3.0"},
        {"Pages", "3"},
        {"Encrypted", "no"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(infofield(info, key), value) << key;
    EXPECT_EQ(lines(Text(path))[0], "page 1");
}

TEST_F(PdfFiles, CompressionCanBeSwitchedOff) {
    for (bool compress : {true, false}) {
        PdfDocument doc = a4();
        doc.SetCompression(compress);
        // An added font brings a ToUnicode map, whose text is searched for below; a core font has
        // none in this writer. The cell then starts the page by itself.
        doc.SetFont(pdftest::cfffont(), 10);
        doc.Cell(0, 10, "Plain words");
        const std::string path = Save(doc, "compression.pdf");
        ExpectClean(path);
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), {});
        // The map's keyword is readable in the file only when its stream is not compressed.
        EXPECT_EQ(bytes.find("beginbfchar") != std::string::npos, !compress);
        // With compression off, no stream at all may name the filter, the embedded font's
        // included.
        EXPECT_EQ(bytes.find("/FlateDecode") != std::string::npos, compress);
        EXPECT_EQ(lines(Text(path))[0], "Plain words");
    }
}

TEST(PdfFonts, FilesThatHoldNoUsableFontAreRefused) {
    // The manager is shared by the whole process and so are the names registered with it; the
    // names that must fail here are used for nothing else.
    PdfFontManager& fonts = PdfFontManager::Get();
    EXPECT_FALSE(fonts.RegisterFont("/nonexistent/font.otf", "Missing").IsValid());
    // This file is readable but holds no font, unlike the path before it, which doesn't exist.
    EXPECT_FALSE(fonts.RegisterFont(UNICODE_DATA_FILE, "NotAFont").IsValid());
    // A failed registration must not leave its name behind.
    EXPECT_FALSE(fonts.GetFont("Missing").IsValid());
    EXPECT_FALSE(fonts.GetFont("Unknown").IsValid());
    // Has to come before "TestCff" is registered again below, so that the name already belongs to
    // this font.
    const PdfFont first = pdftest::cfffont();
    ASSERT_TRUE(first.IsValid());
    // A name registered before keeps its font.
    const PdfFont again = fonts.RegisterFont(DEJAVU_SANS, "TestCff");
    // The second call returns the font of the first and ignores the other file.
    EXPECT_EQ(again.File(), first.File());
    EXPECT_EQ(fonts.GetFont("TestCff").File(), first.File());
    PdfCodePoints characters;
    EXPECT_FALSE(PdfFont().GetSupportedUnicodeCharacters(characters));
    ASSERT_TRUE(first.GetSupportedUnicodeCharacters(characters));
    // The characters come in ascending order of code point.
    EXPECT_TRUE(std::is_sorted(characters.begin(), characters.end()));
    EXPECT_TRUE(pdfholdscharacter(characters, 'A'));
    EXPECT_TRUE(pdfholdscharacter(characters, 0x0142));
    // A Chinese character, which this font lacks.
    EXPECT_FALSE(pdfholdscharacter(characters, 0x4E00));
}

} // namespace
