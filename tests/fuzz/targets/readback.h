// The check behind every reader of documents: a document that was read is saved by the
// program's writer, and the saved copy reads back and saves to the same bytes.
#pragma once

#include <cstdint>
#include <vector>
#include <wx/mstream.h>

#include "check.h"
#include "cmn/core/cmnstream.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/vrtfile.h"
#include "vrt/model/lines/linesort.h"
#include "vrt/model/tips/crandom.h"

namespace readback {

using Bytes = std::vector<unsigned char>;

// Chances computed from the tip counts of an imported document break their ties with the
// program's random generator; every document is read from the same seed, so that a copy breaks
// them as the original did.
inline void seedties() {
    ulSeed = 1;
}

// Opening a document analyses its lines, and the analysis compares every pair of them: a
// document of more lines is read and saved without it, which keeps every run fast. The
// analysis goes the same way at any size.
inline constexpr int analysedLines = 64;

// The work after a body was read, as opening a file does it.
inline void finishload(TipsDocumentModel& doc) {
    finishvrtload(doc);
    if (doc.iCalcLines <= analysedLines) {
        doc.RecountAfterLoad();
    }
}

// Reads a body of `version` into the new document; false when the reader refuses it.
inline bool readdocument(const unsigned char* data, std::size_t size, int version,
                         TipsDocumentModel& doc) {
    seedties();
    wxMemoryInputStream stream(data, size);
    if (readvrtbody(stream, doc, version) != 0) {
        return false;
    }
    finishload(doc);
    return true;
}

inline Bytes save(const TipsDocumentModel& doc) {
    ByteOutputStream stream;
    if (writevrtbody(stream, doc) != 0) {
        fuzzcheck::fail("the document that was read cannot be saved");
    }
    return stream.TakeBytes();
}

// Reads a saved copy; a copy that does not read back fails the check.
inline void readsaved(const Bytes& saved, TipsDocumentModel& copy) {
    if (!readdocument(saved.data(), saved.size(), vrtWrittenVersion, copy)) {
        fuzzcheck::fail("the saved copy of a document that was read does not read back");
    }
}

// The document saves in the order of its lines and in its sorted order, which writes the same
// records in another order; saved unsorted, its copy reads back and saves to the same bytes
// (sorted, lines with equal tips could come back in another order, since each sort puts the
// later of equal lines first).
inline void checksavesandreadsback(TipsDocumentModel& doc) {
    save(doc);
    doc.iSortKind = sortUnsorted;
    const Bytes unsorted = save(doc);
    TipsDocumentModel copy{DocumentDefaults{}};
    readsaved(unsorted, copy);
    if (save(copy) != unsorted) {
        fuzzcheck::fail("the saved copy of a document that was read reads back as another one");
    }
}

} // namespace readback
