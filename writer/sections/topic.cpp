// The topic sections. The chooser shows a page of up to five themes (the
// first line of each theme file) with "- more -" markers where more lie
// above or below, a scroll bar in a narrow frame and a pointer on the
// highlighted one; Up and Down move it, F1 tells about the theme, Enter
// takes it. The chosen theme stays loaded for the rest of the lesson, on
// its line 2, so that the sections after it read its texts in order.
#include "writer/sections/topic.h"

#include <string>
#include <vector>

#include "lib/hooks.h"
#include "lib/lesson/lesson_lines.h"
#include "lib/lesson/theme_reading.h"
#include "lib/lists/lists.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "writer/engine.h"
#include "writer/sections/section_windows.h"
#include "writer/sections/topic_chooser_page.h"

namespace zesta {
namespace {

constexpr const char* theme_pattern = "*.thm";
constexpr const char* chooser_instruction =
    "Use arrow keys to move pointer.  Press ENTER to make your choice.";
constexpr const char* more_caption = "- more -";
constexpr int entry_indent = 4;
constexpr int lower_marker_indent = 9;

std::vector<TextFile> load_themes() {
    const std::vector<std::string> names = theme_file_names();
    if (names.empty()) lesson_stop("No *.thm files!");
    std::vector<TextFile> themes(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) text_file_load(themes[i], names[i]);
    return themes;
}

}  // namespace

std::vector<std::string> theme_file_names() {
    std::vector<std::string> names;
    pc::FindData found;
    for (bool more = pc::dos_find_first(theme_pattern, 0, found); more;
         more = pc::dos_find_next(found))
        names.push_back(found.name);
    return names;
}

namespace {

const char* theme_title(const TextFile& theme) { return theme.text != nullptr ? theme.text : ""; }

// The help the chooser shows for a theme: its line 2 from the second
// character. The theme's cursor stays where it was.
std::string theme_help(TextFile& theme) {
    char* const kept = theme.line;
    text_file_rewind(theme);
    const char* help = theme_next_help(theme);
    theme.line = kept;
    return help != nullptr ? help : "";
}

class ThemeChooser {
  public:
    ThemeChooser(Lesson& lesson, int visible, const std::string& help)
        : lesson_(lesson), themes_(lesson.state.theme_list), help_(help) {
        const int count = static_cast<int>(themes_.size());
        page_ = {0, chooser_visible(visible, count), count};
        index_ = chooser_index_clamp(lesson.state.theme_index, count);
    }

    void run() {
        frame_ = window_open(lesson_.table);
        if (frame_ != 0) {
            window_set_indent(lesson_.table, frame_, 1);
            window_show(lesson_.table, frame_, 2, 1, 0, 1, 0);
        }
        bool highlight_moved = true;
        for (;;) {
            page_ = chooser_page(page_.top, page_.visible, index_, page_.theme_count);
            scroll_bar(lesson_.table, frame_, page_.top, page_.top + page_.visible - 1,
                       page_.theme_count, index_);
            if (page_.top != drawn_top_) draw_page();
            if (highlight_moved) mark(index_, true);
            highlight_moved = false;
            const pc::KeyCode key = read_key();
            if (key == pc::key_enter) break;
            if (key == pc::key_f1) {
                pop_up_help_text(lesson_, theme_help(themes_[static_cast<std::size_t>(index_)]) +
                                              "\\\\" + help_);
                continue;
            }
            const int moved = chooser_move(index_, key, page_.theme_count);
            if (moved == index_) continue;
            mark(index_, false);
            index_ = moved;
            // The highlight is the lesson's theme index at once: a Save &
            // Exit in the chooser keeps it, and the resume shows it again.
            lesson_.state.theme_index = static_cast<int16_t>(index_);
            highlight_moved = true;
        }
        lesson_.state.theme_index = static_cast<int16_t>(index_);
    }

  private:
    // The entry windows of the page, between "- more -" markers when more
    // themes lie above or below it.
    void draw_page() {
        lesson_close_from(lesson_, first_window_);
        entries_.clear();
        first_window_ = 0;
        if (page_.more_above()) marker(Shown{1, 5, 9, 15}, 0);
        for (int i = page_.top; i < page_.top + page_.visible; ++i) {
            const WindowHandle entry = window_open(lesson_.table);
            entries_.push_back(entry);
            if (entry == 0) continue;
            if (first_window_ == 0) first_window_ = entry;
            window_add_text_copy(lesson_.table, entry,
                                 theme_title(themes_[static_cast<std::size_t>(i)]));
            window_set_indent(lesson_.table, entry, entry_indent);
            window_show(lesson_.table, entry, 1, 5, 1, 15, 0);
        }
        if (page_.more_below()) marker(Shown{3, 5, 9, 15}, lower_marker_indent);
        drawn_top_ = page_.top;
    }

