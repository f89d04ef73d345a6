// Whether the clipboard offers text, known at once wherever a menu item or a tool is enabled by
// it, and kept true to the clipboard however its text got there: a copy of the program's own, a
// copy inside one of its text fields or cell editors, or another program's.
//
// Asking the clipboard waits for its owner, who may be another program: an update of a menu
// item never asks. The watch asks without waiting whenever the clipboard changes hands, which
// GTK tells for every change, and when a window asks it to (on its activation); the answer
// arrives later. An owner that does not answer within the time a paste waits for it counts as
// silent, and Paste is then offered, so that a paste can tell that the clipboard did not answer.
// The toolkit itself tells no change of the clipboard: where its GTK is not found, the watch
// learns of changes only through those requests and asks through the toolkit, one question at a
// time.
#pragma once

#include <cstddef>
#include <wx/event.h>
#include <wx/timer.h>

class wxClipboardEvent;
class wxDataObject;

// What the clipboard answered when it was asked for its text.
enum class ClipboardReply {
    text,       // the text went to the data object
    none,       // the clipboard holds no text
    silent,     // its owner did not send the text in time
    unreadable, // its owner sent data of another type, or bytes that are not UTF-8
    tooLong,    // its owner sends more bytes than the reader takes, which were not waited for
};

// Where a paste takes its text from: the clipboard, or the primary selection, the text last
// selected anywhere, which the middle button pastes.
enum class ClipboardSelection { clipboard, primary };

// Asks the clipboard or the primary selection for its text and hands the text's UTF-8 bytes, all
// of them, to `data`. The owner is asked, as GTK asks, for text as UTF-8 under either of its
// names and, where it offers neither, for text in ISO 8859-1, which older programs offer alone
// and which becomes UTF-8 here. The owner, another program, may announce text and never send it
// (it hangs, or it ends in the middle of a large text): the read gives up once the owner has sent
// nothing for about two seconds, however long a large text that keeps arriving takes. Meanwhile
// the program's windows go on drawing themselves while the keys and the mouse wait. A reader that
// takes at most `mostBytes` bytes (0: any number) is answered as soon as another program's text
// is known to be longer, from the size it announces for a text sent in parts or from the parts
// sent so far, instead of waiting for all of it. Without GTK the toolkit's own wait is taken.
ClipboardReply readclipboardtext(wxDataObject& data,
                                 ClipboardSelection selection = ClipboardSelection::clipboard,
                                 size_t mostBytes = 0);

class ClipboardWatch : public wxEvtHandler {
public:
    ClipboardWatch();
    ~ClipboardWatch() override;
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // Whether a paste has something to read or to tell: the clipboard offered text that a paste
    // reads in its last answer, or its owner has not answered for as long as a paste waits.
    bool OffersText() const { return m_offersText || m_silent; }
    // Asks the clipboard; the answer to an earlier question is not waited for.
    void Ask();
    // The program has just put text on the clipboard itself.
    void TextPut();
    // The answer to the question of that number: whether the clipboard offers text.
    void Answered(unsigned long question, bool offersText);

private:
    void OnAnswer(wxClipboardEvent& event);
    void OnPatienceEnded(wxTimerEvent& event);

    bool m_offersText = false;
    // The owner has not answered the last question in time.
    bool m_silent = false;
    // The number of the last question, whether it is still waiting for its answer, and whether
    // it has waited longer than a paste waits.
    unsigned long m_question = 0;
    bool m_waiting = false;
    bool m_late = false;
    wxTimer m_patience;
    // The toolkit's GTK clipboard and the handler of its change of owner; null without.
    void* m_clipboard = nullptr;
    unsigned long m_ownerChange = 0;
    // Without GTK: the toolkit's question is on its way, and a later one waits for its answer.
    bool m_toolkitAsking = false;
    bool m_askAgain = false;
};
