/*
 * Holds the logic behind the format dialogs apart from any window: when to show a change, which
 * list item fits a number, and how groups of extra marks are edited. The edits work on a deep copy
 * of the groups, so the source stays untouched. Selection is kept as two indexes, and the mark
 * index refers to the selected group, so choosing a group also resets the mark. An index not below
 * the count means that nothing is selected, and the Current methods then return null.
 */
#include "vrt/model/formats/formatdialogs.h"

#include <algorithm>
#include <utility>
#include <wx/intl.h>

void ChangeMarking::Start(int ignored) {
    ignoreCount = ignored;
    changed = false;
    // Set opposite to changed, so that the first Update reports a difference and the unchanged
    // state gets shown.
    shownChanged = true;
}

bool ChangeMarking::Update() {
    if (refreshing)
        return false;
    // Swallows the announced number of updates. After Start(2), the first MarkChanged returns true
    // for the unchanged state, the second returns false, and the third returns true with changed
    // set.
    if (ignoreCount > 0) {
        --ignoreCount;
        changed = false;
    }
    if (changed == shownChanged)
        return false;
    shownChanged = changed;
    return true;
}

bool ChangeMarking::MarkChanged() {
    changed = true;
    return Update();
}

wxString uniquename(const wxString& format, int first,
                    const std::function<bool(const wxString&)>& taken) {
    // The format needs a place for the number; without one, a taken name would come back each time
    // and the loop would not end.
    for (int number = first;; ++number) {
        const wxString name = wxString::Format(format, number);
        if (!taken(name))
            return name;
    }
}

int fontsizeitem(int fontSize) {
    // Clamping first keeps the index from going below 0. If the range began at 6, size 9 would
    // give item 3.
    return numberingFontRange.Clamp(fontSize) - numberingFontRange.min;
}

int numberformatitem(int format) {
    // Values outside the two items go to the nearer one: -3 gives 0 and 7 gives 1.
    return std::clamp(format, 0, 1);
}

ExtraMarksWorkingCopy::ExtraMarksWorkingCopy(const TicketFormatModel* owner,
                                             const ArrayOfEMGs& source)
    : owner(owner) {
    set_em_g_array(groups, source);
    if (!groups.empty())
        SelectGroup(0);
}

// The method is const, but the group it returns can be changed, as constness does not pass through
// the pointer.
ExtraMarkGroup* ExtraMarksWorkingCopy::CurrentGroup() const {
    return currentGroup < groups.size() ? groups[currentGroup].get() : nullptr;
}

ArrayOfExtraMarks* ExtraMarksWorkingCopy::CurrentMarks() const {
    ExtraMarkGroup* group = CurrentGroup();
    return group ? &group->marks : nullptr;
}

ExtraMark* ExtraMarksWorkingCopy::CurrentMark() const {
    const ArrayOfExtraMarks* marks = CurrentMarks();
    return marks && currentMark < marks->size() ? (*marks)[currentMark].get() : nullptr;
}

unsigned ExtraMarksWorkingCopy::MarkCount() const {
    const ArrayOfExtraMarks* marks = CurrentMarks();
    return marks ? static_cast<unsigned>(marks->size()) : 0;
}

void ExtraMarksWorkingCopy::SelectGroup(unsigned index) {
    // The group has to be set first, because MarkCount reads it.
    currentGroup = index < groups.size() ? index : none;
    currentMark = MarkCount() > 0 ? 0 : none;
}

void ExtraMarksWorkingCopy::SelectMark(unsigned index) {
    currentMark = index < MarkCount() ? index : none;
}

bool ExtraMarksWorkingCopy::NewGroup(const wxString& groupFormat, const wxString& markFormat) {
    if (GroupCount() >= static_cast<unsigned>(maxExtraMarkGroups))
        return false;
    auto group = std::make_unique<ExtraMarkGroup>(owner);
    // Numbering starts one above the count and moves on past names in use. If groups 1 and 3 are
    // left, it tries 3, finds it taken and settles on 4.
    group->name =
        uniquename(groupFormat, static_cast<int>(groups.size()) + 1, [this](const wxString& name) {
            return std::any_of(groups.begin(), groups.end(),
                               [&](const auto& g) { return g->name == name; });
        });
    groups.push_back(std::move(group));
    // NewMark adds to the selected group, so the new group must be selected before the call.
    SelectGroup(GroupCount() - 1);
    return NewMark(markFormat);
}

