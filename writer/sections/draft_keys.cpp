// The organizing pages' operations on the draft: F5 Add, F6 Remove, F7
// Move (with the placing step that Add shares) and F8 Edit. Each marks its
// label while it runs. With nothing highlighted (the highlight at the draft
// count) Remove and Edit start on the first sentence, Move on the last; on
// an empty draft they only beep.
#include <algorithm>
#include <string>

#include "lib/hooks.h"
#include "lib/window/window_draw.h"
#include "lib/draft/draft.h"
#include "writer/draft/notepad_moves.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"
#include "writer/sections/organizing.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr const char* remove_text =
    "Use arrow keys to select sentence to remove, and press ENTER. Press ESC to abort.";
constexpr const char* remove_help =
    "When you remove a sentence from your Paragraph Draft it will be stored in the Writing Notepad. "
    "If you want, you can bring it back later by using Add.";
constexpr const char* move_text =
    "Use arrow keys to select the sentence to move, and press ENTER. Press ESC to abort.";
constexpr const char* placing_text =
    "Use arrow keys to move the highlighted sentence to a new position, and press ENTER.";
constexpr const char* edit_text = "Use Pg-Up or Pg-Down to select the sentence to edit. Press F10 when done.";
constexpr const char* add_help =
    "You may edit a previous entry before adding it to the paragraph, or you can Pg-Down past the "
    "last entry to add a new sentence.\\\\After you select your sentence (F10) you will be asked "
    "where you want to place it in the paragraph.";
constexpr const char* type_text =
    "Type the sentence you want to add to your Paragraph Draft. Press ENTER when finished. Press "
    "ESC to abort.";
constexpr const char* type_help =
    "After typing your sentence you will be asked where you want to place it in the paragraph.";
constexpr const char* close_body_text = "Now bring the body of your paragraph to a close.";
constexpr int close_body_from = 13;  // sentences in the draft
constexpr int box_rows = 3;

// Nothing is highlighted when the index is negative or at or past the draft count. With 5
// sentences, 0 to 4 are real highlights and 5 is none; on an empty draft every value counts as
// none.
bool highlights_nothing(const LessonState& state) {
    return state.draft_highlight < 0 || state.draft_highlight >= state.lists.draft_count;
}

// Up and Down within the draft's sentences until Enter or Esc; true on Enter.
bool choose_sentence(Lesson& lesson, const char* help) {
    // Moves only draft_highlight and leaves the draft itself alone, so the caller acts on the
    // highlight after true and has nothing to undo after false. The highlight must be on a
    // sentence at the start, since Enter accepts it as it stands.
    LessonState& state = lesson.state;
    // The callers turn an empty draft away first; with no sentences this would be -1 and Down
    // would set the highlight to -1. It can be worked out once because nothing in the loop changes
    // the count.
    const int last = state.lists.draft_count - 1;
    for (;;) {
        draft_redraw(lesson);
        switch (read_key()) {
            case pc::key_up:
                state.draft_highlight = static_cast<int16_t>(std::max(state.draft_highlight - 1, 0));
                break;
            case pc::key_down:
                state.draft_highlight = static_cast<int16_t>(std::min(state.draft_highlight + 1, last));
                break;
            case pc::key_f1:
                // A caller without a help text passes null, and F1 then just redraws the draft.
                if (help != nullptr)
                    box_show_and_wait(lesson, help, BoxPosition::middle, BoxColour::warning, BoxWait::rows);
                break;
            case pc::key_enter:
                return true;
            case pc::key_escape:
                return false;
            default:
                break;
        }
    }
}

void close_body_reminder(Lesson& lesson) {
    // With 12 sentences nothing appears; from the 13th on the reminder comes up at each call.
    if (lesson.state.lists.draft_count >= close_body_from)
        box_show_and_wait(lesson, close_body_text, BoxPosition::middle, BoxColour::instruction, BoxWait::long_pause);
}

bool notepad_full_and_placed(const LessonState& state) {
    // While the notepad still has room the answer is false at once, even if every entry so far is
    // placed, because a new sentence can still be typed.
    if (state.notepad_count < usable_entries) return false;
    for (int entry = 0; entry < usable_entries; ++entry) {
        if (draft_entry_free(state.lists, entry)) return false;
    }
    return true;
}

