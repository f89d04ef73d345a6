// The framework's document: turns a document into a file and back.
//
// The concrete document writes and reads its header and its body through the hooks below;
// CmnDocument wraps the body into the file container (cmncontainer.h), runs the new, open, save
// and save-as flows with their messages and log lines, asks for passwords and opens the example
// that the concrete document keeps in the program.
//
// Saving never touches the old file until the new one is complete: it is written to a temporary
// file in the same folder, which then replaces it. The password entered for a document is kept
// for saving it again, never written anywhere, and wiped when the document closes.
#pragma once

#include <cstdint>
#include <span>
#include <wx/docview.h>

#include "cmn/core/cmncontainer.h"
#include "cmn/core/pdfformat.h"
#include "cmn/core/pdfformatedit.h"
#include "cmn/gui/tools/toolwindowdoc.h"

class wxInputStream;
class FileInput;
class PdfFormatDialog;
class PreviewFrame;
class wxOutputStream;

// What "Save As" asks the user, and the answer.
struct SaveAsQuestion {
    wxString directory;
    wxString fileName;
    wxString wildcard;
    int fileType = 0; // preselected
    long style = 0;   // file dialog style
};
struct SaveAsAnswer {
    wxString path;
    int fileType = 0;
};

// Writes the log line of a file that could not be opened, with the message the user was shown.
void logopenfailure(const wxString& file, const wxString& message);

class CmnDocument : public wxDocument, public ToolWindowDocument {
public:
    // Takes the application's default PDF settings.
    CmnDocument();
    ~CmnDocument() override;

    bool Close() override;
    bool Save() override;
    bool SaveAs() override;
    bool OnSaveDocument(const wxString& file) override;
    bool OnOpenDocument(const wxString& file) override;
    bool OnNewDocument() override;
    bool DoSaveDocument(const wxString& file) override;
    bool DoOpenDocument(const wxString& file) override;
    // The body through the hooks; callers judge the outcome by the stream's state.
    wxOutputStream& SaveObject(wxOutputStream& stream);
    wxInputStream& LoadObject(wxInputStream& stream);

    // Hooks of the concrete document.
    // Prepares a new, empty document; false makes OnNewDocument fail.
    virtual bool InitNewDocument() = 0;
    // Recomputes what is derived from a body just loaded.
    virtual void RecountAfterLoad() = 0;
    // Writes the header; 0 for success.
    virtual int WriteHeader(wxOutputStream& stream);
    // Reads and checks the header and sets iFileVersion, bCompressed and iEncryptionMethod from
    // it; 0 for success, any other value for an error that the hook has reported.
    virtual int ReadHeader(wxInputStream& stream);
    // Passes the neutralising (or re-admitting) of a calculation on to the document's windows.
    virtual void Neutralize(bool neutralize) = 0;
    virtual void WriteBody(wxOutputStream& stream) const = 0;
    // Reads the body (or imports the text file when iImportType is set); 0 for success, any
    // other value for an error that the hook has reported.
    virtual int LoadBody(wxInputStream& stream) = 0;
    // Called by the document manager right after the example was opened.
    virtual void doaftercreationofexamplefile();
    // The example document stored in the program, in plain form.
    virtual std::span<const unsigned char> GetExample() const = 0;

    // The path of the document's file; empty while it has none: a new or imported document that
    // was never saved has only a provisional name ("unnamed1").
    wxString FilePath() const;
    // The password for encrypting or decrypting; null when there is none (dialog cancelled).
    PasswordText GetPassword(bool encrypting);
    // Loads the stored example into this document.
    bool OpenExample();
    // The reports of a failed save, naming the file that was to be written and the system's
    // reason, from its error number (errno; 0 where the system named none).
    void ReportOpenForSavingError(const wxString& file, int error);
    void ReportSaveError(const wxString& file, bool log, int error);
    // An error while the document is opened, in a box titled "Error", with the step that the
    // user takes next on a line of its own; the log line of a failed opening repeats the error.
    void ShowOpenMessage(const wxString& text, const wxString& nextStep = wxString());
    // The error of a file that could not be opened or read: `text`, then the file and the reason,
    // the system's error of the file or, where the system had none, that the file is damaged.
    void ShowReadError(const wxString& text);

