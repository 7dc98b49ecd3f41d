// The text dialogues: every text is asked in an edit field under the
// editor's instruction (from "theme.des") and the sample theme's text, then
// shown as the student will see it, and confirmed or edited again.
#include "themeedit/dialogues.h"

#include <string>

#include "lib/format/formatted_text.h"
#include "lib/hooks.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "platform/speaker/speaker.h"
#include "themeedit/cursors.h"
#include "themeedit/output.h"
#include "themeedit/screen_windows.h"
#include "themeedit/theme_problems.h"

namespace zqte {
namespace {

// Character 31 stands where a backslash is meant: a backslash would break
// the help text itself.
const char text_field_help[] =
    "Input the text in one continuous line. Pressing ENTER ends input.\\\\Symbols:\\%s = This is "
    "replaced by the student's specific answer to the topic question\\\x1f  = New line\\\x1f\x1f"
    " = Skip line\0\n";

constexpr std::string_view exit_text = "Are you sure that you want to exit now? (Y/N)";
// A backslash in a window's text starts a new line and two skip a line, so the four written here
// set the paragraphs apart.
constexpr std::string_view exit_explanation =
    "Pressing Y (yes) will abandon any changes to the file you are editing.\\\\Pressing N (no) "
    "will resume the program.";

constexpr std::string_view confirm_question =
    "This is how your text will be displayed. Do you want to make any changes? (Y/N)";
constexpr std::string_view confirm_explanation =
    "Press 'Y' if you would like to go back and edit or change the display of your text. To "
    "continue press 'N' or ENTER";

// The instruction for the text asked: its title and its description.
WindowHandle instruction_window(EditorState& state) {
    // Reading the pair leaves the instruction cursor on the title, so a text that is edited again
    // gets the same instruction.
    const LinePair instruction = line_pair_at(state.instructions);
    const WindowHandle handle = zesta::window_open(windows());
    if (handle == 0) return 0;
    zesta::window_set_title(windows(), handle, instruction.first);
    zesta::window_add_text_copy(windows(), handle, instruction.second);
    show(handle, 0, 4, state.section_colour, 15);
    return handle;
}

// The edit field over the edit buffer: the key that ended the editing.
pc::KeyCode edit_field(EditorState& state, pc::KeyCode first_key, const char* help,
                       int text_colour, bool escape_ends) {
    // Without a window the call ends as if Enter had been pressed, with the edit buffer untouched.
    const WindowHandle field = zesta::window_open(windows());
    if (field == 0) return pc::key_enter;
    zesta::window_make_edit_box(windows(), field, 6, state.edit_buffer.data(),
                                state.edit_buffer.size(), help, first_key);
    // The edit box reads these settings through the pointer that editor_hooks_install() gave it.
    // Esc is allowed for this one field and switched off again straight after, so that it cannot
    // end a later field that did not ask for it.
    state.editor_settings.escape_allowed = escape_ends ? 1 : 0;
    const int key = zesta::window_show(windows(), field, 0, 5, 0, text_colour, 0);
    state.editor_settings.escape_allowed = 0;
    return static_cast<pc::KeyCode>(key);
}

// A group of windows is closed through the first one opened, which is why callers keep only that
// handle. Handle 0 stands for a window that does not exist and is passed over.
void close_from(WindowHandle handle) {
    if (handle != 0) zesta::window_close_from(windows(), handle);
}

// Reopens the File name window after a key label took its place in the row.
template <typename OpenLabel>
void reshow_file_name(EditorState& state, OpenLabel open_label) {
    if (state.file_name_window != 0) zesta::window_erase(windows(), state.file_name_window);
    open_label();
    show(state.file_name_window, 0, 4, 1, 7);
}

}  // namespace

// The question is whether changes are wanted, so "no" is the answer that accepts the text.
bool accepts(pc::KeyCode answer) {
    return answer == 'N' || answer == 'n' || answer == pc::key_enter;
}

// Each round opens the windows anew, takes the text in the edit buffer and has it confirmed. The
// buffer is not cleared between rounds, so a teacher who wants changes goes on from the text
// already typed.
bool ScreenTeacher::text_prompt(EditorState& state, pc::KeyCode first_key, const TextAsk& ask) {
    for (;;) {
        const WindowHandle first = instruction_window(state);
        if (!ask.companion.empty()) show(window_with(ask.companion), 0, 4, state.section_colour, 15);
        if (state.sample_theme) {
            const WindowHandle sample = window_with(ask.sample);
            zesta::window_set_title(windows(), sample, "Sample Screen");
            show(sample, 0, 4, 15, 0);
        }
        if (!ask.message.empty()) show(window_with(ask.message), 0, 4, 0, 14);
        const pc::KeyCode key = edit_field(state, first_key, text_field_help, 15, ask.escape_ends);
        close_from(first);
        // Esc skips the confirmation. The windows are closed before this test, so both ways out
        // leave the screen as it was found.
        if (ask.escape_ends && key == pc::key_escape) return false;
        if (accepts(confirm_text(state, 1, 15))) return true;
    }
}

// Works like text_prompt(), but Esc does not end the field, so the only way out is an accepted
// text. The screen text shown above the field comes from accepted_text, because the edit buffer is
// now taken by the help text.
void ScreenTeacher::help_prompt(EditorState& state, std::string_view sample_help) {
    for (;;) {
        const WindowHandle first = instruction_window(state);
        if (state.sample_theme) show(window_with(buffer_text(state.accepted_text)), 0, 4, 1, 15);
        char sample_template[] = "Sample Help Message:\\\\%s";
        // A string_view need not end in a NUL, and the formatter takes a C string, hence the copy.
        const std::string insert(sample_help);
        zesta::FormattedText help = zesta::formatted_text_make(sample_template, insert.c_str());
        edit_field(state, pc::key_home, help.text, 12, false);
        close_from(first);
        // The field uses help.text as its own help while it is open, so the text can be freed only
        // after edit_field() has returned.
        zesta::formatted_text_free(help);
        if (accepts(confirm_text(state, 0, 12))) return;
    }
}

// F1 explains the question and then asks it again with fresh windows. Any other key is returned as
// it is, and accepts() decides what it means.
pc::KeyCode confirm_text(EditorState& state, int background, int text_colour) {
    for (;;) {
        const WindowHandle question = window_with(confirm_question);
        show(question, 0, 4, state.section_colour, 15);
        show(window_with(buffer_text(state.edit_buffer)), 0, 4, background, text_colour);
        const pc::KeyCode key = zesta::read_key();
        if (key == pc::key_f1) {
            const WindowHandle explanation = window_with(confirm_explanation);
            key_prompt_for_rows(pop_up(explanation, 3, 3, 0, 12), 25);
            close_from(explanation);
        }
        close_from(question);
        if (key != pc::key_f1) return key;
    }
}

// Keeps the handles that later calls need: heading_reached() redraws the Sections window, and the
// key labels move the File name window. It therefore has to come before them.
void ScreenTeacher::sections_shown(EditorState& state, const std::vector<std::string>& names) {
    state.sections_window = zesta::window_open(windows());
    for (const std::string& name : names)
        zesta::window_add_text_copy(windows(), state.sections_window, name);
    zesta::window_set_title(windows(), state.sections_window, "Sections");
    show(state.sections_window, 6, 4, 1, 15);
    state.quit_label = window_with("Shift-F10 Quit the program");
    show(state.quit_label, 1, 5, 1, 14);
    // The title bar moves to the bottom of the screen.
    zesta::window_erase(windows(), state.title_bar);
    show(state.title_bar, 0, 5, 1, 15);
    state.file_name_window = window_with("File name: " + state.theme_name);
    show(state.file_name_window, 0, 4, 1, 7);
}

void ScreenTeacher::heading_reached(EditorState& state, std::string_view heading) {
    if (state.sections_window != 0)
        zesta::window_redraw_marked(windows(), state.sections_window, heading,
                                    state.section_colour, false);
}

void ScreenTeacher::topic_chosen(EditorState& state) {
    reshow_file_name(state, [&state] {
        state.f2_label = window_with(" F2 View Topic ");
        show(state.f2_label, 2, 4, 1, 14);
        // The topic window is only filled here; topic_view() puts it on the screen when F2 is
        // pressed.
        state.topic_window = zesta::window_open(windows());
        zesta::window_set_title(windows(), state.topic_window, "Topic");
        zesta::window_add_text_copy(windows(), state.topic_window, state.topic_text);
    });
    // The edit box learns from its settings that F2 now works, while editor_read_key() looks at
    // f2_label itself. Both need the label's handle.
    state.editor_settings.topic_window = state.f2_label;
}

void ScreenTeacher::prompt_list_started(EditorState& state) {
    reshow_file_name(state, [&state] {
        state.f3_label = window_with(" F3 Review Prompts ");
        show(state.f3_label, 2, 4, 1, 14);
    });
    // editor_read_key() has no case for F3, so the review is offered only through the edit box, by
    // this setting and the f3_action hook.
    state.editor_settings.prompts_window = state.f3_label;
}

void ScreenTeacher::prompt_list_ended(EditorState& state) {
    close_from(state.f3_label);
    // Both copies of the handle are cleared, so that F3 is no longer offered once its label is
    // closed.
    state.f3_label = 0;
    state.editor_settings.prompts_window = 0;
    // With nothing to open, this only erases the File name window and shows it again, now that the
    // label has left the row.
    reshow_file_name(state, [] {});
}

void ScreenTeacher::warn(EditorState&, std::string_view message) { message_box(message); }

pc::KeyCode ScreenTeacher::finished(EditorState& state) {
    const WindowHandle done = window_with("All done.");
    show(done, 0, 4, state.section_colour, 15);
    // The problems are shown only for a theme that "end" has put in place; a walk that stopped
    // earlier has none to report on.
    if (state.theme_finished) show_theme_problems(state);
    show(window_with("Would you like to edit another file? (Y/N)"), 0, 4, 1, 15);
    const pc::KeyCode answer = key_prompt_for_rows(1, 100);
    close_from(done);
    return answer;
}

void topic_view(EditorState& state) {
    if (state.topic_window == 0) return;
    key_prompt_for_rows(pop_up(state.topic_window, 3, 3, 9, 15), 25);
    // Erased but not closed: the handle stays valid and the next F2 shows the same window again.
    zesta::window_erase(windows(), state.topic_window);
}

void prompt_review(EditorState& state) {
    char count_template[] =
        "You have a total of %s pre-writing prompts. Pressing ESC will abort the review.";
    const std::string count = std::to_string(state.prompt_count);
    zesta::FormattedText text = zesta::formatted_text_make(count_template, count.c_str());
    const WindowHandle total = window_with(text.text);
    zesta::formatted_text_free(text);
    const int rows = pop_up(total, 0, 8, 0, 14);
    // Without prompts the loop below does not run, and the total would vanish at once, so it waits
    // for a key here. Otherwise it stays up while the prompts, numbered from 1, come and go
    // beneath it.
    if (state.prompt_count == 0) key_prompt_for_rows(rows, 25);
    // Each prompt's window is opened when it is shown and closed after it.
    for (int i = 0; i < state.prompt_count; ++i) {
        const WindowHandle prompt = window_with(state.prompt_texts[i]);
        zesta::window_set_title(windows(), prompt, "Pre-writing prompt #" + std::to_string(i + 1));
        const pc::KeyCode key = key_prompt_for_rows(pop_up(prompt, 0, 3, 1, 15), 25);
        close_from(prompt);
        // Esc leaves the loop only, so the total is still closed below.
        if (key == pc::key_escape) break;
    }
    close_from(total);
}

void exit_question(EditorState& state) {
    // A Shift-F10 inside the question (its own key read) asks again in the
    // same box.
    const bool was_active = state.exit_question_active;
    WindowHandle box = 0;
    if (!was_active) {
        box = window_with(exit_text);
        pop_up(box, 3, 3, 0, 12);
    }
    state.exit_question_active = true;
    for (;;) {
        const pc::KeyCode key = zesta::read_key();
        if (key == 'N' || key == 'n') break;
        if (key == 'Y' || key == 'y') {
            // The unfinished output and the loaded themes are dropped first, because dos_exit()
            // does not come back.
            discard_output();
            state.old_theme.reset();
            state.sample_theme.reset();
            pc::dos_exit(0);
        }
        if (key == pc::key_f1) {
            const WindowHandle explanation = window_with(exit_explanation);
            pop_up(explanation, 3, 4, 0, 12);
            key_prompt_for_rows(1, 100);
            zesta::window_close_from(windows(), explanation);
        } else {
            // Enter and Esc count as wrong keys here too: only Y or N settles the question.
            pc::speaker_beep(550, 200);
        }
    }
    if (box != 0) zesta::window_close_from(windows(), box);
    // Restoring the old value instead of clearing it keeps the flag set for an outer question that
    // is still open. For the same reason box is 0 in the inner call, and the outer one closes its
    // own.
    state.exit_question_active = was_active;
}

}  // namespace zqte
