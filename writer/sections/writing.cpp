// The writing sections. The theme's texts come in script order; the body
// block's prompt pairs are read again for every sentence of the loop (the
// pair of the chosen idea, the last pair for ideas beyond the block). In a
// replay no editor opens and no count or flag changes here: the texts and
// counts come from the work file.
#include "writer/sections/writing.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lib/lesson/theme_reading.h"
#include "lib/window/window_draw.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr int completion_rows = 3;
constexpr int sentence_rows = 4;
// The completion buffer keeps the sentence beginning, its blank, the NUL
// and the editor's LF.
constexpr std::size_t completion_beginning_limit = completion_buffer_size - 3;

const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

// An edit box on buffer (of size bytes), shown in place under the message.
pc::KeyCode edit_in_place(Lesson& lesson, int rows, char* buffer, std::size_t size,
                          const std::string& help, pc::KeyCode first_key) {
    const WindowHandle box = window_open(lesson.table);
    if (box == 0) return 0;
    const std::string help_list = string_list_of(help);
    window_make_edit_box(lesson.table, box, rows, buffer, size, help_list.c_str(), first_key);
    const EditInProgress editing(lesson.state, buffer, size);
    return static_cast<pc::KeyCode>(window_show(lesson.table, box, 1, 5, 0, 15, 0));
}

// Closes the section's message (and every window after it).
void close_message(Lesson& lesson) {
    lesson_close_from(lesson, lesson.state.windows.message);
    lesson.state.message_pending = false;
}

}  // namespace

SectionEnd section_theme(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    if (state.message_pending) wait_for_reader(lesson);
    lesson_show_message(lesson, or_empty(theme_next_text(state.theme)));
    // The message's own help: F1 during its wait, gone with the message.
    const WindowHandle lesson_help = state.windows.help;
    const WindowHandle help = window_open(lesson.table);
    if (help != 0) {
        window_add_text_copy(lesson.table, help,
                             lesson_format(lesson, or_empty(theme_next_help(state.theme)), false));
        state.windows.help = help;
    } else {
        theme_next_help(state.theme);
    }
    lesson_fkey_wait(lesson);
    state.windows.help = lesson_help;
    close_message(lesson);
    return SectionEnd::go_on;
}

SectionEnd section_complete(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    if (state.message_pending) wait_for_reader(lesson);
    const std::string prompt = or_empty(theme_next_text(state.theme));
    std::string beginning = lesson_message_text(lesson, or_empty(theme_next_text(state.theme)));
    const std::string help = lesson_format(lesson, or_empty(theme_next_help(state.theme)), false);

    // A replay keeps the sentence the work file brought back. A theme line
    // of any length is cut to what the buffer holds.
    if (!replaying(lesson)) {
        beginning.resize(std::min(beginning.size(), completion_beginning_limit));
        beginning += ' ';
        list_entry_set(state.completion_buffer, beginning);
    }
    lesson_show_message(lesson, prompt.c_str());
    edit_in_place(lesson, completion_rows, state.completion_buffer.data(),
                  state.completion_buffer.size(), help, pc::key_end);
    close_message(lesson);
    return SectionEnd::go_on;
}

SectionEnd section_write_placed(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    LessonLists& lists = state.lists;
    // A full notepad takes no more sentences (a place on an entry past the
    // count would make the work file unusable).
    if (!replaying(lesson) && state.notepad_count >= 0 && state.notepad_count < notepad_limit) {
        const int entry = state.notepad_count;
        edit_in_place(lesson, sentence_rows, lists.notepad[entry].data(), notepad_entry_size,
                      state.current_help, pc::key_end);
        ++lists.draft_count;
        lists.draft_position[entry] = static_cast<uint8_t>(lists.draft_count);
        ++state.notepad_count;
    }
    close_message(lesson);
    state.notepad_count = std::min<int16_t>(state.notepad_count, notepad_limit);
    return SectionEnd::go_on;
}

SectionEnd section_pick_inst(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    const std::string text = or_empty(script_next_line(state.script));
    const char* help = script_next_line(state.script);
    state.windows.pick_instruction = window_open(lesson.table);
    if (state.windows.pick_instruction != 0)
        window_add_text_copy(lesson.table, state.windows.pick_instruction,
                             lesson_message_text(lesson, text.c_str()));
    state.pick_help = lesson_format(lesson, help != nullptr ? help_line_text(help) : "", false);
    state.has_pick_help = true;
    state.pick_f10_offered = false;
    return SectionEnd::go_on;
}

namespace {

constexpr const char* end_writing_line = "Press F10 to end Writing.";
constexpr const char* selection_text =
    "Select an item to write about by using arrow keys to move highlight, and then press ENTER.";
constexpr int selection_min_rows = 3;

// "select write" steps 2 to 6: the selection list beside the pick
// instruction until the student picks an idea or ends the loop.
void select_idea(Lesson& lesson) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    const int rows = std::max(state.section_count - state.message_rows + 1, selection_min_rows);
    const WindowHandle frame = window_open(table);
    window_set_indent(table, frame, 1);
    window_set_rows(table, frame, rows);
    const WindowHandle list = window_open(table);
    window_set_title(table, list, state.prewriting_title);
    window_set_rows(table, list, rows);
    const WindowHandle instruction = window_open(table);
    window_add_text_copy(table, instruction, selection_text);
    if (state.notepad_count > state.required_entries) {
        window_add_text_copy(table, instruction, end_writing_line);
        if (!state.pick_f10_offered && state.windows.pick_instruction > 0) {
            window_add_text_copy(table, state.windows.pick_instruction, end_writing_line);
            state.pick_f10_offered = true;
        }
    }
    if (state.windows.pick_instruction > 0)
        window_show(table, state.windows.pick_instruction, 1, 5, state.highlight_colour, 15, 0);
    window_show(table, frame, 2, 5, 0, 7, 0);
    window_show(table, list, 1, 5, 15, 0, 0);
    window_show(table, instruction, 1, 6, 0, 14, 0);

