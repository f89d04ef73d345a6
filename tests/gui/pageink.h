// Where the ink lies on a printed page and on the page that a print preview shows, as shares of
// the page, for comparing the two.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/prntbase.h>
#include <wx/window.h>

#include "tests/gui/screengrab.h"
#include "tests/toolrun.h"

// Where the ink of a page lies, as shares of the page's width and height.
struct InkShare {
    double left = 0, top = 0, right = 0, bottom = 0;
    // The ink's width over its height, measured on the paper.
    double aspect = 0;
};

inline bool inked(const unsigned char* rgb) {
    return std::max({rgb[0], rgb[1], rgb[2]}) < 128;
}

inline bool white(const unsigned char* rgb) {
    return std::min({rgb[0], rgb[1], rgb[2]}) >= 250;
}

// The bounds of the pixels inside `within` that `test` picks.
inline wxRect pixelbounds(const wxImage& image, const wxRect& within,
                          const std::function<bool(const unsigned char*)>& test) {
    int left = within.GetRight() + 1, top = within.GetBottom() + 1, right = -1, bottom = -1;
    for (int y = within.GetTop(); y <= within.GetBottom(); ++y)
        for (int x = within.GetLeft(); x <= within.GetRight(); ++x)
            if (test(image.GetData() + 3 * (y * image.GetWidth() + x))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

inline InkShare inkshare(const wxImage& image, const wxRect& page) {
    const wxRect ink = pixelbounds(image, wxRect(page).Deflate(3), inked);
    const double width = page.width, height = page.height;
    return {(ink.x - page.x) / width, (ink.y - page.y) / height,
            (ink.GetRight() + 1 - page.x) / width, (ink.GetBottom() + 1 - page.y) / height,
            double(ink.width) / ink.height};
}

// The first page of the printed PDF, as poppler draws it at 50 pixels an inch.
inline InkShare printedshare(const wxString& pdf, const wxString& name) {
    const wxString png = pdf.BeforeLast('.');
    EXPECT_EQ(runtool({"pdftoppm", "-r", "50", "-f", "1", "-l", "1", "-singlefile", "-png",
                       pdf.ToStdString(), png.ToStdString()})
                  .exitCode,
              0);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxImage page(png + ".png", wxBITMAP_TYPE_PNG);
    savepicture(page, name);
    return inkshare(page, wxRect(page.GetSize()));
}

// Tells when a print preview shows its page at the final size of its canvas, which the window
// system sets in its own time, slowly on a busy machine. The toolkit draws the page's drawing into
// a picture only when the program is idle, and meanwhile shows a blank page: each paint here
// draws the picture first, as the idle time would.
class PreviewShown : public wxEvtHandler {
public:
    explicit PreviewShown(wxPrintPreviewBase* preview)
        : m_preview(preview), m_canvas(preview->GetCanvas()) {
        m_canvas->Bind(wxEVT_PAINT, &PreviewShown::OnPaint, this);
    }
    ~PreviewShown() override { m_canvas->Unbind(wxEVT_PAINT, &PreviewShown::OnPaint, this); }
    PreviewShown(const PreviewShown&) = delete;
    PreviewShown& operator=(const PreviewShown&) = delete;

    // Whether the canvas showed the page at a size that it kept since the last look.
    bool Final() {
        const wxSize size = m_canvas->GetClientSize();
        const bool kept = size == m_looked;
        m_looked = size;
        if (kept && size != m_painted)
            m_canvas->Refresh();
        return kept && size == m_painted;
    }

private:
    void OnPaint(wxPaintEvent& event) {
        m_preview->UpdatePageRendering();
        m_painted = m_canvas->GetClientSize();
        event.Skip();
    }

    wxPrintPreviewBase* m_preview;
    wxWindow* m_canvas;
    wxSize m_painted;
    wxSize m_looked;
};

// The first page as the preview in `frame` shows it at 900 x 960 pixels, once it shows it: the
// white page on the preview's canvas.
inline InkShare previewshare(wxPreviewFrame* frame, const wxString& name) {
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    PreviewShown shown(preview);
    frame->SetSize(wxRect(0, 0, 900, 960));
    preview->SetCurrentPage(1);
    runloopuntil([&] { return frame->GetSize() == wxSize(900, 960) && shown.Final(); });
    const wxImage page = settledpicture(preview->GetCanvas());
    savepicture(settledpicture(frame), name);
    return inkshare(page, pixelbounds(page, wxRect(page.GetSize()), white));
}
