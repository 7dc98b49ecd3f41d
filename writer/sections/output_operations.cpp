// The output screen's operations: print, the text save with its name box and
// format choice, and the word processor started in writer's place.
#include <array>
#include <string>

#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/output/output.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "writer/engine.h"
#include "writer/progress/progress.h"
#include "writer/sections/output_screen.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr char screen_backslash = 31;  // shown as a mark, so no line breaks there

constexpr const char* name_prompt =
    "Enter the filename you want to use and press ENTER. Press ESC to abort. Press Help for an "
    "example of a DOS filename.";
constexpr const char* name_help =
    "Enter a standard DOS filename. A filename may have no more then 8 characters followed by a "
    "period and a 3 character extension.\\\\Sample: ESSAY.TXT";
constexpr const char* format_prompt =
    "Use arrow keys to select the option for saving your file, then press ENTER. For more "
    "detailed explanations, press Help.";

// The three fields travel together: ask_format shows text in a box of its own, puts help up on F1
// while that box is highlighted, and gives back format, which write_out passes on to
// output_write_text.
struct FormatOption {
    const char* text;
    const char* help;
    int format;
};
// The order here is the order on the screen, and the first option is the one highlighted at the
// start. ask_format holds its windows in an array of two indexed in step with this one, so a
// change in the number of options has to be made in both places.
constexpr std::array<FormatOption, 2> format_options{{
    {"A carriage return at the end of every line (Generic word processor).",
     "The Generic format is the one accepted by most word processors. It is also referred to as "
     "the standard ASCII or as plain DOS text file. This format can also be sent directly to a "
     "non- PostScript printer with the DOS command: COPY file LPT1\\\\A carriage return and a "
     "line feed character (ASCII codes 13,10) are appended after each line.",
     output_line_ends},
    {"A carriage return only at the end of the paragraph (WordPerfect or other).",
     "Use this format if imported text comes in double spaced.\\\\A carriage return and a line "
     "feed character (ASCII codes 13,10) are appended only at the end of the paragraph.",
     output_paragraph_ends},
}};

// Writes the paragraph with a "press ESC to stop" box up meanwhile.
bool write_out(Lesson& lesson, const OutputScreen& screen, std::string_view doing,
               const std::string& path, int format) {
    const WindowHandle box = pop_up_text_window(lesson, doing, {4, 4, 4, 14});
    // A result of 0 is success; any other value makes the operation report false. It is kept in a
    // variable so that the box comes down whether or not the write succeeded.
    const bool written = output_write_text(lesson.table, screen.output, path, format) == 0;
    lesson_close_from(lesson, box);
    return written;
}

// Brings back the screen's message after ask_file_name has erased it. The window was erased and
// not closed, so its handle still serves; the placing and colours repeat those of its first
// showing.
void show_message_again(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (state.windows.message > 0)
        window_show(lesson.table, state.windows.message, 1, 5, state.highlight_colour, 15, 0);
}

// The name box on the save name; false on Esc.
bool ask_file_name(Lesson& lesson) {
    LessonState& state = lesson.state;
    lesson_erase(lesson, state.windows.message);
    const WindowHandle prompt = show_text_window(lesson, name_prompt, {1, 5, 0, 14});
    // These two settings belong to the shared editor state, so they are switched on for this box
    // alone and set to 0 again as soon as it ends, whichever key ended it.
    state.editor.backslash_allowed = 1;
    state.editor.escape_allowed = 1;
    const pc::KeyCode key =
        run_entry_box(lesson, state.save_name.data(), state.save_name.size(), name_help,
                      BoxPlace::popped_up, {1, 4, 0, 15}, pc::key_end);
    state.editor.backslash_allowed = 0;
    state.editor.escape_allowed = 0;
    lesson_close_from(lesson, prompt);
    // After a name is entered the message stays hidden, because ask_format puts its own prompt up
    // next and shows the message again on both of its ways out. Only Esc has to restore it here.
    if (key != pc::key_escape) return true;
    show_message_again(lesson);
    return false;
}

// A handle of 0 is an option whose window could not be opened. It is passed over when drawing, yet
// ask_format can still move to it and choose it.
void select_option(Lesson& lesson, WindowHandle option, bool selected) {
    if (option == 0) return;
    if (selected) {
        window_draw_bright_frame(lesson.table, option);
        window_place_picture(lesson.table, option, 1, "pointer.def");
    } else {
        window_place_picture(lesson.table, option, 1, "clear.def");
        window_draw_frame(lesson.table, option);
    }
}

