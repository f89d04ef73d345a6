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

// Notes the size at which a window was last painted.
class PaintedSize : public wxEvtHandler {
public:
    explicit PaintedSize(wxWindow* window) : m_window(window) {
        m_window->Bind(wxEVT_PAINT, &PaintedSize::OnPaint, this);
    }
    ~PaintedSize() override { m_window->Unbind(wxEVT_PAINT, &PaintedSize::OnPaint, this); }
    PaintedSize(const PaintedSize&) = delete;
    PaintedSize& operator=(const PaintedSize&) = delete;

    // Whether the window was painted at its size and kept that size since the last look.
    bool Final() {
        const wxSize size = m_window->GetClientSize();
        const bool kept = size == m_looked;
        m_looked = size;
        if (kept && size != m_painted)
            m_window->Refresh();
        return kept && size == m_painted;
    }

private:
    void OnPaint(wxPaintEvent& event) {
        m_painted = m_window->GetClientSize();
        event.Skip();
    }

    wxWindow* m_window;
    wxSize m_painted;
    wxSize m_looked;
};

// The first page as the preview in `frame` shows it at 900 x 960 pixels: the white page on the
// preview's canvas. The window system sizes the frame and its canvas in its own time, slowly on a
// busy machine: the picture is taken once the canvas was painted at its final size.
inline InkShare previewshare(wxPreviewFrame* frame, const wxString& name) {
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    wxWindow* canvas = preview->GetCanvas();
    PaintedSize painted(canvas);
    frame->SetSize(wxRect(0, 0, 900, 960));
    preview->SetCurrentPage(1);
    runloopuntil([&] { return frame->GetSize() == wxSize(900, 960) && painted.Final(); });
    const wxImage shown = settledpicture(canvas);
    savepicture(settledpicture(frame), name);
    return inkshare(shown, pixelbounds(shown, wxRect(shown.GetSize()), white));
}
