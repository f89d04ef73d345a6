// The native file of a pools document (*.vrt): the header (magic, version and, from version
// 2200 on, the container flags) and the body with everything of the document. The body that is
// written here is the plain body; compression and encryption are the container's.
#pragma once

#include <wx/stream.h>

class TipsDocumentModel;

// The version written by the program.
inline constexpr int vrtWrittenVersion = 2200;
// The version of the example document kept in the program.
inline constexpr int vrtExampleVersion = 2171;

struct VrtHeader {
    int iVersion = 0;
    bool bCompressed = false;
    bool bEncrypted = false;
};

enum class VrtHeaderStatus {
    Ok,
    ReadError,      // the file ends inside the header
    NotOurs,        // the magic is wrong
    UnknownVersion, // a version this program does not know
};

// Writes the magic, the version and, from version 2200 on, the flags byte; 0 on success.
int writevrtheader(wxOutputStream& stream, const VrtHeader& header);
// Reads and checks the header. The magic is judged only after the version was read, and a
// version-2134 file is taken as version 2130.
VrtHeaderStatus readvrtheader(wxInputStream& stream, VrtHeader& header);

// Whether readvrtbody can read bodies of this version.
bool isreadablevrtversion(int version);

// Writes the body of `version` (2200, or 2171 for the example): the lines in their shown
// order. 0 on success, 1 when the stream failed.
int writevrtbody(wxOutputStream& stream, const TipsDocumentModel& doc,
                 int version = vrtWrittenVersion);
// Reads a body of `version` (any version readvrtheader accepts) into a document just
// constructed, corrects what needs only a correction and gives the settings that older versions
// lack the values of today's documents; 0 on success, 1 when the body is damaged, cut short,
// holds a value outside its range or asks for more lines than it can hold. Settings that an older
// version held with other limits are reset and logged; their number goes to `updatedValues`.
int readvrtbody(wxInputStream& stream, TipsDocumentModel& doc, int version,
                int* updatedValues = nullptr);
// The work after a body was read: the line and result masks, the state of the last
// calculation, and whether the tips still fit their targets.
void finishvrtload(TipsDocumentModel& doc);
