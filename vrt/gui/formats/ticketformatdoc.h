// A ticket format as a document of the toolkit: the format editor's documents, and the format
// that the application loads for printing tickets. Saving replaces the file only once the new
// one is complete.
#pragma once

#include <wx/docview.h>

#include "vrt/gui/formats/formatcommands.h"
#include "vrt/model/formats/ticketformat.h"

class PreviewFrame;

class TicketFormatDocument : public wxDocument, public TicketFormatModel {
public:
    bool Close() override;
    bool OnSaveDocument(const wxString& file) override;
    bool OnOpenDocument(const wxString& file) override;
    bool OnNewDocument() override;
    bool DoSaveDocument(const wxString& file) override;
    bool DoOpenDocument(const wxString& file) override;
    // Reads the format; a failure is shown to the user and sets loadFailed.
    wxInputStream& LoadObject(wxInputStream& stream);

    // After every change of a value: redraws the views and sets the modified flag by the
    // saved state.
    void ValuesChanged();
    // Redraws the views and rebuilds an open preview of the test print.
    void RefreshViews();
    void setdisplay(int mode);

    // The value setters with their rules.
    DocumentFormatEditor& Editor() { return editor; }
    // A larger 'X' first raises, after the user agrees, the values it would leave too small, each
    // by a command of its own.
    void SetXSize(int size);
    // Submits a FormatValueCommand named without its first "&".
    void SubmitValueCommand(const wxString& name, int kind, int value, const int* values,
                            int index);
    // "Ticket Numbers" with `editNumbering`, when it differs from `numbering`.
    void submitticknumbcommand();
    // "Edit extra marks" with `editGroups`, when they differ from `groups`.
    void SubmitExtraMarksCommand();
    // "Default Extra Marks" with the groups, when they differ from `groups`.
    void SubmitDefaultExtraMarksCommand(const ArrayOfEMGs& defaults);

    // The open preview of the test print, null while none is open.
    PreviewFrame* previewFrame = nullptr;
    // Where the editor opens its dialogs: beside the drawn ticket, from the frame's corner.
    wxPoint dialogOffset;

    bool wasSaved = false;
    bool loadFailed = false;
    // The close log line is written from the second close on: the toolkit closes a document
    // with a view twice.
    bool closeLogged = false;

private:
    void SubmitGroups(const wxString& name, const ArrayOfEMGs& changed);

    DocumentFormatEditor editor{*this};

    // The log line of a save, the message of a failed one with the system's reason (`error`,
    // its errno), and a loaded print format of the same file discarded.
    void FinishSave(const wxString& file, bool saved, int error);

    wxDECLARE_DYNAMIC_CLASS(TicketFormatDocument);
};
