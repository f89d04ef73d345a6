/*
 * Takes a document from its file to its content and back. Opening runs from OnOpenDocument through
 * DoOpenDocument to the header, then either straight to LoadObject or first through a container
 * that is decrypted and inflated; saving goes the opposite way and reaches SaveObject. The steps
 * of opening leave their outcome in iLoadFailed and their reason in m_openMessage, from which
 * OnOpenDocument writes one log line. The password is kept between saves and wiped when the
 * document closes. The settings for PDF export are handled here too.
 */
#include "cmn/gui/document/cmndocument.h"

#include "cmn/gui/app/cmnguitext.h"

#include <memory>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmnstream.h"
#include "cmn/core/cmntext.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/fileinput.h"
#include "cmn/core/replacingfile.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmnview.h"
#include "cmn/gui/document/passworddlg.h"
#include "cmn/gui/pdfsettings/pdfformatdialog.h"

wxIMPLEMENT_ABSTRACT_CLASS(CmnDocument, wxDocument);

namespace {

using Bytes = std::vector<unsigned char>;

// The file types of "Save As": plain, compressed, encrypted, compressed and encrypted.
constexpr int FILE_TYPE_COMPRESSED = 1;
constexpr int FILE_TYPE_ENCRYPTED = 2;
constexpr int FILE_TYPE_BOTH = 3;

wxString failedtoread(const wxString& file) {
    return wxString::Format(_("Failed to read document from the file \"%s\"."), file);
}

wxString savecaption() {
    const wxString name = wxTheApp ? wxTheApp->GetAppName() : wxString();
    return name.empty() ? _("File error") : name;
}

// " (compressed)", " (encrypted)", " (compressed+encrypted)" or nothing.
wxString formsuffix(ContainerForm form) {
    if (!form.compressed && !form.encrypted)
        return wxString();
    wxString suffix = " (";
    if (form.compressed)
        suffix += _("compressed");
    if (form.compressed && form.encrypted)
        suffix += "+";
    if (form.encrypted)
        suffix += _("encrypted");
    return suffix + ")";
}

// The result is the index of the file type in the Save As dialog: compressed with method 1 gives
// 3, uncompressed with method 1 gives 2. An encryption method other than 0 and 1 gives the plain
// type, compressed or not.
int preselectedfiletype(bool compressed, int encryptionMethod) {
    if (encryptionMethod == 0)
        return compressed ? FILE_TYPE_COMPRESSED : 0;
    if (encryptionMethod == 1)
        return compressed ? FILE_TYPE_BOTH : FILE_TYPE_ENCRYPTED;
    return 0;
}

wxString withextension(const wxString& path, const wxString& extension) {
    // The comparison ignores case. A different extension is kept and the new one put behind it:
    // with "abc", "plan.txt" becomes "plan.txt.abc".
    if (findextension(path.wc_str()).IsSameAs(extension, false))
        return path;
    return path + "." + extension;
}

} // namespace

void logopenfailure(const wxString& file, const wxString& message) {
    wxString line = wxString::Format(_("Error reading the file %s"), file);
    // The general reading error would only repeat the line's beginning, so it is left out; any
    // other text follows after a colon.
    if (!message.empty() && message != translatetext(strLogReadErr))
        line += ": " + message;
    logmessage(line);
}

CmnDocument::CmnDocument() {
    UseDefaultPdfFormat();
}

// False asks the caller to offer the choice again; true means finished, which includes a cancelled
// dialog. The result of ExportPdf is passed on in the same sense. The password is wiped first, so
// one from an earlier export cannot slip into this one.
bool CmnDocument::ShowPdfFormatDialog(const wxString& fileName, int useDefaults) {
    wipetext(strPdfPassword);
    wxWindow* frame = GetFirstView() ? GetFirstView()->GetFrame() : nullptr;
    if (useDefaults != 0) {
        // Cleared first, since UseDefaultPdfFormat leaves the settings alone while this flag is
        // set.
        bKeepPdfFormat = false;
        UseDefaultPdfFormat();
    } else if (!RunPdfFormatDialog(frame)) {
        return true;
    }
    // Settings that ask for encryption without a password write nothing: the user chooses
    // again in the dialog.
    if (pdfFormat.uiEncryption != 0 && strPdfPassword.empty()) {
        showmessage(_("Error, no password is used."), frame);
        return false;
    }
    // From now on the chosen settings stay: later calls of UseDefaultPdfFormat change nothing
    // until the flag is cleared.
    bKeepPdfFormat = true;
    return ExportPdf(fileName, frame);
}

