/*
 * Joins the pools model to the wxWidgets document framework: the framework calls in to load, save
 * and close, and the model calls out through DocumentHost for its view, message boxes and progress
 * display. ReadHeader has to run before LoadBody, which needs the file version found there; a text
 * import, marked by a nonzero iImportType, has no version to find. Both routes then end in the
 * same finishing steps. A running calculation keeps the document from closing.
 */
#include "vrt/gui/document/tipsdoc.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/dialogs/progressdlg.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/textimport.h"
#include "vrt/model/files/vrtfile.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocument, wxDocument);

TipsDocument::TipsDocument()
    : TipsDocumentModel(wxGetApp().Calculator().defaults),
      m_progress(std::make_unique<DialogProgress>(nullptr)) {
    // This is a copy of the application's setting; TipsDocManager::ReevaluateAllDocuments writes
    // it again in the open documents.
    bComplianceAtOnce = wxGetApp().Calculator().settings.bComplianceAtOnce;
    // DocumentHost is a private base, so the document hands itself over from inside; the model's
    // requests then arrive at the overrides further down.
    AttachHost(this);
}

TipsDocument::~TipsDocument() {
    DropCalculationFrames();
}

// The tool windows go first; while the document closes nothing is refreshed any more.
bool TipsDocument::Close() {
    // The driver works on this document while it runs, so closing is refused with a bell until
    // bCalculating is false again.
    if (bCalculating) {
        wxBell();
        return false;
    }
    if (!CloseToolWindows())
        return false;
    // Reached once the tool windows have agreed to close; a refusal above leaves the framework's
    // part of closing undone.
    return CmnDocument::Close();
}

bool TipsDocument::InitNewDocument() {
    // The match lines are resized only after the lines have been allocated, and a failure of
    // either fails the new document.
    return AllocateLines() && ResizeMatchLines();
}

void TipsDocument::RecountAfterLoad() {
    // The qualified name calls the model's version directly; without it this override would call
    // itself without end.
    TipsDocumentModel::RecountAfterLoad();
}

int TipsDocument::WriteHeader(wxOutputStream& stream) {
    // The header stores encryption as a mere flag, which ReadHeader turns back into method 1 or 0.
    return writevrtheader(stream, {vrtWrittenVersion, bCompressed, iEncryptionMethod > 0});
}

// A text import reads no header: its file is plain text.
int TipsDocument::ReadHeader(wxInputStream& stream) {
    if (iImportType != 0) {
        bCompressed = false;
        iEncryptionMethod = 0;
        return 0;
    }
    VrtHeader header;
    switch (readvrtheader(stream, header)) {
    case VrtHeaderStatus::Ok:
        break;
    case VrtHeaderStatus::ReadError:
        ShowReadError(translatetext(strLogReadErr));
        return 1;
    case VrtHeaderStatus::NotOurs:
        ShowOpenMessage(wxString::Format(_("File %s is not a Pellaro-File!"), GetFilename()));
        return 1;
    case VrtHeaderStatus::UnknownVersion:
        ShowOpenMessage(wxString::Format(
            _("The file %s appears to use a new format that this version of Pellaro does not "
              "support."),
            GetFilename()));
        return 1;
    }
    // Only the Ok case gets here, so a rejected header changes none of these three members.
    iFileVersion = header.iVersion;
    bCompressed = header.bCompressed;
    iEncryptionMethod = header.bEncrypted ? 1 : 0;
    return 0;
}

void TipsDocument::Neutralize(bool neutralize) {
    NeutralizeToolWindows(neutralize);
}

// A failed write leaves the stream in error, which is how the container learns of it.
void TipsDocument::WriteBody(wxOutputStream& stream) const {
    writevrtbody(stream, *this);
}

