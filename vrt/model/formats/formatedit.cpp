/*
 * Applies requested values to a ticket format by three rules: Wrap for choices, InRange for values
 * taken or refused whole, Limited for spaces. Apply picks the setter for a kind number, the setter
 * writes into the format, and a subclass learns the outcome through Changed or Refused, not from a
 * return value. The lower limits of the spaces follow the current size of an X, so the entries of
 * XSizeRaises have to be dealt with before SetXSizeOnly stores a larger size.
 */
#include "vrt/model/formats/formatedit.h"

#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"

// With a range of 400 to 5000 and a target of 450, a value of 380 stores 400 and returns true; a
// further 390 finds the target at the limit and returns false. A refusal leaves the target
// untouched.
bool applylimitrule(int& target, int value, FormatRange range) {
    if (value < range.min) {
        if (target <= range.min)
            return false;
        value = range.min;
    } else if (value > range.max) {
        if (target >= range.max)
            return false;
        value = range.max;
    }
    target = value;
    return true;
}

// With a highest value of 3, a request for 4 stores 0 and one for -1 stores 3, so a choice can be
// stepped through in a circle and is not refused.
void FormatEditor::Wrap(int& target, int value, int highest) {
    target = value < 0 ? highest : value > highest ? 0 : value;
    Changed();
}

void FormatEditor::InRange(int& target, int value, FormatRange range) {
    if (value < range.min || value > range.max) {
        Refused();
        return;
    }
    target = value;
    Changed();
}

void FormatEditor::Limited(int& target, int value, FormatRange range) {
    if (applylimitrule(target, value, range))
        Changed();
    else
        Refused();
}

void FormatEditor::SetInsertDirection(int value) {
    Wrap(format.insertDirection, value, insertDirectionRange.max);
}

void FormatEditor::SetJustification(int value) {
    Wrap(format.justification, value, justificationRange.max);
}

void FormatEditor::SetTipsOrder(int value) {
    Wrap(format.tipsOrder, value, tipsOrderRange.max);
}

void FormatEditor::SetOutputRatio(int value) {
    InRange(format.outputRatio, value, outputRatioRange);
}

void FormatEditor::SetXSpace(int value) {
    InRange(format.xSpace, value, SpaceRange());
}

void FormatEditor::SetSideSpace(int index, int value) {
    Limited(format.sideSpaces[static_cast<std::size_t>(index)], value, SideRange());
}

void FormatEditor::SetMatchSpace(int index, int value) {
    Limited(format.matchSpaces[static_cast<std::size_t>(index)], value, SpaceRange());
}

void FormatEditor::SetLineSpace(int index, int value) {
    Limited(format.lineSpaces[static_cast<std::size_t>(index)], value, SpaceRange());
}

// Spaces beyond a smaller count stay stored but unused.
void FormatEditor::SetCount(int& count, int value, FormatRange range, int* spaces) {
    if (value < range.min || value > range.max) {
        Refused();
        return;
    }
    // A count of n uses the n - 1 spaces from index 0. Going from 3 to 5, the loop fills indexes 2
    // and 3, each from its predecessor, so it must run upwards. Spaces left over from an earlier,
    // larger count are overwritten here too.
    for (int i = count - 1; i <= value - 2; ++i)
        applylimitrule(spaces[i], spaces[i - 1], SpaceRange());
    count = value;
    Changed();
}

void FormatEditor::SetMatches(int count) {
    SetCount(format.maxMatches, count, maxMatchesRange, format.matchSpaces.data());
}

void FormatEditor::SetLines(int count) {
    SetCount(format.maxLines, count, maxLinesRange, format.lineSpaces.data());
}

// The plain FormatEditor has empty Changed and Refused hooks, so a count outside its range is
// passed over silently and the format keeps its own; the other count is still applied.
void fitformat(TicketFormatModel& format, int matches, int linesPerTicket) {
    FormatEditor editor(format);
    editor.SetMatches(matches);
    editor.SetLines(linesPerTicket);
}

