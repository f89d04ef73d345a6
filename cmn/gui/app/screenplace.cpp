/*
 * Clamps stored window coordinates and lengths, held as long, to a screen's client area, one axis
 * at a time.
 */
#include "cmn/gui/app/screenplace.h"

#include <algorithm>
#include <climits>
#include <wx/display.h>

wxRect screenat(long x, long y) {
    // Bounded before the cast, as a long may exceed the int that wxPoint takes.
    const auto coordinate = [](long value) {
        return static_cast<int>(std::clamp(value, long{INT_MIN}, long{INT_MAX}));
    };
    const int display = wxDisplay::GetFromPoint(wxPoint(coordinate(x), coordinate(y)));
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// The inner minimum keeps the lower bound from passing the upper one, which std::clamp requires:
// smallest 400 on a screen of 300 gives 300.
long boundedlength(long length, long smallest, long screen) {
    return std::clamp(length, std::min(smallest, screen), screen);
}

long boundedplace(long place, long length, long screenStart, long screenLength) {
    return std::clamp(place, screenStart, screenStart + std::max(0L, screenLength - length));
}
