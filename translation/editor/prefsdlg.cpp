/*
 * Moves preferences between a configuration object and the controls of a dialog laid out in XRC.
 * Two tables pair control names with keys, and TransferTo and TransferFrom walk the same rows in
 * opposite directions; the line-ends choice and the parser list are handled apart. Edits of
 * parsers go into the working list m_parsers, whose positions match the rows of the list box
 * "parsers_list", and reach the configuration only when TransferFrom writes it. init has to come
 * before the transfers, because they look up their controls in the loaded layout.
 */
#include "translation/editor/prefsdlg.h"

#include <array>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/confbase.h>
#include <wx/fontdlg.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/chooselang.h"

namespace {

// The key is held by reference, so a row relies on a key object that lives as long as the table.
struct ControlKey {
    const char* control;
    const LexaroKey& key;
};

// A name added here needs a wxCheckBox of that name in the layout, because both transfers use the
// found control directly.
const ControlKey checkBoxes[] = {
    {"compile_mo", lexarokey::compileMo},
    {"show_summary", lexarokey::showSummary},
    {"manager_startup", lexarokey::managerStartup},
    {"focus_to_text", lexarokey::focusToText},
    {"comment_window_editable", lexarokey::commentWindowEditable},
    {"keep_crlf", lexarokey::keepCrlf},
    {"open_editor_immediately", lexarokey::openEditorImmediately},
    {"use_font_list", lexarokey::customFontListUse},
    {"use_font_text", lexarokey::customFontTextUse},
};

// Text fields and the editor's combo box.
const ControlKey textFields[] = {
    {"user_name", lexarokey::translatorName},
    {"user_email", lexarokey::translatorEmail},
    {"ext_editor", lexarokey::extEditor},
    {"fontname_list", lexarokey::customFontListName},
    {"fontname_text", lexarokey::customFontTextName},
};

// The stored values of the line-ends choice, by position.
constexpr std::array<const char*, 4> crlfFormats = {"unix", "win", "mac", "native"};

// The search starts at 1 because position 0 is also the answer for an empty or unknown text: "mac"
// gives 2, while "unix" and "other" both give 0.
int crlfposition(const wxString& stored) {
    for (size_t i = 1; i < crlfFormats.size(); ++i)
        if (stored == crlfFormats[i])
            return static_cast<int>(i);
    return 0;
}

// The fields of the parser editor and the parts of a parser they show.
struct ParserField {
    const char* control;
    // A pointer to member lets EditParser fill the fields and read them back with the same table.
    wxString Parser::*part;
};

constexpr ParserField parserFields[] = {
    {"parser_language", &Parser::Name},   {"parser_extensions", &Parser::Extensions},
    {"parser_command", &Parser::Command}, {"parser_keywords", &Parser::KeywordItem},
    {"parser_files", &Parser::FileItem},  {"parser_charset", &Parser::CharsetItem},
};

// Gives null when no window has that name or when it is of another class. The cast is dynamic
// because wxTextEntry is no wxWindow: it is a second base that text fields and combo boxes share,
// reached only by a cross cast.
template <typename Control> Control* control(const wxWindow& window, const char* name) {
    return dynamic_cast<Control*>(window.FindWindow(XRCID(name)));
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(PreferencesDialog, wxDialog)
    EVT_BUTTON(XRCID("parser_new"), PreferencesDialog::OnNewParser)
    EVT_BUTTON(XRCID("parser_edit"), PreferencesDialog::OnEditParser)
    EVT_BUTTON(XRCID("parser_delete"), PreferencesDialog::OnDeleteParser)
    EVT_BUTTON(XRCID("fontpicker_list"), PreferencesDialog::OnChooseListFont)
    EVT_BUTTON(XRCID("fontpicker_text"), PreferencesDialog::OnChooseTextFont)
    EVT_BUTTON(XRCID("ui_language"), PreferencesDialog::OnUILanguage)
wxEND_EVENT_TABLE()
    // clang-format on

    void PreferencesDialog::init(wxWindow* parent) {
    wxXmlResource::Get()->LoadDialog(this, parent, "preferences");
    // The page goes and the check is hidden before FitLayout, so that the smallest size is
    // computed without them.
    DeletePage(control<wxNotebook>(*this, "notebook"), "tm_page");
    HideInSizer("enable_spellchecking");
    FitLayout();
}

void PreferencesDialog::DeletePage(wxNotebook* notebook, const char* panel) {
    const wxWindow* page = FindWindow(XRCID(panel));
    if (!notebook || !page)
        return;
    // The notebook deletes by position, so the page is first sought by its window pointer. The
    // loop ends at the deletion, since the positions and the page pointer no longer hold after it.
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        if (notebook->GetPage(i) == page) {
            notebook->DeletePage(i);
            return;
        }
    }
}

void PreferencesDialog::HideInSizer(const char* name) {
    wxWindow* window = FindWindow(XRCID(name));
    // Hide looks only among a sizer's own items unless told to recurse, hence the containing sizer
    // is asked and not the dialog's outermost one.
    if (window && window->GetContainingSizer())
        window->GetContainingSizer()->Hide(window);
}

void PreferencesDialog::FitLayout() {
    // The resource set the dialog's smallest size while it held every page and control.
    GetSizer()->SetSizeHints(this);
    // A real change of size brings a size event, on which the controls are laid out again; 400 by
    // 300 becomes 401 by 301.
    SetSize(GetSize() + wxSize(1, 1));
}

void PreferencesDialog::TransferTo(wxConfigBase* cfg) {
    // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
    // typing.
    for (const ControlKey& field : textFields)
        control<wxTextEntry>(*this, field.control)->ChangeValue(field.key.ReadText(*cfg));
    for (const ControlKey& box : checkBoxes)
        control<wxCheckBox>(*this, box.control)->SetValue(box.key.ReadFlag(*cfg));
    control<wxChoice>(*this, "crlf_format")
        ->SetSelection(crlfposition(lexarokey::crlfFormat.ReadText(*cfg)));
    m_parsers.Read(cfg);
    auto* list = control<wxListBox>(*this, "parsers_list");
    list->Clear();
    // Row i of the list box stands for m_parsers[i]. The parser handlers use a row's number as the
    // parser's index, so additions and removals must be made in both.
    for (size_t i = 0; i < m_parsers.GetCount(); ++i)
        list->Append(m_parsers[i].Name);
    if (m_parsers.GetCount() > 0)
        list->SetSelection(0);
    EnableParserButtons();
    // The lookup is tested here, so a layout without this control works too.
    if (wxWindow* updates = FindWindow(XRCID("auto_updates")))
        updates->Hide();
}

void PreferencesDialog::TransferFrom(wxConfigBase* cfg) {
    for (const ControlKey& field : textFields)
        field.key.WriteText(*cfg, control<wxTextEntry>(*this, field.control)->GetValue());
    for (const ControlKey& box : checkBoxes)
        box.key.WriteFlag(*cfg, control<wxCheckBox>(*this, box.control)->GetValue());
    const int position = control<wxChoice>(*this, "crlf_format")->GetSelection();
    // With nothing selected GetSelection returns -1, which is stored as "unix", the same fallback
    // as in crlfposition. The order of the choice's entries in the layout must match crlfFormats.
    lexarokey::crlfFormat.WriteText(*cfg, crlfFormats[position < 0 ? 0 : position]);
    m_parsers.Write(cfg);
}

void PreferencesDialog::EnableParserButtons() {
    const bool any = m_parsers.GetCount() > 0;
    FindWindow(XRCID("parser_edit"))->Enable(any);
    FindWindow(XRCID("parser_delete"))->Enable(any);
}

// The index must be valid in both m_parsers and the list box. The parser is changed only after OK,
// so a cancelled edit leaves it as it was.
bool PreferencesDialog::EditParser(int index) {
    wxDialog editor;
    wxXmlResource::Get()->LoadDialog(&editor, this, "edit_parser");
    editor.Centre(wxBOTH);
    Parser& parser = m_parsers[index];
    for (const ParserField& field : parserFields)
        control<wxTextCtrl>(editor, field.control)->ChangeValue(parser.*field.part);
    if (editor.ShowModal() != wxID_OK)
        return false;
    for (const ParserField& field : parserFields)
        parser.*field.part = control<wxTextCtrl>(editor, field.control)->GetValue();
    // The row shows the parser's name, which the edit may have changed.
    control<wxListBox>(*this, "parsers_list")->SetString(index, parser.Name);
    return true;
}

void PreferencesDialog::OnNewParser(wxCommandEvent&) {
    auto* list = control<wxListBox>(*this, "parsers_list");
    // EditParser works on an existing entry, so an empty parser and an empty row are added first.
    // With two parsers the new index is 2; when the edit is cancelled, both are taken out again
    // and the count is back at two.
    m_parsers.Add(Parser());
    list->Append(wxString());
    const int index = static_cast<int>(m_parsers.GetCount()) - 1;
    if (EditParser(index)) {
        // Needed for the first parser, when Edit and Delete were disabled until now. After a
        // cancelled edit the count is unchanged, and so are the buttons.
        EnableParserButtons();
        return;
    }
    m_parsers.RemoveAt(index);
    list->Delete(index);
}

void PreferencesDialog::OnEditParser(wxCommandEvent&) {
    const int selected = control<wxListBox>(*this, "parsers_list")->GetSelection();
    if (selected != wxNOT_FOUND)
        EditParser(selected);
}

void PreferencesDialog::OnDeleteParser(wxCommandEvent&) {
    auto* list = control<wxListBox>(*this, "parsers_list");
    const int selected = list->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    m_parsers.RemoveAt(selected);
    list->Delete(selected);
    // Removing the last parser leaves nothing to edit or delete, so both buttons go grey.
    EnableParserButtons();
}

void PreferencesDialog::DoChooseFont(wxTextCtrl* field) {
    wxFontData data;
    wxFont font;
    // A description that the platform cannot read makes SetNativeFontInfo return false, and the
    // font dialog then opens without a preset font, as it does for an empty field.
    if (!field->GetValue().empty() && font.SetNativeFontInfo(field->GetValue()))
        data.SetInitialFont(font);
    wxFontDialog dialog(this, data);
    // Only the text field changes here; the key follows in TransferFrom.
    if (dialog.ShowModal() == wxID_OK)
        field->ChangeValue(dialog.GetFontData().GetChosenFont().GetNativeFontInfoDesc());
}

void PreferencesDialog::OnChooseListFont(wxCommandEvent&) {
    DoChooseFont(control<wxTextCtrl>(*this, "fontname_list"));
}

void PreferencesDialog::OnChooseTextFont(wxCommandEvent&) {
    DoChooseFont(control<wxTextCtrl>(*this, "fontname_text"));
}

void PreferencesDialog::OnUILanguage(wxCommandEvent&) {
    ChangeUILanguage(this);
}
