/*
 * Edits the settings in a catalog's header through a dialog. TransferTo reads the header into a
 * CatalogSettings and shows it; TransferFrom gathers a new one from the controls and applies it to
 * the header. Language and country are shown under names for the interface language, so TransferTo
 * also remembers the header's own values, which EnteredLanguage and EnteredCountry return for an
 * untouched or unknown entry. TransferTo must therefore run before TransferFrom.
 */
#include "translation/editor/settingsdlg.h"

#include <wx/combobox.h>
#include <wx/confbase.h>
#include <wx/editlbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/editorlogic/catalogsettings.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/lexaroapp.h"

namespace {

// The empty first entry lets the user choose no language or country.
void fillnames(wxComboBox* box, const IsoNameList& names) {
    box->Append(wxString());
    for (const wxString& name : names.Names())
        box->Append(name);
}

// Tells that the language or country `text` is not taken.
void refuse(wxWindow* dialog, const wxString& message, const wxString& text) {
    wxMessageBox(wxString::Format(message, text), _("Settings"), wxOK | wxICON_WARNING | wxCENTRE,
                 dialog);
}

} // namespace

// m_countries is built from m_countryNames, and members are initialised in the order of their
// declaration, so the class must declare m_countryNames first.
SettingsDialog::SettingsDialog(wxWindow* parent)
    : m_languages(isoLanguages, IsoTranslations::Languages(LexaroApp::InterfaceLanguage())),
      m_countryNames(IsoTranslations::Countries(LexaroApp::InterfaceLanguage())),
      m_countries(isoCountries, m_countryNames) {
    wxXmlResource::Get()->LoadDialog(this, parent, "settings");
    m_team = XRCCTRL(*this, "team_name", wxTextCtrl);
    m_teamEmail = XRCCTRL(*this, "team_email", wxTextCtrl);
    m_project = XRCCTRL(*this, "prj_name", wxTextCtrl);
    m_charset = XRCCTRL(*this, "charset", wxComboBox);
    m_language = XRCCTRL(*this, "language", wxComboBox);
    m_country = XRCCTRL(*this, "country", wxComboBox);
    m_sourceCodeCharset = XRCCTRL(*this, "source_code_charset", wxComboBox);
    m_pluralForms = XRCCTRL(*this, "plural_forms", wxTextCtrl);
    m_basePath = XRCCTRL(*this, "basepath", wxTextCtrl);
    fillnames(m_language, m_languages);
    fillnames(m_country, m_countries);
    // The lists are made in code and put in the place of placeholders, which exist only once the
    // layout is loaded.
    m_keywords = AttachList("keywords", _("Keywords"));
    m_paths = AttachList("paths", _("Paths"));
    SetSize(GetSize() + wxSize(1, 1));
}

// The dialog is the list's parent and deletes it; the returned pointer is for use only.
wxEditableListBox* SettingsDialog::AttachList(const char* placeholder, const wxString& label) {
    auto* list = new wxEditableListBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                       wxEL_ALLOW_NEW | wxEL_ALLOW_EDIT | wxEL_ALLOW_DELETE);
    wxXmlResource::Get()->AttachUnknownControl(placeholder, list, this);
    return list;
}

void SettingsDialog::TransferTo(Catalog* catalog) {
    const wxArrayString used = usedcharsets(lexarokey::usedCharsets.ReadText(*wxConfigBase::Get()));
    // Append adds to the entries already there, so a second call on the same dialog would list the
    // character sets twice.
    m_charset->Append(used);
    m_sourceCodeCharset->Append(sourcecodecharsets(used));
    const CatalogSettings settings = CatalogSettings::Of(catalog->Header());
    m_team->SetValue(settings.team);
    m_teamEmail->SetValue(settings.teamEmail);
    m_project->SetValue(settings.project);
    m_basePath->SetValue(settings.basePath);
    // Kept as the header has them, since the names shown in the boxes may differ from them.
    m_headerLanguage = settings.language;
    m_headerCountry = settings.country;
    m_language->SetValue(m_languages.Shown(settings.language));
    m_country->SetValue(m_countries.ShownCountry(settings.country, m_countryNames));
    m_charset->SetValue(settings.charset);
    m_sourceCodeCharset->SetValue(settings.sourceCodeCharset);
    m_pluralForms->SetValue(settings.pluralForms);
    m_paths->SetStrings(settings.searchPaths);
    m_keywords->SetStrings(settings.keywords);
}

// An emptied field clears the language. A text equal to the one shown for the header's value
// counts as untouched and returns that value as it stands, without a lookup, so even a language
// missing from the list survives. Another text is looked up by name, and an unknown one brings a
// message and keeps the header's value.
wxString SettingsDialog::EnteredLanguage() {
    const wxString text = m_language->GetValue();
    if (text.empty() || text == m_languages.Shown(m_headerLanguage))
        return text.empty() ? text : m_headerLanguage;
    const wxString english = m_languages.Named(text);
    if (!english.empty())
        return english;
    refuse(this,
           _("The language '%s' is not known by a code. The catalog keeps the language it had."),
           text);
    return m_headerLanguage;
}

// Follows the same steps as EnteredLanguage, but both the comparison and the lookup also need
// m_countryNames. The comparison must use the same call as TransferTo, or an untouched field would
// be taken for a new entry.
wxString SettingsDialog::EnteredCountry() {
    const wxString text = m_country->GetValue();
    if (text.empty() || text == m_countries.ShownCountry(m_headerCountry, m_countryNames))
        return text.empty() ? text : m_headerCountry;
    const wxString english = m_countries.TypedCountry(text, m_countryNames);
    if (!english.empty())
        return english;
    refuse(this,
           _("The country '%s' is not known by a code. The catalog keeps the country it had."),
           text);
    return m_headerCountry;
}

void SettingsDialog::TransferFrom(Catalog* catalog) {
    // Everything is gathered in a fresh object first, so the header is changed in one step, after
    // any messages about refused entries.
    CatalogSettings settings;
    settings.language = EnteredLanguage();
    settings.country = EnteredCountry();
    settings.charset = m_charset->GetValue();
    settings.team = m_team->GetValue();
    settings.teamEmail = m_teamEmail->GetValue();
    settings.project = m_project->GetValue();
    settings.basePath = m_basePath->GetValue();
    settings.sourceCodeCharset = m_sourceCodeCharset->GetValue();
    settings.pluralForms = m_pluralForms->GetValue();
    m_paths->GetStrings(settings.searchPaths);
    m_keywords->GetStrings(settings.keywords);
    // The test comes before OnOneLine, because afterwards nothing would be left to report.
    if (settings.HoldsLineBreaksOrEot())
        wxMessageBox(_("A catalog keeps its settings in the lines of its header, which hold no "
                       "line breaks and no control character EOT (U+0004). They were left out."),
                     _("Settings"), wxOK | wxICON_WARNING | wxCENTRE, this);
    settings.OnOneLine().ApplyTo(catalog->Header());
    wxConfigBase& cfg = *wxConfigBase::Get();
    const wxString stored = lexarokey::usedCharsets.ReadText(cfg);
    const wxString used = withusedcharset(stored, settings.charset);
    // The configuration is written only when the chosen character set changed the stored list.
    if (used != stored)
        lexarokey::usedCharsets.WriteText(cfg, used);
}
