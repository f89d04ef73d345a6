// A window's stored place and size bounded to the work area of a screen, so that a damaged or
// foreign configuration neither puts a window off every screen nor squeezes it below the size
// it needs to be used.
#pragma once

#include <wx/gdicmn.h>

// The work area of the screen on which a window starting at (x, y) starts, or of the main
// screen when it starts on none.
wxRect screenat(long x, long y);

// A window's length along one side of a screen `screen` long: at least `smallest` unless the
// screen is shorter, at most the screen.
long boundedlength(long length, long smallest, long screen);

// The start nearest `place` at which a window `length` long lies on a screen that starts at
// `screenStart` and is `screenLength` long; the screen's start for a window longer than it.
long boundedplace(long place, long length, long screenStart, long screenLength);
