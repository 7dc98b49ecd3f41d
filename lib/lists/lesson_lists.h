#pragma once
// The lesson's three growing lists as the list views read them: the
// pre-writing ideas with their used flags, the Writing Notepad's sentences
// with their places in the Paragraph Draft, and the windows the views draw
// their scroll bars in. The lesson owns one record and hands it to the views.
#include <array>
#include <cstdint>
#include <string_view>

#include "lib/window/window.h"

namespace zesta {

constexpr int prewriting_entry_size = 83;
constexpr int notepad_entry_size = 247;
// The lesson keeps 22 slots of each list; the views show indices 0 to 20.
constexpr int list_slots = 22;
constexpr int list_last_index = 20;

// Entries 0 to 19 of the pre-writing list hold the student's ideas; the list
// is full at 20.
constexpr int prewriting_capacity = 20;

struct LessonLists {
    std::array<std::array<char, prewriting_entry_size>, list_slots> prewriting{};
    std::array<uint8_t, list_slots> prewriting_used{};  // 1 once a sentence is written about it
    std::array<std::array<char, notepad_entry_size>, list_slots> notepad{};
    std::array<uint8_t, list_slots> draft_position{};  // 1-based place in the draft, 0 = not in it
    int16_t draft_count = 0;
    // The pre-writing list is shown for viewing only (F3): used entries are
    // not shaded then.
    bool prewriting_view_only = false;
    WindowHandle list_scroll_bar = 0;  // of the notebook and notepad views
    WindowHandle book_scroll_bar = 0;
    WindowHandle draft_window = 0;  // the window that holds the Paragraph Draft; 0 = none
};

// An entry's text: up to its NUL, never past the entry.
template <std::size_t N>
std::string_view list_entry_text(const std::array<char, N>& entry) {
    std::size_t length = 0;
    while (length < N && entry[length] != '\0') ++length;
    return std::string_view(entry.data(), length);
}

// Copies text into an entry (cut to fit), ended by a NUL and a line feed as
// the editor leaves its buffers.
template <std::size_t N>
void list_entry_set(std::array<char, N>& entry, std::string_view text) {
    entry.fill('\0');
    std::size_t length = text.size() < N - 2 ? text.size() : N - 2;
    for (std::size_t i = 0; i < length; ++i) entry[i] = text[i];
    entry[length + 1] = '\n';
}

// The pre-writing entries from 0 up to the first empty one.
inline int prewriting_filled_count(const LessonLists& lists) {
    int count = 0;
    while (count < prewriting_capacity && lists.prewriting[static_cast<std::size_t>(count)][0] != '\0')
        ++count;
    return count;
}

}  // namespace zesta
