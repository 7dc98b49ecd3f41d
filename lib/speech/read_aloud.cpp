/*
 * Works out which text to speak and hands it to the speech platform. Both searches go through the
 * window table from the newest window down and build on the same text per window. F12 speaks what
 * the program's hook supplies or else the newest text found, while a window shown in automatic
 * mode is spoken through a separate call.
 */
#include "lib/speech/read_aloud.h"

#include "lib/editbox/editor_logic.h"
#include "lib/hooks.h"
#include "lib/speech/read_aloud_settings.h"
#include "platform/speech/speech.h"

namespace zesta {

namespace {

// Blanks and backslashes, the line break mark, do not count as something to say, so a box holding
// only empty lines is treated as empty.
bool says_something(std::string_view text) {
    return text.find_first_not_of(" \\") != std::string_view::npos;
}

}  // namespace

std::string window_spoken_text(const TextWindow& window) {
    if (window.is_edit_box()) {
        std::string text = window.edit_buffer() ? window.edit_buffer() : "";
        // A backslash held while editing is a line break all the same.
        for (char& c : text)
            if (c == editor_backslash) c = '\\';
        return text;
    }
    std::string text = window.has_title ? window.title : "";
    if (!window.source_text.empty()) {
        // The backslash goes in only between two parts: title "Help" and text "Press a key" give
        // "Help\Press a key", and an untitled window gives its text alone.
        if (!text.empty()) text += '\\';
        text += window.source_text;
    }
    return text;
}

std::string read_aloud_edited_text(const WindowTable& table,
                                   const std::function<bool(WindowHandle)>& skip) {
    for (int index = table.window_count() - 1; index >= 0; --index) {
        const TextWindow& window = *table.windows[static_cast<std::size_t>(index)];
        // The newest box being edited settles the answer. An empty one gives "" at once, and older
        // windows are not looked at.
        if (window.editing && window.is_edit_box()) {
            std::string text = window_spoken_text(window);
            return says_something(text) ? text : "";
        }
        // A window over the box (its F1 help) is what is on top.
        const auto handle = static_cast<WindowHandle>(index + 1);
        if (window.on_screen() && !(skip && skip(handle)) &&
            says_something(window_spoken_text(window)))
            return "";
    }
    return "";
}

std::string read_aloud_newest_text(const WindowTable& table,
                                   const std::function<bool(WindowHandle)>& skip) {
    for (int index = table.window_count() - 1; index >= 0; --index) {
        const TextWindow& window = *table.windows[static_cast<std::size_t>(index)];
        // Handles run one above the table index: index 0 is handle 1.
        const auto handle = static_cast<WindowHandle>(index + 1);
        // A window being edited counts even when it is not on screen.
        if (!window.on_screen() && !window.editing) continue;
        if (skip && skip(handle)) continue;
        std::string text = window_spoken_text(window);
        // A window with nothing to say is passed over, so a blank edit box lets the message under
        // it be read.
        if (says_something(text)) return text;
    }
    return "";
}

bool read_aloud_key(pc::KeyCode key) {
    if (key != pc::key_f12) {
        pc::speech_stop();
        return false;
    }
    // F12 is used up even with reading off, so the caller still goes on to the next key.
    if (read_aloud_settings().mode == ReadAloudMode::off) return true;
    // While speech is running, F12 only stops it; reading starts again with the next press.
    if (pc::speech_busy()) {
        pc::speech_stop();
        return true;
    }
    const WindowTable* table = current_window_table();
    // The hook comes before the table; with neither, the text is empty.
    const std::string text = hooks().read_aloud_text ? hooks().read_aloud_text()
                             : table != nullptr   ? read_aloud_newest_text(*table)
                                                  : std::string();
    pc::speech_say(text);
    return true;
}

void read_aloud_shown(std::string_view text) {
    if (read_aloud_settings().mode == ReadAloudMode::automatic) pc::speech_say_next(text);
}

}  // namespace zesta
