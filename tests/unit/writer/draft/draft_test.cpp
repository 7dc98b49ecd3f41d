// The Paragraph Draft's operations over the notepad's places, each at the
// first, a middle and the last place and with nothing highlighted, and a
// long random run against a plain list of entries as the model.
#include "lib/draft/draft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zesta {
namespace {

// A notepad of `entries` sentences "s0", "s1"...; the draft holds the
// listed entries in that order.
LessonLists lists_with(int entries, const std::vector<int>& draft) {
    LessonLists lists;
    for (int entry = 0; entry < entries; ++entry) {
        list_entry_set(lists.notepad[entry], "s" + std::to_string(entry));
    }
    for (std::size_t place = 0; place < draft.size(); ++place) {
        // Places count from 1, and 0 means the entry is not in the draft. The list {2, 0, 3} gives
        // entry 2 place 1, entry 0 place 2 and entry 3 place 3. The listed entries must be
        // distinct, or a later place overwrites an earlier one.
        lists.draft_position[draft[place]] = static_cast<uint8_t>(place + 1);
    }
    lists.draft_count = static_cast<int16_t>(draft.size());
    return lists;
}

// Turns the places back into the list form that lists_with takes, so a result can be compared with
// a plain vector. It trusts draft_count, which is why the tests run draft_check as well.
std::vector<int> draft_order(const LessonLists& lists) {
    std::vector<int> order;
    for (int place = 1; place <= lists.draft_count; ++place) order.push_back(draft_entry_at(lists, place));
    return order;
}

// One operation with the state before and after it. The highlight is an index from 0 into the
// order, one less than the place stored in the lists; a value equal to the number of sentences
// means that nothing is highlighted.
struct OperationCase {
    const char* name;
    std::vector<int> before;
    int16_t highlight;
    bool changed;
    std::vector<int> after;
    int16_t highlight_after;
};

void expect_case(const OperationCase& c, const LessonLists& lists, bool changed, int16_t highlight) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(draft_order(lists), c.after);
    EXPECT_EQ(highlight, c.highlight_after);
    // The order alone would not show a stale place above the count on an entry that was taken out;
    // this check does.
    EXPECT_TRUE(draft_check(lists));
}

// With a sentence highlighted the new one goes to the index behind it: {0, 1, 2} with highlight 1
// becomes {0, 1, 5, 2} with highlight 2. With nothing highlighted, or a highlight far past the
// end, it goes last. In all these cases the highlight ends on the new sentence.
TEST(DraftTest, InsertAfterGoesBehindTheHighlightAndBecomesIt) {
    const OperationCase cases[] = {
        {"empty draft", {}, 0, true, {5}, 0},
        {"after the first", {0, 1, 2}, 0, true, {0, 5, 1, 2}, 1},
        {"after a middle one", {0, 1, 2}, 1, true, {0, 1, 5, 2}, 2},
        {"after the last", {0, 1, 2}, 2, true, {0, 1, 2, 5}, 3},
        {"nothing highlighted: after the last", {0, 1, 2}, 3, true, {0, 1, 2, 5}, 3},
        {"far past the draft", {0, 1}, 9, true, {0, 1, 5}, 2},
    };
    for (const OperationCase& c : cases) {
        LessonLists lists = lists_with(8, c.before);
        int16_t highlight = c.highlight;
        bool changed = draft_insert_after(lists, highlight, 5);
        expect_case(c, lists, changed, highlight);
    }
    // The refusals. Entries 0 to 20 can be in the draft; 21 is a slot of the lists but not one the
    // draft may use. A refused call must leave the order as it was.
    LessonLists lists = lists_with(8, {0, 5});
    int16_t highlight = 1;
    EXPECT_FALSE(draft_insert_after(lists, highlight, 5)) << "already in the draft";
    EXPECT_FALSE(draft_insert_after(lists, highlight, 21)) << "no entry 21 in the draft";
    EXPECT_FALSE(draft_insert_after(lists, highlight, -1));
    EXPECT_EQ(draft_order(lists), (std::vector<int>{0, 5}));
}

