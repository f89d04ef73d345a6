// GIF pictures for the PDF writer: the first frame of a GIF in memory, as indexed colours.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct PdfIndexedImage {
    int width = 0;
    int height = 0;
    std::string palette;  // three bytes (red, green, blue) per colour
    std::string pixels;   // one colour index per pixel, row by row from the top
    int transparent = -1; // the colour index shown as transparent, -1 for none
};

// A frame larger than this is refused.
constexpr long MAX_GIF_PIXELS = 4096L * 4096L;

// The first frame, or nothing when the bytes are no GIF with a colour table, or the frame is
// empty or larger than MAX_GIF_PIXELS. Colour indices beyond the table count as its last colour.
std::optional<PdfIndexedImage> decodegif(std::span<const unsigned char> bytes);
