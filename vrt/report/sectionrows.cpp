/*
 * Prepares what the sections of labelled rows have in common: labels without mnemonic marks and
 * one style of heading.
 */
#include "vrt/report/sectionrows.h"

#include "vrt/report/vrtpdf.h"

wxString withoutmnemonics(const wxString& text) {
    wxString plain = text;
    plain.Replace("&", "");
    return plain;
}

void writesectionheading(TipsPdfDocument& pdf, const wxString& heading, double gap) {
    pdf.SelectFont(PDF_BOLD, pdf.Size(0));
    pdf.Cell(pdf.m_dWidth, pdf.Size(3), heading, PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_LEFT);
    // Ln(-1) moves down by the height of the heading cell.
    pdf.Ln(-1);
    pdf.Ln(gap);
    pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
}