// The body of a pools document, or the lines of a text file being imported into a new one.
int TipsDocument::LoadBody(wxInputStream& stream) {
    ClearStatusText();
    int updatedValues = 0;
    // An import leaves updatedValues at 0, so the notice about updated values can appear only
    // after reading a pools file.
    const int result = iImportType != 0 ? importtextfile(*this, stream, iImportType)
                                        : readvrtbody(stream, *this, iFileVersion, &updatedValues);
    // On failure the import type is not remembered and the finishing steps below are left out.
    if (result != 0) {
        ReportLoadError(result);
        return result;
    }
    // The next import offers the type that worked last.
    if (iImportType != 0)
        wxGetApp().Shell().strTextFileImport = importtypekey(iImportType);
    if (updatedValues > 0)
        ShowStatusText(wxString::Format(_("%s - Values updated"), _("Options")));
    finishvrtload(*this);
    if (auto* view = dynamic_cast<TipsView*>(GetFirstView()))
        view->InvalidateLayout();
    return 0;
}

void TipsDocument::ReportLoadError(int result) {
    wxString message;
    if (result == importReadError) {
        ShowReadError(translatetext(strLogReadErr));
        return;
    }
    if (result == importNotSuitable) {
        // importTotocalcio is tested first, because its number would otherwise be sorted by
        // parity: odd types get the plain wording, even ones the reversed.
        const wxString format =
            iImportType == importTotocalcio ? _("File %s is not a Totocalcio-File.")
            : iImportType % 2 == 1          ? _("File %s is not a suitable text file.")
                                            : _("File %s is not a suitable reversed text file.");
        message = wxString::Format(format, strImportFileName);
        if (!strImportFault.empty())
            message << "\n" << strImportFault;
    } else if (result == importTooManyLines) {
        message = wxString::Format(_("File %s has too many lines."), strImportFileName);
    }
    // Any other result code leaves the message empty, and no box is shown for it here.
    if (!message.empty())
        ShowOpenMessage(message);
}

void TipsDocument::ShowStatusText(const wxString& text) {
    // The text is dropped silently when the document window is no frame or has no status bar.
    auto* frame = dynamic_cast<wxFrame*>(GetDocumentWindow());
    if (frame != nullptr && frame->GetStatusBar() != nullptr)
        frame->SetStatusText(text, 0);
}

void TipsDocument::ClearStatusText() {
    auto* frame = dynamic_cast<wxFrame*>(GetDocumentWindow());
    if (frame != nullptr && frame->GetStatusBar() != nullptr)
        frame->SetStatusText(wxEmptyString, 0);
}

void TipsDocument::RefreshToolWindows() {
    // Qualified for the same reason as in RecountAfterLoad.
    TipsDocumentModel::RefreshToolWindows();
}

std::span<const unsigned char> TipsDocument::GetExample() const {
    return {example, sizeofexample};
}

wxString TipsDocument::Title() const {
    return GetUserReadableName();
}

void TipsDocument::MarkModified() {
    Modify(true);
}

void TipsDocument::RefreshView() {
    UpdateAllViews();
}

void TipsDocument::ResetTicketPosition() {
    // Changes the stored position only; nothing is redrawn here.
    if (auto* view = dynamic_cast<TipsView*>(GetFirstView())) {
        view->position.iFirstLine = 0;
        view->position.iHighlighted = HIGHLIGHT_STOPPED;
    }
}

void TipsDocument::ShowAllocationFailure() {
    wxMessageBox(_("Not enough memory for the lines of this document."), _("Error"),
                 wxOK | wxICON_ERROR | wxCENTRE, GetDocumentWindow());
}

ProgressMonitor& TipsDocument::Progress() {
    return *m_progress;
}

bool TipsDocument::ConfirmImportedLines(long long lines) {
    const bool decimalComma = wxGetApp().Shell().bDecimalComma;
    const wxString question = wxString::Format(
        _("File %s has %s lines, more than the %s lines of a calculation.\nCharts, decimation "
          "and the potential search of so many lines take long.\nImport the file?"),
        strImportFileName, int32tostring(static_cast<int>(lines), decimalComma, false),
        int32tostring(maxCalculationLines, decimalComma, false));
    // No is the default button, and only a Yes lets the import go on.
    return wxMessageBox(question, strDocProgramName,
                        wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE,
                        GetDocumentWindow()) == wxYES;
}
