// The grid windows of a document (input, standard and professional filter): the document keeps
// the window among its tool windows until the window closes, and the window applies its grid to
// that document.
#pragma once

#include "cmn/gui/grid/gridframe.h"
#include "vrt/gui/app/toolwindowopener.h"

class TipsDocument;

class DocumentGridFrame : public GridFrame, public DocumentToolWindow {
public:
    DocumentGridFrame(TipsDocument* document, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                      const wxSize& size, bool hasCountCommand);
    // A document closed meanwhile has been told already.
    ~DocumentGridFrame() override;

    ToolWindowDocument* GetEditedData() const override;
    void ClearOwnerReference() override;

    wxFrame& Frame() override { return *this; }
    int WindowId() const override { return GetId(); }
    void Neutralize(bool on) override;
    bool CloseWindow() override;

protected:
    // The window's entry in the window list names the document; after BuildFrame.
    void AttachToDocument();

    TipsDocument* m_document;

private:
    bool m_attached = true;
};
