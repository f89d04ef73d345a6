// The mnemonics of box titles. GTK underlines the letter of a radio box's or a static box's title
// but does nothing when Alt is pressed with it. The application passes every key press here
// first: Alt with the letter of a box shown in the window that has the focus moves the focus into
// that box, to its selected button or else to the first of its controls that takes the focus.
// The box goes before another control with the same letter: a window's letters should differ.
#pragma once

#include <wx/string.h>

class wxKeyEvent;

// The letter that follows the single "&" of a label, in capitals; empty when there is none.
wxString mnemonicletter(const wxString& label);

// Moves the focus into the box whose title has the pressed letter; false when the key is not Alt
// with the letter of a box of the window.
bool focusboxofmnemonic(const wxKeyEvent& event);
