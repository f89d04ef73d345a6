// Plain-text documents, edited in multi-document mode beside the pools documents.
#pragma once

#include <wx/docview.h>
#include <wx/textctrl.h>

class TextViewCtrl;

class TextDocument : public wxDocument {
public:
    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& file) override;
    bool OnSaveDocument(const wxString& file) override;
    bool SaveAs() override;
    bool IsModified() const override;
    void Modify(bool modified) override;
    bool Close() override;
    // A change of the text marks the title as changed, as a change of a pools document does.
    void MarkChanged();

private:
    TextViewCtrl* Control() const;
    bool m_closed = false;
    // A text that could not be read closes without a log line.
    bool m_openFailed = false;

    wxDECLARE_DYNAMIC_CLASS(TextDocument);
};

class TextView : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject*) override {}

    TextViewCtrl* GetControl() const { return m_control; }

private:
    void OnTextChanged(wxCommandEvent& event);

    TextViewCtrl* m_control = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TextView);
};

// The text of a plain-text document; its keys reach the program's key map first.
class TextViewCtrl : public wxTextCtrl {
public:
    TextViewCtrl(wxFrame* parent, const wxPoint& pos, const wxSize& size, long style);

private:
    void OnKeyDown(wxKeyEvent& event);
};
