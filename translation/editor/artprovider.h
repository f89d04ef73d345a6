// Icons of the installation: PNG files named after the icon's id in the data directory's
// "share/lexaro/icons". Appended at the end of the toolkit's chain of providers, it answers
// only what the providers before it do not know.
#pragma once

#include <wx/artprov.h>

class LexaroArtProvider : public wxArtProvider {
protected:
    // The icon in the size of its file; the null bitmap without the folder or the file.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client,
                          const wxSize& size) override;
};
