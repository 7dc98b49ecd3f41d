// zq-te's start: the title screens, the lesson script, the choice of the
// theme and its output, the walk, and at the end a fresh start of the
// program when the teacher wants to edit another file.
#include "themeedit/editor_main.h"

#include "lib/format/formatted_text.h"
#include "lib/hooks.h"
#include "lib/speech/read_aloud.h"
#include "lib/speech/read_aloud_settings.h"
#include "lib/title/title.h"
#include "lib/window/window_draw.h"
#include "platform/bios/bios.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "themeedit/cursors.h"
#include "themeedit/dialogues.h"
#include "themeedit/output.h"
#include "themeedit/screen_windows.h"
#include "themeedit/themes.h"
#include "themeedit/walk.h"

namespace zqte {
namespace {

void title_screens(EditorState& state) {
    zesta::text_file_load(state.title_file, "title");
    step(state.title_file, 1);
    const std::string first(line_at(state.title_file));
    step(state.title_file, 1);
    const std::string second(line_at(state.title_file));
    zesta::title_screen(screen(), first, second);

    zesta::text_file_rewind(state.title_file);
    zesta::loading_box_show(screen());
    zesta::text_file_load(state.lesson_script, std::string(line_at(state.title_file)));
    zesta::loading_box_erase(screen());
    zesta::title_glove(screen(), second);
    pc::delay_ms(1000);
    bgi::cleardevice();
}

void open_title_bar(EditorState& state) {
    state.help_label = help_label_show();
    help_label_picture(state.help_label);
    // The walk starts from the script's second line: its first is never read.
    step(state.lesson_script, 1);
    char title_template[] = "Theme Editor for %s";
    const std::string line(line_at(state.lesson_script));
    zesta::FormattedText title = zesta::formatted_text_make(title_template, line.c_str());
    state.title_text = title.text;
    zesta::formatted_text_free(title);
    state.title_bar = window_with(state.title_text);
    show(state.title_bar, 0, 4, 1, 15);
}

// The program again, fresh, in place of this one; back here when it cannot start.
void start_again() { pc::dos_exec("/proc/self/exe", {}, "zq-te"); }

}  // namespace

EditorState& editor_state() {
    static EditorState state;
    return state;
}

pc::KeyCode editor_read_key(EditorState& state) {
    for (;;) {
        const pc::KeyCode key = pc::bios_read_and_drain();
        if (zesta::read_aloud_key(key)) {
            continue;
        } else if (key == pc::key_f2 && state.f2_label != 0) {
            topic_view(state);
        } else if (key == pc::key_shift_f10) {
            exit_question(state);
        } else {
            return key;
        }
    }
}

std::string editor_read_aloud_text() {
    std::string text = zesta::read_aloud_edited_text(windows());
    if (text.empty()) return zesta::read_aloud_newest_text(windows());
    // writer puts the student's answer where the text says %s.
    for (std::size_t at; (at = text.find("%s")) != std::string::npos;)
        text.replace(at, 2, "the student's answer");
    return text;
}

void editor_hooks_install(EditorState& state) {
    zesta::edit_box_settings_install(&state.editor_settings);
    zesta::ProgramHooks& program = zesta::hooks();
    program.read_key = [&state] { return editor_read_key(state); };
    program.exit_question = [&state] { exit_question(state); };
    program.topic_view = [&state] { topic_view(state); };
    program.f3_action = [&state] { prompt_review(state); };
    program.read_aloud_text = editor_read_aloud_text;
}

int editor_main(EditorState& state) {
    // In the window Ctrl-Break and Ctrl-C come as keys like any other.
    pc::dos_ignore_break();
    editor_hooks_install(state);
    zesta::read_aloud_configure();
    title_screens(state);
    open_title_bar(state);

    const ThemeChoice choice = choose_theme_to_edit(state);
    state.theme_name = choice.new_theme ? ask_theme_name(state) : choice.file_name;
    open_theme_output(state, choice);
    pc::dos_at_exit(discard_output);

    find_sample_theme(state);
    zesta::text_file_load(state.instructions, "theme.des");
    ScreenTeacher teacher;
    FileOutput output;
    state.teacher = &teacher;
    state.output = &output;
    run_section_script(state);
    state.teacher = nullptr;
    state.output = nullptr;

    if (state.answer_key == 'y' || state.answer_key == 'Y') start_again();
    zesta::window_close_from(windows(), state.help_label);
    return 0;
}

}  // namespace zqte
