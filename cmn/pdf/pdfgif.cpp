/*
 * Decodes the first picture of a GIF held in memory into palette indices. decodegif wraps the
 * bytes in a Reader, from which giflib pulls its input through readgifbytes, and walks the records
 * in file order. Extensions ahead of the frame may set the transparent index, which readframe then
 * checks against the colour table in use. The first image record ends the walk, so later frames
 * are not decoded.
 */
#include "cmn/pdf/pdfgif.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>

namespace {

struct Reader {
    std::span<const unsigned char> bytes;
    size_t position = 0;
};

// The input callback of giflib: a count below the one asked for tells it that the data has ended.
// As position never passes the size, the subtraction cannot wrap.
int readgifbytes(GifFileType* gif, GifByteType* out, int count) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const size_t n = std::min<size_t>(count, reader->bytes.size() - reader->position);
    std::memcpy(out, reader->bytes.data() + reader->position, n);
    reader->position += n;
    return static_cast<int>(n);
}

// Owns the giflib handle, so that the early returns of decodegif close it too. The handle is null
// when giflib cannot open the bytes as a GIF.
class GifFile {
public:
    explicit GifFile(Reader& reader) {
        int error = 0;
        m_gif = DGifOpen(&reader, readgifbytes, &error);
    }
    ~GifFile() {
        int error = 0;
        if (m_gif)
            DGifCloseFile(m_gif, &error);
    }
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;
    GifFileType* get() const { return m_gif; }

private:
    GifFileType* m_gif = nullptr;
};

// The transparent colour of a graphics control extension, and skips the rest of the extension.
bool readextension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;
    // The block starts with its own length, so the control data begin at block + 1.
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
    }
    // Reads up to the null block that ends the extension; the next record type cannot be read from
    // the middle of one.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

bool readrows(GifFileType* gif, PdfIndexedImage& image) {
    const int w = image.width;
    auto row = [&](int y) {
        return DGifGetLine(gif, reinterpret_cast<GifPixelType*>(image.pixels.data()) + y * w, w) ==
               GIF_OK;
    };
    if (!gif->Image.Interlace) {
        for (int y = 0; y < image.height; ++y) {
            if (!row(y))
                return false;
        }
        return true;
    }
    // Interlaced rows come in four passes: with a height of 10 they are 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9. Each goes straight to its final place.
    const int offsets[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = offsets[pass]; y < image.height; y += steps[pass]) {
            if (!row(y))
                return false;
        }
    }
    return true;
}

std::optional<PdfIndexedImage> readframe(GifFileType* gif, int transparent) {
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return std::nullopt;
    // The frame's own colour table takes precedence over the one of the whole file.
    const ColorMapObject* colours = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    PdfIndexedImage image;
    image.width = gif->Image.Width;
    image.height = gif->Image.Height;
    if (!colours || colours->ColorCount < 1 || image.width < 1 || image.height < 1 ||
        long{image.width} * image.height > MAX_GIF_PIXELS)
        return std::nullopt;
    for (int i = 0; i < colours->ColorCount; ++i) {
        const GifColorType& c = colours->Colors[i];
        image.palette += {char(c.Red), char(c.Green), char(c.Blue)};
    }
    image.pixels.assign(size_t(image.width) * image.height, '\0');
    if (!readrows(gif, image))
        return std::nullopt;
    // A table has at most 256 colours, so the last index fits a byte. With four colours, a pixel
    // of 9 becomes 3.
    const auto last = static_cast<unsigned char>(colours->ColorCount - 1);
    for (char& pixel : image.pixels)
        pixel = static_cast<char>(std::min(static_cast<unsigned char>(pixel), last));
    image.transparent = transparent >= 0 && transparent < colours->ColorCount ? transparent : -1;
    return image;
}

} // namespace

std::optional<PdfIndexedImage> decodegif(std::span<const unsigned char> bytes) {
    // Declared before the handle and so destroyed after it, because giflib keeps a pointer to it.
    Reader reader{bytes};
    const GifFile file(reader);
    GifFileType* gif = file.get();
    if (!gif)
        return std::nullopt;
    int transparent = -1;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE) {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return readframe(gif, transparent);
        if (record != EXTENSION_RECORD_TYPE || !readextension(gif, transparent))
            return std::nullopt;
    }
    return std::nullopt;
}
