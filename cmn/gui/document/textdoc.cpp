#include "cmn/gui/document/textdoc.h"

#include <wx/ffile.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/replacingfile.h"
#include "cmn/core/translate.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmndocument.h"

wxIMPLEMENT_DYNAMIC_CLASS(TextDocument, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(TextView, wxView);

TextViewCtrl* TextDocument::Control() const {
    auto* view = dynamic_cast<TextView*>(GetFirstView());
    return view ? view->GetControl() : nullptr;
}

bool TextDocument::OnNewDocument() {
    const bool created = wxDocument::OnNewDocument();
    windowlist().RelabelItems(0);
    return created;
}

// The toolkit tells why a text cannot be read; the log names the file. A text window shows a
// text only up to a NUL character, so a file holding one is not opened: a save would replace it
// with what the window showed.
bool TextDocument::OnOpenDocument(const wxString& file) {
    TextViewCtrl* control = Control();
    wxFFile input(file);
    wxString text;
    if (!control || !input.IsOpened() || !input.ReadAll(&text)) {
        m_openFailed = true;
        logopenfailure(file, wxString());
        return false;
    }
    if (text.find(wxUniChar(0)) != wxString::npos) {
        m_openFailed = true;
        const wxString reason =
            _("The file holds a NUL character, which a text window cannot show.");
        wxLogError("%s", fileerrormessage(translatetext(strLogReadErr), file, reason));
        logopenfailure(file, reason);
        return false;
    }
    control->SetValue(text);
    logmessage(_("File %s opened"), file);
    SetFilename(file, true);
    Modify(false);
    SetDocumentSaved(true);
    UpdateAllViews();
    windowlist().RelabelItems(0);
    return true;
}

// The document is pending with the document manager while Save As runs, so that the
// recent-files list takes the new name that the toolkit's Save As adds at its end; never after,
// when the document may be closed before the next file is opened.
bool TextDocument::SaveAs() {
    auto* manager = dynamic_cast<CmnDocManager*>(GetDocumentManager());
    if (manager)
        manager->SetPendingDocument(this);
    const bool saved = wxDocument::SaveAs();
    if (manager)
        manager->SetPendingDocument(nullptr);
    return saved;
}

// The text is written in UTF-8, as the text control writes it, but through a temporary file that
// replaces the old one only once it is complete.
bool TextDocument::OnSaveDocument(const wxString& file) {
    const TextViewCtrl* control = Control();
    int error = 0;
    if (!control || !replacefile(file, control->GetValue().utf8_string(), &error)) {
        wxLogError("%s", fileerrormessage(_("The text couldn't be saved."), file, error,
                                          FileAccess::writing));
        return false;
    }
    Modify(false);
    SetDocumentSaved(true);
    windowlist().RelabelItems(0);
    return true;
}

bool TextDocument::IsModified() const {
    if (wxDocument::IsModified())
        return true;
    const TextViewCtrl* control = Control();
    return control && control->IsModified();
}

// The text's edits are forgotten first: the toolkit marks the title from IsModified, which asks
// the text too.
void TextDocument::Modify(bool modified) {
    if (TextViewCtrl* control = Control(); control && !modified)
        control->DiscardEdits();
    wxDocument::Modify(modified);
}

void TextDocument::MarkChanged() {
    if (!wxDocument::IsModified())
        Modify(true);
}

// Asks to save only once: after a successful close further requests succeed silently.
bool TextDocument::Close() {
    if (m_closed)
        return true;
    m_closed = wxDocument::Close();
    if (m_closed && !m_openFailed)
        logmessage(_("File %s closed"), GetFilename());
    return m_closed;
}

bool TextView::OnCreate(wxDocument* doc, long) {
    wxFrame* frame = getcmnapp()->CreateChildFrame(doc, this, false);
    SetFrame(frame);
    m_control = new TextViewCtrl(frame, wxPoint(0, 0), frame->GetClientSize(),
                                 wxTE_MULTILINE | wxTE_PROCESS_TAB);
    m_control->Bind(wxEVT_TEXT, &TextView::OnTextChanged, this);
    frame->Show();
    Activate(true);
    m_control->SetFocus();
    // An opened text is logged once it was read.
    if (doc->GetFilename().empty())
        logmessage(_("New document created"));
    return true;
}

bool TextView::OnClose(bool deleteWindow) {
    if (!GetDocument()->Close())
        return false;
    // GTK lays the lines of a text out while the program waits for input, ahead of the toolkit's
    // own idle work, which deletes the closed windows and ends the program: a large text would
    // hold up both until its last line is laid out. A frozen text window lets go of its text, and
    // has nothing left to lay out. It shows nothing either, so only a text whose document agreed
    // to close gets here: its frame goes with it, also when a later document refuses the quit.
    m_control->Freeze();
    Activate(false);
    auto* frame = dynamic_cast<wxFrame*>(GetFrame());
    windowlist().RemoveFrame(frame);
    if (deleteWindow && frame) {
        frame->Destroy();
        SetFrame(nullptr);
    }
    return true;
}

void TextView::OnTextChanged(wxCommandEvent& event) {
    event.Skip();
    if (auto* doc = dynamic_cast<TextDocument*>(GetDocument()))
        doc->MarkChanged();
}

void TextView::OnActivateView(bool activate, wxView*, wxView*) {
    windowlist().FrameActivated(dynamic_cast<wxFrame*>(GetFrame()), activate);
}

TextViewCtrl::TextViewCtrl(wxFrame* parent, const wxPoint& pos, const wxSize& size, long style)
    : wxTextCtrl(parent, wxID_ANY, "", pos, size, style, wxDefaultValidator, "text") {
    Bind(wxEVT_KEY_DOWN, &TextViewCtrl::OnKeyDown, this);
}

void TextViewCtrl::OnKeyDown(wxKeyEvent& event) {
    getcmnapp()->HandleFrameKey(dynamic_cast<wxFrame*>(GetParent()), event);
}
