// What a cell editor's field takes. GTK's field holds at most 65,534 bytes and cuts whatever
// would make it longer without a word; it takes the control characters of a pasted text as they
// are. Every text on its way into the field (typed, pasted by a key or the middle button, dropped,
// or put there by the program) passes here first: its control characters become what
// editortext() keeps, and a text that would make the field longer than a cell holds
// (MAX_TEXT_BYTES), measured as the editor would keep it before any of it is made, is refused as
// a whole, `refused` then being called once the toolkit has finished with the input.
#pragma once

#include <functional>

class wxTextCtrl;

void guardinsertions(wxTextCtrl& field, std::function<void()> refused);
