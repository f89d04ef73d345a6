// The state rules of the format editor's dialogs without their controls: the marking of the
// Enter button, generated names, the current group and mark of the extra marks' working copy
// through new, deleted and moved groups and marks, and the removal of empty groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/casename.h"
#include "tests/wxprint.h"
#include "vrt/model/formats/formatdialogs.h"

namespace {

// Appends a group with the given number of marks, named from 1: the mark at index 0 of group "B"
// is "B.1". The list owns its groups through pointers, so the returned reference stays good when
// more groups are added.
ExtraMarkGroup& addgroup(ArrayOfEMGs& groups, const TicketFormatModel& owner, const wxString& name,
                         int marks) {
    groups.push_back(std::make_unique<ExtraMarkGroup>(&owner));
    groups.back()->name = name;
    for (int i = 0; i < marks; ++i) {
        groups.back()->marks.push_back(std::make_unique<ExtraMark>(&owner));
        groups.back()->marks.back()->name = wxString::Format("%s.%d", name, i + 1);
    }
    return *groups.back();
}

// The names in the order the copy holds them at the moment, which shows the effect of moving and
// deleting.
std::vector<wxString> groupnames(const ExtraMarksWorkingCopy& copy) {
    std::vector<wxString> names;
    for (const auto& group : copy.groups)
        names.push_back(group->name);
    return names;
}

// Construction ignores four updates and consumes one itself; the next three (the fields
// filled when the dialog shows, or keystrokes before) leave the labels, the fourth marks.
TEST(ChangeMarking, IgnoresTheFillingOfTheFieldsAfterConstruction) {
    ChangeMarking marking;
    // Of the four updates to be ignored, the Update below uses up one and the loop the other
    // three, so the MarkChanged after the loop is the first that counts.
    marking.Start(4);
    EXPECT_TRUE(marking.Update()) << "the labels turn to the unchanged form";
    EXPECT_FALSE(marking.Shown());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(marking.MarkChanged()) << i;
        EXPECT_FALSE(marking.changed);
    }
    // The result tells whether the labels have to turn now, not whether there are changes; that is
    // why the next call gives false although the mark is still shown.
    EXPECT_TRUE(marking.MarkChanged());
    EXPECT_TRUE(marking.Shown());
    EXPECT_FALSE(marking.MarkChanged()) << "already shown";
    marking.changed = false;
    // While this is set, Update leaves the labels alone: Shown stays true although changed is
    // already false. Only the Update after it is cleared turns them back.
    marking.refreshing = true;
    EXPECT_FALSE(marking.Update()) << "nothing while the controls are refilled";
    EXPECT_TRUE(marking.Shown());
    marking.refreshing = false;
    EXPECT_TRUE(marking.Update());
    EXPECT_FALSE(marking.Shown());
}

TEST(UniqueName, SkipsNamesInUse) {
    const std::vector<wxString> used{"Group3", "group4", "Group5"};
    // Holds the list by reference and compares exactly, so the upper or lower case of a letter
    // makes a different name.
    const auto taken = [&](const wxString& name) {
        return std::find(used.begin(), used.end(), name) != used.end();
    };
    // The search begins at the number given: "Group3" is in use, and "Group4" is free because only
    // "group4" exists.
    EXPECT_EQ(uniquename("Group%d", 3, taken), "Group4") << "case-sensitive";
    EXPECT_EQ(uniquename("Group%d", 5, taken), "Group6");
    // A free number below the used ones is taken; the search does not start behind the highest.
    EXPECT_EQ(uniquename("Group%d", 1, taken), "Group1");
}

TEST(NumberingChoices, ShowTheNearestItem) {
    // A value outside the choices gets the item at the nearer end: size 6 the same as 7, and below
    // the number formats -1 the first and 2 the last tested one, item 1.
    EXPECT_EQ(fontsizeitem(6), 0);
    EXPECT_EQ(fontsizeitem(7), 0);
    EXPECT_EQ(fontsizeitem(10), 3);
    EXPECT_EQ(fontsizeitem(13), 5);
    EXPECT_EQ(numberformatitem(-1), 0);
    EXPECT_EQ(numberformatitem(1), 1);
    EXPECT_EQ(numberformatitem(2), 1);
}

