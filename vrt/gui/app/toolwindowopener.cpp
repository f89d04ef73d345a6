/*
 * Lets a document hold one open tool window per id: a guard keeps window commands from nesting,
 * and a window already attached is raised instead of created again.
 */
#include "vrt/gui/app/toolwindowopener.h"

#include <wx/frame.h>
#include <wx/translation.h>

#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocument.h"
#include "vrt/model/document/tipsdocmodel.h"

void DocumentToolWindow::applytranslatorchanges() {
    if (!m_titleKey.empty())
        Frame().SetTitle(translatetext(m_titleKey));
}

// m_entered takes the flag's old value before the body sets it, so a nested guard is not entered
// and leaves the flag to the outer one.
WindowCommandGuard::WindowCommandGuard(CmnDocument& document)
    : m_document(document), m_entered(!document.bOpeningToolWindow) {
    m_document.bOpeningToolWindow = true;
}

WindowCommandGuard::~WindowCommandGuard() {
    if (m_entered)
        m_document.bOpeningToolWindow = false;
}

bool raisetoolwindow(const TipsDocumentModel& document, int windowId) {
    auto* window = dynamic_cast<DocumentToolWindow*>(document.ToolWindow(windowId));
    if (!window)
        return false;
    putframetofront(&window->Frame());
    return true;
}

void storetoolwindow(TipsDocumentModel& document, DocumentToolWindow& window,
                     const wxString& titleKey) {
    document.AttachToolWindow(window);
    window.SetTitleKey(titleKey);
}