bool some_entry_free(const LessonState& state) {
    // Looks only at entries below notepad_count, so the empty slot for the next new sentence does
    // not count as free. An empty notepad gives false and sends draft_add to type_new_sentence.
    for (int entry = 0; entry < state.notepad_count; ++entry) {
        if (draft_entry_free(state.lists, entry)) return true;
    }
    return false;
}

// Add with every sentence placed: a new one typed in a box of its own.
void type_new_sentence(Lesson& lesson) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    // The first slot after the entries in use. It is below usable_entries here: draft_add has
    // already turned away a full notepad with all placed, and comes here only when no entry is
    // free.
    const int entry = state.notepad_count;
    const WindowHandle instruction = box_open(lesson, type_text, BoxPosition::upper_quarter, BoxColour::instruction);
    const WindowHandle box = window_open(table);
    const std::string help = string_list_of(type_help);
    window_make_edit_box(table, box, box_rows, state.lists.notepad[entry].data(), notepad_entry_size,
                         help.c_str(), pc::key_end);
    // 1 lets Esc end the edit; a 2 found here afterwards means that the sentence was given up. The
    // field goes back to 0 before leaving, so that later edits do not take over the permission.
    state.editor.escape_allowed = 1;
    {
        // The braces end this object with the pop-up, before the entry is cleared or counted
        // below.
        const EditInProgress editing(state, state.lists.notepad[entry].data(), notepad_entry_size);
        window_pop_up(table, box, 1, 4, 0, 15, 0);
    }
    if (state.editor.escape_allowed == 2)
        state.lists.notepad[entry].fill('\0');
    else
        ++state.notepad_count;
    state.editor.escape_allowed = 0;
    state.notepad_cursor = static_cast<int16_t>(entry);
    // The box was opened after the instruction, so closing from the instruction takes both; the
    // box is the starting point only when the instruction has no window.
    lesson_close_from(lesson, instruction > 0 ? instruction : box);
}

}  // namespace

void draft_placing_step(Lesson& lesson) {
    LessonState& state = lesson.state;
    const WindowHandle instruction = box_open(lesson, placing_text, BoxPosition::middle, BoxColour::instruction);
    // The sentence is already in the draft and each arrow swaps it there at once, so Enter merely
    // stops. Esc falls to the default case and is ignored: there is no way to abort at this point.
    for (bool placing = true; placing;) {
        draft_redraw(lesson);
        switch (read_key()) {
            case pc::key_up:
                draft_swap(state.lists, state.draft_highlight, DraftDirection::up);
                break;
            case pc::key_down:
                draft_swap(state.lists, state.draft_highlight, DraftDirection::down);
                break;
            case pc::key_enter:
                placing = false;
                break;
            default:
                break;
        }
    }
    lesson_close_from(lesson, instruction);
}

void draft_remove_sentence(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (state.lists.draft_count <= 0) {
        refuse_key();
        return;
    }
    label_mark(lesson, state.windows.remove_label);
    const WindowHandle instruction = box_open(lesson, remove_text, BoxPosition::middle, BoxColour::instruction);
    // Must come before the choice: with 5 sentences and the highlight at 5, an immediate Enter
    // would otherwise hand draft_remove a position that holds no sentence.
    if (highlights_nothing(state)) state.draft_highlight = 0;
    // The removal happens only on Enter. After Esc the draft is unchanged, but the highlight stays
    // where the arrows left it.
    if (choose_sentence(lesson, remove_help)) draft_remove(state.lists, state.draft_highlight);
    lesson_close_from(lesson, instruction);
    draft_redraw(lesson);
    label_unmark(lesson, state.windows.remove_label);
}

void draft_move_sentence(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (state.lists.draft_count <= 0) {
        refuse_key();
        return;
    }
    label_mark(lesson, state.windows.move_label);
    // The last sentence is count - 1, so 4 in a draft of 5.
    if (highlights_nothing(state)) state.draft_highlight = static_cast<int16_t>(state.lists.draft_count - 1);
    const WindowHandle instruction = box_open(lesson, move_text, BoxPosition::middle, BoxColour::instruction);
    const bool chosen = choose_sentence(lesson, nullptr);
    // Closed before the placing step, which opens its own instruction at the same middle position.
    lesson_close_from(lesson, instruction);
    if (chosen) draft_placing_step(lesson);
    draft_redraw(lesson);
    label_unmark(lesson, state.windows.add_label);
    label_unmark(lesson, state.windows.move_label);
}

