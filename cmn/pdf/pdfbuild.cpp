/*
 * Turns the recorded content of a document into the bytes of a PDF file with QPDF. buildpdf adds
 * one page object per recorded page, then the shared resources and the document information, and
 * lets write set version, compression and protection before the bytes are produced. The pages
 * refer to one resource dictionary, which is still empty when they are made and is filled after
 * the last of them. The names in it must be those that the content streams already use. Failures
 * arrive as exceptions and become an error text in buildpdf.
 */
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>
#include <wx/intl.h>

#include "cmn/pdf/pdfcontent.h"
#include "cmn/pdf/pdfdocument.h"
#include "cmn/pdf/pdffontembed.h"
#include "cmn/pdf/pdffontfile.h"
#include "cmn/pdf/pdfobjects.h"

namespace {

using Object = QPDFObjectHandle;

// The annotation rectangle is in PDF coordinates already, with the origin at the lower left, so
// nothing is converted here.
Object linkannotation(const PdfLinkArea& area) {
    Object action = Object::newDictionary();
    action.replaceKey("/S", pdfname("URI"));
    action.replaceKey("/URI", Object::newString(pdfutf8(area.uri)));
    Object link = Object::newDictionary();
    link.replaceKey("/Type", pdfname("Annot"));
    link.replaceKey("/Subtype", pdfname("Link"));
    link.replaceKey("/Rect", Object::newArray({pdfnumber(area.left), pdfnumber(area.bottom),
                                               pdfnumber(area.right), pdfnumber(area.top)}));
    // Without this entry viewers draw a frame one unit wide around the link.
    link.replaceKey("/Border", Object::newArray({pdfnumber(0), pdfnumber(0), pdfnumber(0)}));
    link.replaceKey("/A", action);
    return link;
}

// The resources handle must be an indirect object: each page then holds a reference to the same
// dictionary, and entries added later are seen by all pages.
Object pageobject(QPDF& pdf, const PdfPageContent& page, const Object& resources) {
    Object dict = Object::newDictionary();
    dict.replaceKey("/Type", pdfname("Page"));
    dict.replaceKey("/MediaBox", Object::newArray({pdfnumber(0), pdfnumber(0),
                                                   pdfnumber(page.width), pdfnumber(page.height)}));
    dict.replaceKey("/Resources", resources);
    dict.replaceKey("/Contents", Object::newStream(&pdf, page.stream));
    // A page without links gets no annotation array at all.
    if (!page.links.empty()) {
        Object annotations = Object::newArray();
        for (const PdfLinkArea& area : page.links)
            annotations.appendItem(pdf.makeIndirectObject(linkannotation(area)));
        dict.replaceKey("/Annots", annotations);
    }
    return pdf.makeIndirectObject(dict);
}

// The picture is stored as one byte per pixel, each an index into a palette of RGB triples.
Object imageobject(QPDF& pdf, const PdfIndexedImage& image) {
    Object stream = Object::newStream(&pdf, image.pixels);
    Object dict = stream.getDict();
    dict.replaceKey("/Type", pdfname("XObject"));
    dict.replaceKey("/Subtype", pdfname("Image"));
    dict.replaceKey("/Width", Object::newInteger(image.width));
    dict.replaceKey("/Height", Object::newInteger(image.height));
    // The colour space wants the highest index, not the number of colours: a palette of 768 bytes
    // has 256 colours and gives 255.
    const long long colours = static_cast<long long>(image.palette.size() / 3);
    dict.replaceKey("/ColorSpace", Object::newArray({pdfname("Indexed"), pdfname("DeviceRGB"),
                                                     Object::newInteger(colours - 1),
                                                     Object::newString(image.palette)}));
    dict.replaceKey("/BitsPerComponent", Object::newInteger(8));
    // A colour key mask is a range of indexes, lowest and highest; the same index twice hides
    // exactly that one colour. A negative index means that the picture has no transparent colour.
    if (image.transparent >= 0)
        dict.replaceKey("/Mask", Object::newArray({Object::newInteger(image.transparent),
                                                   Object::newInteger(image.transparent)}));
    return stream;
}

// The handle is passed by value but still names the dictionary that the pages refer to, so the
// changes reach them. The slash makes the recorded resource name a PDF name: "F1" becomes "/F1",
// as the text operators write it.
void fillresources(QPDF& pdf, const PdfContent& content, Object resources) {
    Object fonts = Object::newDictionary();
    for (const PdfUsedFont& font : content.fonts)
        fonts.replaceKey("/" + font.resource, pdffontobject(pdf, font));
    resources.replaceKey("/Font", fonts);
    if (content.images.empty())
        return;
    Object images = Object::newDictionary();
    for (const PdfUsedImage& image : content.images)
        images.replaceKey("/" + image.resource, imageobject(pdf, image.image));
    resources.replaceKey("/XObject", images);
}

Object infoobject(QPDF& pdf, const PdfContent& content) {
    // The order must follow PdfInfoField, because the field's number picks the key.
    static const char* const keys[PDF_INFO_FIELDS] = {"/Title", "/Subject", "/Author", "/Keywords",
                                                      "/Creator"};
    Object info = Object::newDictionary();
    for (int i = 0; i < PDF_INFO_FIELDS; ++i) {
        // An empty field is left out instead of being written as an empty string.
        if (!content.info[i].empty())
            info.replaceKey(keys[i], Object::newUnicodeString(pdfutf8(content.info[i])));
    }
    info.replaceKey("/Producer", Object::newUnicodeString(pdfproducer()));
    info.replaceKey("/CreationDate", Object::newString(QUtil::qpdf_time_to_pdf_time(
                                         QUtil::get_current_qpdf_time())));
    return pdf.makeIndirectObject(info);
}

// The R3 and R4 permissions that the program never restricts (accessibility, assembly and form
// filling) are granted.
void protect(QPDFWriter& writer, const PdfProtection& p) {
    // The bits are those of the PDF permission entry. A value of 20, which is 4 + 16, grants
    // printing and copying and refuses changes and annotations.
    const bool print = p.permissions & 4;
    const bool modify = p.permissions & 8;
    const bool copy = p.permissions & 16;
    const bool annotate = p.permissions & 32;
    // QPDF takes the passwords as C strings, which end at the first zero byte; pdfdocpassword
    // refuses such a character before a password gets here.
    const char* user = p.userPassword.c_str();
    const char* owner = p.ownerPassword.c_str();
    // From R3 on printing has grades; only full quality or none is used here.
    const qpdf_r3_print_e printing = print ? qpdf_r3p_full : qpdf_r3p_none;
    switch (p.method) {
    case PdfEncryptionMethod::Rc4V1:
        writer.setR2EncryptionParametersInsecure(user, owner, print, modify, copy, annotate);
        break;
    case PdfEncryptionMethod::Rc4V2:
        writer.setR3EncryptionParametersInsecure(user, owner, true, copy, true, annotate, true,
                                                 modify, printing);
        break;
    case PdfEncryptionMethod::Aes:
        // The last two arguments encrypt the metadata as well and choose AES, since R4 can also be
        // used with RC4.
        writer.setR4EncryptionParametersInsecure(user, owner, true, copy, true, annotate, true,
                                                 modify, printing, true, true);
        break;
    }
}

// AES encryption or a CFF font file in use raises the minimum version from 1.4 to 1.6.
bool needsversion16(const PdfContent& content) {
    if (content.protection.on && content.protection.method == PdfEncryptionMethod::Aes)
        return true;
    return std::any_of(content.fonts.begin(), content.fonts.end(),
                       [](const PdfUsedFont& font) { return font.file && font.file->IsCff(); });
}

// All settings must be made before writer.write(), and the buffer exists only after it.
std::string write(QPDF& pdf, const PdfContent& content) {
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setCompressStreams(content.compress);
    writer.setMinimumPDFVersion(needsversion16(content) ? "1.6" : "1.4");
    // A deterministic ID is computed from the file's content, and QPDF refuses it for encrypted
    // files, so it is set just for unprotected ones.
    if (content.protection.on)
        protect(writer, content.protection);
    else
        writer.setDeterministicID(true);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

// TRANSLATORS: The writer of the PDF reports, shown beside "PDF Producer": the program's writer
// and its version, and the library and its version.
const char* const producerFormat = wxTRANSLATE("Pellaro PdfDocument %s with QPDF %s");

// The format needs two string places, first for the program's version and then for the library's;
// a translation has to keep both.
wxString producer(const wxString& format) {
    return wxString::Format(format, PELLARO_VERSION, wxString::FromUTF8(QPDF::QPDFVersion()));
}

} // namespace

// Uses the format as it stands in the source, so the file's entry does not depend on the user's
// language.
std::string pdfproducer() {
    return producer(producerFormat).utf8_string();
}

// The same text for display, in the user's language.
wxString shownpdfproducer() {
    return producer(translatetext(producerFormat));
}

// The caller's string is assigned only when writing has succeeded, so a stopped or failed build
// leaves it as it was. A stop leaves the error text alone too, which lets the caller tell it from
// a failure by the result.
PdfBuildResult buildpdf(const PdfContent& content, const PdfPageProgress& progress,
                        std::string& file, wxString& error) {
    try {
        QPDF pdf;
        pdf.emptyPDF();
        Object resources = pdf.makeIndirectObject(Object::newDictionary());
        QPDFPageDocumentHelper pages(pdf);
        const int count = static_cast<int>(content.pages.size());
        for (int i = 0; i < count; ++i) {
            // Called with 1 to count, before the page object is made; false ends the build at
            // once.
            if (!progress(i + 1, count))
                return PdfBuildResult::Stopped;
            pages.addPage(QPDFPageObjectHelper(pageobject(pdf, content.pages[i], resources)),
                          false);
        }
        // By now every page holds its reference, and the recorded fonts and images are complete.
        fillresources(pdf, content, resources);
        pdf.getTrailer().replaceKey("/Info", infoobject(pdf, content));
        file = write(pdf, content);
        return PdfBuildResult::Built;
    } catch (const PdfBuildError& e) {
        // This exception brings a message for the user, which is shown without a prefix.
        error = e.message;
    } catch (const std::exception& e) {
        error = wxString::Format(_("The PDF could not be built: %s"), wxString::FromUTF8(e.what()));
    }
    return PdfBuildResult::Failed;
}
