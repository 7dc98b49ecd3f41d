#pragma once
// Which entries a list view puts on its page, apart from any drawing: pure
// functions of the entries' emptiness, the listed flags, the remembered page
// and the highlight, so that they can be tested by tables.
#include <array>

#include "lib/lists/lesson_lists.h"

namespace zesta {

// The remembered page of a window: 0 and 0 when nothing is remembered.
struct ShownRange {
    int first = 0, last = 0;
    bool empty() const { return first == 0 && last == 0; }
    bool holds(int index) const { return !empty() && first <= index && index <= last; }
};

// The highlight argument of the notebook and notepad views: the entry, and
// whether it goes without a bar (a negative highlight, or 0 with mode 0).
struct ListHighlight {
    int entry = 0;
    bool no_bar = false;
};
inline ListHighlight list_highlight(int highlight, int mode) {
    return {highlight < 0 ? -highlight : highlight, highlight < 0 || (highlight == 0 && mode == 0)};
}

// Index of the last entry of a notebook page: the highest non-empty entry
// from 20 down (0 when all are empty), or the highlight when it lies beyond.
int notebook_last(const std::array<bool, list_slots>& filled, int highlight);
// First entry of a notebook page of rows (two of which are the picture and
// title lines) that must show highlight.
int notebook_page_start(int last, int rows, int highlight);

// The notepad: which entries are listed, and the index one past the last
// listed one (plus the list-editing slot).
struct NotepadListing {
    std::array<bool, list_slots> filled{};
    std::array<bool, list_slots> in_draft{};
    int list_editing = 0;
    bool listed(int index) const {
        return list_editing == 1 || !in_draft[static_cast<std::size_t>(index)];
    }
};
int notepad_last(const NotepadListing& listing, int extra);
int notepad_page_start(const NotepadListing& listing, int last, int rows, int highlight);

}  // namespace zesta
