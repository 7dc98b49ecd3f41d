// The edit box's key handling and layout, apart from drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "lib/editbox/editor_logic.h"
#include "lib/flavor.h"

namespace zesta {
namespace {

// Feeds key codes to the editor's key handler over a plain char buffer and compares the text,
// cursor, ending and beeps that result. A KeyCase holds the starting state, the keys and the
// expected result; play turns it into an EditorState, passes the keys on and sums up an Outcome,
// which expect_outcomes compares field by field. The handler follows the flavour set globally, so
// each key test sets it before its first key. The layout and finish tests call their functions
// directly on short texts.
struct KeyCase {
    const char* what;
    std::string text;
    int cursor, width, rows;
    std::vector<pc::KeyCode> keys;
    std::string expected;
    int expected_cursor;
    // The cases are initialised by position, so one that needs a late field, such as replay, must
    // spell out the defaults before it.
    bool ends = false;
    // Zero is also what a one-character box ends with, so ends has to be compared as well to tell
    // that from an edit still going on.
    pc::KeyCode result = 0;
    int beeps = 0;
    int insert = 1;
    int backslash_allowed = 0;
    int replay = 0;
    // Must be larger than the text: play copies the text without a bounds check and relies on a
    // zero byte left after it.
    std::size_t buffer_size = 256;
};

// What a run of keys left behind. The defaults equal those of KeyCase, so a case whose keys end
// nothing matches without naming a result.
struct Outcome {
    std::string text;
    int cursor = 0;
    bool ends = false;
    pc::KeyCode result = 0;
    int beeps = 0;
};

// The settings belong to the caller, who can read what a key changed in them. Three of them are
// overwritten from the case first; others, such as escape_allowed and list_editing, keep the
// caller's values.
Outcome play(const KeyCase& c, EditBoxSettings& settings) {
    std::vector<char> buffer(c.buffer_size, '\0');
    std::memcpy(buffer.data(), c.text.data(), c.text.size());
    EditorState state{buffer.data(), buffer.size(), c.cursor, c.width, c.rows};
    settings.insert_mode = static_cast<int16_t>(c.insert);
    settings.backslash_allowed = static_cast<int16_t>(c.backslash_allowed);
    settings.replay_target = static_cast<int16_t>(c.replay);
    Outcome out;
    for (pc::KeyCode key : c.keys) {
        KeyOutcome step = editor_handle_key(state, key, settings);
        if (step.effect == EditorEffect::beep) ++out.beeps;
        if (step.ends) {
            out.ends = true;
            out.result = step.result;
            // Keys after the one that ends the edit are not handed on, as the edit they would go
            // to is over.
            break;
        }
    }
    // Reads up to the first zero byte, so a held backslash shows up in the result as the character
    // 31.
    out.text = buffer.data();
    out.cursor = state.cursor;
    return out;
}

// Plays every case with settings of its own and compares the whole outcome.
void expect_outcomes(std::span<const KeyCase> cases) {
    for (const KeyCase& c : cases) {
        EditBoxSettings settings;
        Outcome out = play(c, settings);
        EXPECT_EQ(out.text, c.expected) << c.what;
        EXPECT_EQ(out.cursor, c.expected_cursor) << c.what;
        EXPECT_EQ(out.ends, c.ends) << c.what;
        EXPECT_EQ(out.result, c.result) << c.what;
        EXPECT_EQ(out.beeps, c.beeps) << c.what;
    }
}

// A word of the greatest length accepted: a 31st letter beeps, while a blank lets the next word
// begin, giving 32 characters after " b".
const std::string word30(30, 'a');

TEST(EditorKeys, Writer) {
    flavor_set(flavor_for(Program::writer));
    // Several limits meet here. Three letters fill a box of 3 x 1 cells, so a fourth beeps. With
    // 80 x 4 cells but a 10-byte buffer, the buffer decides: 8 letters, a NUL and an LF take up
    // the 10 bytes, so a ninth letter beeps. End in a full 5 x 2 box stops at 9, the last cell,
    // since position 10 would lie outside. Down adds the width, taking the cursor from 2 to 7 to
    // 12.
    const KeyCase cases[] = {
        {"Enter on an empty text is ignored", "", 0, 20, 1, {pc::key_enter}, "", 0},
        {"...but ends it while fast-forwarding",
         "",
         0,
         20,
         1,
         {pc::key_enter},
         "",
         0,
         true,
         pc::key_enter,
         0,
         1,
         0,
         1},
        {"Enter ends a text", "ab", 2, 20, 1, {pc::key_enter}, "ab", 2, true, pc::key_enter},
        {"Backspace at 0 does nothing", "abc", 0, 20, 1, {pc::key_backspace}, "abc", 0},
        {"Backspace deletes before the cursor", "abc", 2, 20, 1, {pc::key_backspace}, "ac", 1},
        {"a blank at 0 is ignored", "", 0, 20, 1, {' '}, "", 0},
        {"typing inserts", "ac", 1, 20, 1, {'b'}, "abc", 2},
        {"overwrite replaces", "abc", 1, 20, 1, {'x', 'y', 'z'}, "axyz", 4, false, 0, 0, 0},
        {"no 31st letter in a word", word30, 30, 40, 2, {'b'}, word30, 30, false, 0, 1},
        {"but a blank after it", word30, 30, 40, 2, {' ', 'b'}, word30 + " b", 32},
        {"a full box takes no more", "abc", 3, 3, 1, {'d'}, "abc", 3, false, 0, 1},
        {"the buffer bounds the box",
         "abcdefgh",
         8,
         80,
         4,
         {'i'},
         "abcdefgh",
         8,
         false,
         0,
         1,
         1,
         0,
         0,
         10},
        {"End in a full box stops one short",
         "abcdefghij",
         0,
         5,
         2,
         {pc::key_end},
         "abcdefghij",
         9},
        {"End goes to the text's end", "abc", 0, 20, 2, {pc::key_end}, "abc", 3},
        {"Home", "abc", 3, 20, 1, {pc::key_home}, "abc", 0},
        {"Left and Right stop at the ends",
         "ab",
         0,
         20,
         1,
         {pc::key_left, pc::key_right, pc::key_right, pc::key_right},
         "ab",
         2},
        {"Up and Down move a row",
         "abcdefghijkl",
         2,
         5,
         3,
         {pc::key_down, pc::key_down},
         "abcdefghijkl",
         12},
        {"Tab to word starts",
         "one two three",
         0,
         20,
         1,
         {pc::key_tab, pc::key_tab},
         "one two three",
         8},
        {"Shift-Tab back", "one two three", 8, 20, 1, {pc::key_shift_tab}, "one two three", 4},
        {"Del", "abc", 1, 20, 1, {pc::key_delete}, "ac", 1},
        {"Ctrl-Backspace empties", "abc", 2, 20, 1, {pc::key_ctrl_backspace}, "", 0},
        {"a one-character box ends with 0", "", 0, 1, 1, {'x'}, "x", 1, true, 0},
        {"a backslash is refused", "", 0, 20, 1, {'\\'}, "", 0, false, 0, 1},
        {"...unless allowed, then held as 31",
         "a",
         1,
         20,
         1,
         {'\\'},
         "a\x1F",
         2,
         false,
         0,
         0,
         1,
         1},
        {"F10 ends nothing outside list editing",
         "a",
         1,
         20,
         1,
         {pc::key_f10, pc::key_page_up},
         "a",
         1},
        {"a function key types nothing", "a", 1, 20, 1, {pc::key_f5}, "a", 1, false, 0, 1},
        {"F1 ends", "a", 1, 20, 1, {pc::key_f1}, "a", 1, true, pc::key_f1},
    };
    expect_outcomes(cases);
}

TEST(EditorKeys, SettingsThatEndOrToggle) {
    flavor_set(flavor_for(Program::writer));
    // Shared by the whole test, so what one step sets is still in force for the next.
    EditBoxSettings settings;
    settings.escape_allowed = 1;
    // Passed straight to play, so the expected fields are not compared; the checks below look at
    // the outcome and the settings instead.
    KeyCase esc{"Esc", "a", 1, 20, 1, {pc::key_escape}, "a", 1};
    Outcome out = play(esc, settings);
    EXPECT_TRUE(out.ends);
    // Esc leaves a trace for the caller: besides ending the edit it moves the setting from 1 to 2.
    EXPECT_EQ(settings.escape_allowed, 2);

    // Page keys end an edit only with this set; in the writer cases above, PgUp without it does
    // nothing.
    settings.list_editing = 1;
    KeyCase pgdn{"PgDn", "a", 1, 20, 1, {pc::key_page_down}, "a", 1};
    EXPECT_EQ(play(pgdn, settings).result, pc::key_page_down);

    // The handler is called directly from here on, because play would reset insert_mode from its
    // case and hide the toggling.
    char text[8] = "";
    EditorState state{text, sizeof text, 0, 5, 1};
    settings.insert_mode = 1;
    editor_handle_key(state, pc::key_insert, settings);
    EXPECT_EQ(settings.insert_mode, 0);
    editor_handle_key(state, pc::key_insert, settings);
    EXPECT_EQ(settings.insert_mode, 1);

    // An open overlay takes precedence over a topic window: F2 beeps although topic_window is set,
    // and shows the topics once the overlay is closed.
    settings.overlay_open = 1;
    settings.topic_window = 3;
    EXPECT_EQ(editor_handle_key(state, pc::key_f2, settings).effect, EditorEffect::beep);
    settings.overlay_open = 0;
    EXPECT_EQ(editor_handle_key(state, pc::key_f2, settings).effect, EditorEffect::topic_view);
    EXPECT_EQ(editor_handle_key(state, pc::key_shift_f10, settings).effect, EditorEffect::beep);
}

TEST(EditorKeys, ThemeEditor) {
    flavor_set(flavor_for(Program::theme_editor));
    // The last two cases differ from writer on the same input: a backslash goes in with
    // backslash_allowed at 0, and Enter on an empty text stays ignored with replay at 1.
    const KeyCase cases[] = {
        {"F10 beeps", "a", 1, 20, 1, {pc::key_f10}, "a", 1, false, 0, 1},
        {"PgUp is ignored", "a", 1, 20, 1, {pc::key_page_up}, "a", 1},
        {"a backslash is always held as 31", "a", 1, 20, 1, {'\\'}, "a\x1F", 2},
        {"Enter on empty is ignored even in replay",
         "",
         0,
         20,
         1,
         {pc::key_enter},
         "",
         0,
         false,
         0,
         0,
         1,
         0,
         1},
    };
    expect_outcomes(cases);
    EditBoxSettings settings;
    char text[8] = "";
    EditorState state{text, sizeof text, 0, 5, 1};
    EXPECT_EQ(editor_handle_key(state, pc::key_shift_f10, settings).effect,
              EditorEffect::exit_question);
    // The flavour is global and no fixture restores it here, so it is put back for tests that run
    // later in the same process.
    flavor_set(flavor_for(Program::writer));
}

TEST(EditorLayout, AWordThatNoLongerFitsMovesWhole) {
    // "hello " takes 6 of the 8 columns and "world" needs 5, so the word moves to row 1. The gap
    // runs from column 5 to 7, which makes the slack 3, and the capacity is 8 * 2 - 3 = 13.
    EditorLayout layout = editor_layout("hello world", 8, 2, 6);
    EXPECT_EQ(layout.wrap_slack, 3);
    EXPECT_EQ(layout.cells[6].row, 1);  // "w"
    EXPECT_EQ(layout.cells[6].column, 0);
    EXPECT_EQ(layout.cursor.row, 1);
    ASSERT_EQ(layout.gaps.size(), 1u);
    EXPECT_EQ(layout.gaps[0].first_column, 5);
    // The slack takes room from the box.
    char text[32] = "hello world";
    EditorState state{text, sizeof text, 11, 8, 2};
    EXPECT_EQ(editor_capacity(state, layout.wrap_slack), 13);
}

TEST(EditorLayout, AWordLongerThanARowIsCut) {
    // Twelve letters in rows of five break at 5 and 10 without leaving a gap, so no slack arises.
    // The cells include one for the closing NUL, at index 12.
    EditorLayout layout = editor_layout("abcdefghijkl", 5, 3, 0);
    EXPECT_EQ(layout.wrap_slack, 0);
    EXPECT_EQ(layout.cells[5].row, 1);
    EXPECT_EQ(layout.cells[10].row, 2);
    EXPECT_EQ(layout.cells[12].column, 2);  // the NUL's cell
}

TEST(EditorLayout, TheLastRowDoesNotWrap) {
    EditorLayout layout = editor_layout("abcdefg", 5, 1, 7);
    EXPECT_EQ(layout.cells[6].row, 0);
    // The column can exceed the width: with no row below to go to, the cursor after seven letters
    // stands at 7 in a box of 5.
    EXPECT_EQ(layout.cursor.column, 7);
}

TEST(EditorFinish, TrailingBlanksGoAndAnLfFollows) {
    char text[16] = "ab  ";
    EditorState state{text, sizeof text, 4, 10, 1};
    editor_finish(state, false, false);
    // Compared as raw bytes because the LF comes after the NUL, where a string comparison would
    // not look.
    EXPECT_EQ(std::memcmp(text, "ab\0\n", 4), 0);
    char kept[16] = "ab \x1F";
    EditorState help{kept, sizeof kept, 4, 10, 1};
    editor_finish(help, true, false);
    EXPECT_STREQ(kept, "ab \x1F");
    // Same buffer again, with just the last flag changed: that flag is what turns a held 31 back
    // into a backslash.
    editor_finish(help, true, true);
    EXPECT_STREQ(kept, "ab \\");
}

TEST(EditorFinish, NoLfBeyondTheBuffer) {
    // The NUL already sits in the last byte, index 3, so an LF after it would land at index 4,
    // outside the array.
    char text[4] = {'a', 'b', 'c', '\0'};
    EditorState state{text, sizeof text, 3, 10, 1};
    editor_finish(state, false, false);
    EXPECT_STREQ(text, "abc");
}

}  // namespace
}  // namespace zesta
