// The catalog's settings as its header keeps them: project, team, language and country,
// charsets, Plural-Forms, base path, search paths and keywords. The dialog changes the catalog
// only in TransferFrom, which the caller runs after OK; that also puts a charset not used
// before in front of the configuration's list of used charsets.
//
// The lists of languages and countries name them in the tool's interface language where
// iso-codes translates them; the header keeps their English names. A name typed in is taken in
// any case of its letters, and a code as well. A language is taken where the list has it, a
// country where it has a code, from the list or from iso-codes' table of today's countries;
// another is refused with a message, and the catalog keeps its language or country.
//
// Use: construct, TransferTo, show modally, TransferFrom after OK.
#pragma once

#include <wx/dialog.h>

#include "translation/catalog/po/isonames.h"

class Catalog;
class wxComboBox;
class wxEditableListBox;
class wxTextCtrl;

class SettingsDialog : public wxDialog {
public:
    // Loads the layout "settings" with the language and country lists and the two editable
    // lists.
    explicit SettingsDialog(wxWindow* parent);

    // Fills the charset lists from the configuration and every field from the catalog's header.
    void TransferTo(Catalog* catalog);
    // Writes every field back into the catalog's header, and the charset into the used list.
    void TransferFrom(Catalog* catalog);

    wxEditableListBox* GetPathsList() const { return m_paths; }
    wxEditableListBox* GetKeywordsList() const { return m_keywords; }

private:
    wxEditableListBox* AttachList(const char* placeholder, const wxString& label);
    // The English name of the language the box shows: the header's while it is unchanged, and
    // after a message the header's too where the text names no language of the list.
    wxString EnteredLanguage();
    // The English name of the country the box shows: the header's while it is unchanged, and
    // after a message the header's too where the text names no country with a code.
    wxString EnteredCountry();

    wxTextCtrl* m_team = nullptr;
    wxTextCtrl* m_teamEmail = nullptr;
    wxTextCtrl* m_project = nullptr;
    wxComboBox* m_charset = nullptr;
    wxComboBox* m_language = nullptr;
    wxComboBox* m_country = nullptr;
    wxComboBox* m_sourceCodeCharset = nullptr;
    wxTextCtrl* m_pluralForms = nullptr;
    wxTextCtrl* m_basePath = nullptr;
    wxEditableListBox* m_paths = nullptr;
    wxEditableListBox* m_keywords = nullptr;
    IsoNameList m_languages;
    IsoTranslations m_countryNames;
    IsoNameList m_countries;
    // The header's language and country as TransferTo found them.
    wxString m_headerLanguage;
    wxString m_headerCountry;
};
