/*
 * Turns a font that a document used into its PDF objects and returns the reference that pages can
 * name. A core font becomes a single dictionary. For an added font the glyphs used are cut into a
 * subset, and a Type0 font, a CID font, a descriptor, the font program and a ToUnicode map are
 * built around it. All of them rest on one rule: the code of a character in the page text is its
 * glyph id in the font file, which the subset, the widths and the map keep unchanged.
 */
#include "cmn/pdf/pdffontembed.h"

#include <set>
#include <wx/intl.h>

#include "cmn/pdf/pdfcontent.h"
#include "cmn/pdf/pdfcorefont.h"
#include "cmn/pdf/pdffontfile.h"
#include "cmn/pdf/pdfobjects.h"

namespace {

using Object = QPDFObjectHandle;

Object integer(long long value) {
    return Object::newInteger(value);
}

// Needs no widths, descriptor or font program, because PDF viewers supply the standard fonts
// themselves.
Object coreobject(const PdfUsedFont& font) {
    Object dict = Object::newDictionary();
    dict.replaceKey("/Type", pdfname("Font"));
    dict.replaceKey("/Subtype", pdfname("Type1"));
    dict.replaceKey("/BaseFont", pdfname(pdfcorefont(font.coreVariant).baseFont));
    dict.replaceKey("/Encoding", pdfname("WinAnsiEncoding"));
    return dict;
}

// Six capital letters that tell this subset from others of the same font.
std::string subsettag(const std::map<uint16_t, uint32_t>& glyphs) {
    // Hashes the glyph ids in the map's ascending order, so the same set of glyphs gives the same
    // tag in every run. The characters behind the glyphs do not count.
    uint32_t hash = 2166136261u;
    for (const auto& entry : glyphs)
        hash = (hash ^ entry.first) * 16777619u;
    std::string tag;
    for (int i = 0; i < 6; ++i) {
        // Takes base 26 digits from the lowest up; a small hash is filled up with A. A hash of 27
        // gives B, then B, then four times A: BBAAAA.
        tag += static_cast<char>('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

// The /W array: runs of consecutive glyph ids with their widths.
Object widths(const PdfFontFile& file, const std::map<uint16_t, uint32_t>& glyphs) {
    Object array = Object::newArray();
    Object run;
    // No glyph id equals -1, so the first glyph opens a run. Glyphs 3, 4, 5 and 9 give [3 [w3 w4
    // w5] 9 [w9]].
    int next = -1;
    for (const auto& entry : glyphs) {
        if (entry.first != next) {
            array.appendItem(integer(entry.first));
            // The handle refers to the array just appended, so widths added to it later show up
            // inside the outer array.
            run = array.appendItemAndGetNew(Object::newArray());
        }
        run.appendItem(pdfnumber(file.Advance(entry.first)));
        next = entry.first + 1;
    }
    return array;
}

Object descriptor(QPDF& pdf, const PdfFontFile& file, const std::string& fontName,
                  const std::string& program) {
    Object dict = Object::newDictionary();
    dict.replaceKey("/Type", pdfname("FontDescriptor"));
    dict.replaceKey("/FontName", pdfname(fontName));
    // The flags, the italic angle and the stem width are the same for every added font; the other
    // metrics come from the file.
    dict.replaceKey("/Flags", integer(32));
    const int* box = file.BoundingBox();
    dict.replaceKey("/FontBBox", Object::newArray({integer(box[0]), integer(box[1]),
                                                   integer(box[2]), integer(box[3])}));
    dict.replaceKey("/ItalicAngle", integer(0));
    dict.replaceKey("/Ascent", integer(file.Ascent()));
    dict.replaceKey("/Descent", integer(file.Descent()));
    dict.replaceKey("/CapHeight", integer(file.CapHeight()));
    dict.replaceKey("/StemV", integer(80));
    Object stream = Object::newStream(&pdf, program);
    // The kind of outlines decides the key: an OpenType program goes under FontFile3 and has to
    // name its subtype, a TrueType program goes under FontFile2 with its uncompressed length in
    // Length1.
    if (file.IsCff()) {
        stream.getDict().replaceKey("/Subtype", pdfname("OpenType"));
        dict.replaceKey("/FontFile3", stream);
    } else {
        stream.getDict().replaceKey("/Length1", integer(static_cast<long long>(program.size())));
        dict.replaceKey("/FontFile2", stream);
    }
    return pdf.makeIndirectObject(dict);
}

Object addedobject(QPDF& pdf, const PdfUsedFont& font) {
    const PdfFontFile& file = *font.file;
    std::set<uint16_t> glyphs;
    for (const auto& entry : font.glyphs)
        glyphs.insert(entry.first);
    // The subset is made before any object is added to the file, since an empty result ends the
    // build with an exception.
    const std::string program = file.Subset(glyphs);
    if (program.empty())
        throw PdfBuildError{wxString::Format(_("The font %s could not be embedded."),
                                             wxString::FromUTF8(file.PostScriptName()))};
    // The tagged name must be the same in the Type0 font, the CID font and the descriptor.
    const std::string fontName = subsettag(font.glyphs) + "+" + file.PostScriptName();

    Object cid = Object::newDictionary();
    cid.replaceKey("/Type", pdfname("Font"));
    cid.replaceKey("/Subtype", pdfname(file.IsCff() ? "CIDFontType0" : "CIDFontType2"));
    cid.replaceKey("/BaseFont", pdfname(fontName));
    Object system = Object::newDictionary();
    system.replaceKey("/Registry", Object::newString("Adobe"));
    system.replaceKey("/Ordering", Object::newString("Identity"));
    system.replaceKey("/Supplement", integer(0));
    cid.replaceKey("/CIDSystemInfo", system);
    cid.replaceKey("/FontDescriptor", descriptor(pdf, file, fontName, program));
    cid.replaceKey("/W", widths(file, font.glyphs));
    // Glyph ids serve as CIDs, so the map is the identity; the key belongs to CID fonts with
    // TrueType outlines only.
    if (!file.IsCff())
        cid.replaceKey("/CIDToGIDMap", pdfname("Identity"));

    Object type0 = Object::newDictionary();
    type0.replaceKey("/Type", pdfname("Font"));
    type0.replaceKey("/Subtype", pdfname("Type0"));
    type0.replaceKey("/BaseFont", pdfname(fontName));
    // Identity-H reads the text as two-byte codes and takes each as a CID, without any further
    // table.
    type0.replaceKey("/Encoding", pdfname("Identity-H"));
    type0.replaceKey("/DescendantFonts", Object::newArray({pdf.makeIndirectObject(cid)}));
    type0.replaceKey("/ToUnicode", Object::newStream(&pdf, pdftounicodecmap(font.glyphs)));
    return type0;
}

std::string utf16hex(uint32_t c) {
    std::string units;
    const auto unit = [&units](uint32_t u) {
        units += {static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
    };
    // Characters above U+FFFF become a surrogate pair. U+1F600 leaves 0xF600, whose upper bits
    // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
    if (c > 0xFFFF) {
        c -= 0x10000;
        unit(0xD800 + (c >> 10));
        unit(0xDC00 + (c & 0x3FF));
    } else {
        unit(c);
    }
    return pdfhex(units);
}

} // namespace

QPDFObjectHandle pdffontobject(QPDF& pdf, const PdfUsedFont& font) {
    return pdf.makeIndirectObject(font.file ? addedobject(pdf, font) : coreobject(font));
}

std::string pdftounicodecmap(const std::map<uint16_t, uint32_t>& glyphs) {
    std::vector<std::string> lines;
    for (const auto& [glyph, c] : glyphs) {
        // A glyph without a character, such as .notdef, gets no entry. Glyph ids fit in 16 bits,
        // so their side is always one two-byte code, as the codespace range demands.
        if (c != 0)
            lines.push_back("<" + utf16hex(glyph) + "> <" + utf16hex(c) + ">\n");
    }
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // At most 100 entries to a block.
    for (size_t start = 0; start < lines.size(); start += 100) {
        // The count before beginbfchar must match the lines that follow: 250 entries make blocks
        // of 100, 100 and 50, and no entries make no block.
        const size_t end = std::min(lines.size(), start + 100);
        cmap += std::to_string(end - start) + " beginbfchar\n";
        for (size_t i = start; i < end; ++i)
            cmap += lines[i];
        cmap += "endbfchar\n";
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}
