// The document commands that open a tool window (input, filters, statistics, charts, ...): each
// runs under the document's guard, raises the window when the document has it open already, and
// otherwise creates it, stores it in the document, gives it its re-translation key and shows it.
#pragma once

#include <wx/string.h>

#include "cmn/gui/app/cmnmenu.h"
#include "vrt/model/document/doclinks.h"

class wxFrame;
class CmnDocument;
class TipsDocumentModel;

// A tool window that a document command opens. The document keeps it as a ToolWindowLink; the
// window's title is the document's name followed by a translated suffix, and the untranslated
// suffix is the window's re-translation key.
class DocumentToolWindow : public ToolWindowLink, public TranslatableFrame {
public:
    // The window's own frame.
    virtual wxFrame& Frame() = 0;

    void SetTitleKey(const wxString& key) { m_titleKey = key; }
    const wxString& GetTitleKey() const { return m_titleKey; }
    // Hands the translated key to the frame's SetTitle, which builds the whole title; nothing
    // without a key.
    void applytranslatorchanges() override;

private:
    wxString m_titleKey;
};

// One window command of a document: entered unless another of the document's window commands
// (or its Save) runs meanwhile, in which case the command is to do nothing.
class WindowCommandGuard {
public:
    explicit WindowCommandGuard(CmnDocument& document);
    ~WindowCommandGuard();
    WindowCommandGuard(const WindowCommandGuard&) = delete;
    WindowCommandGuard& operator=(const WindowCommandGuard&) = delete;

    bool Entered() const { return m_entered; }

private:
    CmnDocument& m_document;
    bool m_entered;
};

// Raises the document's open window of that id; false when the document has none open.
bool raisetoolwindow(const TipsDocumentModel& document, int windowId);
// Stores the new window in the document and gives it its re-translation key (none when empty).
void storetoolwindow(TipsDocumentModel& document, DocumentToolWindow& window,
                     const wxString& titleKey);

// The whole command: under the guard, raises the window `windowId` or else creates it with
// `create` (returning a new Window, not shown), stores it with the key, runs the window's own
// steps `prepare` on it and shows it. The document is a CmnDocument and a TipsDocumentModel.
template <typename Window, typename Document, typename Create, typename Prepare>
void opentoolwindow(Document& document, int windowId, const wxString& titleKey, Create create,
                    Prepare prepare) {
    const WindowCommandGuard guard(document);
    if (!guard.Entered() || raisetoolwindow(document, windowId))
        return;
    Window* window = create();
    storetoolwindow(document, *window, titleKey);
    prepare(*window);
    window->Frame().Show();
}