// The highlight steps back to the sentence before the one taken out, or stays at 0 when the first
// one goes. That step back is what lets repeated calls walk back through the picks. A draft of one
// sentence is left alone, unlike with draft_remove.
TEST(DraftTest, TakeOutUndoesPicksAndKeepsTheFirstSentence) {
    const OperationCase cases[] = {
        {"the first of three", {0, 1, 2}, 0, true, {1, 2}, 0},
        {"a middle one", {0, 1, 2}, 1, true, {0, 2}, 0},
        {"the last", {0, 1, 2}, 2, true, {0, 1}, 1},
        {"nothing highlighted", {0, 1, 2}, 3, false, {0, 1, 2}, 3},
        {"the only sentence stays", {0}, 0, false, {0}, 0},
    };
    for (const OperationCase& c : cases) {
        LessonLists lists = lists_with(8, c.before);
        int16_t highlight = c.highlight;
        bool changed = draft_take_out(lists, highlight);
        expect_case(c, lists, changed, highlight);
    }
    // Successive take-outs undo the picks in reverse order.
    LessonLists lists = lists_with(8, {0});
    int16_t highlight = 0;
    // Each pick lands behind the one before and takes the highlight, which gives {0, 3, 4, 5} with
    // highlight 3. The two calls below then drop 5 and 4.
    for (int entry : {3, 4, 5}) draft_insert_after(lists, highlight, entry);
    draft_take_out(lists, highlight);
    EXPECT_EQ(draft_order(lists), (std::vector<int>{0, 3, 4}));
    draft_take_out(lists, highlight);
    EXPECT_EQ(draft_order(lists), (std::vector<int>{0, 3}));
}

// The highlight becomes the old one plus 1, cut to the new count. Removing index 0 of three gives
// min(1, 2) = 1, so the sentence that directly followed is skipped; removing index 1 gives min(2,
// 2) = 2, which highlights nothing. The only sentence can be removed too, and min(1, 0) leaves 0.
TEST(DraftTest, RemoveLeavesTheHighlightOnTheRemovedPlace) {
    const OperationCase cases[] = {
        {"the first", {0, 1, 2}, 0, true, {1, 2}, 1},
        {"the second of three highlights nothing", {0, 1, 2}, 1, true, {0, 2}, 2},
        {"the last: clamped to the count", {0, 1, 2}, 2, true, {0, 1}, 2},
        {"the only one", {4}, 0, true, {}, 0},
        {"nothing highlighted", {0, 1, 2}, 3, false, {0, 1, 2}, 3},
        {"past the count", {0, 1, 2}, 4, false, {0, 1, 2}, 4},
        {"empty draft", {}, 0, false, {}, 0},
    };
    for (const OperationCase& c : cases) {
        LessonLists lists = lists_with(8, c.before);
        int16_t highlight = c.highlight;
        bool changed = draft_remove(lists, highlight);
        expect_case(c, lists, changed, highlight);
    }
}

// The highlight travels with the moved sentence, so repeated calls carry the same one along. At
// either end, or with nothing highlighted, order and highlight both stay and the result is false.
TEST(DraftTest, SwapTradesWithTheNeighbourAndStopsAtTheEnds) {
    struct SwapCase {
        OperationCase c;
        DraftDirection direction;
    };
    const SwapCase cases[] = {
        {{"first up: nothing", {0, 1, 2}, 0, false, {0, 1, 2}, 0}, DraftDirection::up},
        {{"first down", {0, 1, 2}, 0, true, {1, 0, 2}, 1}, DraftDirection::down},
        {{"middle up", {0, 1, 2}, 1, true, {1, 0, 2}, 0}, DraftDirection::up},
        {{"middle down", {0, 1, 2}, 1, true, {0, 2, 1}, 2}, DraftDirection::down},
        {{"last down: nothing", {0, 1, 2}, 2, false, {0, 1, 2}, 2}, DraftDirection::down},
        {{"last up", {0, 1, 2}, 2, true, {0, 2, 1}, 1}, DraftDirection::up},
        {{"nothing highlighted", {0, 1, 2}, 3, false, {0, 1, 2}, 3}, DraftDirection::up},
    };
    for (const SwapCase& s : cases) {
        LessonLists lists = lists_with(8, s.c.before);
        int16_t highlight = s.c.highlight;
        bool changed = draft_swap(lists, highlight, s.direction);
        expect_case(s.c, lists, changed, highlight);
    }
}

// The new highlight is the old count, 3 for a draft of three, because that is the index of the
// added sentence.
TEST(DraftTest, AppendGivesTheLastPlaceWhateverTheHighlight) {
    const OperationCase cases[] = {
        {"empty draft", {}, 0, true, {6}, 0},
        {"highlight on the first", {0, 1, 2}, 0, true, {0, 1, 2, 6}, 3},
        {"highlight on the last", {0, 1, 2}, 2, true, {0, 1, 2, 6}, 3},
        {"nothing highlighted", {0, 1, 2}, 3, true, {0, 1, 2, 6}, 3},
    };
    for (const OperationCase& c : cases) {
        LessonLists lists = lists_with(8, c.before);
        int16_t highlight = c.highlight;
        bool changed = draft_append(lists, highlight, 6);
        expect_case(c, lists, changed, highlight);
    }
    LessonLists lists = lists_with(8, {6});
    int16_t highlight = 0;
    EXPECT_FALSE(draft_append(lists, highlight, 6));
    EXPECT_EQ(lists.draft_count, 1);
}

