/*
 * Builds the usage box from plain controls: an icon on the left, then the usage line, the option
 * table and up to two further texts, with OK below. The same content goes to the message box base
 * as one text.
 */
#include "cmn/gui/dialogs/usagebox.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "cmn/core/cmncmdline.h"

namespace {

constexpr int columnGap = 12;
constexpr int border = 12;

// The options in one column and their meanings in the next.
wxSizer* optiontable(wxWindow* parent, int kind) {
    // The sizer fills row by row, so an option and its meaning must be added as a pair, in this
    // order.
    auto* table = new wxFlexGridSizer(2, wxSize(columnGap, 2));
    for (const UsageOption& option : usageoptions(kind)) {
        table->Add(new wxStaticText(parent, wxID_ANY, option.option));
        table->Add(new wxStaticText(parent, wxID_ANY, option.meaning));
    }
    return table;
}

} // namespace

UsageBox::UsageBox(wxWindow* parent, const wxString& programName, int kind,
                   const wxString& commandLine, const wxString& notOpened)
    : wxMessageDialogBase(parent,
                          getusagetext(programName, kind) + "\n\n" + commandLine +
                              (notOpened.empty() ? wxString() : "\n\n" + notOpened),
                          _("Usage"), wxOK | wxICON_INFORMATION) {
    // The base class only keeps the texts and the style; the window is created here and must exist
    // before controls take it as parent.
    wxDialog::Create(m_parent, wxID_ANY, GetCaption());
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(this, wxID_ANY, usageline(programName)), 0, wxBOTTOM, border);
    texts->Add(optiontable(this, kind));
    // An empty text gets no control, so it leaves no blank gap of 12 pixels either.
    for (const wxString& text : {commandLine, notOpened})
        if (!text.empty())
            texts->Add(new wxStaticText(this, wxID_ANY, text), 0, wxTOP, border);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY,
                                wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
             0, wxRIGHT, border);
    row->Add(texts, 1);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row, 1, wxALL | wxEXPAND, border);
    sizer->Add(CreateSeparatedButtonSizer(wxOK), 0, wxALL | wxEXPAND, border);
    SetSizerAndFit(sizer);
    Centre();
}
