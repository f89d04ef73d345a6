// The pictures of the format editor: its tool icons and the pictograms of its view, drawn by
// scripts/gen_format_bitmaps.py.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// A tool icon of 16 x 16 pixels by its name: "wupdowngreen" (insert direction), "insert"
// (justification), "prozent" (output ratio), "disthorgreenhorizontal" (matches), "disthorgreen"
// (lines), "x2i" (tips order), "x" (size of an X), "xx" (space between the X), "sides",
// "spacematches", "spacelines", "emedit" (edit extra marks), "emdefault" (their defaults),
// "numbersign" (ticket numbers), "redcenter" (quit) and "empty" (a transparent icon). With `dark`
// the variant for a dark appearance, where the icon has one. Invalid for any other name; the
// toolkit must be running.
wxBitmap formattoolicon(const wxString& name, bool dark);

// A pictogram of the format view by its name: the insert directions "wupgreen", "wforwardgreen",
// "wdowngreen" and "wbackgreen" (16 x 16) and the justifications "insertleft", "insertcentre" and
// "insertright" (17 x 16). Invalid for any other name; the toolkit must be running.
wxBitmap formatpictogram(const wxString& name);