// The old value is first brought into the range 0 to the count and then moved. With three
// sentences, 5 going up becomes 3 and then 2, while 5 going down stops at 3. The count itself is a
// valid stop, where nothing is highlighted.
TEST(DraftTest, HighlightMovesFromZeroToTheCount) {
    LessonLists lists = lists_with(8, {0, 1, 2});
    struct MoveCase {
        int16_t from;
        DraftDirection direction;
        int16_t to;
    };
    const MoveCase cases[] = {
        {0, DraftDirection::up, 0},   {1, DraftDirection::up, 0},   {3, DraftDirection::up, 2},
        {5, DraftDirection::up, 2},   {2, DraftDirection::down, 3}, {3, DraftDirection::down, 3},
        {5, DraftDirection::down, 3}, {-1, DraftDirection::down, 0},
    };
    for (const MoveCase& c : cases) {
        int16_t highlight = c.from;
        draft_move_highlight(lists, highlight, c.direction);
        EXPECT_EQ(highlight, c.to) << "from " << c.from;
    }
}

TEST(DraftTest, TextJoinsTheSentencesInPlaceOrder) {
    LessonLists lists = lists_with(4, {2, 0, 3});
    EXPECT_EQ(draft_text(lists), "s2  s0  s3");
    // The length has to be given because the text contains a zero byte, where a plain literal
    // would end: 10 characters of text, the zero byte and the line feed make 12.
    EXPECT_EQ(draft_string_list(lists), std::string("s2  s0  s3\0\n", 12));
    EXPECT_EQ(draft_text(lists_with(4, {})), "");
    // An entry filled to its last byte is read no further than the entry.
    LessonLists full = lists_with(1, {0});
    // Leaves no terminating zero in the entry, so the reader has to stop by the entry's size.
    full.notepad[0].fill('x');
    EXPECT_EQ(draft_text(full).size(), std::size_t{notepad_entry_size});
}

TEST(DraftTest, CheckRefusesBrokenPlaces) {
    struct CheckCase {
        const char* name;
        void (*spoil)(LessonLists&);
    };
    // Every case starts from entries 0, 1 and 2 at places 1, 2 and 3 and then breaks one rule.
    // Putting entry 5 at place 2, for example, collides with entry 1.
    const CheckCase cases[] = {
        {"a place used twice", [](LessonLists& l) { l.draft_position[5] = 2; }},
        {"a place above the count", [](LessonLists& l) { l.draft_position[5] = 4; }},
        {"a place missing", [](LessonLists& l) { l.draft_position[1] = 0; }},
        {"the count too high", [](LessonLists& l) { l.draft_count = 4; }},
        {"a negative count", [](LessonLists& l) { l.draft_count = -1; }},
        {"entry 21 in the draft", [](LessonLists& l) {
             // Entry 1 hands its place to entry 21, so places 1 to 3 are still used once each and
             // the count still fits. What is left to refuse is the entry number itself.
             l.draft_position[1] = 0;
             l.draft_position[21] = 2;
         }},
    };
    EXPECT_TRUE(draft_check(lists_with(8, {0, 1, 2})));
    EXPECT_TRUE(draft_check(lists_with(0, {})));
    for (const CheckCase& c : cases) {
        LessonLists lists = lists_with(8, {0, 1, 2});
        c.spoil(lists);
        EXPECT_FALSE(draft_check(lists)) << c.name;
    }
    std::vector<int> all;
    // Builds the longest draft in reverse, entry 20 at place 1 and entry 0 at place 21, to show
    // that a full one is accepted.
    for (int entry = 0; entry <= list_last_index; ++entry) all.push_back(list_last_index - entry);
    EXPECT_TRUE(draft_check(lists_with(21, all)));
}

// The model: the draft as a plain list of entries and a highlight.
struct DraftModel {
    std::vector<int> order;
    int highlight = 0;
    // False for an empty draft as well, where the highlight is 0 but there is no sentence at 0.
    bool highlighted() const { return highlight >= 0 && highlight < static_cast<int>(order.size()); }
    bool in_draft(int entry) const {
        for (int e : order) {
            if (e == entry) return true;
        }
        return false;
    }
};

