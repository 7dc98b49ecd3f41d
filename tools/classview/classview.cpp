#include "tools/classview/classview.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "lib/lesson/data_directory.h"
#include "lib/output/output.h"
#include "lib/text/text_file.h"
#include "lib/window/window.h"
#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/charset/cp437.h"
#include "platform/dos/dos.h"
#include "tools/classview/class_export.h"
#include "tools/classview/class_lesson.h"
#include "tools/classview/class_read.h"
#include "tools/classview/class_screen.h"
#include "tools/classview/text_boxes.h"
#include "tools/common/text_screen.h"

namespace zesta {
namespace {

// While no key is pressed the list reads the index again this often.
constexpr uint32_t refresh_interval_ms = 10000;
// A class code has six characters.
constexpr std::size_t filter_length = 6;

// Ctrl-P prints the listed students' drafts; P prints the highlighted one.
constexpr pc::KeyCode key_ctrl_p = 16;

struct ClassView {
    ClassViewTitle title;
    LessonTexts lesson;
    ClassList list;
    WorkCache work_files;
    WindowTable table;  // holds a paragraph's window while it is written
    // A and Ctrl-P take only the students at organizing or finished: a
    // draft of one sentence is rarely wanted on paper.
    bool drafts_only = false;
};

// Closing the window, or losing the terminal, ends the program from any of
// its screens: the close key alone would only step back from the work view.
pc::KeyCode read_command_key() {
    const pc::KeyCode key = pc::key_from_bios(pc::bios_read_key());
    if (pc::backend_take_close_request()) pc::dos_exit(0);
    return key;
}

std::string lesson_script_name() {
    TextFile title;
    text_file_load(title, "title");
    const std::string name = shown_text(text_file_first_line(title));
    text_file_free(title);
    return name;
}

void refresh(ClassView& view) {
    class_list_set(view.list,
                   class_index_read(view.title.data_directory, view.lesson, view.work_files));
}

void show_work(const ClassView& view, const ClassRow& row) {
    std::optional<StudentWork> work = student_work_read(row);
    if (work) work->topic = lesson_theme_title(view.lesson, row.theme_index);
    const std::vector<std::string> rows = work_rows(row, work ? &*work : nullptr);
    for (int first = 0;;) {
        work_screen_draw(row, rows, first);
        const pc::KeyCode key = read_command_key();
        if (key == pc::key_escape) return;
        first = work_page_after(first, static_cast<int>(rows.size()), work_page_rows, key);
    }
}

// A class code's characters: the printable ones, accented letters included
// (the no-break space is no character of a code).
bool is_filter_character(pc::KeyCode key) {
    return (key > ' ' && key < 0x7F) || (key >= 0x80 && key < 0xFF);
}

void edit_filter(ClassList& list) {
    std::string text = list.filter;
    for (;;) {
        class_screen_draw_filter_field(text);
        const pc::KeyCode key = read_command_key();
        if (key == pc::key_enter) break;
        if (key == pc::key_escape) {
            text.clear();
            break;
        }
        if (key == pc::key_backspace && !text.empty()) text.pop_back();
        else if (is_filter_character(key) && text.size() < filter_length) text += static_cast<char>(key);
    }
    class_list_set_filter(list, text);
}

std::optional<ExportedParagraph> paragraph_of(const ClassRow& row) {
    const std::optional<StudentWork> work = student_work_read(row);
    if (!work || work->paragraph.empty()) return std::nullopt;
    return ExportedParagraph{row.name, work->paragraph};
}

void export_with_notice(ClassView& view, const std::vector<ExportedParagraph>& paragraphs,
                        const std::string& path, int format, const std::string& notice) {
    text_box_notice(notice);
    if (export_paragraphs(view.table, paragraphs, path, format) == 0) text_box_finished();
}

void export_current(ClassView& view, bool print) {
    const ClassRow* row = class_list_current(view.list);
    if (!row) return;
    const std::optional<ExportedParagraph> paragraph = paragraph_of(*row);
    if (!paragraph) {
        text_box_error(row->name + " has no Paragraph Draft yet.");
        return;
    }
    if (!print) {
        // A second "Christopher ..." gets CHRISTO2.TXT: the name written is shown.
        const std::string path = student_file_name_free(row->name);
        if (path.empty()) {
            text_box_error("Every file name for " + row->name + " is taken.");
            return;
        }
        text_box_notice("Saving " + path + ", press ESC to stop.");
        if (export_paragraphs(view.table, {*paragraph}, path, output_line_ends) == 0)
            text_box_finished("Saved as " + path + ".");
        return;
    }
    const std::string printer = printer_path();
    if (printer.empty()) {
        text_box_error("There is no printer: PRINTER.CFG is missing or empty.");
        return;
    }
    export_with_notice(view, {*paragraph}, printer, output_printer, "Printing, press ESC to stop.");
}

bool has_a_whole_draft(const ClassRow& row) {
    return row.phase == Phase::organizing || row.phase == Phase::finished;
}

// The listed students' drafts, in the list's order.
std::vector<ExportedParagraph> listed_paragraphs(const ClassView& view) {
    std::vector<ExportedParagraph> paragraphs;
    for (const ClassRow* row : class_list_rows(view.list)) {
        if (view.drafts_only && !has_a_whole_draft(*row)) continue;
        if (std::optional<ExportedParagraph> paragraph = paragraph_of(*row))
            paragraphs.push_back(*paragraph);
    }
    if (paragraphs.empty())
        text_box_error(view.drafts_only
                           ? "No student of the list at organizing or finished has a Paragraph "
                             "Draft."
                           : "No student of the list has a Paragraph Draft yet.");
    return paragraphs;
}

void export_class(ClassView& view) {
    const std::vector<ExportedParagraph> paragraphs = listed_paragraphs(view);
    if (paragraphs.empty()) return;
    const std::string path = class_file_name(view.list.filter);
    export_with_notice(view, paragraphs, path, output_line_ends,
                       "Saving " + path + ", press ESC to stop.");
}

// Every listed student's draft on a page of its own, as one print job.
void print_class(ClassView& view) {
    const std::string printer = printer_path();
    if (printer.empty()) {
        text_box_error("There is no printer: PRINTER.CFG is missing or empty.");
        return;
    }
    const std::vector<ExportedParagraph> paragraphs = listed_paragraphs(view);
    if (paragraphs.empty()) return;
    const std::string job = view.list.filter.empty() ? "Zesta: every class"
                                                     : "Zesta: class " + view.list.filter;
    text_box_notice("Printing " + std::to_string(paragraphs.size()) +
                    (paragraphs.size() == 1 ? " paragraph" : " paragraphs") +
                    ", press ESC to stop.");
    if (export_paragraphs(view.table, paragraphs, printer, output_printer, job) == 0)
        text_box_finished();
}

// Capital P, T, A, S, O and R and Ctrl-P are the commands; every other
// letter finds a name.
void handle_key(ClassView& view, pc::KeyCode key) {
    if (class_list_move(view.list, key)) return;
    switch (key) {
        case pc::key_enter:
            if (const ClassRow* row = class_list_current(view.list)) show_work(view, *row);
            return;
        case '/': edit_filter(view.list); return;
        case 'P': export_current(view, true); return;
        case key_ctrl_p: print_class(view); return;
        case 'T': export_current(view, false); return;
        case 'A': export_class(view); return;
        case 'S': class_list_set_order(view.list, class_order_after(view.list.order)); return;
        case 'O': view.drafts_only = !view.drafts_only; return;
        case 'R': refresh(view); return;
        default:
            if (key > 0 && key < 0x100 && pc::cp437_is_letter(static_cast<unsigned char>(key)))
                class_list_jump(view.list, static_cast<char>(key));
    }
}

bool is_quit(pc::KeyCode key) {
    return key == pc::key_escape || key == pc::key_ctrl_c || key == pc::key_ctrl_break;
}

}  // namespace

int classview_run() {
    text_screen_begin();
    text_boxes_install();
    ClassView view;
    view.title.lesson = lesson_script_name();
    view.lesson = lesson_texts_read();
    view.title.data_directory = data_directory_load();
    class_list_set_page_rows(view.list, list_rows_on_screen);
    refresh(view);
    for (;;) {
        class_screen_draw(view.list, view.title, view.drafts_only);
        if (!pc::bios_wait_ms(refresh_interval_ms, pc::WakeOnKey::yes)) {
            refresh(view);
            continue;
        }
        const pc::KeyCode key = read_command_key();
        if (is_quit(key)) break;
        handle_key(view, key);
    }
    window_table_destroy(view.table);
    return 0;
}

}  // namespace zesta
