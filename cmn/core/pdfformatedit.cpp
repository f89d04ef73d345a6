/*
 * Turns the settings record into what the editor shows and applies choices to it. Margins stay in
 * points: marginunits converts them for an entry and marginpoints converts an entry back. The
 * footer functions change the detail flags in exclusive pairs and build the preview from them,
 * while contentbox combines the record with the document's state.
 */
#include "cmn/core/pdfformatedit.h"

#include <wx/intl.h>

const MeasurementUnit MU[PDF_UNITS] = {
    {wxTRANSLATE("Millimeters"), 2.834645669, 10, 1},
    {wxTRANSLATE("Centimeters"), 28.34645669, 100, 2},
    {wxTRANSLATE("Inches"), 72.0, 100, 2},
    {wxTRANSLATE("Points"), 1.0, 1, 0},
};

const char* const zAcrobatInfo[5] = {
    wxTRANSLATE("No Security - All versions of Acrobat"),
    wxTRANSLATE("Low (40-bit RC4) - Acrobat 3.0 and later"),
    wxTRANSLATE("High (128-bit RC4) - Acrobat 5.0 and later"),
    wxTRANSLATE("High (128-bit AES) - Acrobat 7.0 and later"),
    wxTRANSLATE("Document Restrictions - Acrobat 3.0 and later"),
};

namespace {

const MeasurementUnit& unitof(uint32_t unit) {
    return MU[unit < PDF_UNITS ? unit : 0];
}

// The detail that excludes `detail`: the other file name, the other date.
int partnerof(int detail) {
    switch (detail) {
    case footerFileName:
        return footerPathAndFileName;
    case footerPathAndFileName:
        return footerFileName;
    case footerDate:
        return footerDateAndTime;
    default:
        return footerDate;
    }
}

bool needsdistribution(int index) {
    // True for the boxes 1, 5, 7, 9 and 11.
    return index % 2 == 1 && index != 3;
}

} // namespace

int marginunits(double points, uint32_t unit) {
    const MeasurementUnit& mu = unitof(unit);
    // Adding 0.5 before the cast rounds to the nearest unit for margins that are not negative: 36
    // points in millimetres give 127, shown as 12.7.
    return static_cast<int>(points * mu.divisor / mu.pointsPerUnit + 0.5);
}

int marginmaximum(uint32_t unit) {
    return marginunits(PDF_LARGEST_MARGIN, unit);
}

double marginpoints(int units, uint32_t unit) {
    const MeasurementUnit& mu = unitof(unit);
    return static_cast<double>(units) / mu.divisor * mu.pointsPerUnit;
}

int securityinfo(const PDFFORMAT& format) {
    // Methods 1 to 3 share their numbers with the texts, and a chosen method hides whether
    // permissions are withheld.
    if (format.uiEncryption > 0 && format.uiEncryption < PDF_ENCRYPTIONS)
        return static_cast<int>(format.uiEncryption);
    for (uint8_t allowed : format.abPermissions)
        if (!allowed)
            return 4;
    return 0;
}

void setfooterdetail(PDFFORMAT& format, int detail, bool ticked) {
    if (detail < 0 || detail > footerDateAndTime)
        return;
    format.abFooterDetails[detail] = ticked ? 1 : 0;
    // Unticking leaves the partner alone, so both details can be off.
    if (ticked)
        format.abFooterDetails[partnerof(detail)] = 0;
}

void footerwithoutpath(PDFFORMAT& format) {
    if (format.abFooterDetails[footerPathAndFileName])
        setfooterdetail(format, footerFileName, true);
}

wxString footertext(const PDFFORMAT& format, const FooterParts& parts, bool& hasFooter) {
    const uint8_t* details = format.abFooterDetails;
    hasFooter = PDFFORMAThasFooter(&format);
    if (!hasFooter)
        return {};
    wxString text;
    if (details[footerPathAndFileName])
        text += parts.path;
    if (details[footerFileName] || details[footerPathAndFileName])
        text += parts.fileName;
    if (details[footerDate] || details[footerDateAndTime]) {
        text += " (" + parts.date;
        if (details[footerDateAndTime])
            text += parts.time;
        text += ")";
    }
    return text;
}

wxString shortenedtext(const wxString& text, const std::function<bool(const wxString&)>& fits) {
    wxString shown = text;
    // Starting at 4 makes the first attempt one character shorter, as three dots replace four
    // characters: "abcdefgh" gives "...efgh". A text of under four characters is returned
    // unchanged even when it does not fit.
    for (size_t cut = 4; !fits(shown) && cut <= text.length(); ++cut)
        shown = "..." + text.Mid(cut);
    return shown;
}

ContentBox contentbox(const PDFFORMAT& format, int index, const ContentSource& source) {
    const bool ticked = index >= 0 && index < PDF_CONTENTS && format.abContent[index] != 0;
    if (source.defaults)
        return {true, ticked};
    if (needsdistribution(index) && !source.hasDistribution)
        return {false, false};
    // Box 11 needs calculated lines as well as a filter with a sequence. A disabled box shows
    // unticked, but abContent keeps its value.
    if (index == 11 && source.filterEmpty)
        return {false, false};
    return {true, ticked};
}
