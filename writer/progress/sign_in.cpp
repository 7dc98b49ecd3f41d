// The sign-in: the student's first and last name and class code, then the
// student's record in the index, and for a returning student the choice to
// resume. The typed texts are edited in buffers of their own, never in a
// record buffer (opening the index reads record 0 into the buffer it gets).
#include <array>
#include <cstring>
#include <string_view>

#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/output/output.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "writer/engine.h"
#include "writer/progress/progress.h"
#include "writer/progress/student_index.h"
#include "lib/student/work_file_name.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

constexpr char name_help[] = "Enter your first and last names.\0\n";
constexpr char class_help[] =
    "If your teacher has assigned a class code enter that now, otherwise just press "
    "ENTER.\0\n";
constexpr char resume_help[] =
    "\"Resume where you left off\" Continues from where you last exited the "
    "program.\\\\\"Start the program from the beginning.\" Lose current work and start again.";
constexpr int help_wait_ticks = 100;

// The class box's own buffer: six characters, the NUL and the editor's LF do
// not fit the record's 7-byte field.
using ClassBuffer = std::array<char, 8>;
using NameBuffer = std::array<char, 101>;

WindowHandle show_text(Lesson& lesson, std::string_view text, int vertical, int text_colour) {
    return show_text_window(lesson, text, {1, vertical, 0, text_colour});
}

// The box works on the caller's buffer, so that buffer must outlive the window. Returns 0 when no
// window could be opened.
WindowHandle make_box(Lesson& lesson, char* buffer, std::size_t size, const char* help) {
    const WindowHandle box = window_open(lesson.table);
    if (box != 0) window_make_edit_box(lesson.table, box, 1, buffer, size, help, pc::key_home);
    return box;
}

// Edits until Enter leaves the box.
void edit_until_enter(Lesson& lesson, WindowHandle box, int horizontal) {
    // Any key but Enter that ends the edit erases the box and shows it again on the same buffer.
    // After Enter the box is left on the screen, so a caller that wants another round must erase
    // it first.
    while (window_show(lesson.table, box, horizontal, 5, 0, 15, 0) != pc::key_enter)
        window_erase(lesson.table, box);
}

// One space anywhere in the entry is enough: "Ann Lee" passes, "Ann" does not.
bool has_blank(const NameBuffer& name) {
    return list_entry_text(name).find(' ') != std::string_view::npos;
}

// "y" or "n" in either case; other keys are read and dropped.
bool typing_confirmed() {
    for (;;) {
        const pc::KeyCode key = read_key();
        if (key == 'y' || key == 'Y') return true;
        if (key == 'n' || key == 'N') return false;
    }
}

// Loops until the name has a blank in it and the student confirms it with Y. The prompt and the
// box stay open through all the rounds; the warning and the question are opened after them, so
// that each can be closed without taking the box along.
void ask_name(Lesson& lesson, NameBuffer& name) {
    const WindowHandle prompt =
        show_text(lesson, "Please enter your name. Press ENTER when done.", 5, 14);
    const WindowHandle box = make_box(lesson, name.data(), name.size(), name_help);
    WindowHandle warning = 0;
    for (;;) {
        edit_until_enter(lesson, box, 1);
        // A warning stays up while the student corrects the name and goes at the next Enter,
        // before the new check. A second one-word name therefore gets a fresh warning, not one
        // stacked on the old.
        if (warning != 0) {
            window_close_from(lesson.table, warning);
            warning = 0;
        }
        if (!has_blank(name)) {
            window_erase(lesson.table, box);
            warning = window_open(lesson.table);
            window_add_text_copy(lesson.table, warning, "Please type BOTH your");
            window_add_text_copy(lesson.table, warning, "first and last name.");
            window_show(lesson.table, warning, 1, 6, 0, 12, 0);
            continue;
        }
        const WindowHandle question = show_text(lesson, "Is your typing correct? (Y/N)", 5, 14);
        const bool confirmed = typing_confirmed();
        window_close_from(lesson.table, question);
        if (confirmed) break;
        // After N the buffer is not cleared, so the next round starts from the name already typed.
        window_erase(lesson.table, box);
    }
    window_close_from(lesson.table, prompt);
}

void ask_class_code(Lesson& lesson, ClassBuffer& code) {
    const WindowHandle prompt =
        show_text(lesson, "Type your class code, or press ENTER if there is none.", 5, 14);
    const WindowHandle box = make_box(lesson, code.data(), code.size(), class_help);
    EditBoxSettings& editor = lesson.state.editor;
    // The code buffer arrives filled with blanks, so insert mode is off while this box is edited.
    editor.insert_mode = 0;
    edit_until_enter(lesson, box, 3);
    // These settings are shared by the editor for the whole run; left at 0, the mode would carry
    // over to later boxes.
    editor.insert_mode = 1;
    window_close_from(lesson.table, prompt);
}

