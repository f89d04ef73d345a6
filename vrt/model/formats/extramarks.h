// The extra marks of a ticket format: named boxes besides the tips (a joker, a bonus game),
// grouped into named groups. Each mark has a stored default; a print run gives it a value per
// ticket, chosen by the user, and the ticket drawing crosses the marks whose value is set.
#pragma once

#include <memory>
#include <vector>
#include <wx/stream.h>
#include <wx/string.h>

class TicketFormatModel;

// The most groups of a format and the most marks of a group. A real ticket has a few; the
// toolkit's choices in the dialogs take a time that grows with the square of their items.
inline constexpr int maxExtraMarkGroups = 256;
inline constexpr int maxExtraMarks = 256;

class ExtraMark {
public:
    // A new mark: named "unnamed", at (200, 200) with the owner's size of an 'X'.
    explicit ExtraMark(const TicketFormatModel* owner);
    // A copy of the stored fields and the shortened label; no value and no per-ticket values.
    ExtraMark(const ExtraMark& other);
    ExtraMark& operator=(const ExtraMark&) = delete;

    // Equal in what the format file stores.
    bool IsEqual(const ExtraMark& other) const;
    // 0 for success, 1 at the first field that fails.
    int Write(wxOutputStream& stream) const;
    int Read(wxInputStream& stream);

    // One value per ticket for two tickets or more; a single ticket uses `value`.
    void CreateTicketValues(int count);
    // Every per-ticket value becomes `value`.
    void FillTicketValues();
    // The mark's value for ticket `ticket` of a print run.
    bool TicketValue(int ticket) const;
    int TicketCount() const { return static_cast<int>(ticketValues.size()); }

    const TicketFormatModel* owner;
    wxString name;
    // The shortened label of the print dialog, made once `tag` is set; never stored.
    wxString text;
    unsigned char tag = 0;
    // Centre of the X on the ticket as it lies with insert direction 0, and its size (1/100 mm).
    int top = 200;
    int left = 200;
    int size;
    unsigned char defaultValue = 0;
    unsigned char value = 1;
    std::vector<unsigned char> ticketValues;
};

using ArrayOfExtraMarks = std::vector<std::unique_ptr<ExtraMark>>;

class ExtraMarkGroup {
public:
    explicit ExtraMarkGroup(const TicketFormatModel* owner);
    // The same owner, name and rule, with copies of the marks.
    ExtraMarkGroup(const ExtraMarkGroup& other);
    ExtraMarkGroup& operator=(const ExtraMarkGroup&) = delete;

    bool IsEqual(const ExtraMarkGroup& other) const;
    int Write(wxOutputStream& stream) const;
    // Reads name, rule and marks; a mark that fails is dropped, those before it stay. 0 for
    // success, 1 when a field fails, 2 for more marks than a group may have, none read.
    int Read(wxInputStream& stream);

    void CreateTicketValues(int count);
    void FillTicketValues();
    void ValuesFromDefaults();
    void DefaultsFromValues();

    const TicketFormatModel* owner;
    ArrayOfExtraMarks marks;
    wxString name;
    // At most one mark of the group is chosen per ticket.
    unsigned char oneOfGroup = 1;
};

using ArrayOfEMGs = std::vector<std::unique_ptr<ExtraMarkGroup>>;

// Same count and equal elements at equal positions (values and per-ticket values not compared).
bool isequal_em_g_array(const ArrayOfExtraMarks& a, const ArrayOfExtraMarks& b);
bool isequal_em_g_array(const ArrayOfEMGs& a, const ArrayOfEMGs& b);
// Makes `dst` a copy of `src`; false, and `dst` untouched, when they are equal already.
bool set_em_g_array(ArrayOfExtraMarks& dst, const ArrayOfExtraMarks& src);
bool set_em_g_array(ArrayOfEMGs& dst, const ArrayOfEMGs& src);

// Over every mark of every group: per-ticket values for `count` tickets (from 2 on).
void EMG_createdlgem(ArrayOfEMGs& groups, int count);
// `value` = `defaultValue`.
void EMG_resetdlgemall(ArrayOfEMGs& groups);
// Every per-ticket value = `value`.
void EMG_resetdlgem(ArrayOfEMGs& groups);
// `defaultValue` = `value`.
void EMG_resetdefault(ArrayOfEMGs& groups);
