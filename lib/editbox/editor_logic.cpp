/*
 * Works out what a key does to the edit buffer and where each character lands in the word-wrapped
 * box, without drawing or reading keys itself. edit_box_run passes keys to editor_handle_key,
 * which changes the text and cursor in place and reports in a KeyOutcome whether editing ends and
 * which sound or hook the caller must carry out. The drawing code calls editor_layout and stores
 * its wrap slack in the settings, from where it limits how much may be typed next. Backslashes are
 * held before editing starts, and editor_finish tidies the text after it.
 */
#include "lib/editbox/editor_logic.h"

#include <algorithm>
#include <cstring>

#include "lib/flavor.h"

namespace zesta {
namespace {

int text_length(const EditorState& state) { return static_cast<int>(std::strlen(state.text)); }

void delete_at(EditorState& state, int position) {
    int length = text_length(state);
    if (position < 0 || position >= length) return;
    // The count takes in the terminating NUL: deleting position 1 of "abc" moves two bytes, the c
    // and the NUL.
    std::memmove(state.text + position, state.text + position + 1,
                 static_cast<std::size_t>(length - position));
}

// The length of the word at the cursor; a cursor on a blank measures the
// word after it.
int word_length_at(const EditorState& state) {
    const char* text = state.text;
    // At the end of the text the cursor is on the NUL, not a blank, so the walk goes back over the
    // word just typed: "ab cd" with the cursor at 5 starts at 3 and measures 2.
    int start = state.cursor;
    while (start > 0 && text[start] != ' ') --start;
    if (text[start] == ' ') ++start;
    int length = 0;
    while (text[start + length] != '\0' && text[start + length] != ' ') ++length;
    return length;
}

// The upper half of the PC set (accented letters, symbols, box drawing) is
// typed as any other character; the no-break space (255) would look like a
// blank that never wraps, and is refused.
bool printable(int c, bool theme_editor) {
    if (c >= 128 && c <= 254) return true;
    if (theme_editor) return c == editor_backslash || (c >= 32 && c <= 126);
    // The range starts at 31 to let a held backslash through; a plain one arriving here was not
    // allowed by the settings and is refused.
    return c >= 31 && c <= 126 && c != '\\';
}

KeyOutcome type_character(EditorState& state, pc::KeyCode key, EditBoxSettings& settings,
                          int capacity) {
    KeyOutcome outcome;
    const bool theme_editor = flavor().editor_theme_keys;
    int c = key;
    // A blank ends a word instead of lengthening it, so it counts as 0 and passes even beside a
    // word at the limit.
    const int word = c == ' ' ? 0 : word_length_at(state);
    // The swap must come before the printable test, which knows an allowed backslash only in its
    // held form outside the theme editor.
    if (c == '\\' && (theme_editor || settings.backslash_allowed)) c = editor_backslash;
    const bool word_limited = theme_editor || !settings.backslash_allowed;
    const int length = text_length(state);
    // Inserting lengthens the text, so the text's length is what counts. Overwriting may go on in
    // a full text as long as the cursor is below the capacity.
    const bool full = settings.insert_mode ? length >= capacity : state.cursor >= capacity;
    if ((word_limited && word >= editor_word_limit) || !printable(c, theme_editor) || full) {
        outcome.effect = EditorEffect::beep;
        return outcome;
    }
    if (c == ' ' && state.cursor == 0) return outcome;  // no leading blank
    if (settings.insert_mode) {
        std::memmove(state.text + state.cursor + 1, state.text + state.cursor,
                     static_cast<std::size_t>(length - state.cursor + 1));
        state.text[state.cursor] = static_cast<char>(c);
    } else {
        // Overwriting at the end replaces the NUL, so a new one is set behind it first. The
        // capacity leaves two bytes of the buffer spare, which keeps this write inside it.
        if (state.cursor >= length) state.text[state.cursor + 1] = '\0';
        state.text[state.cursor] = static_cast<char>(c);
    }
    if (state.cursor < capacity) ++state.cursor;
    if (state.width == 1) {
        outcome.ends = true;
        outcome.result = 0;
    }
    return outcome;
}

}  // namespace

// The smaller of what the box shows and what the buffer holds, less two bytes for the NUL and the
// line feed that editor_finish adds. A box of 40 by 3 with slack 5 gives 115, but a buffer of 100
// lowers that to 98.
int editor_capacity(const EditorState& state, int wrap_slack) {
    int by_box = state.width * state.rows - wrap_slack;
    int by_buffer = state.buffer_size >= 2 ? static_cast<int>(state.buffer_size - 2) : 0;
    return std::max(0, std::min(by_box, by_buffer));
}

EditorLayout editor_layout(const char* text, int width, int rows, int cursor) {
    EditorLayout layout;
    const int length = static_cast<int>(std::strlen(text));
    // The NUL gets a cell too, so that the cursor can stand behind the last character.
    layout.cells.resize(static_cast<std::size_t>(length) + 1);
    int column = 0, row = 0, row_start = 0;
    for (int i = 0; i <= length;) {
        // The last row never wraps: what does not fit there gets columns from width upward, which
        // edit_box_draw skips.
        if (column >= width && row + 1 < rows) {
            // The word that overflows moves whole to the next row; a word
            // as long as the row is cut at its end.
            int j = i;
            while (j > row_start && text[j] != ' ') --j;
            int position = i - 1;
            // With width 5, "abc defg" overflows at i = 5 and the blank is found at j = 3. The gap
            // is 2 cells from column 3, and the next row starts at 4, so the d is placed a second
            // time. If the overflowing character is itself the blank, count is 0 and its cell lies
            // at column width, outside the row.
            if (text[j] == ' ') {
                int count = i - j;
                layout.gaps.push_back({row, width - count, count});
                layout.wrap_slack += count;
                position = j;
                layout.cells[static_cast<std::size_t>(j)] = {width - count, row};
            }
            // A blank that overflowed was not placed by the code below, so a cursor on it must be
            // set here.
            if (cursor == position)
                layout.cursor = layout.cells[static_cast<std::size_t>(position)];
            ++row;
            i = position + 1;
            row_start = i;
            column = 0;
            layout.row_starts.push_back(i);
            continue;
        }
        layout.cells[static_cast<std::size_t>(i)] = {column, row};
        if (cursor == i) layout.cursor = {column, row};
        ++column;
        ++i;
    }
    return layout;
}

KeyOutcome editor_handle_key(EditorState& state, pc::KeyCode key, EditBoxSettings& settings) {
    KeyOutcome outcome;
    const bool theme_editor = flavor().editor_theme_keys;
    // The slack is the one stored by the last drawing, not one worked out for the text as this key
    // will leave it.
    const int capacity = editor_capacity(state, settings.wrap_slack);
    const int length = text_length(state);
    const int row_step = state.width - settings.wrap_slack;
    auto end_with = [&](pc::KeyCode result) {
        outcome.ends = true;
        outcome.result = result;
        return outcome;
    };
    switch (key) {
        case pc::key_enter:
            // An empty box ignores Enter, except during a replay outside the theme editor. There
            // edit_box_draw returns Enter without reading a key, and edit_box_run would loop on it
            // for ever.
            if (length > 0 || (!theme_editor && settings.replay_target != 0)) return end_with(key);
            return outcome;
        case pc::key_f1:
            return end_with(key);
        case pc::key_escape:
            if (!settings.escape_allowed) return outcome;
            // The value stays non-zero, so Esc still passes the test above in a later run.
            settings.escape_allowed = 2;
            return end_with(key);
        case pc::key_f10:
            if (theme_editor) {
                outcome.effect = EditorEffect::beep;
                return outcome;
            }
            [[fallthrough]];
        case pc::key_page_up:
        case pc::key_page_down:
            if (!theme_editor && settings.list_editing) return end_with(key);
            return outcome;
        case pc::key_f2:
            if (!theme_editor && settings.overlay_open) {
                outcome.effect = EditorEffect::beep;
            } else if (settings.topic_window != 0) {
                outcome.effect = EditorEffect::topic_view;
            }
            return outcome;
        case pc::key_f3:
            if (theme_editor) {
                if (settings.prompts_window != 0) outcome.effect = EditorEffect::f3_action;
            } else if (settings.overlay_open) {
                outcome.effect = EditorEffect::beep;
            } else if (settings.prewriting_window != 0) {
                outcome.effect = EditorEffect::f3_action;
            }
            return outcome;
        case pc::key_shift_f10:
            // writer asked its exit question when the key was read.
            outcome.effect = theme_editor ? EditorEffect::exit_question : EditorEffect::beep;
            return outcome;
        case pc::key_home:
            state.cursor = 0;
            return outcome;
        case pc::key_ctrl_backspace:
            state.text[0] = '\0';
            state.cursor = 0;
            return outcome;
        case pc::key_end:
            // In a full text the cursor stops on the last character, not behind it, so overwriting
            // can still type there: length and capacity 20 give 19.
            state.cursor = std::max(0, std::min(length, capacity - 1));
            return outcome;
        case pc::key_left:
            state.cursor = std::max(0, state.cursor - 1);
            return outcome;
        case pc::key_right:
            state.cursor = std::min(length, state.cursor + 1);
            return outcome;
        case pc::key_up:
            state.cursor = std::max(0, state.cursor - row_step);
            return outcome;
        case pc::key_down:
            state.cursor = std::min(length, state.cursor + row_step);
            return outcome;
        case pc::key_shift_tab:
        case pc::key_ctrl_left:
            if (state.cursor != 0) {
                // The first step back leaves the start of the current word, so in "ab cd" the
                // cursor goes from 3 to 0, and from 5 to 3.
                --state.cursor;
                while (state.cursor > 0 && state.text[state.cursor - 1] != ' ') --state.cursor;
            }
            return outcome;
        case pc::key_tab:
        case pc::key_ctrl_right:
            if (state.text[state.cursor] != '\0') {
                // Stepping first, then testing the character behind the cursor, stops at the start
                // of the next word, or at the NUL when there is none.
                ++state.cursor;
                while (state.text[state.cursor] != '\0' && state.text[state.cursor - 1] != ' ')
                    ++state.cursor;
            }
            return outcome;
        case pc::key_backspace:
            if (state.cursor != 0) {
                --state.cursor;
                delete_at(state, state.cursor);
            }
            return outcome;
        case pc::key_delete:
            delete_at(state, state.cursor);
            return outcome;
        case pc::key_insert:
            // edit_box_run picks the line width from this before each drawing, so the cursor is
            // thick while inserting.
            settings.insert_mode = settings.insert_mode ? 0 : 1;
            return outcome;
        default:
            return type_character(state, key, settings, capacity);
    }
}

// One character replaces one character, so the length and the cursor stay valid; the same holds
// for the way back.
void editor_hold_backslashes(char* text) {
    for (; *text; ++text)
        if (*text == '\\') *text = editor_backslash;
}

void editor_restore_backslashes(char* text) {
    for (; *text; ++text)
        if (*text == editor_backslash) *text = '\\';
}

void editor_finish(EditorState& state, bool after_help, bool restore_backslashes) {
    // After F1 the text and cursor stay as they are, trailing blanks included. Otherwise the line
    // feed goes behind the NUL, outside the C string, and is left out when the buffer has no room
    // for it.
    if (!after_help) {
        int length = text_length(state);
        while (length > 0 && state.text[length - 1] == ' ') state.text[--length] = '\0';
        if (static_cast<std::size_t>(length) + 1 < state.buffer_size) state.text[length + 1] = '\n';
        if (state.cursor > length) state.cursor = length;
    }
    if (restore_backslashes) editor_restore_backslashes(state.text);
}

}  // namespace zesta
