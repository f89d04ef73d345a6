// The toolkit's own texts that the program's catalog words as the program's windows word their
// own, among them the labels of the standard buttons (`standardbuttons.h`). The program's catalog
// is looked up before the toolkit's, so its translation of such a text wins; they are listed here
// so that the template of the program's catalog holds them and a translator meets them there.
#pragma once

#include <wx/translation.h>

inline constexpr const char* toolkitTexts[] = {
    // TRANSLATORS: A text of the toolkit, which this catalog words in its place: the question
    // before a changed document closes. %s is the document's name.
    wxTRANSLATE("Do you want to save changes to %s?"),
    // TRANSLATORS: A text of the toolkit, which this catalog words in its place: a tool of the
    // help window.
    wxTRANSLATE("Go one level up in document hierarchy"),
    // TRANSLATORS: A text of the toolkit, which this catalog words in its place: a button that
    // moves the chosen entry of a list up.
    wxTRANSLATE("Move up"),
    // TRANSLATORS: A text of the toolkit, which this catalog words in its place: a button that
    // moves the chosen entry of a list down.
    wxTRANSLATE("Move down"),
    // TRANSLATORS: A text of the toolkit, which this catalog words in its place: the Undo menu
    // item when there is nothing to undo. Keep the space at its end.
    wxTRANSLATE("Can't &Undo "),
    // TRANSLATORS: A text of the toolkit, which this catalog words in its place: the title of the
    // help window's options.
    wxTRANSLATE("Help Browser Options"),
    // TRANSLATORS: A text of the toolkit, which this catalog words in its place: a label in the
    // help window's options.
    wxTRANSLATE("Normal font:"),
    // TRANSLATORS: The label of a standard button, which the toolkit gives the buttons of the
    // message boxes and of its own dialogs. Choose the letter after "&" as the other buttons of
    // this catalog's language do.
    wxTRANSLATE("&Cancel"),
    // TRANSLATORS: The label of a standard button, as "&Cancel".
    wxTRANSLATE("&OK"),
    // TRANSLATORS: The label of a standard button, as "&Cancel".
    wxTRANSLATE("&Yes"),
};
