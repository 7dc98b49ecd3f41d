#include "writer/startup.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "lib/lesson/data_directory.h"
#include "lib/speech/read_aloud_settings.h"
#include "lib/title/title.h"
#include "lib/window/window_draw.h"
#include "platform/bios/bios.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "writer/engine.h"
#include "writer/keys.h"
#include "writer/progress/progress.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr uint32_t glove_pause_ms = 1000;

// Line n (from 1) of a loaded file; "" when the file has fewer lines. The
// file's own cursor stays where it was.
std::string file_line(TextFile& file, int number) {
    char* const kept = file.line;
    const char* line = text_file_rewind(file);
    for (int i = 1; i < number && line != nullptr; ++i) line = text_file_next_line(file);
    std::string text = line != nullptr ? line : "";
    file.line = kept;
    return text;
}

void seed_from_time_of_day() {
    const pc::DosDateTime now = pc::dos_now();
    pc::random_seed(static_cast<uint32_t>(now.hour * 3600 + now.minute * 60 + now.second));
}

void copy_text(std::array<char, save_name_size>& field, const std::string& text) {
    field.fill('\0');
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size() - 1));
}

void show_f1_label(Lesson& lesson) {
    const WindowHandle label = show_text_window(lesson, "    F1 Help ", {3, 5, 1, 14});
    lesson.state.windows.f1_label = label;
    if (label != 0) window_place_picture(lesson.table, label, 3, "question.def");
}

// writer started by hand outside a lesson folder (the programs lie out of
// the path, in the installation's own folder) is pointed at the launcher
// before the trouble message about the first lesson file it misses.
void point_at_the_launcher_outside_a_lesson() {
    if (pc::dos_file_size("title") >= 0) return;
    std::fputs("writer runs in a lesson folder: start it with 'zesta writer' (see zesta(1)).\n",
               stderr);
}

}  // namespace

void writer_start_up(Lesson& lesson) {
    LessonState& state = lesson.state;
    point_at_the_launcher_outside_a_lesson();
    pc::dos_ignore_break();
    seed_from_time_of_day();
    read_aloud_configure();
    text_file_load(state.printer_config, "PRINTER.CFG");
    text_file_load(state.title_file, "title");
    const std::string second = file_line(state.title_file, 3);
    title_screen(lesson.screen, file_line(state.title_file, 2), second);
    loading_box_show(lesson.screen);
    text_file_load(state.script, file_line(state.title_file, 1));
    loading_box_erase(lesson.screen);
    title_glove(lesson.screen, second);
    pc::delay_ms(glove_pause_ms);
    state.data_directory = data_directory_load();
    copy_text(state.save_name, state.data_directory);
    bgi::cleardevice();
    show_f1_label(lesson);
}

int writer_main(ScreenContext& screen, WindowTable& table) {
    auto state = std::make_unique<LessonState>();
    Lesson lesson{*state, table, screen};
    writer_hooks_install(lesson);
    writer_start_up(lesson);
    sign_in(lesson);
    const int status = lesson_run(lesson);
    writer_hooks_remove();
    return status;
}

}  // namespace zesta