    // The frame holds the list's scroll bar while it is up.
    const WindowHandle scroll_bar = state.lists.list_scroll_bar;
    state.lists.list_scroll_bar = frame;
    state.writing_ended = select_item(lesson, list) != 0;
    state.lists.list_scroll_bar = scroll_bar;
    lesson_close_from(lesson, frame);
    lesson_erase(lesson, state.windows.pick_instruction);
}

// The prompt and help of a sentence about the selected idea: the body
// block's pair for it, or the script's own prompt line and help line.
struct WritePrompt {
    std::string prompt, help;
    bool from_theme = false;
};

WritePrompt write_prompt(Lesson& lesson, const char* line) {
    LessonState& state = lesson.state;
    WritePrompt prompt;
    if (theme_prompt_line == line) {
        const BodyPair pair = theme_body_pair(state.theme, state.selected_item);
        prompt.prompt = pair.prompt;
        prompt.help = pair.help;
        prompt.from_theme = true;
    } else {
        prompt.prompt = line;
        const char* help = script_next_line(state.script);
        prompt.help = help != nullptr ? help_line_text(help) : "";
    }
    return prompt;
}

// A full notepad ends the loop. The closing "goto loop" comes next, so no
// later "write" moves the theme past its body block: this one does.
void end_loop_at_full_notepad(Lesson& lesson, const WritePrompt& prompt) {
    lesson.state.writing_ended = true;
    if (prompt.from_theme) theme_to_body_end(lesson.state.theme);
}

// "write" step 4: the idea beside the pointer and the sentence box on the
// next notepad entry.
void write_sentence(Lesson& lesson, const WritePrompt& prompt) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    // Only the loop ends at a full notepad: a "write" after it has no loop
    // to end, and ending one would hide every later message.
    const bool in_loop = !state.writing_over;
    if (state.notepad_count >= notepad_loop_limit) {
        if (in_loop)
            end_loop_at_full_notepad(lesson, prompt);
        else
            box_notepad_full(lesson);
        return;
    }
    const int item = std::clamp<int>(state.selected_item, 0, list_slots - 1);
    const WindowHandle idea = window_open(table);
    window_add_text_copy(table, idea, list_entry_text(state.lists.prewriting[item]));
    window_set_indent(table, idea, 4);
    window_show(table, idea, 1, 5, 7, 0, 0);
    window_place_picture(table, idea, 3, "pointer.def");
    edit_in_place(lesson, sentence_rows, state.lists.notepad[state.notepad_count].data(),
                  notepad_entry_size, lesson_format(lesson, prompt.help.c_str(), false), pc::key_home);
    state.lists.prewriting_used[item] = 1;
    ++state.notepad_count;
    if (state.notepad_count >= notepad_loop_limit) {
        state.notepad_count = notepad_loop_limit;
        if (in_loop) end_loop_at_full_notepad(lesson, prompt);
    }
}

// "write" from its step 1: the script stands on the "write" (or "select
// write") line.
void write_steps(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (state.message_pending) wait_for_reader(lesson);
    const char* line = script_next_line(state.script);
    if (line == nullptr) return;
    if (state.writing_ended) {
        // The loop is over: the theme goes on after its body block.
        if (theme_prompt_line == line) theme_to_body_end(state.theme);
        close_message(lesson);
        return;
    }
    const WritePrompt prompt = write_prompt(lesson, line);
    lesson_show_message(lesson, prompt.prompt.c_str());
    if (!replaying(lesson)) write_sentence(lesson, prompt);
    close_message(lesson);
}

}  // namespace

SectionEnd section_select_write(Lesson& lesson, const CommandLine&) {
    if (!lesson.state.writing_ended) select_idea(lesson);
    write_steps(lesson);
    return SectionEnd::go_on;
}

SectionEnd section_write(Lesson& lesson, const CommandLine&) {
    write_steps(lesson);
    return SectionEnd::go_on;
}

void writing_loop_close(Lesson& lesson) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    state.writing_ended = false;
    state.writing_over = true;
    state.message_pending = false;
    lesson_close_from(lesson, state.windows.title);
    state.windows.writing_label = window_open(table);
    window_add_text_copy(table, state.windows.writing_label, " F4 Writing ");
    window_show(table, state.windows.writing_label, 1, 5, 1, 14, 0);
    state.windows.writing_notepad = window_open(table);
    window_set_title(table, state.windows.writing_notepad, "Writing Notepad");
    lesson_praise(lesson, Praise::good_exclamation);
}

}  // namespace zesta
