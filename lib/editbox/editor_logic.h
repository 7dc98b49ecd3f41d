#pragma once
// The edit box's logic, apart from drawing: the wrapped layout of the text
// over the box's rows, and what each key does to the text and the cursor.
#include <cstddef>
#include <vector>

#include "lib/editbox/editbox.h"

namespace zesta {

// The longest word the editor lets the user type.
constexpr int editor_word_limit = 30;
// Inside the editor a backslash is held as this character (one cell).
constexpr char editor_backslash = 31;

struct EditorState {
    char* text = nullptr;  // NUL-terminated, in a buffer of buffer_size bytes
    std::size_t buffer_size = 0;
    int cursor = 0;
    int width = 1;  // characters a row
    int rows = 1;
};

// How many characters the text may hold: width x rows less the wrap slack,
// and never more than the buffer holds besides its NUL and the LF after it.
int editor_capacity(const EditorState& state, int wrap_slack);

// The layout of a text over a box: the cell of each position (the NUL's
// included), the runs of cells that a wrap leaves empty at row ends, and
// the slack they add up to.
struct EditorCell {
    int column = 0;
    int row = 0;  // from 0
};
struct EditorGap {
    int row = 0;
    int first_column = 0;
    int count = 0;
};
struct EditorLayout {
    std::vector<EditorCell> cells;  // one per position, 0..length
    std::vector<EditorGap> gaps;
    int wrap_slack = 0;
    EditorCell cursor;
    // Positions that start a new row (the first character after a wrap).
    std::vector<int> row_starts;
};
EditorLayout editor_layout(const char* text, int width, int rows, int cursor);

// What a key asks of the editor besides the text and the cursor.
enum class EditorEffect { none, beep, topic_view, f3_action, exit_question };
struct KeyOutcome {
    bool ends = false;
    pc::KeyCode result = 0;
    EditorEffect effect = EditorEffect::none;
};
// Handles one key: edits the text and moves the cursor by the rules of the
// program's flavour and the settings (Esc may set escape_allowed to 2;
// Ins toggles insert_mode).
KeyOutcome editor_handle_key(EditorState& state, pc::KeyCode key, EditBoxSettings& settings);

// The end of an edit: blanks at the end removed and an LF after the NUL
// (not after F1), and the held backslashes turned back when asked.
void editor_finish(EditorState& state, bool after_help, bool restore_backslashes);
// Turns every backslash into the held character.
void editor_hold_backslashes(char* text);
void editor_restore_backslashes(char* text);

}  // namespace zesta
