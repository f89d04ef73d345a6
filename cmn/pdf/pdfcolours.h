// The toolkit's named colours that the report draws with, as red, green and blue. The report
// links no windows and so cannot ask the toolkit's colour database; a windowed test holds these
// values against it.
#pragma once

#include "cmn/pdf/pdfdocument.h"

inline constexpr PdfColour pdfLimeGreen = PdfColour::Rgb(50, 204, 50);
inline constexpr PdfColour pdfGreen = PdfColour::Rgb(0, 255, 0);
inline constexpr PdfColour pdfMediumSlateBlue = PdfColour::Rgb(127, 0, 255);
inline constexpr PdfColour pdfRed = PdfColour::Rgb(255, 0, 0);
inline constexpr PdfColour pdfGray = PdfColour::Rgb(128, 128, 128);

struct PdfNamedColour {
    const char* name; // the name in the toolkit's colour database
    PdfColour colour;
};
inline constexpr PdfNamedColour pdfNamedColours[] = {{"LIME GREEN", pdfLimeGreen},
                                                     {"GREEN", pdfGreen},
                                                     {"MEDIUM SLATE BLUE", pdfMediumSlateBlue},
                                                     {"RED", pdfRed},
                                                     {"GRAY", pdfGray}};
