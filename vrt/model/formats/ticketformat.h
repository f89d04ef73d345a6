// A ticket format: where on a real pools ticket the boxes of every match and line lie, its
// extra marks and its ticket numbers, and the *.vrx file that stores it.
//
// Lengths are in 1/100 mm, the output ratio in 1/10 per cent (1000 = 100 %). The file holds
// signed 16-bit little-endian numbers: the magic "Vrx", the version, the layout values, the
// spaces used, then (from version 212) the extra-mark groups and (from 2123) the ticket
// numbering. Texts are Windows-1252 in version 212 and UTF-8 in 2123; it is always written as
// version 2123.
#pragma once

#include <array>
#include <wx/stream.h>

#include "vrt/model/formats/extramarks.h"

// The layout values of a format with their defaults.
struct TicketFormatValues {
    int insertDirection = 0; // side that goes first into the printer: 0 up, 1 right, 2 down, 3 left
    int justification = 1;   // across the printer: 0 left, 1 middle, 2 right
    int outputRatio = 1000;
    int maxLines = 12;
    int maxMatches = 12;
    int xSize = 200;
    int tipsOrder = 0;
    int xSpace = 380; // from one X to the next within a line
    std::array<int, 19> matchSpaces = filled<19>(391);
    std::array<int, 13> lineSpaces = filled<13>(380);
    std::array<int, 4> sideSpaces{2079, 580, 4420, 520}; // top, right, bottom, left

    bool operator==(const TicketFormatValues&) const = default;

private:
    template <std::size_t N> static constexpr std::array<int, N> filled(int value) {
        std::array<int, N> values{};
        values.fill(value);
        return values;
    }
};

// The ranges that the reader (and the setters) keep.
struct FormatRange {
    int min;
    int max;
    int Clamp(int value) const { return value < min ? min : value > max ? max : value; }
};
inline constexpr FormatRange insertDirectionRange{0, 3};
inline constexpr FormatRange justificationRange{0, 2};
inline constexpr FormatRange outputRatioRange{100, 2000};
inline constexpr FormatRange maxLinesRange{2, 14};
inline constexpr FormatRange maxMatchesRange{2, 20};
inline constexpr FormatRange xSizeRange{100, 1000};
inline constexpr FormatRange tipsOrderRange{0, 5};
inline constexpr int maxSpace = 2000;
inline constexpr int maxSideSpace = 40000;
inline constexpr FormatRange numberingFontRange{7, 12};
inline constexpr FormatRange numberingPlaceRange{100, 29400};

// Whether and where the number of each ticket is printed.
struct TicketNumberingData {
    unsigned char print = 0;
    int fontSize = 10;
    int format = 1; // 0 "123", 1 "123/456"
    int top = 200;
    int left = 200;

    bool operator==(const TicketNumberingData&) const = default;
};

// Sets the defaults; without `force` false, and nothing changed, when they are set already.
bool setticketnumberingdefaultdata(TicketNumberingData& data, bool force);
bool isequalticketnumberingdata(const TicketNumberingData& a, const TicketNumberingData& b);

// What Read returns.
enum VrxReadResult : int {
    vrxReadOk = 0,
    vrxReadError = 1,
    vrxNotAFormat = 2,
    // More extra-mark groups, or marks in a group, than a format may have.
    vrxTooManyMarks = 3,
    vrxNewVersion = 10,
};

inline constexpr int vrxWrittenVersion = 2123;

class TicketFormatModel : public TicketFormatValues {
public:
    TicketFormatModel();
    virtual ~TicketFormatModel() = default;
    TicketFormatModel(const TicketFormatModel&) = delete;
    TicketFormatModel& operator=(const TicketFormatModel&) = delete;

    // 0, or 1 as soon as a write fails.
    int Write(wxOutputStream& stream) const;
    // A VrxReadResult. Values out of their ranges are brought into them.
    int Read(wxInputStream& stream);

    // The present state becomes the saved one.
    void TakeSavedState();
    // Whether anything differs from the saved state, also spaces beyond the counts in use.
    bool DiffersFromSaved() const;

    TicketFormatValues savedValues;
    int displayMode = 0;
    ArrayOfEMGs groups;
    // The working copy of the extra marks dialog.
    ArrayOfEMGs editGroups;
    ArrayOfEMGs savedGroups;
    // What the format's drawing shows: `groups`, or an open dialog's working copy.
    const ArrayOfEMGs* shownGroups = &groups;
    int fileVersion = vrxWrittenVersion;
    TicketNumberingData numbering;
    TicketNumberingData editNumbering;
    TicketNumberingData savedNumbering;
    const TicketNumberingData* shownNumbering = &numbering;

private:
    int ReadLayout(wxInputStream& stream);
    int ReadGroups(wxInputStream& stream);
    void ReadNumbering(wxInputStream& stream);
};
