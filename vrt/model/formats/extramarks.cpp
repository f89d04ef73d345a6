/*
 * Copies, compares and stores the extra marks and their groups, and hands their values out to the
 * tickets of a print run. Two template helpers do the array work for both levels, and comparing
 * groups leads down to comparing their marks. A stored default, a current value and a list of
 * per-ticket values are kept apart; for a run, the list is created first, the values are taken
 * from the defaults, and then the list is filled from the values. Copying and comparing leave the
 * per-ticket lists out.
 */
#include "vrt/model/formats/extramarks.h"

#include <algorithm>
#include <wx/intl.h>

#include "cmn/core/cmnstream.h"
#include "vrt/model/formats/ticketformat.h"

namespace {

int writeflag(wxOutputStream& stream, unsigned char flag) {
    return filewrite(stream, &flag, 1, 0, 2);
}

int readflag(wxInputStream& stream, unsigned char& flag) {
    return fileread(stream, &flag, 1, 0, 2);
}

// Version 212 keeps its names in Windows-1252.
int readname(wxInputStream& stream, const TicketFormatModel* owner, wxString& name) {
    // Without an owner the name is taken as UTF-8, the encoding in which both Write methods store
    // it.
    if (owner && owner->fileVersion < vrxWrittenVersion)
        return filereadstring(stream, &name, 0, 1);
    return filereadstringUTF8(stream, name);
}

template <typename Element>
bool equalarrays(const std::vector<std::unique_ptr<Element>>& a,
                 const std::vector<std::unique_ptr<Element>>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i]->IsEqual(*b[i]))
            return false;
    return true;
}

template <typename Element>
bool copyarray(std::vector<std::unique_ptr<Element>>& dst,
               const std::vector<std::unique_ptr<Element>>& src) {
    // When the stored fields agree, the old elements stay, along with their current and per-ticket
    // values. Otherwise they are destroyed, and pointers to them become invalid. Copying an array
    // onto itself also ends here, before the clear.
    if (equalarrays(dst, src))
        return false;
    dst.clear();
    for (const auto& element : src)
        dst.push_back(std::make_unique<Element>(*element));
    return true;
}

} // namespace

ExtraMark::ExtraMark(const TicketFormatModel* owner)
    : owner(owner), name(_("unnamed")), size(owner ? owner->xSize : TicketFormatValues{}.xSize) {}

// A copy starts with value 0, while a new mark starts with 1, so ValuesFromDefaults is needed
// before the copy shows its default.
ExtraMark::ExtraMark(const ExtraMark& other)
    : owner(other.owner), name(other.name), text(other.text), tag(other.tag), top(other.top),
      left(other.left), size(other.size), defaultValue(other.defaultValue), value(0) {}

bool ExtraMark::IsEqual(const ExtraMark& other) const {
    return name == other.name && defaultValue == other.defaultValue && top == other.top &&
           left == other.left && size == other.size;
}

int ExtraMark::Write(wxOutputStream& stream) const {
    // Each call returns nonzero on failure, so the chain stops at the first one. The order of the
    // fields is the file layout and must match Read.
    return filewritestringUTF8(stream, name) || writeflag(stream, defaultValue) ||
                   writeshort(stream, top) || writeshort(stream, left) || writeshort(stream, size)
               ? 1
               : 0;
}

int ExtraMark::Read(wxInputStream& stream) {
    // After a failure, the fields already read keep their new contents.
    return readname(stream, owner, name) || readflag(stream, defaultValue) ||
                   readshort(stream, top) || readshort(stream, left) || readshort(stream, size)
               ? 1
               : 0;
}

void ExtraMark::CreateTicketValues(int count) {
    ticketValues.clear();
    // Below two tickets the list stays empty, which makes TicketValue fall back on the single
    // value. For three tickets it holds three zeros until FillTicketValues runs.
    if (count >= 2)
        ticketValues.resize(static_cast<std::size_t>(count));
}

void ExtraMark::FillTicketValues() {
    std::fill(ticketValues.begin(), ticketValues.end(), value);
}

