// The pre-writing list: one idea an entry, typed into a one-row edit box
// below the notebook page that shows the list. The editor's step logic
// (which key moves where, which is refused) is prewriting_list_step.h; this
// file runs the windows round it.
#include "writer/sections/prewriting.h"

#include <algorithm>
#include <string>

#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/lesson/theme_reading.h"
#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"
#include "writer/sections/prewriting_list_step.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr const char* prompts_instruction =
    "Use WORDS or PHRASES to answer the question,\\then press ENTER to continue.";
constexpr const char* free_list_instruction =
    "Use words or phrases, then press ENTER to enter another idea, or press F10 if you are "
    "done. To edit previous entries, use Pg-Up or Pg-Down to move highlight.";
constexpr int shortfall_wait_ticks = 50;

Shown prompt_shown(const Lesson& lesson) { return {1, 5, lesson.state.highlight_colour, 15}; }

char* entry_buffer(LessonState& state, int entry) {
    return state.lists.prewriting[static_cast<std::size_t>(entry)].data();
}

// One entry in an edit box; list editing lets F10, PgUp and PgDn end it.
pc::KeyCode edit_entry(Lesson& lesson, int entry, ListPlace place, WindowHandle box) {
    LessonState& state = lesson.state;
    notebook_view(lesson.table, state.lists, box, entry, 1);
    const int16_t kept = state.editor.list_editing;
    state.editor.list_editing = 1;
    const bool popped = place == ListPlace::popped_up;
    bool on_screen = false;
    pc::KeyCode key = run_entry_box(lesson, entry_buffer(state, entry), prewriting_entry_size,
                                    lesson_format(lesson, state.entry_help.c_str(), false),
                                    popped ? BoxPlace::popped_up : BoxPlace::in_place,
                                    popped ? Shown{1, 4, 0, 15} : Shown{1, 5, 0, 15}, pc::key_home,
                                    &on_screen);
    state.editor.list_editing = kept;
    // A box the screen has no room for (a prompt that fills it) read no key:
    // the step waits for one as it does in view mode, else the list editor
    // would open box after box without end.
    if (!on_screen) key = read_key();
    return key;
}

// The theme's prompts, each answered into the next entry. At most 20 are
// asked (the list holds no more); the pairs beyond them are read past.
// Returns how many were asked.
int ask_theme_prompts(Lesson& lesson) {
    LessonState& state = lesson.state;
    int asked = 0;
    for (const char* line = theme_next_text(state.theme); line != nullptr && *line != '\0';
         line = theme_next_text(state.theme)) {
        if (asked == prewriting_most_prompts) {
            theme_next_help(state.theme);
            continue;
        }
        lesson_count_step(lesson);
        const WindowHandle prompt =
            show_text_window(lesson, lesson_message_text(lesson, line), prompt_shown(lesson));
        const char* help = theme_next_help(state.theme);
        notebook_view(lesson.table, state.lists, state.windows.prewriting_box, asked, 1);
        run_entry_box(lesson, entry_buffer(state, asked), prewriting_entry_size,
                      lesson_format(lesson, help != nullptr ? help : "", false), BoxPlace::in_place,
                      Shown{1, 5, 0, 15});
        lesson_close_from(lesson, prompt);
        ++asked;
    }
    return asked;
}

// Where the list editor's replay hands over: the entry the save was made
// on when no idea had been selected yet (the save kept it in the selected
// item's place, which is 0 again from here), else the first empty entry;
// never past the first empty entry, so no gap can be typed.
int resumed_entry(LessonState& state) {
    const int filled = prewriting_filled_count(state.lists);
    int entry = filled;
    if (state.resume.select_count == 0) {
        entry = std::clamp<int>(state.resume.selected_item, 0, filled);
        state.selected_item = 0;
    }
    return prewriting_skip_used(state.lists, entry);
}

void show_shortfall(Lesson& lesson) {
    const std::string text = "You have to enter a total of " +
                             std::to_string(lesson.state.required_entries) +
                             " lines before you can move on to the next section.";
    const WindowHandle box = show_text_window(lesson, text, Shown{1, 5, 0, 12});
    key_prompt_wait(lesson.screen, 0, shortfall_wait_ticks);
    lesson_close_from(lesson, box);
}

}  // namespace

