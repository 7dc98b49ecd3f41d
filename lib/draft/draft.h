#pragma once
// The Paragraph Draft as pure logic. The draft is no list of its own: it is
// an order laid over the Writing Notepad's entries, each entry's
// `draft_position` being its 1-based place (0 = not in the draft), and
// `draft_count` the number of places handed out. Every operation here keeps
// the invariant that draft_check() tests: the places 1 to draft_count are
// each held by exactly one entry, and only entries 0 to 20 hold places.
//
// The highlight is the lesson's `draft highlight`: a 0-based place, where
// any value at or past draft_count means "nothing highlighted". The screens
// (pick, organizing pages) only call these operations and draw the result;
// writer and the classview tool read draft_text() without a screen.
#include <cstdint>
#include <string>

#include "lib/lists/lesson_lists.h"

namespace zesta {

// The entry that holds the 1-based place, or -1 when none does.
int draft_entry_at(const LessonLists& lists, int place);
// True when the entry (0 to 20) is not in the draft.
bool draft_entry_free(const LessonLists& lists, int entry);

// True when the draft keeps its invariant: draft_count from 0 to 21, each
// place 1 to draft_count held by exactly one of entries 0 to 20, no entry
// holding a place above draft_count, entries 21 and up holding none.
bool draft_check(const LessonLists& lists);

// The sentences in order of place, joined by two blanks. c_str() ends it
// with the NUL; draft_string_list() adds the LF that makes it a string list.
std::string draft_text(const LessonLists& lists);
// draft_text() followed by its NUL and a line feed, as windows take it.
std::string draft_string_list(const LessonLists& lists);

// Pick Enter: the entry goes in right after the highlighted sentence (at
// place 1 of an empty draft; after the last when nothing is highlighted) and
// becomes the highlighted one. False, nothing changed, when the entry is
// out of 0..20 or already in the draft.
bool draft_insert_after(LessonLists& lists, int16_t& highlight, int entry);

// Pick Backspace: the highlighted sentence leaves the draft and the
// highlight moves up one (not above place 0). Refused (false) with nothing
// highlighted or with one sentence left: the pick screen keeps the first.
bool draft_take_out(LessonLists& lists, int16_t& highlight);

// F6 Remove: the highlighted sentence leaves the draft (it stays in the
// notepad). The highlight becomes the removed sentence's 1-based place (so
// removing the second of three highlights nothing), at most draft_count.
// False with nothing highlighted.
bool draft_remove(LessonLists& lists, int16_t& highlight);

enum class DraftDirection { up, down };
// The placing step: the highlighted sentence trades places with its
// neighbour above or below, and the highlight follows it. False at either
// end or with nothing highlighted.
bool draft_swap(LessonLists& lists, int16_t& highlight, DraftDirection direction);

// Add: the entry gets the last place and is highlighted. False when the
// entry is out of 0..20 or already in the draft.
bool draft_append(LessonLists& lists, int16_t& highlight, int entry);

// The organizing pages' Up and Down: from 0 to draft_count (which
// highlights nothing).
void draft_move_highlight(const LessonLists& lists, int16_t& highlight, DraftDirection direction);

}  // namespace zesta