// The two formats; the chosen one's number, or -1 on Esc.
int ask_format(Lesson& lesson) {
    const WindowHandle prompt =
        show_text_window(lesson, format_prompt, {1, 5, lesson.state.highlight_colour, 15});
    std::array<WindowHandle, 2> options{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = window_open(lesson.table);
        if (options[i] == 0) continue;
        window_add_text_copy(lesson.table, options[i], format_options[i].text);
        window_set_indent(lesson.table, options[i], 4);
        window_show(lesson.table, options[i], 1, 5, 1, 15, 0);
    }
    std::size_t chosen = 0;
    select_option(lesson, options[chosen], true);
    int format = -1;
    for (bool choosing = true; choosing;) {
        const pc::KeyCode key = read_key();
        // The highlight stops at both ends. From option 0, Down gives 1 and a further Down does
        // nothing; Up at 0 is ignored too, which also keeps the unsigned index from wrapping below
        // zero.
        if ((key == pc::key_up && chosen > 0) ||
            (key == pc::key_down && chosen + 1 < options.size())) {
            select_option(lesson, options[chosen], false);
            chosen = key == pc::key_up ? chosen - 1 : chosen + 1;
            select_option(lesson, options[chosen], true);
        } else if (key == pc::key_f1) {
            pop_up_help_text(lesson, format_options[chosen].help);
        } else if (key == pc::key_enter) {
            format = format_options[chosen].format;
            choosing = false;
        } else if (key == pc::key_escape) {
            choosing = false;
        }
    }
    // Closing from the prompt takes the option boxes with it, since they were opened after it.
    lesson_close_from(lesson, prompt);
    show_message_again(lesson);
    return format;
}

std::string save_name_text(const LessonState& state) {
    return std::string(list_entry_text(state.save_name));
}

// `text saved` holds only while the file it names is there.
bool saved_file_exists(const LessonState& state) {
    // Both tests are needed: a file that merely has the same name does not count without the flag,
    // and the flag does not count once the file is gone. A file of 0 bytes still passes.
    return state.text_saved != 0 && pc::dos_file_size(save_name_text(state)) >= 0;
}

void show_cannot_start(Lesson& lesson, std::string path) {
    // In window text a backslash ends the line, as the one closing the heading below does, so a
    // path such as C:\WP\WP.EXE would be broken over three lines. The path is taken by value,
    // leaving the caller's string as it was.
    for (char& c : path)
        if (c == '\\') c = screen_backslash;
    const WindowHandle box = window_open(lesson.table);
    if (box == 0) return;
    window_add_text_copy(lesson.table, box, "Cannot start your word processor:\\");
    window_add_text_copy(lesson.table, box, path);
    const int rows = window_pop_up(lesson.table, box, 4, 4, 0, 12, 0);
    if (!lesson.state.saving_disabled) record_mark_in_use(lesson);
    // The wait grows with the height of the box: 3 rows give 75 ticks. With 0 rows nothing was
    // shown, so there is no wait.
    if (rows > 0) key_prompt_wait(lesson.screen, 0, rows * 25);
    lesson_close_from(lesson, box);
}

}  // namespace

bool output_print(Lesson& lesson, const OutputScreen& screen) {
    const std::string device = text_file_first_name(lesson.state.printer_config);
    return write_out(lesson, screen, "Printing, press ESC to stop.", device, output_printer);
}

bool output_text_save(Lesson& lesson, const OutputScreen& screen) {
    LessonState& state = lesson.state;
    if (!ask_file_name(lesson)) return false;
    const int format = ask_format(lesson);
    if (format < 0) return false;
    const bool written =
        write_out(lesson, screen, "Saving, press ESC to stop.", save_name_text(state), format);
    // Esc in either question returns before this line and leaves the flag alone. A write that was
    // tried and failed clears it, so the next F5 asks for a name and format again.
    state.text_saved = written ? 1 : 0;
    return written;
}

void output_word_processor(Lesson& lesson, const OutputScreen& screen) {
    LessonState& state = lesson.state;
    // With a saved file at hand F5 asks nothing. Otherwise it runs the whole text save first, and
    // an Esc or a failed write there ends the operation without the message that the program
    // cannot start.
    if (!saved_file_exists(state) && !output_text_save(lesson, screen)) return;
    TextFile config;
    text_file_load(config, "wp.cfg");
    const std::string program = text_file_first_line(config);
    // The start replaces this program, so nothing can be done once it
    // worked: the record is freed and the saved work deleted only for a
    // program that can be started.
    if (pc::dos_executable(program)) {
        record_mark_free(lesson);
        pc::dos_exec(program, {pc::dos_host_path(save_name_text(state))}, program);
        // It would not start after all: the work just deleted is saved
        // again at once, so the record never names a missing file.
        save_and_go_on(lesson);
    }
    // Reached both when the program cannot be executed and when the start itself failed.
    show_cannot_start(lesson, program);
    text_file_free(config);
}

}  // namespace zesta
