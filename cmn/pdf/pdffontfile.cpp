/*
 * Reads an OpenType file through HarfBuzz and answers what the writer asks about it: the glyph of
 * a character, widths and metrics, the characters covered, and a subset for embedding. Load
 * creates the object and gives it out only when Read has accepted the file, so the other methods
 * can count on a face and a font. Metrics and widths are converted from font units to thousandths
 * of the em, the unit of PDF fonts.
 */
#include "cmn/pdf/pdffontfile.h"

#include <cstring>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <wx/filename.h>

#include "cmn/pdf/pdffont.h"

namespace {

// A table that the face lacks comes back as an empty blob, so length 0 means missing.
unsigned tablelength(hb_face_t* face, hb_tag_t tag) {
    hb_blob_t* blob = hb_face_reference_table(face, tag);
    const unsigned length = hb_blob_get_length(blob);
    hb_blob_destroy(blob);
    return length;
}

int16_t bigendian16(const char* bytes) {
    // The unsigned casts keep a low byte above 7F from spreading its sign over the high byte; the
    // outer cast restores the sign of the whole. FF 38 gives -200.
    return static_cast<int16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                                static_cast<unsigned char>(bytes[1]));
}

// A name as a PDF name may hold it: printable ASCII without delimiters.
std::string pdfsafename(const std::string& name) {
    std::string safe;
    for (char c : name) {
        // Bytes outside ASCII fail the range test whether char is signed or not. "My Font(1)"
        // becomes "My-Font-1-".
        const bool plain = c > ' ' && c < 127 && !std::strchr("()<>[]{}/%#", c);
        safe += plain ? c : '-';
    }
    return safe.empty() ? "Font" : safe;
}

// Frees a HarfBuzz object at the end of a scope.
template <typename T, void (*Destroy)(T*)> struct HbOwner {
    // Must not be copied, as both copies would release the same reference.
    T* p;
    ~HbOwner() { Destroy(p); }
};

} // namespace

std::shared_ptr<const PdfFontFile> PdfFontFile::Load(const wxString& path) {
    std::shared_ptr<PdfFontFile> file(new PdfFontFile);
    if (!file->Read(path))
        return nullptr;
    return file;
}

PdfFontFile::~PdfFontFile() {
    // Read can fail before the font or even the face exists; HarfBuzz's destroy functions do
    // nothing on null.
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
}

bool PdfFontFile::Read(const wxString& path) {
    const wxULongLong size = wxFileName::GetSize(path);
    if (size == wxInvalidSize || size > wxULongLong(PdfFontManager::MAX_FONT_FILE_BYTES))
        return false;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.fn_str());
    if (!blob)
        return false;
    m_face = hb_face_create(blob, 0);
    // The face holds its own reference to the blob, so this one can go.
    hb_blob_destroy(blob);
    m_unitsPerEm = hb_face_get_upem(m_face);
    m_cff = tablelength(m_face, HB_TAG('C', 'F', 'F', ' ')) > 0;
    const bool trueType = tablelength(m_face, HB_TAG('g', 'l', 'y', 'f')) > 0;
    // HarfBuzz makes a face even from bytes that are no font; it then has no glyphs or tables and
    // is refused here. The destructor frees the face.
    if (!(m_cff || trueType) || hb_face_get_glyph_count(m_face) == 0 || m_unitsPerEm < 16)
        return false;
    m_font = hb_font_create(m_face);
    ReadMetrics();
    return true;
}

void PdfFontFile::ReadMetrics() {
    char name[128];
    unsigned length = sizeof name;
    // The length goes in as the buffer size and comes out as the bytes written, 0 when the font
    // has no such name; pdfsafename then supplies "Font".
    hb_ot_name_get_utf8(m_face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, name);
    m_postScriptName = pdfsafename(std::string(name, length));
    const auto scaled = [this](hb_position_t v) {
        // Without the cast to int a negative descender would be divided as an unsigned number.
        // With 2048 units per em, -500 becomes -244, cut towards zero.
        return static_cast<int>(v * 1000 / int(m_unitsPerEm));
    };
    hb_position_t value = 0;
    if (hb_ot_metrics_get_position(m_font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value))
        m_ascent = scaled(value);
    if (hb_ot_metrics_get_position(m_font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value))
        m_descent = scaled(value);
    // Stands in when the font states no capital height.
    m_capHeight = m_ascent;
    if (hb_ot_metrics_get_position(m_font, HB_OT_METRICS_TAG_CAP_HEIGHT, &value))
        m_capHeight = scaled(value);
    const HbOwner<hb_blob_t, hb_blob_destroy> head{
        hb_face_reference_table(m_face, HB_TAG('h', 'e', 'a', 'd'))};
    unsigned headLength = 0;
    const char* bytes = hb_blob_get_data(head.p, &headLength);
    // The box is four 16-bit numbers from byte 36 on, so it ends at byte 44; a shorter table
    // leaves the box as it was.
    if (headLength >= 44) {
        for (int i = 0; i < 4; ++i)
            m_bbox[i] = scaled(bigendian16(bytes + 36 + 2 * i));
    }
}

uint16_t PdfFontFile::Glyph(uint32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    // Ids must fit the two-byte codes of the page text; 0 is the .notdef glyph.
    if (!hb_font_get_nominal_glyph(m_font, codePoint, &glyph) || glyph > 0xFFFF)
        return 0;
    return static_cast<uint16_t>(glyph);
}

double PdfFontFile::Advance(uint16_t glyph) const {
    return hb_font_get_glyph_h_advance(m_font, glyph) * 1000.0 / m_unitsPerEm;
}

PdfCodePoints PdfFontFile::Characters() const {
    const HbOwner<hb_set_t, hb_set_destroy> set{hb_set_create()};
    hb_face_collect_unicodes(m_face, set.p);
    PdfCodePoints characters;
    characters.reserve(hb_set_get_population(set.p));
    // The invalid value makes hb_set_next start at the first member; it then goes on in ascending
    // order.
    hb_codepoint_t c = HB_SET_VALUE_INVALID;
    while (hb_set_next(set.p, &c))
        characters.push_back(c);
    return characters;
}

std::string PdfFontFile::Subset(const std::set<uint16_t>& glyphs) const {
    const HbOwner<hb_subset_input_t, hb_subset_input_destroy> input{
        hb_subset_input_create_or_fail()};
    if (!input.p)
        return {};
    hb_set_t* glyphSet = hb_subset_input_glyph_set(input.p);
    // Glyph 0 is kept even if unused, since a font needs its .notdef glyph.
    hb_set_add(glyphSet, 0);
    for (uint16_t glyph : glyphs)
        hb_set_add(glyphSet, glyph);
    // Retaining the ids is essential: the page text, widths and ToUnicode map all name glyphs by
    // their id in the full font.
    hb_subset_input_set_flags(input.p, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    // Layout and kerning tables serve no purpose in the embedded font, where the text already
    // names its glyphs.
    hb_set_t* dropped = hb_subset_input_set(input.p, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'),
                         HB_TAG('G', 'D', 'E', 'F'), HB_TAG('k', 'e', 'r', 'n')})
        hb_set_add(dropped, tag);
    const HbOwner<hb_face_t, hb_face_destroy> subset{hb_subset_or_fail(m_face, input.p)};
    if (!subset.p)
        return {};
    const HbOwner<hb_blob_t, hb_blob_destroy> blob{hb_face_reference_blob(subset.p)};
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob.p, &length);
    // Copies the bytes before the owners release the blob and the subset face.
    return std::string(data, length);
}
