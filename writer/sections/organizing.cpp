// The organizing screen and its pages. "show paragraph" puts up the screen
// (the praise, the F5 to F8 labels, F9 Page Back, F10 Next Page and the
// Paragraph Notepad); each page frames the labels, shows the whole draft as
// a "Paragraph Draft" pop-up when a heading came before it, and runs the
// command loop until F10 (on) or F9 (back). Page back steps the script
// back to the page before and lets the engine run its lines again.
#include <algorithm>
#include <cctype>
#include <string>

#include "lib/hooks.h"
#include "lib/keyprompt/keyprompt.h"
#include "lib/lists/lists.h"
#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"
#include "lib/draft/draft.h"
#include "writer/engine.h"
#include "writer/sections/boxes.h"
#include "writer/sections/draft_display.h"
#include "writer/sections/organizing.h"
#include "writer/sections/overlays.h"
#include "writer/sections/script_back.h"

namespace zesta {
namespace {

constexpr const char* arrow_note =
    "The arrow in the display box shows that your paragraph is larger than the box.\\\\Use arrow "
    "keys to scroll paragraph.";
constexpr const char* leave_question = "Are you sure you want to leave this section? (Y/N)";
constexpr int arrow_note_from = 9;  // sentences: more than the box shows
constexpr int draft_box_rows = 9;
constexpr int ticks_per_row = 25;

enum class PageKind { edit, clear };
enum class PageEnd { next, back, again };

WindowHandle open_label(WindowTable& table, std::string_view text) {
    const WindowHandle label = window_open(table);
    if (label != 0) window_add_text_copy(table, label, text);
    return label;
}

WindowHandle open_spacer(WindowTable& table) {
    const WindowHandle spacer = window_open(table);
    if (spacer != 0) window_set_indent(table, spacer, 40);
    return spacer;
}

void show_organizing_screen(Lesson& lesson) {
    LessonState& state = lesson.state;
    LessonWindows& w = state.windows;
    WindowTable& table = lesson.table;
    lesson_praise(lesson, Praise::good_work);
    w.organizing_first = window_open(table);
    window_show(table, w.organizing_first, 1, 5, 9, 15, 0);
    w.add_label = open_label(table, " F5 Add ");
    w.remove_label = open_label(table, " F6 Remove ");
    w.move_label = open_label(table, " F7 Move ");
    w.edit_label = open_label(table, " F8 Edit ");
    for (WindowHandle label : {w.add_label, w.remove_label, w.move_label, w.edit_label})
        window_show(table, label, 3, 5, 8, 15, 0);
    window_show(table, open_spacer(table), 8, 5, 8, 8, 0);
    // The filler has kept the row's start free for the spacers; it goes now.
    window_erase(table, w.organizing_first);
    window_show(table, open_spacer(table), 3, 5, 8, 8, 0);
    // Blue on blue until there is a page to go back to.
    w.page_back_label = open_label(table, "F9 Page Back");
    window_show(table, w.page_back_label, 1, 5, 1, 1, 0);
    w.next_page_label = open_label(table, " F10 Next Page ");
    window_show(table, w.next_page_label, 1, 5, 1, 14, 0);
    w.end_section_label = open_label(table, "F10 End Section");
    state.lists.book_scroll_bar = window_open(table);
    window_set_indent(table, state.lists.book_scroll_bar, 1);
    window_set_rows(table, state.lists.book_scroll_bar, draft_box_rows);
    window_show(table, state.lists.book_scroll_bar, 2, 6, 0, 7, 0);
    w.paragraph_notepad = window_open(table);
    window_set_title(table, w.paragraph_notepad, "Paragraph Notepad");
    window_set_rows(table, w.paragraph_notepad, draft_box_rows);
    window_show(table, w.paragraph_notepad, 1, 6, 15, 0, 0);
    state.lists.draft_window = w.paragraph_notepad;
}

// Where the Paragraph Draft goes: (message rows + 7) cell heights down,
// which the row formula puts on row message rows + 8, and never over the
// page's instruction: the message window takes its rows and a row of margin
// more, so the box goes below it when the formula's row is still inside it.
int paragraph_draft_row(const Lesson& lesson) {
    const LessonState& state = lesson.state;
    int row = state.message_rows + 8;
    const TextWindow* message = lesson.table.window(state.windows.message);
    if (message != nullptr && message->on_screen()) row = std::max(row, message->bottom + 1);
    return row;
}

// The whole draft over the screen's width below the message; the key that
// ended the wait (0 when it could not be shown) is the page's first command.
pc::KeyCode show_paragraph_draft(Lesson& lesson) {
    LessonState& state = lesson.state;
    WindowTable& table = lesson.table;
    state.heading_seen = false;
    window_hatch(table, state.windows.paragraph_notepad);
    std::string text = draft_text(state.lists);
    const pc::KeyCode key =
        draft_display(lesson, text.data(), {paragraph_draft_row(lesson), true}).key;
    draft_redraw(lesson);
    return key;
}

// Before each key of the command loop: the note on a draft taller than its
// box, once until the draft is short again.
void arrow_note_check(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (state.lists.draft_count < arrow_note_from) {
        state.arrow_note_shown = false;
        return;
    }
    if (state.arrow_note_shown) return;
    state.arrow_note_shown = true;
    box_show_and_wait(lesson, arrow_note, BoxPosition::middle, BoxColour::instruction, BoxWait::rows);
}

// "y" or "n"; capitals count as small letters, other keys are ignored. A
// resume's replay answers "y" (read_key would answer Enter for ever).
bool leave_section_confirmed(Lesson& lesson) {
    const WindowHandle question = window_open(lesson.table);
    window_add_text_copy(lesson.table, question, leave_question);
    window_pop_up(lesson.table, question, 4, 4, 1, 12, 0);
    int answer = replaying(lesson) ? 'y' : 0;
    while (answer != 'y' && answer != 'n') {
        const pc::KeyCode key = read_key();
        answer = key < 128 ? std::tolower(key) : 0;
    }
    lesson_close_from(lesson, question);
    return answer == 'y';
}

// The page before this one: the script goes back over this page's and the
// previous page's lines, so the engine runs the previous page again.
PageEnd page_back(Lesson& lesson, PageKind kind) {
    LessonState& state = lesson.state;
    LessonWindows& w = state.windows;
    if (state.page_counter < 2) {
        state.heading_seen = true;
        return PageEnd::again;
    }
    for (int pass = 0; pass < 2; ++pass) {
        lesson_step_back_to(lesson, {"//edit paragraph", "//show paragraph"});
        if (--state.page_counter == 0) state.heading_seen = true;
    }
    lesson_mark_heading_above(lesson);
    if (kind == PageKind::clear) {
        lesson_erase(lesson, w.end_section_label);
        window_show(lesson.table, w.next_page_label, 1, 5, 1, 14, 0);
    }
    if (w.page_back_label > 0) window_draw_bright_frame(lesson.table, w.page_back_label);
    return PageEnd::back;
}

PageEnd leave_forward(Lesson& lesson, PageKind kind) {
    LessonWindows& w = lesson.state.windows;
    if (kind == PageKind::edit) {
        if (w.next_page_label > 0) window_draw_bright_frame(lesson.table, w.next_page_label);
        return PageEnd::next;
    }
    if (w.end_section_label > 0) window_draw_bright_frame(lesson.table, w.end_section_label);
    return leave_section_confirmed(lesson) ? PageEnd::next : page_back(lesson, kind);
}

PageEnd command_loop(Lesson& lesson, PageKind kind, pc::KeyCode key) {
    LessonState& state = lesson.state;
    for (;; key = 0) {
        if (key == 0) {
            arrow_note_check(lesson);
            key = read_key();
        }
        switch (key) {
            case pc::key_up:
                draft_move_highlight(state.lists, state.draft_highlight, DraftDirection::up);
                draft_redraw(lesson);
                break;
            case pc::key_down:
                draft_move_highlight(state.lists, state.draft_highlight, DraftDirection::down);
                draft_redraw(lesson);
                break;
            case pc::key_f5:
                draft_add(lesson);
                break;
            case pc::key_f6:
                draft_remove_sentence(lesson);
                break;
            case pc::key_f7:
                draft_move_sentence(lesson);
                break;
            case pc::key_f8:
                draft_edit_sentence(lesson);
                break;
            case pc::key_f1:
                lesson_show_help(lesson);
                break;
            case pc::key_f2:
                topic_view(lesson);
                break;
            case pc::key_f9:
            case pc::key_page_up:
                return page_back(lesson, kind);
            case pc::key_f10:
            case pc::key_page_down:
            case pc::key_enter:
            case pc::key_space:
                return leave_forward(lesson, kind);
            default:
                break;
        }
    }
}

SectionEnd organizing_page(Lesson& lesson, PageKind kind) {
    LessonState& state = lesson.state;
    LessonWindows& w = state.windows;
    WindowTable& table = lesson.table;
    for (WindowHandle label : {w.page_back_label, w.next_page_label})
        if (label > 0) window_draw_frame(table, label);
    if (w.page_back_label > 0)
        window_redraw_marked(table, w.page_back_label, {}, state.page_counter != 0 ? 14 : 1, false);
    if (kind == PageKind::clear) {
        lesson_erase(lesson, w.next_page_label);
        if (w.end_section_label > 0)
            window_show(table, w.end_section_label, 1, 5, state.highlight_colour + 1, 14, 0);
    }
    ++state.page_counter;
    PageEnd end = PageEnd::again;
    while (end == PageEnd::again) {
        const pc::KeyCode first = state.heading_seen ? show_paragraph_draft(lesson) : 0;
        end = command_loop(lesson, kind, first);
    }
    // The page's instructions go; the screen stays for the next page.
    if (state.windows.message > state.windows.paragraph_notepad) lesson_close_from(lesson, state.windows.message);
    state.message_pending = false;
    if (kind == PageKind::clear && end == PageEnd::next) lesson_close_from(lesson, w.organizing_first);
    return SectionEnd::go_on;
}

}  // namespace

void draft_redraw(Lesson& lesson) {
    LessonState& state = lesson.state;
    if (state.windows.paragraph_notepad > 0)
        book_view(lesson.table, state.lists, state.windows.paragraph_notepad, state.draft_highlight);
}

namespace {

ScriptRewind lesson_rewind(LessonState& state) {
    return {state.script, state.theme.text != nullptr ? &state.theme : nullptr, state.line_count,
            state.highlight_colour};
}

}  // namespace

bool lesson_step_back_to(Lesson& lesson, std::initializer_list<std::string_view> lines) {
    ScriptRewind rewind = lesson_rewind(lesson.state);
    return script_step_back_to(rewind, lines);
}

bool lesson_step_back_line(Lesson& lesson) {
    ScriptRewind rewind = lesson_rewind(lesson.state);
    return script_step_back_line(rewind);
}

void lesson_mark_heading_above(Lesson& lesson) {
    LessonState& state = lesson.state;
    const char* heading = script_heading_above(state.script);
    if (heading != nullptr && state.windows.sections_list > 0)
        window_redraw_marked(lesson.table, state.windows.sections_list, heading, state.highlight_colour, false);
}

SectionEnd section_show_paragraph(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    if (state.message_pending) wait_for_reader(lesson);
    WindowHandle from = state.windows.title;
    // An open pre-writing list goes with its frame.
    if (state.windows.prewriting_box > 0 && (from <= 0 || state.windows.prewriting_frame < from))
        from = state.windows.prewriting_frame > 0 ? state.windows.prewriting_frame : state.windows.prewriting_box;
    lesson_close_from(lesson, from);
    show_organizing_screen(lesson);
    // A resume's replay passes here on its way to the saved page: the
    // highlight it brought back is the one the student had there.
    if (!replaying(lesson)) state.draft_highlight = state.lists.draft_count;
    draft_redraw(lesson);
    state.page_counter = 0;
    return SectionEnd::go_on;
}

SectionEnd section_edit_paragraph(Lesson& lesson, const CommandLine&) {
    return organizing_page(lesson, PageKind::edit);
}

SectionEnd section_clear_paragraph(Lesson& lesson, const CommandLine&) {
    return organizing_page(lesson, PageKind::clear);
}

}  // namespace zesta
