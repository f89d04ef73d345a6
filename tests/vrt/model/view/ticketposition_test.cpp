#include <gtest/gtest.h>

#include "vrt/model/view/ticketposition.h"

namespace {

struct MoveCase {
    const char* name;
    // Lines are numbered from 0, and -2 means that no line is highlighted.
    int first, highlighted; // before: 30 lines, 12 per ticket
    int command;
    // A command that is not handled must leave both values as they were.
    bool handled;
    int firstAfter, highlightedAfter;
};

class TicketMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(TicketMoves, MoveAndWrapAround) {
    const MoveCase& c = GetParam();
    TicketPosition position{30, c.first, 12, c.highlighted};
    EXPECT_EQ(position.Apply(c.command), c.handled);
    EXPECT_EQ(position.iFirstLine, c.firstAfter);
    EXPECT_EQ(position.iHighlighted, c.highlightedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TicketMoves,
    testing::Values(
        MoveCase{"NextTicket", 0, -2, idNextTicket, true, 12, -2},
        MoveCase{"NextTicketOnTheLastShowsTheFirst", 24, -2, idNextTicket, true, 0, -2},
        MoveCase{"NextTicketHighlightsItsFirstLine", 0, 5, idNextTicket, true, 12, 12},
        MoveCase{"PreviousTicketOnTheFirstShowsTheLast", 0, -2, idPreviousTicket, true, 24, -2},
        MoveCase{"LastTicket", 0, 3, idLastTicket, true, 24, 24},
        MoveCase{"FirstTicket", 24, -2, idFirstTicket, true, 0, -2},
        MoveCase{"NextLineWithoutHighlightTakesTheFirstShown", 12, -2, idNextLine, true, 12, 12},
        MoveCase{"NextLine", 12, 14, idNextLine, true, 12, 15},
        MoveCase{"NextLineAtTheTicketEnd", 12, 23, idNextLine, true, 24, 24},
        MoveCase{"NextLineAtTheVeryEnd", 24, 29, idNextLine, true, 0, 0},
        MoveCase{"PreviousLine", 12, 14, idPreviousLine, true, 12, 13},
        MoveCase{"PreviousLineAtTheTicketStart", 12, 12, idPreviousLine, true, 0, 11},
        MoveCase{"PreviousLineAtTheVeryStart", 0, 0, idPreviousLine, true, 24, 29},
        MoveCase{"StopHighlighting", 0, 4, idStopHighlighting, true, 0, -2},
        MoveCase{"StopHighlightingWithNothingHighlighted", 0, -2, idStopHighlighting, false, 0, -2},
        MoveCase{"UnknownCommand", 0, 3, 7524, false, 0, 3}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// Exactly 12 lines at 12 per ticket are still one ticket. The last line shown is capped by the
// list: a full ticket from 24 would end at 35, but the list ends at 29.
TEST(TicketPosition, TicketsAndLinesShown) {
    EXPECT_TRUE((TicketPosition{30, 0, 12, -2}).HasSeveralTickets());
    EXPECT_FALSE((TicketPosition{12, 0, 12, -2}).HasSeveralTickets());
    EXPECT_FALSE((TicketPosition{0, 0, 12, -2}).HasSeveralTickets());
    EXPECT_TRUE((TicketPosition{2, 0, 12, -2}).HasSeveralLines());
    EXPECT_FALSE((TicketPosition{1, 0, 12, -2}).HasSeveralLines());
    EXPECT_EQ((TicketPosition{30, 24, 12, -2}).LastLine(), 29);
    EXPECT_EQ((TicketPosition{30, 12, 12, -2}).LastLine(), 23);
}

// The command counts as handled although no other ticket exists, and wrapping around zero lines
// must not give a negative start.
TEST(TicketPosition, AnEmptyViewStaysAtTheStart) {
    TicketPosition position{0, 0, 12, -2};
    EXPECT_TRUE(position.Apply(idPreviousTicket));
    EXPECT_EQ(position.iFirstLine, 0);
}

} // namespace
