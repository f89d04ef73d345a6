// Whether the clipboard offers text, known at once wherever a menu item or a tool is enabled by
// it, and kept true to the clipboard however its text got there: a copy of the program's own, a
// copy inside one of its text fields or cell editors, or another program's.
//
// Asking the clipboard waits for its owner, who may be another program: an update of a menu
// item never asks. The watch asks without waiting whenever the clipboard changes hands, which
// GTK tells for every change, and when a window asks it to (on its activation); the answer
// arrives later as an event. The toolkit itself tells no change of the clipboard: where its GTK
// is not found, the watch learns of changes only through those requests.
#pragma once

#include <wx/event.h>

class wxClipboardEvent;
class wxDataObject;

// What the clipboard answered when it was asked for its text.
enum class ClipboardReply {
    text,       // the text went to the data object
    none,       // the clipboard holds no text
    silent,     // its owner did not send the text in time
    unreadable, // its owner sent data of another type, or bytes that are not UTF-8
};

// Asks the clipboard for its text as UTF-8 and hands the bytes to `data` as the toolkit does. The
// owner, another program, may announce text and never send it (it hangs, or it ends in the middle
// of a large text): the read gives up once the owner has sent nothing for about two seconds,
// however long a large text that keeps arriving takes. Meanwhile the program's windows go on
// drawing themselves while the keys and the mouse wait. Without GTK the toolkit's own wait is
// taken.
ClipboardReply readclipboardtext(wxDataObject& data);

class ClipboardWatch : public wxEvtHandler {
public:
    ClipboardWatch();
    ~ClipboardWatch() override;
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // Whether the clipboard offered text in the last answer.
    bool OffersText() const { return m_offersText; }
    // Asks the clipboard; a question already on its way is asked again once answered.
    void Ask();
    // The program has just put text on the clipboard itself.
    void TextPut();

private:
    void OnAnswer(wxClipboardEvent& event);

    bool m_offersText = false;
    bool m_asking = false;
    bool m_askAgain = false;
    // The toolkit's GTK clipboard and the handler of its change of owner; null without.
    void* m_clipboard = nullptr;
    unsigned long m_ownerChange = 0;
};
