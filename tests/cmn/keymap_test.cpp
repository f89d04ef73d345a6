/*
 * Checks which command a key press gives, depending on the frame's id and on Shift, Option and
 * Control. A table of cases runs through one parametrised test for the pools frame, and each case
 * also supplies its own test name. Plain tests then cover the text frame and maphelpkey, which
 * takes no frame id. Throughout, an expected 0 means that the key gives no command.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <wx/defs.h>

#include "cmn/core/cmnkeymap.h"

namespace {

constexpr int POOLS_FRAME = 7465;

// The table fills this by position, so reordering the three flags would silently change the
// meaning of its rows.
struct KeyCase {
    int code;
    bool shift, option, control;
    int command; // in a pools frame
};

// A key as a part of a test name.
std::string keyname(int code) {
    // GoogleTest takes only letters, digits and underscores in a test name, so '+' needs a word. A
    // code without an entry falls back to its number: 'b' would become "Key98".
    static const std::map<int, std::string> names{
        {'+', "Plus"},
        {'-', "Minus"},
        {'.', "Period"},
        {',', "Comma"},
        {'a', "LetterA"},
        {WXK_SPACE, "Space"},
        {WXK_END, "End"},
        {WXK_HOME, "Home"},
        {WXK_LEFT, "Left"},
        {WXK_RIGHT, "Right"},
        {WXK_UP, "Up"},
        {WXK_DOWN, "Down"},
        {WXK_DELETE, "Delete"},
        {WXK_ESCAPE, "Escape"},
        {WXK_HELP, "Help"},
        {WXK_F1, "F1"},
        {WXK_NUMPAD_ADD, "NumpadAdd"},
        {WXK_NUMPAD_SUBTRACT, "NumpadSubtract"},
    };
    const auto name = names.find(code);
    return name != names.end() ? name->second : "Key" + std::to_string(code);
}

// The case as a test name: the modifiers, then the key, e.g. "OptionControlPlus".
std::string keycasename(const KeyCase& c) {
    // Two cases with the same key and modifiers would get the same name, which GoogleTest rejects.
    return std::string(c.shift ? "Shift" : "") + (c.option ? "Option" : "") +
           (c.control ? "Control" : "") + keyname(c.code);
}

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, MapsTheKeyInAPoolsFrame) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(mapframekey(POOLS_FRAME, {c.code, c.shift, c.option, c.control}), c.command);
}

// Control acts differently from key to key: '+' keeps 7530, Space turns from 7534 to 7535, and End
// loses its 7532. Option alone unmaps '+', but Option with Control gives 7532, the command of End.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMap,
    testing::Values(
        KeyCase{'+', false, false, false, 7530}, KeyCase{'+', false, false, true, 7530},
        KeyCase{WXK_NUMPAD_ADD, false, false, false, 7530}, KeyCase{'+', true, false, false, 0},
        KeyCase{'+', false, true, false, 0}, KeyCase{'+', false, true, true, 7532},
        KeyCase{'-', false, false, false, 7531},
        KeyCase{WXK_NUMPAD_SUBTRACT, false, false, true, 7531},
        KeyCase{'-', false, true, true, 7533}, KeyCase{WXK_END, false, false, false, 7532},
        KeyCase{WXK_END, false, false, true, 0}, KeyCase{WXK_HOME, false, false, false, 7533},
        KeyCase{WXK_SPACE, false, false, false, 7534},
        KeyCase{WXK_RIGHT, false, false, false, 7534}, KeyCase{WXK_DOWN, false, false, false, 7534},
        KeyCase{'.', false, false, false, 7534}, KeyCase{'.', false, false, true, 7534},
        KeyCase{WXK_LEFT, false, false, false, 7535}, KeyCase{WXK_UP, false, false, false, 7535},
        KeyCase{',', false, false, false, 7535}, KeyCase{WXK_SPACE, false, false, true, 7535},
        KeyCase{',', false, false, true, 7535}, KeyCase{WXK_DELETE, false, false, false, 7513},
        KeyCase{WXK_ESCAPE, false, false, false, 7513},
        KeyCase{WXK_DELETE, false, false, true, 7513}, KeyCase{WXK_ESCAPE, false, false, true, 0},
        KeyCase{WXK_RIGHT, true, false, false, 0},
        KeyCase{WXK_HELP, false, false, false, wxID_HELP_CONTENTS},
        KeyCase{WXK_F1, false, false, false, wxID_HELP_CONTENTS},
        KeyCase{WXK_F1, false, false, true, 0}, KeyCase{'a', false, false, false, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return keycasename(info.param); });

TEST(KeyMap, PlainTextFramesMapOnlyTheHelpKey) {
    EXPECT_EQ(mapframekey(ID_TEXT_CHILD_FRAME, {'+', false, false, false}), 0);
    // The same key gives 7534 in a pools frame, so the frame id decides here.
    EXPECT_EQ(mapframekey(ID_TEXT_CHILD_FRAME, {WXK_RIGHT, false, false, false}), 0);
    EXPECT_EQ(mapframekey(ID_TEXT_CHILD_FRAME, {WXK_F1, false, false, false}), wxID_HELP_CONTENTS);
}

TEST(KeyMap, TheFrameworkMapsOnlyTheHelpKey) {
    EXPECT_EQ(maphelpkey({'+', false, false, false}), 0);
    EXPECT_EQ(maphelpkey({WXK_HELP, false, false, false}), wxID_HELP_CONTENTS);
    // Shift alone is enough to unmap the help key.
    EXPECT_EQ(maphelpkey({WXK_HELP, true, false, false}), 0);
}

} // namespace
