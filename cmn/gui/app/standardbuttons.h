// The standard buttons (OK, Cancel, Close, Yes, No, ...) in the program's language.
//
// GTK draws a button of a standard id whose label is the toolkit's label of that id as its own
// stock button, labelled in the language of the system rather than the program's: a German
// program on an English system showed "Cancel" beside "Übernehmen". The program's windows and
// message boxes show the labels that its catalogs give instead: a button its own label (the
// toolkit's label of its id, looked up in the catalogs, when it was made without one), a message
// box the catalogs' labels of its buttons.
#pragma once

#include <wx/modalhook.h>

class wxButton;
class wxMessageDialogBase;
class wxShowEvent;
class wxWindow;

// The button, when GTK would label it itself, shows its label as the program gave it instead,
// and needs room for that label. A window that lays out its buttons by hand labels them so as it
// makes them. Returns whether the button's label changed.
bool labelstandardbutton(wxButton& button);
// The same for every button in the window and its children, other top-level windows left out.
// Returns whether a label changed.
bool labelstandardbuttons(wxWindow* window);

// A message box whose buttons the caller left to the toolkit gets the catalogs' labels for them.
void labelmessagebuttons(wxMessageDialogBase& box);

// The application's event filter passes every show event: a top-level window that shows, the
// program's or one of the toolkit's dialogs, has its standard buttons labelled and is laid out
// anew, grown to its sizer's size where the labels need more room.
void labelshownwindow(const wxShowEvent& event);

// While it exists, every message box that opens has its buttons labelled. GTK's message boxes
// make their buttons only once they open, which the toolkit announces to this hook.
class MessageBoxLabels : public wxModalDialogHook {
public:
    MessageBoxLabels() { Register(); }
    ~MessageBoxLabels() override { Unregister(); }
    MessageBoxLabels(const MessageBoxLabels&) = delete;
    MessageBoxLabels& operator=(const MessageBoxLabels&) = delete;

protected:
    int Enter(wxDialog* dialog) override;
};
