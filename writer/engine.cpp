// The lesson loop: each script line is a counted step ("step C L" in the
// trace, before the line is classified, in replay too), then a command, a
// help line or a text line. Also the replay check and the section headings.
#include "writer/engine.h"

#include <string>

#include "lib/window/window_draw.h"
#include "platform/backend/backend.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "writer/dispatch.h"

namespace zesta {
namespace {

constexpr int replay_colour_base = 10;  // the WAIT window flashes through 10 to 15

// The replay check comes before the trace, so at the step that reaches the target "replay end C"
// is traced ahead of "step C". The suffix where holds the line number of a script line and is
// empty for other steps.
void count(Lesson& lesson, const std::string& where) {
    ++lesson.state.line_count;
    replay_check(lesson);
    pc::trace_line("step " + std::to_string(lesson.state.line_count) + where);
}

// Only a command's section can end the lesson. A section may also read further lines, and the loop
// in lesson_run then goes on after the last one it took.
SectionEnd run_line(Lesson& lesson, const char* line) {
    switch (line_kind(line)) {
        case LineKind::command: {
            const CommandLine command = command_line_read(line);
            return section_for(command.keyword)(lesson, command);
        }
        case LineKind::help:
            lesson_help_line(lesson, line);
            break;
        case LineKind::text:
            lesson_text_line(lesson, line);
            break;
        case LineKind::ignored:
            break;
    }
    return SectionEnd::go_on;
}

void free_lesson_files(LessonState& state) {
    text_file_free(state.script);
    text_file_free(state.title_file);
    text_file_free(state.printer_config);
}

}  // namespace

int lesson_run(Lesson& lesson) {
    LessonState& state = lesson.state;
    state.line_count = 0;
    for (const char* line = state.script.line; line != nullptr;
         line = text_file_next_line(state.script)) {
        // Counted before the line runs, because a section may move the script on and the trace
        // must carry the number of this line.
        count(lesson, " " + std::to_string(text_file_line_number(state.script, line)));
        if (run_line(lesson, line) == SectionEnd::lesson_ends) break;
    }
    // Both ways out of the loop, a section that ends the lesson and a script that runs out, come
    // through here.
    free_lesson_files(state);
    return 0;
}

void lesson_count_step(Lesson& lesson) { count(lesson, ""); }

bool replaying(const Lesson& lesson) { return lesson.state.editor.replay_target != 0; }

ReplayStep replay_step(int line_count, int replay_target) {
    ReplayStep step;
    // Step 8 gives 8 mod 6 = 2 and so colour 12; step 12 starts the round again at 10.
    step.wait_colour = line_count % 6 + replay_colour_base;
    // A target that the count has already passed ends the replay as well, not only an exact match.
    step.ends = line_count >= replay_target;
    return step;
}

void replay_check(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (!replaying(lesson)) return;
    const ReplayStep step = replay_step(state.line_count, state.editor.replay_target);
    const WindowHandle wait = state.windows.wait;
    // The handle is tested before the window is looked up, and the window before it is asked
    // whether it shows. Without a visible WAIT window the replay still runs and ends in the same
    // way.
    const bool wait_shown =
        wait > 0 && lesson.table.window(wait) != nullptr && lesson.table.window(wait)->on_screen();
    if (wait_shown) window_redraw_floating(lesson.table, wait, step.wait_colour);
    if (step.ends) replay_end(lesson);
}

void replay_end(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (!replaying(lesson)) return;
    lesson_erase(lesson, state.windows.wait);
    // From here on writer_read_key reads the keyboard again instead of answering with replay_key.
    state.editor.replay_target = 0;
    pc::trace_line("replay end " + std::to_string(state.line_count));
}

void lesson_stop(const std::string& text) {
    bgi::cleardevice();
    pc::console_write(text);
    pc::bios_read_and_drain();
    pc::dos_exit(1);
}

// Any colour of 6 or above comes back as 4, while a lower one just moves up by one.
int16_t next_highlight_colour(int16_t colour) {
    const int next = colour + 1;
    return static_cast<int16_t>(next >= 7 ? 4 : next);
}

void lesson_heading(Lesson& lesson, const char* text) {
    LessonState& state = lesson.state;
    state.heading_seen = true;
    state.highlight_colour = next_highlight_colour(state.highlight_colour);
    // Only the redraw depends on the Sections list: the colour has already moved on, so headings
    // count towards it even while no list is open.
    if (state.windows.sections_list > 0)
        window_redraw_marked(lesson.table, state.windows.sections_list, text,
                             state.highlight_colour, false);
    if (std::string_view(text) == "Organizing") state.organizing = true;
}

}  // namespace zesta