// Applies the same operation to the real lists and to the model and compares them after every
// step. The seed is fixed and the raw numbers of mt19937 are set by the C++ standard, so a failing
// step number can be reached again by running the test once more.
TEST(DraftTest, RandomOperationsAgreeWithAPlainList) {
    std::mt19937 random(20261231);
    LessonLists lists = lists_with(list_slots, {});
    DraftModel model;
    int16_t highlight = 0;
    std::size_t longest = 0;
    for (int step = 0; step < 20000; ++step) {
        // The cast comes before the subtraction; in unsigned arithmetic 0 - 1 would wrap to a huge
        // number.
        int entry = static_cast<int>(random() % 23) - 1;  // -1 to 21: out of range now and then
        // Phases that favour growing or shrinking take the draft through
        // every length, from empty to all 21 entries.
        int operation = static_cast<int>(random() % 9);
        // Changes every 500 steps: steps 0 to 499 grow, 500 to 999 shrink. Values 7 and 8 are
        // turned into two more inserting operations or two more removing ones, so inserts get 4 of
        // the 9 values while growing and 2 of 9 while shrinking, and removals the reverse.
        bool growing = (step / 500) % 2 == 0;
        if (operation == 7) operation = growing ? 0 : 2;
        if (operation == 8) operation = growing ? 5 : 1;
        bool changed = false;
        bool expected = false;
        switch (operation) {
            case 0: {  // pick Enter
                changed = draft_insert_after(lists, highlight, entry);
                expected = entry >= 0 && entry <= list_last_index && !model.in_draft(entry);
                if (expected) {
                    // With nothing highlighted this is the last index, or -1 for an empty draft,
                    // so that after + 1 is the end of the list in both cases.
                    int after = model.highlighted() ? model.highlight : static_cast<int>(model.order.size()) - 1;
                    model.order.insert(model.order.begin() + (after + 1), entry);
                    model.highlight = after + 1;
                }
                break;
            }
            case 1:  // pick Backspace
                changed = draft_take_out(lists, highlight);
                expected = model.highlighted() && model.order.size() > 1;
                if (expected) {
                    model.order.erase(model.order.begin() + model.highlight);
                    if (model.highlight > 0) --model.highlight;
                }
                break;
            case 2:  // F6 Remove
                changed = draft_remove(lists, highlight);
                expected = model.highlighted();
                if (expected) {
                    model.order.erase(model.order.begin() + model.highlight);
                    // The size is read after the erase, so the limit is the new count and the
                    // highlight can come to rest just past the last sentence.
                    model.highlight = std::min<int>(model.highlight + 1, static_cast<int>(model.order.size()));
                }
                break;
            case 3:
            case 4: {  // the placing step
                DraftDirection direction = operation == 3 ? DraftDirection::up : DraftDirection::down;
                changed = draft_swap(lists, highlight, direction);
                // The neighbour's index may fall to -1 or reach the size; the range test on the
                // next line makes that the expected refusal at the ends.
                int other = model.highlight + (operation == 3 ? -1 : 1);
                expected = model.highlighted() && other >= 0 && other < static_cast<int>(model.order.size());
                if (expected) {
                    std::swap(model.order[model.highlight], model.order[other]);
                    model.highlight = other;
                }
                break;
            }
            case 5:  // Add
                changed = draft_append(lists, highlight, entry);
                expected = entry >= 0 && entry <= list_last_index && !model.in_draft(entry);
                if (expected) {
                    model.highlight = static_cast<int>(model.order.size());
                    model.order.push_back(entry);
                }
                break;
            default: {  // organizing Up and Down
                DraftDirection direction = random() % 2 ? DraftDirection::up : DraftDirection::down;
                draft_move_highlight(lists, highlight, direction);
                int count = static_cast<int>(model.order.size());
                // Only the upper side needs cutting before the move, since the model's highlight
                // never drops below 0.
                int at = std::min(model.highlight, count);
                model.highlight = std::clamp(at + (direction == DraftDirection::up ? -1 : 1), 0, count);
                // This operation reports no change, so both flags stay false here; its effect is
                // judged by the comparison of the highlights below.
                expected = changed;
                break;
            }
        }
        // ASSERT ends the run at the first difference. Later steps would start from states that no
        // longer match and bury the cause.
        ASSERT_EQ(changed, expected) << "step " << step << " operation " << operation;
        ASSERT_TRUE(draft_check(lists)) << "step " << step;
        ASSERT_EQ(draft_order(lists), model.order) << "step " << step;
        ASSERT_EQ(highlight, model.highlight) << "step " << step;
        std::string text;
        for (std::size_t i = 0; i < model.order.size(); ++i) {
            // Can be built from the numbers alone because entry n holds the text "s" followed by
            // n.
            text += (i ? "  s" : "s") + std::to_string(model.order[i]);
        }
        ASSERT_EQ(draft_text(lists), text) << "step " << step;
        longest = std::max(longest, model.order.size());
    }
    // Guards the test itself: if the random run never reached 21 sentences, the behaviour of a
    // full draft would have gone unchecked.
    EXPECT_EQ(longest, std::size_t{list_last_index + 1}) << "the run should fill the draft";
}

}  // namespace
}  // namespace zesta