    int iFileVersion = 0;
    // Set when opening failed after the file itself could be opened.
    int iLoadFailed = 0;
    // A document whose load failed in multi-document mode: its frame closes itself.
    bool bClosePending = false;
    // Set for the example: Save then asks for a file name.
    int iNeedsName = 0;
    bool bCompressed = false;
    const int iCompressionLevel = 6;
    // 0 none, 1 password encryption; any value above 0 counts as encrypted.
    int iEncryptionMethod = 0;
    // 0 a native document, 1 to 7 the type of a running text import.
    int iImportType = 0;
    wxString strImportFileName;
    // Set once a body was loaded or a new document prepared.
    bool bHasContent = false;
    // Re-entry guard shared by Save and the commands that open tool windows.
    bool bOpeningToolWindow = false;
    bool bClosed = false;
    // The document's open print preview, null when none.
    PreviewFrame* pPreviewFrame = nullptr;

    // Copies the application's default PDF settings into the document's, unless the document
    // keeps its own; the PDF streams are compressed from then on.
    void UseDefaultPdfFormat();
    PDFFORMAT pdfFormat;
    // The step of the PDF command after the file name: the application's default settings
    // (useDefaults) or the document's own, then the export. False when the report did not fit
    // the page.
    bool ShowPdfFormatDialog(const wxString& fileName, int useDefaults);
    // The settings dialog of the export while it is open.
    PdfFormatDialog* pPdfFormatDialog = nullptr;
    // Writes the PDF report into the file and tells the user how that went; false only when the
    // report did not fit the page. The document-open password is wiped when it returns.
    virtual bool ExportPdf(const wxString& fileName, wxWindow* parent);
    // What the document offers the report's contents, and the tip notation its texts show.
    virtual ContentSource PdfContentSource() const { return {}; }
    virtual int TipNotation() const;
    // The document-open password of the PDF export under way; empty for none.
    wxString strPdfPassword;
    bool bPdfCompression = false;
    // The document keeps its own PDF settings instead of the application's defaults.
    bool bKeepPdfFormat = false;

protected:
    // Shows the settings dialog of an export; true when the user confirmed the settings.
    bool RunPdfFormatDialog(wxWindow* parent);
    // Asks for the name and type of the file to save to; false when the user cancels.
    virtual bool AskSaveAsFile(const SaveAsQuestion& question, SaveAsAnswer& answer);

private:
    // How writing the file ended, with the system's error number of a failure; a failure is
    // reported once the file is closed.
    enum class WriteStep { Written, NotOpened, Failed };
    struct WriteResult {
        WriteStep step;
        int error = 0;
    };

    ContainerForm Form() const { return {bCompressed, iEncryptionMethod > 0}; }
    WriteResult WritePlain(const wxString& file);
    bool SaveContainer(const wxString& file);
    WriteResult WriteContainer(const wxString& file, const ContainerPacker& packer);
    bool Reported(const wxString& file, WriteResult result);
    bool ReadFile(FileInput& input, const wxString& file);
    bool OpenContainer(wxInputStream& stream, const wxString& file);
    bool DecryptWithPassword(ContainerReader& reader);
    bool LoadFromContainer(const std::vector<unsigned char>& body, const wxString& file);
    bool RunSaveAs();
    SaveAsQuestion MakeSaveAsQuestion(const wxDocTemplate& docTemplate) const;
    void TakeFileType(int fileType);
    bool ConfirmReplacing(const wxString& path);
    void AddToRecentFiles(const wxString& path);
    void ShowInWindowList();
    void RaiseFirstView();
    void ForgetPassword();

    wxString strPassword;
    // The file being opened and its input, while it is read.
    wxString m_openingPath;
    const FileInput* m_input = nullptr;
    // The last message shown while opening, and whether the opening failed.
    wxString m_openMessage;
    bool m_openFailed = false;
    bool bUseRememberedPassword = false;
    bool bShowPassword = false;
    bool bSaveAsBusy = false;

    wxDECLARE_ABSTRACT_CLASS(CmnDocument);
};