void draft_edit_sentence(Lesson& lesson) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    if (state.lists.draft_count <= 0) {
        refuse_key();
        return;
    }
    const WindowHandle instruction = box_open(lesson, edit_text, BoxPosition::upper_quarter, BoxColour::instruction);
    label_mark(lesson, state.windows.edit_label);
    if (highlights_nothing(state)) state.draft_highlight = 0;
    for (bool editing = true; editing;) {
        draft_redraw(lesson);
        // draft_entry_at counts positions from 1 while the highlight counts from 0, so highlight 0
        // asks for position 1. A negative answer leaves the loop, and the clean-up after it still
        // runs.
        const int entry = draft_entry_at(state.lists, state.draft_highlight + 1);
        if (entry < 0) break;
        // A reference to the notepad's own slot: the edit box writes straight into it, so there is
        // no step that stores the result.
        auto& sentence = state.lists.notepad[entry];
        // The sentence's text is copied as the help before the edit changes it. The string has to
        // outlive the box, which is given only a pointer to its characters.
        const std::string help = string_list_of(list_entry_text(sentence));
        const WindowHandle box = window_open(table);
        window_make_edit_box(table, box, box_rows, sentence.data(), notepad_entry_size, help.c_str(), pc::key_home);
        state.editor.list_editing = 1;
        int key = 0;
        {
            // Inside these braces the name hides the loop's flag of the same name; the flag is
            // changed only further down.
            const EditInProgress editing(state, sentence.data(), notepad_entry_size);
            key = window_pop_up(table, box, 1, 4, 0, 15, 0);
        }
        state.editor.list_editing = 0;
        lesson_close_from(lesson, box);
        // A sentence of the draft is never left empty.
        if (sentence[0] == '\0') {
            // The key is dropped and the same sentence opens again, so even F10 cannot leave while
            // the text is empty.
            refuse_key();
            continue;
        }
        // Paging stops at the ends: in a draft of 5, Pg-Down on highlight 4 opens sentence 4
        // again. A key that is neither a paging key nor Enter or F10 also reopens the same
        // sentence.
        if (key == pc::key_page_up) {
            state.draft_highlight = static_cast<int16_t>(std::max(state.draft_highlight - 1, 0));
        } else if (key == pc::key_page_down) {
            state.draft_highlight =
                static_cast<int16_t>(std::min(state.draft_highlight + 1, state.lists.draft_count - 1));
        } else if (key == pc::key_enter || key == pc::key_f10) {
            editing = false;
        }
    }
    lesson_close_from(lesson, instruction);
    draft_redraw(lesson);
    label_unmark(lesson, state.windows.edit_label);
}

void draft_add(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (notepad_full_and_placed(state)) {
        box_notepad_full(lesson);
        return;
    }
    label_mark(lesson, state.windows.add_label);
    state.windows.pick_notepad = 0;
    // Zero tells notepad_edit_screen that it runs for Add: it shows the Add instruction and passes
    // that mode on to its key handling. That screen puts back the value it found, which is this
    // zero, so the real window is set again afterwards.
    state.lists.draft_window = 0;
    // Free entries are offered for editing and choosing first; the box for a new sentence alone
    // comes up only when there is none.
    if (some_entry_free(state)) {
        state.notepad_cursor = static_cast<int16_t>(add_cursor_start(state.lists, state.notepad_count));
        notepad_edit_screen(lesson, add_help, NotepadEscape::allowed);
        close_body_reminder(lesson);
    } else {
        type_new_sentence(lesson);
    }
    state.lists.draft_window = state.windows.paragraph_notepad;
    const int entry = state.notepad_cursor;
    // The order of the tests matters: the range check guards the array read, and draft_append runs
    // only for an entry with text. After Esc the cursor is at the entry count or at a cleared
    // slot, so an empty first character means that nothing was chosen.
    const bool placed = entry >= 0 && entry < list_slots && state.lists.notepad[entry][0] != '\0' &&
                        draft_append(state.lists, state.draft_highlight, entry);
    if (placed) {
        // The appended sentence is moved from the draft's highlight by the same step that Move
        // uses.
        draft_placing_step(lesson);
        draft_redraw(lesson);
        label_unmark(lesson, state.windows.add_label);
        label_unmark(lesson, state.windows.move_label);
    } else {
        label_unmark(lesson, state.windows.add_label);
        close_body_reminder(lesson);
    }
}

}  // namespace zesta
