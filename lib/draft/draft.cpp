/*
 * Keeps the draft's order by editing the place numbers in LessonLists, with no storage of its own.
 * Inserting, appending and both kinds of removal go through give_place and take_place, which
 * renumber the entries behind and change draft_count in the same call; a swap only exchanges two
 * numbers. The highlight counts from 0 and places from 1, so passing from one to the other adds 1.
 * A refused operation returns false before anything is written.
 */
#include "lib/draft/draft.h"

#include <array>

namespace zesta {

namespace {

constexpr int first_entry = 0;
constexpr int last_entry = list_last_index;  // entries that may hold a place

bool highlighted(const LessonLists& lists, int16_t highlight) {
    return highlight >= 0 && highlight < lists.draft_count;
}

bool entry_in_range(int entry) { return entry >= first_entry && entry <= last_entry; }

// Every entry whose place is at least `from` moves by `by` (+1 or -1).
void shift_places_from(LessonLists& lists, int from, int by) {
    for (int entry = first_entry; entry <= last_entry; ++entry) {
        uint8_t& place = lists.draft_position[entry];
        if (place != 0 && place >= from) place = static_cast<uint8_t>(place + by);
    }
}

// The entry at the 1-based place leaves the draft; the places behind close up.
void take_place(LessonLists& lists, int place) {
    // The entry is looked up and cleared before the shift, because afterwards the next entry holds
    // this same place. Taking place 2 of 3 clears its entry, then turns 3 into 2.
    int entry = draft_entry_at(lists, place);
    if (entry >= 0) lists.draft_position[entry] = 0;
    shift_places_from(lists, place + 1, -1);
    --lists.draft_count;
}

// The entry goes in at the 1-based place; the places from there move back.
void give_place(LessonLists& lists, int entry, int place) {
    // Shifting comes first, or the new entry could be moved along with the rest. For place 2 in a
    // draft of 3, places 2 and 3 become 3 and 4.
    shift_places_from(lists, place, +1);
    lists.draft_position[entry] = static_cast<uint8_t>(place);
    ++lists.draft_count;
}

}  // namespace

int draft_entry_at(const LessonLists& lists, int place) {
    // Place 0 would otherwise match the first entry that is not in the draft.
    if (place < 1) return -1;
    for (int entry = first_entry; entry <= last_entry; ++entry) {
        if (lists.draft_position[entry] == place) return entry;
    }
    return -1;
}

bool draft_entry_free(const LessonLists& lists, int entry) {
    return entry_in_range(entry) && lists.draft_position[entry] == 0;
}

bool draft_check(const LessonLists& lists) {
    int count = lists.draft_count;
    if (count < 0 || count > last_entry + 1) return false;
    std::array<int, list_slots + 1> holders{};
    for (int entry = 0; entry < list_slots; ++entry) {
        int place = lists.draft_position[entry];
        if (place == 0) continue;
        // Comparing the place with count before it is used as an index keeps it inside holders.
        if (entry > last_entry || place > count) return false;
        if (++holders[place] > 1) return false;
    }
    for (int place = 1; place <= count; ++place) {
        if (holders[place] != 1) return false;
    }
    return true;
}

std::string draft_text(const LessonLists& lists) {
    std::string text;
    for (int place = 1; place <= lists.draft_count; ++place) {
        int entry = draft_entry_at(lists, place);
        if (entry < 0) continue;
        if (place > 1) text += "  ";
        text += list_entry_text(lists.notepad[entry]);
    }
    return text;
}

std::string draft_string_list(const LessonLists& lists) { return string_list_of(draft_text(lists)); }

bool draft_insert_after(LessonLists& lists, int16_t& highlight, int entry) {
    if (!draft_entry_free(lists, entry)) return false;
    // With nothing highlighted the last index stands in. An empty draft gives -1, hence place 1
    // and highlight 0.
    int after = highlighted(lists, highlight) ? highlight : lists.draft_count - 1;
    give_place(lists, entry, after + 2);
    highlight = static_cast<int16_t>(after + 1);
    return true;
}

bool draft_take_out(LessonLists& lists, int16_t& highlight) {
    if (!highlighted(lists, highlight) || lists.draft_count <= 1) return false;
    take_place(lists, highlight + 1);
    if (highlight > 0) --highlight;
    return true;
}

bool draft_remove(LessonLists& lists, int16_t& highlight) {
    if (!highlighted(lists, highlight)) return false;
    take_place(lists, highlight + 1);
    // The highlight moves on to the index of the removed one's 1-based place,
    // but never further than draft_count, where it highlights nothing.
    int next = highlight + 1;
    // Removing the first of three gives next 1 and a count of 2, so the former third sentence is
    // highlighted.
    highlight = static_cast<int16_t>(next < lists.draft_count ? next : lists.draft_count);
    return true;
}

bool draft_swap(LessonLists& lists, int16_t& highlight, DraftDirection direction) {
    if (!highlighted(lists, highlight)) return false;
    int other = direction == DraftDirection::up ? highlight - 1 : highlight + 1;
    if (other < 0 || other >= lists.draft_count) return false;
    // Both entries are looked up before either is written, since after the first write two entries
    // share a place.
    int moving = draft_entry_at(lists, highlight + 1);
    int neighbour = draft_entry_at(lists, other + 1);
    lists.draft_position[moving] = static_cast<uint8_t>(other + 1);
    lists.draft_position[neighbour] = static_cast<uint8_t>(highlight + 1);
    highlight = static_cast<int16_t>(other);
    return true;
}

bool draft_append(LessonLists& lists, int16_t& highlight, int entry) {
    if (!draft_entry_free(lists, entry)) return false;
    // The old count is the 0-based index of the new last place, so it is read before give_place
    // raises it.
    highlight = lists.draft_count;
    give_place(lists, entry, lists.draft_count + 1);
    return true;
}

void draft_move_highlight(const LessonLists& lists, int16_t& highlight, DraftDirection direction) {
    // A stray highlight is pulled into range before the step: with 3 sentences, 9 becomes 3 and Up
    // lands on 2, the last one.
    int at = highlight < 0 ? -1 : (highlight > lists.draft_count ? lists.draft_count : highlight);
    int moved = direction == DraftDirection::up ? at - 1 : at + 1;
    if (moved < 0) moved = 0;
    if (moved > lists.draft_count) moved = lists.draft_count;
    highlight = static_cast<int16_t>(moved);
}

}  // namespace zesta
