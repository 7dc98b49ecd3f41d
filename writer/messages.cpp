// Text and help lines, the waits that hold a message until the student is
// ready, and the praise windows. Every window gets a copy of its text that
// it owns: adding text writes NULs into it, and the script and theme lines
// are read again (a page back, the next pass of the writing loop).
#include <array>
#include <cstring>
#include <string>

#include "lib/format/formatted_text.h"
#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/lesson/lesson_lines.h"
#include "lib/lesson/theme_reading.h"
#include "lib/picture/picture_names.h"
#include "lib/window/window_draw.h"
#include "writer/engine.h"

namespace zesta {
namespace {

constexpr int message_wait_ticks_per_row = 100;
constexpr int help_wait_ticks_per_row = 25;

struct PraiseWindow {
    const char* text;
    int indent;
    int horizontal;
};

PraiseWindow praise_window(Praise praise) {
    switch (praise) {
        case Praise::so_far_so_good:
            return {"So far so good!", 12, 1};
        case Praise::good:
            return {"Good", 11, 1};
        case Praise::good_exclamation:
            return {"Good!", 12, 7};
        case Praise::good_work:
            return {"Good work!", 12, 1};
    }
    return {"Good", 11, 1};
}

}  // namespace

std::string lesson_format(const Lesson& lesson, const char* text, bool for_message) {
    const LessonState& state = lesson.state;
    const std::string insert(for_message && state.organizing
                                 ? list_entry_text(state.lists.notepad[0])
                                 : list_entry_text(state.answer));
    // The template is only read: a text without "%s" comes back as itself.
    FormattedText formatted = formatted_text_make(const_cast<char*>(text), insert.c_str());
    return std::string(formatted.text);
}

std::string lesson_message_text(const Lesson& lesson, const char* text) {
    return lesson_format(lesson, text, true);
}

void lesson_text_line(Lesson& lesson, const char* line) {
    LessonState& state = lesson.state;
    if (state.message_pending) wait_for_reader(lesson);
    if (*line == '\0') return;
    if (state.no_wait_count > 0)
        --state.no_wait_count;
    else
        state.message_pending = true;
    if (state.writing_ended) return;
    lesson_show_message(lesson, line);
}

WindowHandle lesson_show_message(Lesson& lesson, const char* text) {
    LessonState& state = lesson.state;
    const WindowHandle message = window_open(lesson.table);
    state.windows.message = message;
    if (message == 0) return 0;
    window_add_text_copy(lesson.table, message, lesson_message_text(lesson, text));
    // The rows as shown set the length of the next wait.
    state.message_rows = static_cast<int16_t>(
        window_show(lesson.table, message, 1, 5, state.highlight_colour, 15, 0));
    return message;
}

void lesson_help_line(Lesson& lesson, const char* line) {
    LessonState& state = lesson.state;
    const char* text = help_line_text(line);
    if (std::strcmp(line, theme_help_line.data()) == 0) {
        const char* theme_line = theme_next_text(state.theme);
        text = theme_line != nullptr ? theme_line : "";
    }
    state.current_help = lesson_format(lesson, text, false);
    state.windows.help = window_open(lesson.table);
    if (state.windows.help != 0)
        window_add_text_copy(lesson.table, state.windows.help, state.current_help);
}

void lesson_show_help(Lesson& lesson) {
    LessonState& state = lesson.state;
    const WindowHandle help = state.windows.help;
    if (help <= 0 || lesson.table.window(help) == nullptr) return;
    const int rows = window_pop_up(lesson.table, help, 4, 4, 0, 12, 0);
    state.message_rows = static_cast<int16_t>(rows);
    if (rows > 0) key_prompt_wait(lesson.screen, 0, rows * help_wait_ticks_per_row);
    window_erase(lesson.table, help);
}

void wait_for_reader(Lesson& lesson) {
    LessonState& state = lesson.state;
    for (;;) {
        const pc::KeyCode key =
            key_prompt_wait(lesson.screen, 0, state.message_rows * message_wait_ticks_per_row);
        if (key == pc::key_f1) {
            lesson_show_help(lesson);
            continue;
        }
        // The Save & Exit question has run (and the student went on): the
        // message stays.
        if (key == pc::key_shift_f10) continue;
        break;
    }
    lesson_close_from(lesson, state.windows.message);
    state.message_pending = false;
}

void lesson_fkey_wait(Lesson& lesson) {
    for (;;) {
        // The key prompt answers Space during a replay, which ends the wait.
        const int delay = lesson.state.message_rows * message_wait_ticks_per_row;
        switch (key_prompt_wait(lesson.screen, 0, delay)) {
            case pc::key_f1:
                lesson_show_help(lesson);
                break;
            case pc::key_f2:
                if (hooks().topic_view) hooks().topic_view();
                break;
            case pc::key_f3:
                if (hooks().f3_action) hooks().f3_action();
                break;
            case pc::key_space:
                return;
            default:
                break;  // Shift-F10 has been asked by the key prompt; other keys mean nothing here
        }
    }
}

std::string_view random_picture(int r) {
    const int count = static_cast<int>(reward_pictures.size());
    const int index = count * r / 32768;
    return reward_pictures[static_cast<std::size_t>(index < 0        ? 0
                                                    : index >= count ? count - 1
                                                                     : index)];
}

void lesson_praise(Lesson& lesson, Praise praise) {
    LessonState& state = lesson.state;
    const PraiseWindow shown = praise_window(praise);
    lesson_close_from(lesson, state.windows.title);
    const WindowHandle window = window_open(lesson.table);
    state.windows.title = window;
    state.message_pending = false;
    if (window == 0) return;
    window_add_text_copy(lesson.table, window, shown.text);
    window_set_indent(lesson.table, window, shown.indent);
    window_show(lesson.table, window, shown.horizontal, 5, 1, 7, 0);
    window_place_picture(lesson.table, window, 3, random_picture(pc::random15()));
}

}  // namespace zesta
