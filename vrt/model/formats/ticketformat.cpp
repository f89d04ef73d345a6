/*
 * Stores a ticket format as a binary stream, loads it again and tells whether it has unsaved
 * changes. Write and Read go through the fields in one fixed sequence, in which the counts of
 * matches and lines decide how many spaces follow, so a change on one side needs the same change
 * on the other. Read fills the model in place and branches on the version it finds; a call that
 * fails leaves the values taken up to then. Neither touches the saved copies: TakeSavedState
 * refreshes them, and DiffersFromSaved compares against them.
 */
#include "vrt/model/formats/ticketformat.h"

#include <cstring>

#include "cmn/core/cmnstream.h"

namespace {

constexpr char vrxMagic[3] = {'V', 'r', 'x'};

int writeshorts(wxOutputStream& stream, const int* values, int count) {
    return filewritearray(stream, values, 4, 1, 2, count);
}

// Reads `count` numbers and keeps each in the range.
int readclamped(wxInputStream& stream, int* values, int count, FormatRange range,
                bool isSigned = true) {
    for (int i = 0; i < count; ++i) {
        if (fileread(stream, &values[i], 4, isSigned ? 1 : 0, 2))
            return 1;
        values[i] = range.Clamp(values[i]);
    }
    return 0;
}

// Exact values, not a range: 211 is refused as vrxNewVersion although it is lower than the version
// written.
bool knownversion(int version) {
    return version == 210 || version == 212 || version == vrxWrittenVersion;
}

} // namespace

bool setticketnumberingdefaultdata(TicketNumberingData& data, bool force) {
    if (!force && data == TicketNumberingData{})
        return false;
    data = TicketNumberingData{};
    return true;
}

bool isequalticketnumberingdata(const TicketNumberingData& a, const TicketNumberingData& b) {
    return a == b;
}

// The defaults count as saved, so a new model does not differ until something is changed.
TicketFormatModel::TicketFormatModel() {
    TakeSavedState();
}

void TicketFormatModel::TakeSavedState() {
    // Slices on purpose: the layout values of the base class are copied, nothing else of the
    // model.
    savedValues = *this;
    set_em_g_array(savedGroups, groups);
    savedNumbering = numbering;
}

bool TicketFormatModel::DiffersFromSaved() const {
    // The cast selects the comparison of the layout values; groups are held through pointers and
    // need their own helper. Working copies, display mode and file version do not count as
    // changes.
    return !(static_cast<const TicketFormatValues&>(*this) == savedValues) ||
           !isequal_em_g_array(groups, savedGroups) || !(numbering == savedNumbering);
}

int TicketFormatModel::Write(wxOutputStream& stream) const {
    stream.Write(vrxMagic, sizeof vrxMagic);
    if (!stream.IsOk())
        return 1;
    const int scalars[] = {vrxWrittenVersion, insertDirection, justification,
                           outputRatio,       maxMatches,      maxLines,
                           tipsOrder,         xSize,           xSpace};
    // One space fewer than matches or lines: 12 matches store 11 spaces.
    if (writeshorts(stream, scalars, 9) || writeshorts(stream, sideSpaces.data(), 4) ||
        writeshorts(stream, matchSpaces.data(), maxMatches - 1) ||
        writeshorts(stream, lineSpaces.data(), maxLines - 1) ||
        writeshort(stream, static_cast<int>(groups.size())))
        return 1;
    for (const auto& group : groups)
        if (group->Write(stream))
            return 1;
    return filewrite(stream, &numbering.print, 1, 0, 2) || writeshort(stream, numbering.fontSize) ||
                   writeshort(stream, numbering.format) || writeshort(stream, numbering.top) ||
                   writeshort(stream, numbering.left)
               ? 1
               : 0;
}

