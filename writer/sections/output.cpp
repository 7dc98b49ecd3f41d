// The output screen: the paragraph shown once more as the "Paragraph Draft",
// then the screen of key labels, the "Finished Paragraph" box and the key
// loop. The draft text is wrapped by its first window, and the output window
// keeps those line ends: they are the lines that printing and the text save
// write.
#include "writer/sections/output.h"

#include <cstring>
#include <memory>
#include <string>

#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "lib/draft/draft.h"
#include "writer/engine.h"
#include "writer/progress/progress.h"
#include "writer/sections/boxes.h"
#include "writer/sections/draft_display.h"
#include "writer/sections/organizing.h"
#include "writer/sections/output_screen.h"
#include "writer/sections/overlays.h"
#include "writer/sections/section_windows.h"

namespace zesta {
namespace {

void book_page_turn(Lesson& lesson, OutputScreen& screen, int first) {
    WindowTable& table = lesson.table;
    const TextWindow* lines = table.window(screen.book_lines);
    if (lines == nullptr) return;
    screen.book_first = book_lines_view(table, screen.book, *lines, first, screen.book_scroll_bar);
}

constexpr int ticks_per_row = 25;
constexpr int book_rows = 9;
constexpr int most_rows_shown_whole = 9;
constexpr const char* done_text = "Operation has finished.";
constexpr const char* output_help = "Use Print and/or Save in either order.";
constexpr const char* output_message =
    "You may now Print your paragraph or Text Save it for a word processor. You can also go Back "
    "and edit your paragraph. When done, press Exit.";

struct DraftText {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

DraftText draft_text_buffer(const LessonState& state) {
    const std::string text = draft_string_list(state.lists);
    DraftText draft{std::make_unique<char[]>(text.size()), text.size()};
    std::memcpy(draft.bytes.get(), text.data(), text.size());
    return draft;
}

// The "Paragraph Draft" pop-up, which wraps the text in place; its rows (0
// when it could not be shown).
int show_paragraph_draft(Lesson& lesson, char* text) {
    const int rows = draft_display(lesson, text, {-1, false}).rows;
    const WindowHandle message = lesson.state.windows.message;
    if (message > 0) lesson_close_from(lesson, message);
    return rows;
}

WindowHandle show_label(Lesson& lesson, std::string_view text, int horizontal) {
    return show_text_window(lesson, text, {horizontal, 5, 9, 15});
}

// A banner filled with the window pattern, with reward pictures at its sides.
WindowHandle show_banner(Lesson& lesson, std::string_view text, bool picture_at_right) {
    const WindowHandle banner = show_text_window(lesson, text, {1, 5, 1, 13});
    if (banner == 0) return 0;
    window_fill_pattern(lesson.table, banner, 1, 13);
    window_place_picture(lesson.table, banner, 1, random_picture(pc::random15()));
    if (picture_at_right)
        window_place_picture(lesson.table, banner, 2, random_picture(pc::random15()));
    return banner;
}

bool word_processor_configured() {
    pc::FindData found;
    return pc::dos_find_first("wp.cfg", 0, found);
}

// A long paragraph as a book page with its scroll bar: its lines, wrapped
// to the book's width from a copy of the text, a page at a time (Up and
// Down move a line, Pg-Up and Pg-Down a page), so every line can be read.
void show_finished_book(Lesson& lesson, OutputScreen& screen, const DraftText& wrapped) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    screen.book_scroll_bar = window_open(table);
    window_set_indent(table, screen.book_scroll_bar, 1);
    window_set_rows(table, screen.book_scroll_bar, book_rows);
    window_show(table, screen.book_scroll_bar, 2, 6, 0, 7, 0);
    state.lists.book_scroll_bar = screen.book_scroll_bar;
    screen.book = window_open(table);
    if (screen.book == 0) return;
    window_set_title(table, screen.book, "Finished Paragraph");
    window_set_rows(table, screen.book, book_rows);
    window_show(table, screen.book, 1, 6, 15, 0, 0);
    screen.book_lines = window_open(table);
    if (screen.book_lines == 0) return;
    auto copy = std::make_unique<char[]>(wrapped.size);
    std::memcpy(copy.get(), wrapped.bytes.get(), wrapped.size);
    window_add_text_filled(table, screen.book_lines, copy.get(), wrapped.size);
    window_own_text(table, screen.book_lines, std::move(copy));
    const TextWindow& book = *table.window(screen.book);
    // The book's rows are drawn from a cell into the window to a cell and a
    // half short of its right edge, with room for the arrows.
    window_wrap(*table.window(screen.book_lines), book.right - book.left - 4);
    book_page_turn(lesson, screen, 0);
}

// The whole paragraph from a copy of the wrapped text with its line ends
// turned back into blanks (filling the text itself would move the output
// window's line ends).
void show_finished_paragraph(Lesson& lesson, const DraftText& wrapped) {
    const WindowHandle box = window_open(lesson.table);
    if (box == 0) return;
    auto copy = std::make_unique<char[]>(wrapped.size);
    std::memcpy(copy.get(), wrapped.bytes.get(), wrapped.size);
    window_add_text_filled(lesson.table, box, copy.get(), wrapped.size);
    window_own_text(lesson.table, box, std::move(copy));
    window_set_title(lesson.table, box, "Finished Paragraph");
    window_show(lesson.table, box, 1, 6, 15, 0, 0);
}

void show_message(Lesson& lesson) {
    LessonState& state = lesson.state;
    state.windows.message =
        show_text_window(lesson, output_message, {1, 5, state.highlight_colour, 15});
}

// The key of the book's page, if it is one: the page moves by a line or a
// page, kept within the paragraph.
bool book_page_key(Lesson& lesson, OutputScreen& screen, pc::KeyCode key) {
    if (screen.book_lines == 0) return false;
    const int page = book_lines_per_page(*lesson.table.window(screen.book));
    switch (key) {
        case pc::key_up: book_page_turn(lesson, screen, screen.book_first - 1); return true;
        case pc::key_down: book_page_turn(lesson, screen, screen.book_first + 1); return true;
        case pc::key_page_up: book_page_turn(lesson, screen, screen.book_first - page); return true;
        case pc::key_page_down: book_page_turn(lesson, screen, screen.book_first + page); return true;
        default: return false;
    }
}

OutputScreen open_screen(Lesson& lesson, DraftText draft, int draft_rows) {
    OutputScreen screen;
    screen.back_label = show_label(lesson, " F9  Back ", 2);
    show_label(lesson, "F3 Print", 3);
    show_label(lesson, "F4 Text Save", 1);
    show_label(lesson, " F10 Exit ", 2);
    screen.output = window_open(lesson.table);
    if (screen.output != 0) window_add_text_list(lesson.table, screen.output, draft.bytes.get());
    screen.word_processor = word_processor_configured();
    if (screen.word_processor) show_label(lesson, "F5 Start your word processor", 1);
    show_banner(lesson, "You did a wonderful job!", true);
    if (draft_rows > most_rows_shown_whole || draft_rows == 0)
        show_finished_book(lesson, screen, draft);
    else
        show_finished_paragraph(lesson, draft);
    if (screen.output != 0) window_own_text(lesson.table, screen.output, std::move(draft.bytes));
    show_message(lesson);
    return screen;
}

void show_done(Lesson& lesson) {
    const WindowHandle box = pop_up_text_window(lesson, done_text, {4, 4, 14, 4});
    if (box == 0) return;
    key_prompt_wait(lesson.screen, 0, 100);
    lesson_close_from(lesson, box);
}

// F9: back to "//show paragraph", whose line the engine takes next.
void back_to_organizing(Lesson& lesson, const OutputScreen& screen) {
    LessonState& state = lesson.state;
    lesson_close_from(lesson, screen.back_label);
    const WindowHandle review = show_banner(lesson, "Review", false);
    state.windows.title = review;
    if (lesson_step_back_to(lesson, {"//show paragraph"})) lesson_step_back_line(lesson);
    lesson_mark_heading_above(lesson);
    state.message_pending = false;
}

}  // namespace

SectionEnd section_print_save(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    replay_end(lesson);
    DraftText draft = draft_text_buffer(state);
    const int draft_rows = show_paragraph_draft(lesson, draft.bytes.get());
    lesson_erase(lesson, state.windows.title);
    OutputScreen screen = open_screen(lesson, std::move(draft), draft_rows);
    for (;;) {
        const pc::KeyCode key = read_key();
        if (book_page_key(lesson, screen, key)) continue;
        switch (key) {
            case pc::key_f1:
                pop_up_help_text(lesson, output_help);
                break;
            case pc::key_f2:
                topic_view(lesson);
                break;
            case pc::key_f3:
                if (output_print(lesson, screen)) show_done(lesson);
                break;
            case pc::key_f4:
                if (output_text_save(lesson, screen)) show_done(lesson);
                break;
            case pc::key_f5:
                if (screen.word_processor) output_word_processor(lesson, screen);
                break;
            case pc::key_f9:
                back_to_organizing(lesson, screen);
                return SectionEnd::go_on;
            case pc::key_f10:
                exit_question(lesson, ExitAnswer::yes);
                // Back here only when the save failed (the student may try
                // again) or saving is off (the lesson goes on to its end).
                if (state.saving_disabled) return SectionEnd::go_on;
                break;
            default:
                break;
        }
    }
}

}  // namespace zesta
