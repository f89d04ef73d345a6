// The rules of the PDF settings editor that need no window: the units the margins are shown and
// typed in, the text that tells how a report is protected, the footer's details and its
// preview, and which boxes of the contents can be ticked.
#pragma once

#include <cstdint>
#include <functional>
#include <wx/string.h>

#include "cmn/core/pdfformat.h"

constexpr int PDF_UNITS = 4;

// A unit of the margins: an entry holds the shown value times `divisor` as a whole number.
struct MeasurementUnit {
    const char* label;
    double pointsPerUnit;
    int divisor;
    int decimals;
};
// The units by uiUnits: millimetres, centimetres, inches, points.
extern const MeasurementUnit MU[PDF_UNITS];
// The largest margin in points, whatever the unit.
constexpr double PDF_LARGEST_MARGIN = 90.0;

// A margin in points as the entry of `unit` holds it (the shown value times the divisor).
int marginunits(double points, uint32_t unit);
// The largest value the entry of `unit` accepts, in its units.
int marginmaximum(uint32_t unit);
// An accepted entry value of `unit` in points.
double marginpoints(int units, uint32_t unit);

// The texts of the protection: by zAcrobatInfo index.
extern const char* const zAcrobatInfo[5];
// The index into zAcrobatInfo of the settings' protection: the method when one is chosen,
// else 0 when every permission is given and 4 when some are withheld.
int securityinfo(const PDFFORMAT& format);

// The parts of a footer as the editor shows them in its preview.
struct FooterParts {
    wxString path;     // with the separator at its end
    wxString fileName; // with "." and the extension
    wxString date;
    wxString time; // ", " and the time
};
// The detail boxes of the footer, by abFooterDetails index.
enum FooterDetail { footerFileName, footerDate, footerPathAndFileName, footerDateAndTime };
// Ticks or unticks a footer detail; ticking one of the two file-name details (or of the two
// date details) unticks the other.
void setfooterdetail(PDFFORMAT& format, int detail, bool ticked);
// For a document that has no folder yet: a chosen path and file name becomes the file name.
void footerwithoutpath(PDFFORMAT& format);
// The footer as it will be printed; empty with `hasFooter` false when none will be.
wxString footertext(const PDFFORMAT& format, const FooterParts& parts, bool& hasFooter);
// `text` shortened until `fits` accepts it: its start replaced by "...", one character more on
// every pass, at most down to the dots alone.
wxString shortenedtext(const wxString& text, const std::function<bool(const wxString&)>& fits);

// What a document offers the report's contents.
struct ContentSource {
    bool defaults = false;        // the application's defaults: every part can be chosen
    bool hasDistribution = false; // the document holds calculated lines
    bool filterEmpty = false;     // the filter its reports evaluate has no sequence
};
struct ContentBox {
    bool enabled;
    bool ticked;
};
// The state of the contents box `index` for the settings and the document.
ContentBox contentbox(const PDFFORMAT& format, int index, const ContentSource& source);
