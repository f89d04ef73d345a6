// The state rules of the format editor's ticket numbers and extra marks dialogs, without their
// controls: the marking of the button that Enter triggers, the generated names, the working
// copy of the extra-mark groups with its current group and mark, and the removal of empty
// groups once the extra marks dialog has closed.
#pragma once

#include <functional>
#include <vector>
#include <wx/string.h>

#include "vrt/model/formats/ticketformat.h"

// Whether a dialog holds changes not yet applied, and whether its buttons show that. The first
// `ignored` updates after Start clear the changes instead of reading them: they come from the
// dialog filling its own fields.
class ChangeMarking {
public:
    void Start(int ignored);
    // Takes one update; true when the labels must now show Changed().
    bool Update();
    // Marks a change and takes the update.
    bool MarkChanged();

    bool changed = false;
    // While set, updates change nothing (the dialog refills its controls).
    bool refreshing = false;

    bool Shown() const { return shownChanged; }

private:
    int ignoreCount = 0;
    bool shownChanged = false;
};

// `format` (one "%d") filled with the first number from `first` on whose text is not `taken`.
wxString uniquename(const wxString& format, int first,
                    const std::function<bool(const wxString&)>& taken);

// The item of the font-size choice (7 to 12 points) and of the form choice ("123", "123/456")
// that shows a value, the nearest one for a value outside the choices.
int fontsizeitem(int fontSize);
int numberformatitem(int format);

// The limits of an extra mark's place and size (1/100 mm).
inline constexpr FormatRange extraMarkPlaceRange{200, 29700};
inline constexpr FormatRange extraMarkSizeRange{100, 1000};

// The extra marks dialog's deep copy of a format's groups, with the current group and mark.
class ExtraMarksWorkingCopy {
public:
    static constexpr unsigned none = 0xffff;

    // `owner` is the format that new groups and marks belong to.
    ExtraMarksWorkingCopy(const TicketFormatModel* owner, const ArrayOfEMGs& groups);

    ExtraMarkGroup* CurrentGroup() const;
    // The marks of the current group, null without one.
    ArrayOfExtraMarks* CurrentMarks() const;
    ExtraMark* CurrentMark() const;
    unsigned GroupCount() const { return static_cast<unsigned>(groups.size()); }
    unsigned MarkCount() const;

    // A group becomes current with its first mark.
    void SelectGroup(unsigned index);
    void SelectMark(unsigned index);

    // A group named from `groupFormat`, with one mark named from `markFormat`, appended and
    // made current; false, and nothing added, when the format has as many groups as it may.
    bool NewGroup(const wxString& groupFormat, const wxString& markFormat);
    // A mark named from `markFormat` appended to the current group and made current; false when
    // there is no current group or it has as many marks as it may.
    bool NewMark(const wxString& markFormat);
    // The one before becomes current, the first when the first went, none when none is left.
    void DeleteGroup();
    void DeleteMark();
    // Whether the current group (mark) can move by -1 (up) or +1 (down).
    bool CanMoveGroup(int by) const;
    bool CanMoveMark(int by) const;
    // The current one swaps places with its neighbour and stays current.
    bool MoveGroup(int by);
    bool MoveMark(int by);

    ArrayOfEMGs groups;
    unsigned currentGroup = none;
    unsigned currentMark = none;

private:
    const TicketFormatModel* owner;
};

// Removes the groups without marks; the names of the removed ones in order.
std::vector<wxString> removeemptygroups(ArrayOfEMGs& groups);
// The message that names the removed groups, in the singular or plural form.
wxString emptygroupsmessage(const std::vector<wxString>& names);