bool ExtraMarksWorkingCopy::NewMark(const wxString& markFormat) {
    ArrayOfExtraMarks* marks = CurrentMarks();
    if (!marks || marks->size() >= static_cast<std::size_t>(maxExtraMarks))
        return false;
    auto mark = std::make_unique<ExtraMark>(owner);
    mark->name =
        uniquename(markFormat, static_cast<int>(marks->size()) + 1, [marks](const wxString& name) {
            return std::any_of(marks->begin(), marks->end(),
                               [&](const auto& m) { return m->name == name; });
        });
    marks->push_back(std::move(mark));
    // Taken after the push, so it points at the new last mark.
    currentMark = MarkCount() - 1;
    return true;
}

void ExtraMarksWorkingCopy::DeleteGroup() {
    if (!CurrentGroup())
        return;
    groups.erase(groups.begin() + currentGroup);
    // The group before the deleted one is selected, or the new first one: deleting index 2 selects
    // 1, deleting index 0 selects 0.
    SelectGroup(groups.empty() ? none : currentGroup > 0 ? currentGroup - 1 : 0);
}

void ExtraMarksWorkingCopy::DeleteMark() {
    if (!CurrentMark())
        return;
    ArrayOfExtraMarks& marks = *CurrentMarks();
    marks.erase(marks.begin() + currentMark);
    // Set directly rather than through SelectGroup, which would jump to the first mark.
    currentMark = marks.empty() ? none : currentMark > 0 ? currentMark - 1 : 0;
}

namespace {

bool canmove(unsigned current, unsigned count, int by) {
    if (current >= count)
        return false;
    // The sum is signed and wide, so index 0 moved by -1 gives -1 and is refused instead of
    // wrapping round.
    const long long target = static_cast<long long>(current) + by;
    return target >= 0 && target < count;
}

template <typename Array> void swapwith(Array& array, unsigned& current, int by) {
    // A step of -1 becomes the largest unsigned value, and the addition wraps to the index below.
    // This relies on canmove having accepted the step.
    const unsigned target = current + static_cast<unsigned>(by);
    std::swap(array[current], array[target]);
    current = target;
}

} // namespace

bool ExtraMarksWorkingCopy::CanMoveGroup(int by) const {
    return canmove(currentGroup, GroupCount(), by);
}

bool ExtraMarksWorkingCopy::CanMoveMark(int by) const {
    return canmove(currentMark, MarkCount(), by);
}

bool ExtraMarksWorkingCopy::MoveGroup(int by) {
    if (!CanMoveGroup(by))
        return false;
    // Swapping the pointers leaves the group objects where they are, and the selected mark stays
    // valid because the selection moves with its group.
    swapwith(groups, currentGroup, by);
    return true;
}

bool ExtraMarksWorkingCopy::MoveMark(int by) {
    if (!CanMoveMark(by))
        return false;
    swapwith(*CurrentMarks(), currentMark, by);
    return true;
}

std::vector<wxString> removeemptygroups(ArrayOfEMGs& groups) {
    std::vector<wxString> names;
    // The names are collected before the erase, which destroys the groups that hold them.
    for (const auto& group : groups)
        if (group->marks.empty())
            names.push_back(group->name);
    std::erase_if(groups, [](const auto& group) { return group->marks.empty(); });
    return names;
}

wxString emptygroupsmessage(const std::vector<wxString>& names) {
    wxString list;
    for (const wxString& name : names)
        list += name + "\n";
    // Exactly one name takes the singular text. The names are passed as an argument, not joined
    // into the format, so a percent sign in a name is printed as it stands.
    if (names.size() == 1)
        return wxString::Format(_("This group has no extra marks:\n%s\nIt is without use and is "
                                  "removed."),
                                list);
    return wxString::Format(_("These groups have no extra marks:\n%s\nThey are without use and "
                              "are removed."),
                            list);
}