// When the main frame closes meanwhile, the dialog goes with it and nothing is touched.
bool CmnDocument::RunPdfFormatDialog(wxWindow* parent) {
    auto* dialog = new PdfFormatDialog(_("PDF-File Format"), parent, this, false);
    pPdfFormatDialog = dialog;
    // The pages must exist before the settings are loaded into them, and the settings before
    // Format can tell which page to open.
    dialog->CreatePages();
    dialog->LoadSettings();
    const bool encrypted = dialog->Format().uiEncryption != 0;
    dialog->SelectPage(encrypted ? pageSecurity : pagePaper);
    dialog->CentreOnParent();
    if (encrypted)
        dialog->GetPasswordField()->SetFocus();
    dialog->Refresh();
    CmnParentFrame::modalDialog = dialog;
    const int code = dialog->ShowModal();
    // This test comes before any member is used again, as the dialog and this document may be gone
    // by now.
    if (CmnParentFrame::m_frameWasClosed)
        return false;
    CmnParentFrame::modalDialog = nullptr;
    dialog->Destroy();
    pPdfFormatDialog = nullptr;
    // Only code 1 accepts the dialog; otherwise a password already typed is wiped.
    if (code != 1)
        wipetext(strPdfPassword);
    return code == 1;
}

int CmnDocument::TipNotation() const {
    return gettipnotation();
}

bool CmnDocument::ExportPdf(const wxString&, wxWindow*) {
    // A document type without an export of its own writes nothing, but the password is still wiped
    // and the dialog is not offered again.
    wipetext(strPdfPassword);
    return true;
}

void CmnDocument::UseDefaultPdfFormat() {
    // Without an application object there are no default settings to copy, so the document keeps
    // the values it was made with.
    if (bKeepPdfFormat || !wxTheApp)
        return;
    pdfFormat.copy(getcmnapp()->defaultPdfFormat);
    bPdfCompression = true;
}

CmnDocument::~CmnDocument() {
    ForgetPassword();
}

void CmnDocument::ForgetPassword() {
    wipetext(strPassword);
}

int CmnDocument::WriteHeader(wxOutputStream&) {
    return 0;
}

int CmnDocument::ReadHeader(wxInputStream&) {
    return 0;
}

void CmnDocument::doaftercreationofexamplefile() {}

wxOutputStream& CmnDocument::SaveObject(wxOutputStream& stream) {
    WriteBody(stream);
    return stream;
}

wxInputStream& CmnDocument::LoadObject(wxInputStream& stream) {
    int result = 0;
    {
        // The block ends the busy cursor as soon as the body is read, before the recount and the
        // tool windows.
        wxBusyCursor busy;
        result = LoadBody(stream);
    }
    if (result != 0) {
        // The returned stream does not tell of this failure: callers must look at iLoadFailed. The
        // content flag stays unset and no window is refreshed for a body that was not read.
        iLoadFailed = 1;
        return stream;
    }
    bHasContent = true;
    RecountAfterLoad();
    RefreshToolWindows();
    return stream;
}

PasswordText CmnDocument::GetPassword(bool encrypting) {
    // Save switches the remembered password on; without that, or when none is stored, the user is
    // asked. A null result means no password, whether the dialog was cancelled or left empty.
    if (bUseRememberedPassword && !strPassword.empty())
        return makepasswordtext(strPassword);
    PasswordDialog dialog(GetDocumentWindow(), encrypting, bShowPassword);
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    bShowPassword = dialog.GetShowPassword();
    if (dialog.GetPassword().empty())
        return nullptr;
    // The old characters are wiped before the assignment, which by itself could leave them in
    // freed memory.
    wipetext(strPassword);
    strPassword = dialog.GetPassword();
    return makepasswordtext(strPassword);
}

bool CmnDocument::DoSaveDocument(const wxString& file) {
    const ContainerForm form = Form();
    // Either property needs the container; only a document with neither is written directly to the
    // file.
    if (form.compressed || form.encrypted)
        return SaveContainer(file);
    return Reported(file, WritePlain(file));
}