TEST(ExtraMarksWorkingCopy, StartsAtTheFirstMarkOfTheFirstGroupOrWithNone) {
    TicketFormatModel format;
    // Without groups nothing is current: the pointers are null, the index is none, and moving is
    // refused instead of reaching into an empty list.
    ExtraMarksWorkingCopy empty(&format, format.groups);
    EXPECT_EQ(empty.CurrentGroup(), nullptr);
    EXPECT_EQ(empty.CurrentMarks(), nullptr);
    EXPECT_EQ(empty.currentMark, ExtraMarksWorkingCopy::none);
    EXPECT_FALSE(empty.CanMoveGroup(1));

    addgroup(format.groups, format, "A", 0);
    addgroup(format.groups, format, "B", 2);
    ExtraMarksWorkingCopy copy(&format, format.groups);
    EXPECT_EQ(copy.currentGroup, 0u);
    // A current group does not mean a current mark. The pointer is null for a group without marks
    // and has to be tested before use.
    EXPECT_EQ(copy.CurrentMark(), nullptr) << "the first group has no marks";
    // Selecting a group makes its first mark current as well.
    copy.SelectGroup(1);
    EXPECT_EQ(copy.CurrentMark()->name, "B.1");
    copy.CurrentMark()->top = 5000;
    // 200 is the value a new mark starts with, as addgroup does not set it; the 5000 went into the
    // copy only.
    EXPECT_EQ(format.groups[1]->marks[0]->top, 200) << "a deep copy";
}

// The second of two groups is named "Group3": the first candidate, 3, is taken.
TEST(ExtraMarksWorkingCopy, NewGroupSkipsTakenNamesAndStartsWithItsFirstMark) {
    TicketFormatModel format;
    format.xSize = 350;
    addgroup(format.groups, format, "Joker", 1);
    addgroup(format.groups, format, "Group3", 1);
    ExtraMarksWorkingCopy copy(&format, format.groups);
    copy.NewGroup("Group%d", "unnamed%d");
    EXPECT_EQ(copy.currentGroup, 2u);
    EXPECT_EQ(copy.CurrentGroup()->name, "Group4");
    EXPECT_EQ(copy.CurrentGroup()->oneOfGroup, 1);
    // If there were no mark, CurrentMark would be null, and the lines below dereference it.
    ASSERT_EQ(copy.MarkCount(), 1u);
    EXPECT_EQ(copy.CurrentMark()->name, "unnamed1");
    EXPECT_EQ(copy.CurrentMark()->size, 350) << "the format's size of an X";
    EXPECT_EQ(copy.CurrentMark()->top, 200);

    // The group has one mark, so the first name tried is "unnamed2". Renaming the mark to just
    // that forces the search on to 3.
    copy.CurrentMark()->name = "unnamed2";
    copy.NewMark("unnamed%d");
    EXPECT_EQ(copy.CurrentMark()->name, "unnamed3");
    EXPECT_EQ(copy.currentMark, 1u);
}

// A format keeps at most 256 groups of at most 256 marks: a file of more is refused.
TEST(ExtraMarksWorkingCopy, NewGroupsAndMarksStopAtTheLimits) {
    TicketFormatModel format;
    ExtraMarksWorkingCopy copy(&format, format.groups);
    for (int i = 0; i < maxExtraMarkGroups; ++i)
        ASSERT_TRUE(copy.NewGroup("Group%d", "unnamed%d")) << i;
    // A refused call changes nothing: the count stays at 256 and the last group, index 255, stays
    // current.
    EXPECT_FALSE(copy.NewGroup("Group%d", "unnamed%d"));
    EXPECT_EQ(copy.GroupCount(), 256u);
    EXPECT_EQ(copy.currentGroup, 255u);
    // Counting starts at 1 because NewGroup has already put a first mark into the group; 255 more
    // fill it.
    for (int i = 1; i < maxExtraMarks; ++i)
        ASSERT_TRUE(copy.NewMark("unnamed%d")) << i;
    EXPECT_FALSE(copy.NewMark("unnamed%d"));
    EXPECT_EQ(copy.MarkCount(), 256u);
    EXPECT_EQ(copy.currentMark, 255u);
}

// Both indices count from 0; expected is the current group after the deletion, or none when no
// group is left.
struct DeleteCase {
    const char* name;
    int groups;
    unsigned current;
    unsigned expected;
};

class DeleteGroup : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteGroup, MakesTheOneBeforeCurrent) {
    const DeleteCase& c = GetParam();
    TicketFormatModel format;
    for (int i = 0; i < c.groups; ++i)
        addgroup(format.groups, format, wxString::Format("G%d", i + 1), 2);
    ExtraMarksWorkingCopy copy(&format, format.groups);
    copy.SelectGroup(c.current);
    // The second mark is selected so that the step back to mark 0 can be seen; from mark 0 it
    // would pass unnoticed.
    copy.SelectMark(1);
    copy.DeleteGroup();
    EXPECT_EQ(copy.GroupCount(), static_cast<unsigned>(c.groups - 1));
    EXPECT_EQ(copy.currentGroup, c.expected);
    EXPECT_EQ(copy.currentMark, c.expected == ExtraMarksWorkingCopy::none ? c.expected : 0u)
        << "the first mark of the new current group";
}