SectionEnd section_pre_box_title(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    const int rows = state.section_count + 2;
    const WindowHandle frame = window_open(table);
    if (frame != 0) {
        window_set_indent(table, frame, 1);
        window_set_rows(table, frame, rows);
        window_show(table, frame, 2, 5, 0, 7, 0);
    }
    state.windows.prewriting_frame = frame;
    state.lists.list_scroll_bar = frame;
    state.prewriting_title = lesson_message_text(lesson, next_script_text(lesson));
    const WindowHandle box = window_open(table);
    state.windows.prewriting_box = box;
    if (box == 0) return SectionEnd::go_on;
    window_set_title(table, box, state.prewriting_title);
    window_set_rows(table, box, rows);
    window_show(table, box, 1, 5, 15, 0, 0);
    return SectionEnd::go_on;
}

SectionEnd section_pre(Lesson& lesson, const CommandLine& command) {
    LessonState& state = lesson.state;
    state.required_entries = static_cast<int16_t>(prewriting_required_clamp(command.number));
    state.no_wait_count = state.required_entries;
    state.windows.instruction = show_text_window(lesson, prompts_instruction, Shown{1, 6, 0, 14});
    const int asked = ask_theme_prompts(lesson);
    lesson_close_from(lesson, state.windows.instruction);
    state.windows.instruction = show_text_window(lesson, free_list_instruction, Shown{1, 6, 0, 14});
    show_text_window(lesson, lesson_message_text(lesson, next_script_text(lesson)),
                     prompt_shown(lesson));
    state.entry_help = help_line_text(next_script_text(lesson));
    for (;;) {
        // Each pass, after a shortfall too, starts on the entry after the
        // theme's prompts.
        state.current_entry = static_cast<int16_t>(asked);
        prewriting_list_loop(lesson, ListPlace::in_place, state.windows.prewriting_box);
        // A replay that runs on past the list replays a student who left it:
        // ideas removed later with F3 make no shortfall here (its box would
        // loop the replay until the steps run out).
        if (replaying(lesson)) break;
        if (prewriting_filled_count(state.lists) >= state.required_entries) break;
        show_shortfall(lesson);
    }
    lesson_close_from(lesson, state.windows.title);
    state.windows.prewriting_label =
        show_text_window(lesson, " F3 Pre-Writing ", Shown{3, 5, 1, 14});
    const WindowHandle f3_box = window_open(lesson.table);
    if (f3_box != 0) window_set_title(lesson.table, f3_box, state.prewriting_title);
    state.windows.f3_box = f3_box;
    state.editor.prewriting_window = f3_box;
    lesson_praise(lesson, Praise::good);
    return SectionEnd::go_on;
}

void prewriting_list_loop(Lesson& lesson, ListPlace place, WindowHandle box) {
    LessonState& state = lesson.state;
    const ListMode mode = state.writing_over ? ListMode::view : ListMode::edit;
    const pc::KeyCode kept_replay_key = state.replay_key;
    state.replay_key = pc::key_f10;
    int entry = prewriting_skip_used(state.lists, state.current_entry);
    for (;;) {
        const bool was_replaying = replaying(lesson);
        lesson_count_step(lesson);
        ++state.list_step_count;
        // A replay walks the steps the student took, up to the saved count,
        // never past the first empty entry (the keys are not known: a step
        // may have gone back).
        if (replaying(lesson) && state.resume.list_step_count != 0) {
            if (state.list_step_count >= state.resume.list_step_count) break;
            entry = std::min(entry + 1, prewriting_filled_count(state.lists));
            continue;
        }
        if (was_replaying && !replaying(lesson)) entry = resumed_entry(state);
        entry = prewriting_step_entry(state.lists, entry, mode);
        state.list_entry = static_cast<int16_t>(entry);
        pc::KeyCode key;
        if (mode == ListMode::edit) {
            key = edit_entry(lesson, entry, place, box);
        } else {
            notebook_view(lesson.table, state.lists, box, entry, 1);
            key = read_key();
        }
        const ListStepResult step = prewriting_list_step(state.lists, entry, key);
        if (step.refused) refuse_key();
        entry = step.entry;
        if (step.leave) break;
    }
    state.current_entry = static_cast<int16_t>(entry);
    state.list_entry = -1;
    state.replay_key = kept_replay_key;
}

}  // namespace zesta