CmnDocument::WriteResult CmnDocument::WritePlain(const wxString& file) {
    ReplacingFile target(file);
    if (!target.IsOk())
        return {WriteStep::NotOpened, target.Error()};
    // A nonzero result of the header ends the writing before the body, and Commit is then not
    // reached. Only a successful Commit counts as written.
    if (WriteHeader(target.Stream()) != 0)
        return {WriteStep::Failed, target.Error()};
    SaveObject(target.Stream());
    if (!target.Commit())
        return {WriteStep::Failed, target.Error()};
    return {WriteStep::Written};
}

// The whole body is built, compressed and encrypted in memory; the file is opened only then.
bool CmnDocument::SaveContainer(const wxString& file) {
    ByteOutputStream memory;
    SaveObject(memory);
    if (!memory.IsOk()) {
        // No file has been touched yet, so there is no system error to name and 0 is passed.
        ReportSaveError(file, true, 0);
        return false;
    }
    ContainerPacker packer(Form(), iCompressionLevel);
    // The packer gets a function instead of a password, so the user is asked from within Pack and
    // not before.
    const PackStatus packed = packer.Pack(memory.TakeBytes(), [this] { return GetPassword(true); });
    if (packed != PackStatus::Ok) {
        // A missing password is the user's own choice: the box still appears, but the log gets no
        // line for it.
        ReportSaveError(file, packed != PackStatus::NoPassword, 0);
        return false;
    }
    return Reported(file, WriteContainer(file, packer));
}

CmnDocument::WriteResult CmnDocument::WriteContainer(const wxString& file,
                                                     const ContainerPacker& packer) {
    ReplacingFile target(file);
    if (!target.IsOk())
        return {WriteStep::NotOpened, target.Error()};
    // The order matters: header, then container, then Commit. The first failure stops the chain,
    // so an incomplete file is not committed.
    if (WriteHeader(target.Stream()) != 0 || packer.Write(target.Stream()) != 0 || !target.Commit())
        return {WriteStep::Failed, target.Error()};
    return {WriteStep::Written};
}

bool CmnDocument::Reported(const wxString& file, WriteResult result) {
    // The two failing steps differ in their message only; both carry the system error. Anything
    // but Written makes the save fail.
    if (result.step == WriteStep::NotOpened)
        ReportOpenForSavingError(file, result.error);
    else if (result.step == WriteStep::Failed)
        ReportSaveError(file, true, result.error);
    return result.step == WriteStep::Written;
}

bool CmnDocument::DoOpenDocument(const wxString& file) {
    // The example is recognized by a reserved name instead of a path. Its display name is stored
    // for the messages.
    if (file == strDocExampleRecognizeName) {
        m_openingPath = strDocExampleFilename;
        return OpenExample();
    }
    m_openingPath = file;
    FileInput input(file);
    // ShowReadError asks this pointer for the system error. It points to a local object and must
    // be null again before that object goes.
    m_input = &input;
    const bool opened = ReadFile(input, file);
    m_input = nullptr;
    return opened;
}

bool CmnDocument::ReadFile(FileInput& input, const wxString& file) {
    if (!input.IsOpened()) {
        ShowReadError(wxString::Format(_("Sorry, could not open the file %s."), file));
        return false;
    }
    wxInputStream& stream = input.Stream();
    if (ReadHeader(stream) != 0) {
        iLoadFailed = 1;
        return false;
    }
    // The form is asked only after the header has been read, and it decides between the container
    // and the plain body.
    const ContainerForm form = Form();
    if (form.compressed || form.encrypted)
        return OpenContainer(stream, file);
    LoadObject(stream);
    // A body that LoadBody rejects can still end with a good stream, so true does not mean that
    // the content is there; OnOpenDocument checks iLoadFailed as well.
    return input.EndedWell();
}

// A file cut short before or inside its checksums, or with a damaged blob, gives the reading
// error; so does a failure of the cryptography library.
bool CmnDocument::OpenContainer(wxInputStream& stream, const wxString& file) {
    // The steps undo those of saving in reverse: the container is read, then decrypted, then
    // inflated, and only the finished body is loaded.
    ContainerReader reader(Form());
    if (reader.Read(stream) != UnpackStatus::Ok) {
        iLoadFailed = 1;
        ShowReadError(translatetext(strLogReadErr));
        return false;
    }
    if (Form().encrypted && !DecryptWithPassword(reader))
        return false;
    if (Form().compressed && reader.Inflate() != UnpackStatus::Ok) {
        ShowReadError(failedtoread(file));
        return false;
    }
    return LoadFromContainer(reader.Body(), file);
}

