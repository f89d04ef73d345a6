/*
 * Ties a grid window to the document it edits and lets go of it exactly once. The tie is dropped
 * either by ClearOwnerReference or by the destructor, and `m_attached` tells the second that the
 * first has run.
 */
#include "vrt/gui/grids/documentgridframe.h"

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/document/tipsdoc.h"

DocumentGridFrame::DocumentGridFrame(TipsDocument* document, wxWindow* parent, wxWindowID id,
                                     const wxPoint& pos, const wxSize& size, bool hasCountCommand)
    : GridFrame(parent, id, wxEmptyString, pos, size, hasCountCommand), m_document(document) {}

DocumentGridFrame::~DocumentGridFrame() {
    if (m_attached && !CmnParentFrame::m_frameWasClosed)
        m_document->DetachToolWindow(GetId());
}

ToolWindowDocument* DocumentGridFrame::GetEditedData() const {
    return m_document;
}

void DocumentGridFrame::ClearOwnerReference() {
    if (m_attached)
        m_document->DetachToolWindow(GetId());
    // Keeps the destructor from using `m_document` again, since the document may be gone by then.
    m_attached = false;
}

void DocumentGridFrame::Neutralize(bool on) {
    GridFrame::Neutralize(on);
}

bool DocumentGridFrame::CloseWindow() {
    return Close(false);
}

void DocumentGridFrame::AttachToDocument() {
    getcmnapp()->GetWindowMenuManager()->AttachDocument(this, m_document);
}