int TicketFormatModel::Read(wxInputStream& stream) {
    char start[3] = {};
    stream.Read(start, sizeof start);
    // The version is read before the magic is compared, so a stream of fewer than five bytes is a
    // read error, whatever it starts with.
    if (stream.LastRead() != sizeof start || readshort(stream, fileVersion))
        return vrxReadError;
    if (std::memcmp(start, vrxMagic, sizeof vrxMagic) != 0)
        return vrxNotAFormat;
    if (!knownversion(fileVersion))
        return vrxNewVersion;
    numbering = TicketNumberingData{};
    if (ReadLayout(stream))
        return vrxReadError;
    if (fileVersion == 210)
        return vrxReadOk;
    if (const int groupsRead = ReadGroups(stream); groupsRead != vrxReadOk)
        return groupsRead;
    // Version 212 comes this way too; its files end here, and the failed read yields the defaults.
    ReadNumbering(stream);
    return vrxReadOk;
}

// Matches come before lines in the file.
int TicketFormatModel::ReadLayout(wxInputStream& stream) {
    if (readshort(stream, insertDirection) || readshort(stream, justification) ||
        readshort(stream, outputRatio) || readshort(stream, maxMatches) ||
        readshort(stream, maxLines) || readshort(stream, tipsOrder) || readshort(stream, xSize) ||
        readshort(stream, xSpace))
        return 1;
    // Must precede the clamping: 95 becomes 950, whereas clamping first would lift it to 100 and
    // end at 1000.
    if (fileVersion == 210)
        outputRatio *= 10; // stored in whole per cent
    insertDirection = insertDirectionRange.Clamp(insertDirection);
    justification = justificationRange.Clamp(justification);
    outputRatio = outputRatioRange.Clamp(outputRatio);
    // Both counts are clamped before the arrays are read, so at most 13 line spaces and 19 match
    // spaces arrive, which is what the arrays hold.
    maxLines = maxLinesRange.Clamp(maxLines);
    maxMatches = maxMatchesRange.Clamp(maxMatches);
    xSize = xSizeRange.Clamp(xSize);
    tipsOrder = tipsOrderRange.Clamp(tipsOrder);
    // Needs the clamped xSize, because an X must not overlap its neighbour: a size of 200 allows
    // spaces from 200 to 2000 and side spaces from 100, half an X.
    const FormatRange spaces{xSize, maxSpace};
    xSpace = spaces.Clamp(xSpace);
    // Side spaces up to 40000 do not fit a signed 16-bit number.
    return readclamped(stream, sideSpaces.data(), 4, {(xSize + 1) / 2, maxSideSpace}, false) ||
                   readclamped(stream, matchSpaces.data(), maxMatches - 1, spaces) ||
                   readclamped(stream, lineSpaces.data(), maxLines - 1, spaces)
               ? 1
               : 0;
}

// The groups read before one that fails stay. Too many groups or marks are refused before
// they are read.
int TicketFormatModel::ReadGroups(wxInputStream& stream) {
    int count = 0;
    if (readshort(stream, count))
        return vrxReadError;
    if (count > maxExtraMarkGroups)
        return vrxTooManyMarks;
    for (int i = 0; i < count; ++i) {
        auto group = std::make_unique<ExtraMarkGroup>(this);
        if (const int read = group->Read(stream); read != 0)
            return read == 2 ? vrxTooManyMarks : vrxReadError;
        groups.push_back(std::move(group));
    }
    set_em_g_array(editGroups, groups);
    return vrxReadOk;
}

// A file may end before its numbering: it takes the defaults.
void TicketFormatModel::ReadNumbering(wxInputStream& stream) {
    // Read into a local first, so that a file ending midway gives all defaults and not a mixture.
    TicketNumberingData read;
    if (fileread(stream, &read.print, 1, 0, 2) || readshort(stream, read.fontSize) ||
        readshort(stream, read.format) || readshort(stream, read.top) ||
        readshort(stream, read.left))
        read = TicketNumberingData{};
    read.fontSize = numberingFontRange.Clamp(read.fontSize);
    read.format = read.format > 0 ? 1 : 0;
    read.top = numberingPlaceRange.Clamp(read.top);
    read.left = numberingPlaceRange.Clamp(read.left);
    numbering = read;
    editNumbering = numbering;
}