bool CmnDocument::DecryptWithPassword(ContainerReader& reader) {
    bShowPassword = false;
    // Asks until the password fits, the user gives none or another error occurs. This relies on
    // bUseRememberedPassword being off, as a wrong remembered password would otherwise be tried
    // again without end. The password that fits stays in strPassword for the next Save.
    for (;;) {
        const PasswordText password = GetPassword(false);
        if (!password) {
            iLoadFailed = 1;
            return false;
        }
        const UnpackStatus status = reader.Decrypt(password.get());
        if (status == UnpackStatus::Ok)
            return true;
        if (status != UnpackStatus::WrongPassword) {
            ShowReadError(translatetext(strLogReadErr));
            return false;
        }
        ShowOpenMessage(_("The password is wrong."), _("Please enter it again."));
    }
}

bool CmnDocument::LoadFromContainer(const Bytes& body, const wxString& file) {
    // The stream reads the bytes in place without copying them, so the body must live until
    // loading is done.
    wxMemoryInputStream stream(body.data(), body.size());
    LoadObject(stream);
    if (endedwell(stream))
        return true;
    iLoadFailed = 1;
    ShowReadError(failedtoread(file));
    return false;
}

bool CmnDocument::OpenExample() {
    const std::span<const unsigned char> example = GetExample();
    wxMemoryInputStream stream(example.data(), example.size());
    if (stream.IsOk()) {
        if (ReadHeader(stream) != 0) {
            iLoadFailed = 1;
            // True with iLoadFailed set: OnOpenDocument still treats the example as failed, but no
            // message box is shown here.
            return true;
        }
        LoadObject(stream);
        if (endedwell(stream)) {
            SetTitle(strDocExampleFilename);
            return true;
        }
    }
    ShowOpenMessage(_("Sorry, error opening the example file"));
    return false;
}

void CmnDocument::ShowOpenMessage(const wxString& text, const wxString& nextStep) {
    // The log gets the text alone; the next step, such as entering the password again, concerns
    // only the person at the box.
    m_openMessage = text;
    messagebox(nextStep.empty() ? text : text + "\n" + nextStep, _("Error"),
               wxOK | wxICON_ERROR | wxCENTRE);
}

// The log line names the file already: it takes the reason, after the text when that says more
// than that the file could not be read.
void CmnDocument::ShowReadError(const wxString& text) {
    // A system error supplies the reason when there is one. Without it the file was readable but
    // its content was not, and it is called damaged.
    const int error = m_input ? m_input->Error() : 0;
    const wxString reason = error != 0 ? fileerrorreason(error, m_openingPath, FileAccess::reading)
                                       : damagedfilereason();
    messagebox(fileerrormessage(text, m_openingPath, reason), _("Error"),
               wxOK | wxICON_ERROR | wxCENTRE);
    // The general text adds nothing to the log line, so the reason stands alone; a more specific
    // text comes first and the reason follows it.
    m_openMessage = text == translatetext(strLogReadErr) ? reason : text + " " + reason;
}

// The log tells of a document only once it was read; a text import logs its own line.
bool CmnDocument::OnOpenDocument(const wxString& file) {
    // A reason from an earlier attempt must not reach this log line. If the user gives no password
    // at all, the message stays empty and the line names just the file.
    m_openMessage.clear();
    const bool opened = wxDocument::OnOpenDocument(file);
    const bool example = file == strDocExampleRecognizeName;
    // The base class has taken the reserved name as the file name; the example's readable name
    // replaces it.
    if (example)
        SetFilename(strDocExampleFilename, false);
    const wxString name = example ? strDocExampleFilename : file;
    if (!opened || iLoadFailed) {
        m_openFailed = true;
        logopenfailure(name, m_openMessage);
        // In multi-document mode a failed load still counts as opened, so the document lives on
        // and CmnDocManager::CreateDocument can mark it for closing. In single-document mode, or
        // when iLoadFailed is not set, the opening is refused.
        return iLoadFailed && multidocument();
    }
    if (iImportType == 0)
        logmessage(_("File %s opened"), name);
    ShowInWindowList();
    RaiseFirstView();
    return true;
}

