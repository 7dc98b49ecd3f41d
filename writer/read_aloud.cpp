/*
 * Decides which windows are spoken and which text a request to read aloud gets. One test on a
 * window's colours serves both paths: the request passes it to the speech library as a skip rule,
 * and the hook for newly shown windows applies it directly. The draft's text comes from the
 * lesson's lists, not from the window that shows it.
 */
#include "writer/read_aloud.h"

#include "lib/speech/read_aloud.h"
#include "lib/draft/draft.h"

namespace zesta {

namespace {

constexpr int16_t label_background = 1;
constexpr int16_t praise_text_colour = 7;

bool shows_draft(const Lesson& lesson) {
    const LessonWindows& windows = lesson.state.windows;
    for (int handle = 1; handle <= lesson.table.window_count(); ++handle) {
        const TextWindow* window = lesson.table.window(static_cast<WindowHandle>(handle));
        if (window == nullptr || !window->on_screen()) continue;
        if (handle == windows.paragraph_notepad) return true;
        if (window->has_title &&
            (window->title == "Paragraph Draft" || window->title == "Finished Paragraph"))
            return true;
    }
    return false;
}

}  // namespace

// An edit box passes whatever its colours. Otherwise background 1 with text colour 15 is passed
// over, while background 1 with colour 7, or another background, is read.
bool writer_window_reads(const TextWindow& window) {
    return window.is_edit_box() || window.caller_background != label_background ||
           window.caller_text_colour == praise_text_colour;
}

std::string writer_read_aloud_text(const Lesson& lesson) {
    const WindowTable& table = lesson.table;
    const auto skip = [&table](WindowHandle handle) {
        return !writer_window_reads(*table.window(handle));
    };
    std::string edited = read_aloud_edited_text(table, skip);
    if (!edited.empty()) return edited;
    if (shows_draft(lesson)) {
        std::string draft = draft_text(lesson.state.lists);
        if (!draft.empty()) return draft;
    }
    // Also reached when the draft is on screen but its text is empty.
    return read_aloud_newest_text(table, skip);
}

void writer_window_shown(const Lesson& lesson, const TextWindow& window) {
    if (lesson.state.editor.replay_target == 0 && !window.is_edit_box() && writer_window_reads(window))
        read_aloud_shown(window_spoken_text(window));
}

}  // namespace zesta