// The index goes down by one, 2 to 1 and 1 to 0. The first group has none before it, so index 0
// stays and now means the group that moved up.
INSTANTIATE_TEST_SUITE_P(
    ExtraMarksWorkingCopy, DeleteGroup,
    testing::Values(DeleteCase{"first of three", 3, 0, 0}, DeleteCase{"last of three", 3, 2, 1},
                    DeleteCase{"middle of three", 3, 1, 0},
                    DeleteCase{"the only group", 1, 0, ExtraMarksWorkingCopy::none}),
    [](const auto& info) { return casename(info.param.name); });

TEST(ExtraMarksWorkingCopy, DeletingTheFirstOfThreeGroupsKeepsTheOthersInOrder) {
    TicketFormatModel format;
    for (const char* name : {"A", "B", "C"})
        addgroup(format.groups, format, name, 1);
    ExtraMarksWorkingCopy copy(&format, format.groups);
    // Nothing was selected, so this deletes group "A", where a new copy starts.
    copy.DeleteGroup();
    EXPECT_EQ(groupnames(copy), (std::vector<wxString>{"B", "C"}));
    EXPECT_EQ(copy.CurrentGroup()->name, "B");
}

TEST(ExtraMarksWorkingCopy, DeletingMarksMovesToTheOneBeforeAndEndsWithNone) {
    TicketFormatModel format;
    addgroup(format.groups, format, "A", 3);
    ExtraMarksWorkingCopy copy(&format, format.groups);
    // Index 2 is "A.3", the last mark; after its deletion index 1 is current.
    copy.SelectMark(2);
    copy.DeleteMark();
    EXPECT_EQ(copy.CurrentMark()->name, "A.2");
    copy.SelectMark(0);
    copy.DeleteMark();
    EXPECT_EQ(copy.CurrentMark()->name, "A.2") << "the first when the first went";
    copy.DeleteMark();
    EXPECT_EQ(copy.currentMark, ExtraMarksWorkingCopy::none);
    EXPECT_EQ(copy.currentGroup, 0u) << "the group stays, empty";
    // With no current mark the call does nothing, so a delete command need not ask first.
    copy.DeleteMark();
    EXPECT_EQ(copy.MarkCount(), 0u);
}

TEST(ExtraMarksWorkingCopy, MovesKeepTheCurrentOneAndStopAtTheEnds) {
    TicketFormatModel format;
    for (const char* name : {"A", "B", "C"})
        addgroup(format.groups, format, name, 2);
    ExtraMarksWorkingCopy copy(&format, format.groups);
    EXPECT_FALSE(copy.CanMoveGroup(-1));
    EXPECT_FALSE(copy.MoveGroup(-1));
    // The second mark is chosen to show that moving a group, unlike selecting one, does not go
    // back to the first mark.
    copy.SelectMark(1);
    EXPECT_TRUE(copy.MoveGroup(1));
    EXPECT_EQ(groupnames(copy), (std::vector<wxString>{"B", "A", "C"}));
    // The index follows the moved group: "A" has changed places with "B" and is current at its new
    // place, 1.
    EXPECT_EQ(copy.currentGroup, 1u);
    EXPECT_EQ(copy.currentMark, 1u) << "a moved group keeps its current mark";
    EXPECT_TRUE(copy.MoveGroup(1));
    EXPECT_FALSE(copy.CanMoveGroup(1));
    EXPECT_EQ(copy.currentGroup, 2u);

    // "A" is still the current group and its mark 1 is the last of two, so only the way up is
    // open.
    EXPECT_FALSE(copy.MoveMark(1));
    EXPECT_TRUE(copy.MoveMark(-1));
    EXPECT_EQ(copy.CurrentMarks()->at(0)->name, "A.2");
    EXPECT_EQ(copy.currentMark, 0u);
    EXPECT_FALSE(copy.CanMoveMark(-1));
}

TEST(RemoveEmptyGroups, ListsTheRemovedGroupsInTheSingularOrPlural) {
    TicketFormatModel format;
    ArrayOfEMGs groups;
    addgroup(groups, format, "A", 2);
    // Two empty groups in a row: when "B" goes, "C" takes its place and must not be skipped.
    addgroup(groups, format, "B", 0);
    addgroup(groups, format, "C", 0);
    addgroup(groups, format, "D", 1);
    const std::vector<wxString> removed = removeemptygroups(groups);
    EXPECT_EQ(removed, (std::vector<wxString>{"B", "C"}));
    // Checked with ASSERT because the next line reads index 1.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1]->name, "D");
    EXPECT_EQ(emptygroupsmessage(removed),
              "These groups have no extra marks:\nB\nC\n\nThey are without use and are removed.");
    EXPECT_EQ(emptygroupsmessage({"B"}),
              "This group has no extra marks:\nB\n\nIt is without use and is removed.");
    // A second run finds nothing, as the groups left over all have marks.
    EXPECT_TRUE(removeemptygroups(groups).empty());
}

} // namespace
