// Files for the PDF writer's tests: a folder of their own, documents saved into it, the
// fonts the tests write in, GIF pictures, and the independent tools that read the files back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <gif_lib.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/wfstream.h>

#include "cmn/pdf/pdfdocument.h"
#include "cmn/pdf/pdffont.h"
#include "tests/toolrun.h"

namespace pdftest {

// Nimbus Sans (CFF outlines) as the build installs it, and DejaVu Sans (TrueType outlines).
inline PdfFont cfffont() {
    return PdfFontManager::Get().RegisterFont(wxString(PELLARO_DATA_DIR) + "/fonts/regularfont.otf",
                                              "TestCff");
}
inline PdfFont truetypefont() {
    return PdfFontManager::Get().RegisterFont(DEJAVU_SANS, "TestTrueType");
}

class PdfFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "pellaro-pdf-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& name) const { return m_folder / name; }

    // Saves the document under the name; its path.
    std::string Save(PdfDocument& doc, const std::string& name) const {
        const std::string path = Path(name);
        wxFileOutputStream stream(path);
        EXPECT_TRUE(doc.SaveFilestreamAsFile(stream)) << doc.GetError();
        EXPECT_TRUE(stream.Close());
        return path;
    }

    // Runs a tool and expects it to succeed; what it printed.
    static std::string Tool(const std::vector<std::string>& arguments) {
        const ToolResult result = runtool(arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments[0] << ": " << result.output;
        return result.output;
    }

    // `qpdf --check` finds nothing wrong.
    static void ExpectClean(const std::string& path, const std::string& password = "") {
        std::vector<std::string> arguments = {"qpdf", "--check", path};
        if (!password.empty())
            arguments.push_back("--password=" + password);
        const ToolResult result = runtool(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("No syntax or stream encoding errors found"),
                  std::string::npos)
            << result.output;
    }

    static std::string Text(const std::string& path) {
        return Tool({"pdftotext", "-enc", "UTF-8", path, "-"});
    }

private:
    std::filesystem::path m_folder;
};

inline int writegifbytes(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// A GIF of one frame, encoded by giflib: pixel (x, y) has the colour index pixels[y * w + x].
inline std::string makegif(int width, int height, const std::vector<GifColorType>& palette,
                           const std::string& pixels, bool interlace = false,
                           int transparent = -1) {
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, writegifbytes, &error);
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(palette.size()), palette.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    if (transparent >= 0) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, interlace, nullptr);
    std::string rows = pixels;
    if (interlace) {
        const int offsets[] = {0, 4, 2, 1};
        const int steps[] = {8, 8, 4, 2};
        rows.clear();
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = offsets[pass]; y < height; y += steps[pass])
                rows += pixels.substr(size_t(y) * width, width);
        }
    }
    for (int y = 0; y < height; ++y)
        EGifPutLine(gif, reinterpret_cast<GifPixelType*>(rows.data()) + size_t(y) * width, width);
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return bytes;
}

// A picture of stripes: colour (x + 2y) mod colours.
inline std::string stripes(int width, int height, int colours) {
    std::string pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels += static_cast<char>((x + 2 * y) % colours);
    }
    return pixels;
}

} // namespace pdftest
