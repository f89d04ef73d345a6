// A ticket format as a document of the toolkit: the format editor's documents, and the format
// that the application loads for printing tickets. Saving replaces the file only once the new
// one is complete.
#pragma once

#include <wx/docview.h>

#include "vrt/model/ticketformat.h"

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
    void RefreshViews();
    void setdisplay(int mode);

    bool wasSaved = false;
    bool loadFailed = false;
    // The close log line is written from the second close on: the toolkit closes a document
    // with a view twice.
    bool closeLogged = false;

private:
    // The log line of a save, and a loaded print format of the same file discarded.
    void FinishSave(const wxString& file, bool saved);

    wxDECLARE_DYNAMIC_CLASS(TicketFormatDocument);
};