bool ExtraMark::TicketValue(int ticket) const {
    if (ticketValues.empty())
        return value != 0;
    // Once a list exists, a ticket number outside it counts as not set; without a list the number
    // is not looked at.
    return ticket >= 0 && ticket < TicketCount() &&
           ticketValues[static_cast<std::size_t>(ticket)] != 0;
}

ExtraMarkGroup::ExtraMarkGroup(const TicketFormatModel* owner) : owner(owner), name(_("unnamed")) {}

ExtraMarkGroup::ExtraMarkGroup(const ExtraMarkGroup& other)
    : owner(other.owner), name(other.name), oneOfGroup(other.oneOfGroup) {
    // Each mark is duplicated, so the two groups share no marks.
    for (const auto& mark : other.marks)
        marks.push_back(std::make_unique<ExtraMark>(*mark));
}

bool ExtraMarkGroup::IsEqual(const ExtraMarkGroup& other) const {
    return name == other.name && oneOfGroup == other.oneOfGroup &&
           isequal_em_g_array(marks, other.marks);
}

int ExtraMarkGroup::Write(wxOutputStream& stream) const {
    if (filewritestringUTF8(stream, name) || writeflag(stream, oneOfGroup) ||
        writeshort(stream, static_cast<int>(marks.size())))
        return 1;
    for (const auto& mark : marks)
        if (mark->Write(stream))
            return 1;
    return 0;
}

int ExtraMarkGroup::Read(wxInputStream& stream) {
    int count = 0;
    if (readname(stream, owner, name) || readflag(stream, oneOfGroup) || readshort(stream, count))
        return 1;
    // A count of 256 passes and 257 returns 2. By then the name and the rule have already been
    // replaced.
    if (count > maxExtraMarks)
        return 2;
    for (int i = 0; i < count; ++i) {
        auto mark = std::make_unique<ExtraMark>(owner);
        if (mark->Read(stream))
            return 1;
        // Marks are added behind those already present, so reading belongs on a new group.
        marks.push_back(std::move(mark));
    }
    return 0;
}

void ExtraMarkGroup::CreateTicketValues(int count) {
    for (auto& mark : marks)
        mark->CreateTicketValues(count);
}

void ExtraMarkGroup::FillTicketValues() {
    for (auto& mark : marks)
        mark->FillTicketValues();
}

void ExtraMarkGroup::ValuesFromDefaults() {
    for (auto& mark : marks)
        mark->value = mark->defaultValue;
}

// Takes over the single value; the per-ticket values have no part in the new default.
void ExtraMarkGroup::DefaultsFromValues() {
    for (auto& mark : marks)
        mark->defaultValue = mark->value;
}

bool isequal_em_g_array(const ArrayOfExtraMarks& a, const ArrayOfExtraMarks& b) {
    return equalarrays(a, b);
}

bool isequal_em_g_array(const ArrayOfEMGs& a, const ArrayOfEMGs& b) {
    return equalarrays(a, b);
}

bool set_em_g_array(ArrayOfExtraMarks& dst, const ArrayOfExtraMarks& src) {
    return copyarray(dst, src);
}

bool set_em_g_array(ArrayOfEMGs& dst, const ArrayOfEMGs& src) {
    return copyarray(dst, src);
}

// Has to come before EMG_resetdlgem, which fills existing entries and creates none. Calling it
// again discards the earlier per-ticket values.
void EMG_createdlgem(ArrayOfEMGs& groups, int count) {
    for (auto& group : groups)
        group->CreateTicketValues(count);
}

void EMG_resetdlgemall(ArrayOfEMGs& groups) {
    for (auto& group : groups)
        group->ValuesFromDefaults();
}

// Copies the current values, not the defaults; EMG_resetdlgemall must run first if the defaults
// are to reach the tickets.
void EMG_resetdlgem(ArrayOfEMGs& groups) {
    for (auto& group : groups)
        group->FillTicketValues();
}

void EMG_resetdefault(ArrayOfEMGs& groups) {
    for (auto& group : groups)
        group->DefaultsFromValues();
}
