// The rules by which the format editor changes a ticket format's values: wraps for the choices,
// ranges that refuse a value outside them, and the limit rule for the spaces, by which a value
// pushed beyond a limit first stops at it and only a further push is refused.
#pragma once

#include <vector>
#include <wx/string.h>

#include "vrt/model/formats/ticketformat.h"

// The kinds of value a format command changes.
enum FormatValueKind : int {
    KindInsertDirection = 1,
    KindJustification = 2,
    KindOutputRatio = 3,
    KindMatches = 4,
    KindLines = 5,
    KindTipsOrder = 6,
    KindXSize = 7,
    KindXSpace = 8,
    KindSideSpaces = 9,
    KindSideSpace = 10,
    KindMatchSpaces = 11,
    KindMatchSpace = 12,
    KindLineSpaces = 13,
    KindLineSpace = 14,
};

// Stores `value` in `target` by the limit rule; false when it is refused.
bool applylimitrule(int& target, int value, FormatRange range);

// Gives a format the matches and the lines per ticket of a document, each where the format's
// range takes it; new spaces repeat the last one.
void fitformat(TicketFormatModel& format, int matches, int linesPerTicket);

// A value that a new size of an 'X' would leave too small: the command that raises it.
struct XSizeRaise {
    int kind;
    int index; // the side for KindSideSpace, else -1
    wxString label;
};

// Changes a format's values by their rules. Every value stored is reported to `Changed`, every
// refusal to `Refused`.
class FormatEditor {
public:
    explicit FormatEditor(TicketFormatModel& format) : format(format) {}
    virtual ~FormatEditor() = default;

    void SetInsertDirection(int value);
    void SetJustification(int value);
    void SetTipsOrder(int value);
    void SetOutputRatio(int value);
    void SetXSpace(int value);
    void SetSideSpace(int index, int value);
    void SetMatchSpace(int index, int value);
    void SetLineSpace(int index, int value);
    // New slots in use repeat the last space.
    void SetMatches(int count);
    void SetLines(int count);
    // Sets the size alone; the values it would leave too small are raised first (XSizeRaises).
    void SetXSizeOnly(int size);
    // Whether the size is allowed; rings when not.
    bool XSizeAllowed(int size);
    // The values the size would leave too small, in the order the editor raises them.
    std::vector<XSizeRaise> XSizeRaises(int size) const;

    // The value of a single-value kind (the element at `index` for kinds 10, 12, 14).
    int Value(int kind, int index) const;
    // Applies a single value by the rule of its kind; false for an unknown kind.
    bool Apply(int kind, int index, int value);
    // The number of elements of an array kind (9, 11, 13).
    int ArrayLength(int kind) const;

protected:
    virtual void Changed() {}
    virtual void Refused() {}

    TicketFormatModel& format;

private:
    void Wrap(int& target, int value, int highest);
    void InRange(int& target, int value, FormatRange range);
    void Limited(int& target, int value, FormatRange range);
    void SetCount(int& count, int value, FormatRange range, int* spaces);
    FormatRange SpaceRange() const { return {format.xSize, maxSpace}; }
    FormatRange SideRange() const { return {(format.xSize + 1) / 2, maxSideSpace}; }
};
