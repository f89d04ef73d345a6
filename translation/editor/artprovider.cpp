/*
 * Loads an icon as "<id>.png" from the installed data; wxNullBitmap tells the toolkit that this
 * provider has none. Reading the file needs wxImage's PNG handler to be registered beforehand.
 */
#include "translation/editor/artprovider.h"

#include <wx/filefn.h>
#include <wx/image.h>

#include "cmn/gui/app/cmnapp.h"

wxBitmap LexaroArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize&) {
    const wxString folder = getcmnapp()->GetDataDir() + "/share/lexaro/icons";
    if (!wxDirExists(folder))
        return wxNullBitmap;
    const wxString file = wxString::Format("%s/%s.png", folder, id);
    if (!wxFileExists(file))
        return wxNullBitmap;
    return wxBitmap(wxImage(file, wxBITMAP_TYPE_ANY));
}