// The menu's windows: first is the heading, opened before the others, from which the whole menu is
// closed. An option whose window could not be opened stays 0.
struct ResumeChoice {
    WindowHandle first = 0;
    std::array<WindowHandle, 2> options{};
};

ResumeChoice show_resume_menu(Lesson& lesson) {
    ResumeChoice menu;
    menu.first = show_text(lesson, "What would you like to do?", 5, 14);
    const char* texts[] = {"Resume where you left off.", "Start the program from the beginning."};
    for (int i = 0; i < 2; ++i) {
        const WindowHandle option = window_open(lesson.table);
        menu.options[static_cast<std::size_t>(i)] = option;
        if (option == 0) continue;
        window_add_text_copy(lesson.table, option, texts[i]);
        window_set_indent(lesson.table, option, 4);
        window_show(lesson.table, option, 1, 5, 1, 15, 0);
    }
    show_text(lesson, "Use arrow keys to move pointer.  Press ENTER to make your choice.", 6, 14);
    return menu;
}

// Both options are redrawn on each call: the one not chosen gets clear.def, which replaces a
// pointer left there by an earlier call.
void point_at(Lesson& lesson, const ResumeChoice& menu, int chosen) {
    for (int i = 0; i < 2; ++i) {
        const WindowHandle option = menu.options[static_cast<std::size_t>(i)];
        if (option != 0)
            window_place_picture(lesson.table, option, 3,
                                 i == chosen ? "pointer.def" : "clear.def");
    }
}

void show_resume_help(Lesson& lesson) {
    const WindowHandle help = pop_up_text_window(lesson, resume_help, {4, 4, 0, 12});
    if (help == 0) return;
    key_prompt_wait(lesson.screen, 0, help_wait_ticks);
    window_close_from(lesson.table, help);
}

// Starting afresh gives up the saved work. A name that fails the check is skipped, so no path is
// built from it.
void delete_resumed_file(Lesson& lesson) {
    LessonState& state = lesson.state;
    const auto name = work_file_name_check(state.student.record.work_file_name);
    if (name) pc::dos_delete(work_file_path(state.data_directory, *name));
}

}  // namespace

void resume_menu(Lesson& lesson) {
    const ResumeChoice menu = show_resume_menu(lesson);
    int chosen = 0;
    point_at(lesson, menu, chosen);
    for (bool choosing = true; choosing;) {
        switch (read_key()) {
            case pc::key_up:
            case pc::key_down:
                // With two options either arrow switches to the other one, 0 to 1 and 1 to 0, so
                // Up on the first line goes to the second.
                chosen = 1 - chosen;
                point_at(lesson, menu, chosen);
                break;
            case pc::key_f1:
                show_resume_help(lesson);
                break;
            case pc::key_enter:
                choosing = false;
                break;
            default:
                break;
        }
    }
    // The menu must close before resume_load, which may open the WAIT window: closing from the
    // menu's first handle afterwards would take that later window too.
    window_close_from(lesson.table, menu.first);
    if (chosen == 0)
        resume_load(lesson);
    else
        delete_resumed_file(lesson);
}

void sign_in(Lesson& lesson) {
    LessonState& state = lesson.state;
    NameBuffer name{};
    ClassBuffer code{};
    // Six blanks fill the code; the two bytes after them stay zero from the initialiser and end
    // the text.
    std::memcpy(code.data(), "      ", 6);
    ask_name(lesson, name);
    ask_class_code(lesson, code);

    SignedInStudent& student = state.student;
    // The lookup below is handed only the lesson, so the name and class code must be in the
    // student's record before it runs.
    record_text_set(student.record.name, list_entry_text(name));
    record_class_code_set(student.record, list_entry_text(code));
    // Takes the name as the record holds it, not straight from the typing buffer.
    output_set_name_text(std::string(record_text(student.record.name)));

    student_record_find(lesson);
    // Saving may have been turned off after the student's record was found
    // (an expired file that would not go, a record write that failed): the
    // saved work is offered all the same.
    if (!student.new_student) resume_menu(lesson);
    // Set only once the resume choice is settled: until then a confirmed Save & Exit ends the
    // program without saving, so a Shift-F10 at the menu cannot replace the earlier work with an
    // empty lesson.
    student.lesson_started = true;
}

}  // namespace zesta