bool CmnDocument::OnNewDocument() {
    // InitNewDocument runs only when the toolkit's part succeeded; either one can prevent the
    // document.
    if (!wxDocument::OnNewDocument() || !InitNewDocument()) {
        logmessage(_("No new documented was created."));
        return false;
    }
    ShowInWindowList();
    RaiseFirstView();
    // Set before the canvas and the tool windows are refreshed, so that they find the document
    // with content.
    bHasContent = true;
    const auto* view = dynamic_cast<const CmnView*>(GetFirstView());
    if (view && view->GetCanvas())
        view->GetCanvas()->Refresh(true);
    RefreshToolWindows();
    return true;
}

wxString CmnDocument::FilePath() const {
    // Before the first save the file name is only provisional, and an empty path is returned
    // instead.
    return GetDocumentSaved() ? GetFilename() : wxString();
}

void CmnDocument::ShowInWindowList() {
    WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    if (!windows)
        return;
    windows->RelabelItems(0);
    // With a single document the main frame itself shows it, so that frame's entry is tied to this
    // document.
    if (!multidocument() && g_frame_cmn)
        windows->AttachDocument(g_frame_cmn, this);
}

void CmnDocument::RaiseFirstView() {
    wxView* view = GetFirstView();
    if (view && view->GetFrame())
        view->GetFrame()->Raise();
}

bool CmnDocument::OnSaveDocument(const wxString& file) {
    if (!wxDocument::OnSaveDocument(file))
        return false;
    // Reached only after a successful write; the line ends with the form, for example "
    // (compressed+encrypted)".
    logmessage(wxString::Format(translatetext(strLogSavedOk), file) + formsuffix(Form()));
    return true;
}

bool CmnDocument::Save() {
    if (iNeedsName)
        return SaveAs();
    // The flag also serves as the guard against a second Save while the first still has a password
    // or message box open.
    if (bOpeningToolWindow)
        return false;
    bOpeningToolWindow = true;
    // Set just around this save, so that an encrypted document is written again without asking
    // when its password is known.
    bUseRememberedPassword = true;
    const bool saved = wxDocument::Save();
    bOpeningToolWindow = false;
    bUseRememberedPassword = false;
    return saved;
}

bool CmnDocument::SaveAs() {
    if (bSaveAsBusy)
        return false;
    // Refuses a second Save As while the dialog of the first is open.
    bSaveAsBusy = true;
    // Save As always asks for the password, also when Save reached it.
    const bool useRemembered = bUseRememberedPassword;
    bUseRememberedPassword = false;
    const bool saved = RunSaveAs();
    bUseRememberedPassword = useRemembered;
    bSaveAsBusy = false;
    return saved;
}

bool CmnDocument::RunSaveAs() {
    wxDocTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate)
        return false;
    SaveAsAnswer answer;
    if (!AskSaveAsFile(MakeSaveAsQuestion(*docTemplate), answer) || answer.path.empty())
        return false;
    const wxString path = withextension(answer.path, docTemplate->GetDefaultExtension());
    // Asks only when the extension was added: for the chosen name "plan" the dialog asked about
    // "plan", while "plan.abc" is the file that would be replaced.
    if (path != answer.path && wxFileExists(path) && !ConfirmReplacing(path))
        return false;
    // The chosen type must be taken over before the save, which writes the document in that form.
    TakeFileType(answer.fileType);
    if (!OnSaveDocument(path))
        return false;
    // Title and name change only after the file is written, so a failed save leaves the document
    // under its old name.
    SetTitle(wxFileNameFromPath(path));
    SetFilename(path, true);
    if (docTemplate->FileMatchesTemplate(path))
        AddToRecentFiles(path);
    // The document has a file of its own now, and Save may write to it directly.
    iNeedsName = 0;
    if (WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager()) {
        windows->RefreshTitles();
        windows->RelabelItems(0);
    }
    return true;
}

