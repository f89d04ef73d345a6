/*
 * Loads the part of a source file around a reference into a two-column list. The constructor, and
 * later OnChoice, pass a reference to ShowReference, which resolves it against the base path,
 * reads the file and fills m_lines. A successful load also sets m_shownReference, which OnEditFile
 * hands to OpenInEditor. The window's place is restored at the end of construction and stored by
 * the destructor.
 */
#include "translation/editor/fileviewer.h"

#include <algorithm>
#include <string>
#include <vector>
#include <wx/choice.h>
#include <wx/confbase.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textfile.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "cmn/lang/languages.h"
#include "translation/catalog/editorlogic/sourcereference.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/windowplace.h"

// clang-format off
wxBEGIN_EVENT_TABLE(FileViewer, wxFrame)
    EVT_CHOICE(XRCID("references"), FileViewer::OnChoice)
    EVT_MENU(XRCID("edit_file"), FileViewer::OnEditFile)
wxEND_EVENT_TABLE()
    // clang-format on

    FileViewer::FileViewer(wxWindow* parent, const wxString& basePath,
                           const wxArrayString& references, size_t index)
    : wxFrame(parent, wxID_ANY, _("Source file")), m_basePath(basePath), m_references(references) {
    // The toolbar with the choice and the list m_lines have to exist before the lines below use
    // them.
    CreateContents();
    auto* choice = XRCCTRL(*this, "references", wxChoice);
    choice->Append(m_references);
    choice->SetSelection(static_cast<int>(index));
    // The index has to be a valid position in the references, which therefore must not be empty.
    wxString reference = m_references[index];
    reference.Replace("\\", "/");
    ShowReference(reference);
    PlaceWindow();
}

FileViewer::~FileViewer() {
    storewindowplace(*this, lexarokey::fileViewerX, lexarokey::fileViewerY, lexarokey::fileViewerW,
                     lexarokey::fileViewerH);
}

void FileViewer::CreateContents() {
    SetToolBar(wxXmlResource::Get()->LoadToolBar(this, "fileview_toolbar"));
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxNO_BORDER);
    m_lines = new wxListCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxSUNKEN_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_lines, 1, wxEXPAND);
    panel->SetSizer(sizer);
}

void FileViewer::PlaceWindow() {
    placewindow(*this, lexarokey::fileViewerX, lexarokey::fileViewerY, lexarokey::fileViewerW,
                lexarokey::fileViewerH, smallestViewerSize, true);
}

void FileViewer::ShowReference(const wxString& reference) {
    const SourceReference resolved = resolvereference(m_basePath, reference);
    wxTextFile file;
    bool opened = false;
    {
        // Silences the library's own message when opening fails. The inner scope ends before
        // wxLogError below, which would otherwise be silenced too.
        const wxLogNull quiet;
        opened = wxFileExists(resolved.path) && file.Open(resolved.path);
    }
    if (!opened) {
        wxLogError(_("Error opening file %s!"), resolved.path);
        return;
    }
    const LineWindow window = linewindow(resolved.line, static_cast<long>(file.GetLineCount()));
    // ClearAll removes the columns as well as the rows, so both columns are inserted again for
    // each file.
    m_lines->ClearAll();
    m_lines->InsertColumn(0, "#", wxLIST_FORMAT_RIGHT);
    m_lines->InsertColumn(1, _("Line"), wxLIST_FORMAT_LEFT);
    for (long number = window.first; number <= window.last; ++number) {
        const long row =
            m_lines->InsertItem(number - window.first, wxString::Format("%ld  ", number));
        wxString text = file[static_cast<size_t>(number - 1)];
        text.Replace("\t", "    ");
        m_lines->SetItem(row, 1, text);
    }
    // Autosizing measures the rows present, so it has to follow the loop.
    m_lines->SetColumnWidth(0, wxLIST_AUTOSIZE);
    m_lines->SetColumnWidth(1, wxLIST_AUTOSIZE);
    const long selected = window.SelectedRow(resolved.line);
    if (selected >= 0) {
        m_lines->SetItemState(selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // Scrolling to both neighbours first brings up to five lines of context into view on each
        // side. For row 20 in a window of 41 rows, the calls go to 15, 25 and then 20, the last
        // making sure the selected row itself is visible.
        m_lines->EnsureVisible(std::max(0L, selected - 5));
        m_lines->EnsureVisible(std::min(selected + 5, window.last - window.first));
        m_lines->EnsureVisible(selected);
    }
    // Reached only after a successful load, so after a failed choice the edit command still opens
    // the file on display.
    m_shownReference = reference;
}

void FileViewer::OnChoice(wxCommandEvent& event) {
    ShowReference(m_references[event.GetSelection()]);
}

void FileViewer::OnEditFile(wxCommandEvent&) {
    OpenInEditor(m_basePath, m_shownReference);
}

void FileViewer::OpenInEditor(const wxString& basePath, const wxString& reference) {
    const wxString command = lexarokey::extEditor.ReadText(*wxConfigBase::Get());
    if (command.empty()) {
        wxLogError(_("No editor specified. Please set it in Preferences dialog."));
        return;
    }
    std::vector<std::wstring> arguments;
    for (const wxString& argument : editorarguments(command, resolvereference(basePath, reference)))
        arguments.push_back(argument.ToStdWstring());
    if (arguments.empty())
        return;
    // The pointers refer to the strings in arguments, so they are taken only once that vector is
    // complete; adding to it later could move the strings. It also has to live until wxExecute
    // returns.
    std::vector<const wchar_t*> argv;
    for (const std::wstring& argument : arguments)
        argv.push_back(argument.c_str());
    // wxExecute finds the end of the argument array by this null pointer.
    argv.push_back(nullptr);
    const UserGettextLanguage user;
    wxExecute(argv.data(), wxEXEC_ASYNC);
}