    void marker(Shown shown, int indent) {
        const WindowHandle handle = window_open(lesson_.table);
        if (handle == 0) return;
        if (first_window_ == 0) first_window_ = handle;
        if (indent > 0) window_set_indent(lesson_.table, handle, indent);
        window_show(lesson_.table, handle, shown.horizontal, shown.vertical, shown.background,
                    shown.text_colour, 0);
        window_caption(lesson_.table, handle, more_caption);
    }

    // The highlight: a bright frame and the pointer; taken off, the
    // ordinary frame and the pointer painted over.
    void mark(int index, bool on) {
        const std::size_t slot = static_cast<std::size_t>(index - page_.top);
        if (slot >= entries_.size() || entries_[slot] == 0) return;
        const WindowHandle entry = entries_[slot];
        if (on) {
            window_draw_bright_frame(lesson_.table, entry);
            window_place_picture(lesson_.table, entry, 3, "pointer.def");
        } else {
            window_draw_frame(lesson_.table, entry);
            window_place_picture(lesson_.table, entry, 3, "clear.def");
        }
    }

    Lesson& lesson_;
    std::vector<TextFile>& themes_;
    const std::string& help_;
    ChooserPage page_;
    int index_ = 0;
    int drawn_top_ = -1;
    WindowHandle frame_ = 0;
    WindowHandle first_window_ = 0;  // the page's first window (marker or entry)
    std::vector<WindowHandle> entries_;
};

}  // namespace

void theme_chooser(Lesson& lesson, int visible, const std::string& chooser_help) {
    ThemeChooser(lesson, visible, chooser_help).run();
}

SectionEnd section_show_screens(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    wait_for_reader(lesson);
    const WindowHandle wait_box =
        show_text_window(lesson, "Please wait", Shown{1, 5, state.highlight_colour, 15});
    window_place_picture(lesson.table, wait_box, 3, "hourglas.def");
    state.theme_list = load_themes();
    lesson_close_from(lesson, wait_box);
    state.windows.instruction = show_text_window(lesson, chooser_instruction, Shown{1, 6, 0, 14});
    state.no_wait_count = 0;
    return SectionEnd::go_on;
}

SectionEnd section_choose_from(Lesson& lesson, const CommandLine& command) {
    LessonState& state = lesson.state;
    // Without "show screens" before it the chooser loads the themes itself.
    if (state.theme_list.empty()) state.theme_list = load_themes();
    const WindowHandle prompt =
        show_text_window(lesson, next_script_text(lesson), Shown{1, 5, state.highlight_colour, 15});
    state.current_help = lesson_format(lesson, help_line_text(next_script_text(lesson)), false);
    theme_chooser(lesson, command.number, state.current_help);
    lesson_close_from(lesson, state.windows.instruction != 0 ? state.windows.instruction : prompt);
    // The theme taken is the very file the student saw, not a second search.
    text_file_free(state.theme);
    state.theme = std::move(state.theme_list[static_cast<std::size_t>(state.theme_index)]);
    state.theme_list.clear();
    text_file_rewind(state.theme);
    text_file_next_line(state.theme);
    return SectionEnd::go_on;
}

SectionEnd section_response_after_choice(Lesson& lesson, const CommandLine&) {
    LessonState& state = lesson.state;
    const char* question = theme_next_text(state.theme);
    show_text_window(lesson, lesson_message_text(lesson, question != nullptr ? question : ""),
                     Shown{1, 5, state.highlight_colour, 15});
    const char* help = theme_next_help(state.theme);
    run_entry_box(lesson, state.answer.data(), state.answer.size(),
                  lesson_format(lesson, help != nullptr ? help : "", false), BoxPlace::in_place,
                  Shown{1, 5, 0, 15});
    lesson_close_from(lesson, state.windows.title);
    state.windows.topic_label = show_text_window(lesson, " F2 Topic ", Shown{3, 5, 1, 14});
    const WindowHandle topic = window_open(lesson.table);
    if (topic != 0) {
        window_set_title(lesson.table, topic, "Topic Chosen");
        window_add_text_copy(lesson.table, topic, theme_title(state.theme));
    }
    state.windows.topic_box = topic;
    state.editor.topic_window = topic;
    lesson_praise(lesson, Praise::so_far_so_good);
    return SectionEnd::go_on;
}

}  // namespace zesta