// The framework's document manager takes the name for the document it is told of.
void CmnDocument::AddToRecentFiles(const wxString& path) {
    wxDocManager* manager = GetDocumentManager();
    // Without a pending document the manager would only store the name and hold it back. With this
    // one set, the name is entered at once, unless the document's body had failed to load.
    if (auto* framework = dynamic_cast<CmnDocManager*>(manager))
        framework->SetPendingDocument(this);
    manager->AddFileToHistory(path);
}

SaveAsQuestion CmnDocument::MakeSaveAsQuestion(const wxDocTemplate& docTemplate) const {
    const wxString filter = docTemplate.GetFileFilter();
    // The order must match the file type numbers 0 to 3: all four entries use the same pattern, so
    // the chosen index alone tells the types apart.
    const wxString labels[] = {docTemplate.GetDescription(), _("compressed"), _("encrypted"),
                               _("compressed") + "+" + _("encrypted")};
    SaveAsQuestion question;
    for (const wxString& label : labels) {
        if (!question.wildcard.empty())
            question.wildcard += "|";
        question.wildcard += label + " (" + filter + ")|" + filter;
    }
    question.fileType = preselectedfiletype(bCompressed, iEncryptionMethod);
    // The template's directory goes first, then that of the document's present file, then the one
    // used last.
    question.directory = docTemplate.GetDirectory();
    if (question.directory.empty())
        question.directory = wxPathOnly(GetFilename());
    if (question.directory.empty())
        question.directory = GetDocumentManager()->GetLastDirectory();
    question.fileName = wxFileNameFromPath(GetFilename());
    question.style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR;
    return question;
}

bool CmnDocument::AskSaveAsFile(const SaveAsQuestion& question, SaveAsAnswer& answer) {
    wxFileDialog dialog(GetDocumentWindow(), _("Save As"), question.directory, question.fileName,
                        question.wildcard, question.style);
    dialog.SetFilterIndex(question.fileType);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    answer.path = dialog.GetPath();
    // The index is the file type, as the filters stand in the order of the type numbers.
    answer.fileType = dialog.GetFilterIndex();
    return true;
}

// The file dialog asked about the name as chosen; the extension added behind it names another
// file, which may exist as well.
bool CmnDocument::ConfirmReplacing(const wxString& path) {
    return confirmreplacing(path, savecaption(), GetDocumentWindow());
}

void CmnDocument::TakeFileType(int fileType) {
    // The reverse of preselectedfiletype: 3 gives compressed with method 1, 2 gives method 1
    // alone, and 0 clears both.
    bCompressed = fileType == FILE_TYPE_COMPRESSED || fileType == FILE_TYPE_BOTH;
    iEncryptionMethod = fileType == FILE_TYPE_ENCRYPTED || fileType == FILE_TYPE_BOTH ? 1 : 0;
}

void CmnDocument::ReportOpenForSavingError(const wxString& file, int error) {
    logmessage(translatetext(strLogSavedErr), file);
    wxMessageBox(fileerrormessage(_("Sorry, could not open this file for saving."), file, error,
                                  FileAccess::writing),
                 _("Error"), wxOK | wxICON_EXCLAMATION, GetDocumentWindow());
}

void CmnDocument::ReportSaveError(const wxString& file, bool log, int error) {
    // The caller passes false when the user gave no password: the box is shown, but nothing is
    // logged.
    if (log)
        logmessage(translatetext(strLogSavedErr), file);
    wxMessageBox(
        fileerrormessage(_("Sorry, could not save this file."), file, error, FileAccess::writing),
        _("Error"), wxOK | wxICON_EXCLAMATION, GetDocumentWindow());
}

bool CmnDocument::Close() {
    // A second call agrees at once, without asking about changes or logging the closing again.
    if (bClosed)
        return true;
    // The value -1 marks the time of closing. It is set back to 0 only if it is still -1, so a
    // value set meanwhile survives.
    SetRefreshOrigin(-1);
    RaiseFirstView();
    const bool closed = wxDocument::Close();
    if (GetRefreshOrigin() == -1)
        SetRefreshOrigin(0);
    if (closed) {
        // A document that failed to open has no line about its opening, so its closing is not
        // logged either.
        if (!m_openFailed)
            logmessage(_("File %s closed"), GetFilename());
        // Forgotten only after the toolkit has closed the document: closing can still offer to
        // save the changes, and that save may need the password.
        ForgetPassword();
    }
    bClosed = closed;
    return closed;
}