bool FormatEditor::XSizeAllowed(int size) {
    if (size >= xSizeRange.min && size <= xSizeRange.max)
        return true;
    Refused();
    return false;
}

void FormatEditor::SetXSizeOnly(int size) {
    if (!XSizeAllowed(size))
        return;
    format.xSize = size;
    Changed();
}

std::vector<XSizeRaise> FormatEditor::XSizeRaises(int size) const {
    std::vector<XSizeRaise> raises;
    if (format.xSpace < size)
        raises.push_back({KindXSpace, -1, _("Space &between 'X's")});
    // Half an X, rounded up, must fit between its centre and the ticket's edge: a size of 351
    // needs 176. SideRange uses the same rounding.
    for (int side = 0; side < 4; ++side)
        if (format.sideSpaces[static_cast<std::size_t>(side)] < (size + 1) / 2)
            raises.push_back({KindSideSpace, side,
                              translatetext(astrSidePrompt[static_cast<std::size_t>(side)])});
    // Looks only at the spaces in use. One that is too small is enough, because the whole array
    // gets a single entry.
    const auto below = [size](const int* spaces, int count) {
        for (int i = 0; i < count; ++i)
            if (spaces[i] < size)
                return true;
        return false;
    };
    if (below(format.matchSpaces.data(), format.maxMatches - 1))
        raises.push_back({KindMatchSpaces, -1, _("Spaces between Ma&tches")});
    if (below(format.lineSpaces.data(), format.maxLines - 1))
        raises.push_back({KindLineSpaces, -1, _("Spaces between L&ines")});
    return raises;
}

// The index must name an existing element for the space kinds, and the other kinds ignore it. An
// unknown kind gives 0, which can't be told from a stored 0.
int FormatEditor::Value(int kind, int index) const {
    const auto at = static_cast<std::size_t>(index);
    switch (kind) {
    case KindInsertDirection:
        return format.insertDirection;
    case KindJustification:
        return format.justification;
    case KindOutputRatio:
        return format.outputRatio;
    case KindMatches:
        return format.maxMatches;
    case KindLines:
        return format.maxLines;
    case KindTipsOrder:
        return format.tipsOrder;
    case KindXSize:
        return format.xSize;
    case KindXSpace:
        return format.xSpace;
    case KindSideSpaces:
    case KindSideSpace:
        return format.sideSpaces[at];
    case KindMatchSpaces:
    case KindMatchSpace:
        return format.matchSpaces[at];
    case KindLineSpaces:
    case KindLineSpace:
        return format.lineSpaces[at];
    default:
        return 0;
    }
}

// True means only that the kind is known; a value turned down by its rule still returns true and
// is reported through Refused.
bool FormatEditor::Apply(int kind, int index, int value) {
    switch (kind) {
    case KindInsertDirection:
        SetInsertDirection(value);
        return true;
    case KindJustification:
        SetJustification(value);
        return true;
    case KindOutputRatio:
        SetOutputRatio(value);
        return true;
    case KindMatches:
        SetMatches(value);
        return true;
    case KindLines:
        SetLines(value);
        return true;
    case KindTipsOrder:
        SetTipsOrder(value);
        return true;
    case KindXSize:
        SetXSizeOnly(value);
        return true;
    case KindXSpace:
        SetXSpace(value);
        return true;
    case KindSideSpaces:
    case KindSideSpace:
        SetSideSpace(index, value);
        return true;
    case KindMatchSpaces:
    case KindMatchSpace:
        SetMatchSpace(index, value);
        return true;
    case KindLineSpaces:
    case KindLineSpace:
        SetLineSpace(index, value);
        return true;
    default:
        return false;
    }
}

int FormatEditor::ArrayLength(int kind) const {
    return kind == KindSideSpaces    ? 4
           : kind == KindMatchSpaces ? format.maxMatches - 1
                                     : format.maxLines - 1;
}
