// The work file's bytes in the order of its layout, and which files a
// resume may take: one row for each rule.
#include "lib/student/work_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/draft/draft.h"

namespace zesta {
namespace {

// A lesson saved on the second organizing page: three ideas, three
// sentences, all in the draft.
WorkFile sample() {
    WorkFile file;
    // Ten 16-bit values in the order of the block's fields, line_count first; they fill the first
    // 20 bytes of the file.
    file.resume = {61, 2, 1, 3, 3, 1, 4, 2, 3, 1};
    list_entry_set(file.answer, "dolphins");
    for (int i = 0; i < 3; ++i) {
        list_entry_set(file.lists.prewriting[i], "idea " + std::to_string(i));
        list_entry_set(file.lists.notepad[i], "Sentence " + std::to_string(i) + ".");
        file.lists.prewriting_used[i] = 1;
        // A draft position is the sentence's place in the draft counted from 1, with 0 for a
        // sentence outside it. Here the places are 3, 2, 1, so the draft runs opposite to the
        // notepad and a mix-up of index and place shows.
        file.lists.draft_position[i] = static_cast<uint8_t>(3 - i);
    }
    // The count is held in the lists and in the resume block; both are 3 here.
    file.lists.draft_count = 3;
    list_entry_set(file.save_name, "STUDENTS\\ESSAY.TXT");
    return file;
}

// Reads up to the first NUL, so the offset must be the start of a text that has one.
std::string text_at(const WorkFileBytes& bytes, int offset) {
    return std::string(bytes.data() + offset);
}

TEST(WorkFileCodec, BytesFollowTheLayout) {
    // The offsets below are the file format. The answer takes 83 bytes from 20, then come 22 ideas
    // of 83 bytes from 103, 22 sentences of 247 from 1929, 22 used flags from 7363, 22 draft
    // positions from 7385 and the save name from 7407. Changing a size moves whatever follows it
    // and makes saved files unreadable.
    const WorkFileBytes bytes = work_file_encode(sample());
    const std::string resume(bytes.data(), 20);
    EXPECT_EQ(resume, std::string("\x3D\0\2\0\1\0\3\0\3\0\1\0\4\0\2\0\3\0\1\0", 20));
    EXPECT_EQ(text_at(bytes, 20), "dolphins");
    // list_entry_set puts an LF behind the NUL: "dolphins" takes 20 to 27, the NUL 28, the LF 29.
    EXPECT_EQ(bytes[20 + 9], '\n');
    EXPECT_EQ(text_at(bytes, 103 + 2 * 83), "idea 2");
    EXPECT_EQ(text_at(bytes, 1929 + 247), "Sentence 1.");
    EXPECT_EQ(bytes[7363 + 2], 1);
    EXPECT_EQ(bytes[7363 + 3], 0);
    EXPECT_EQ(bytes[7385 + 0], 3);
    EXPECT_EQ(text_at(bytes, 7407), "STUDENTS\\ESSAY.TXT");

    WorkFile negative;
    negative.resume.line_count = -2;
    // Values are signed and written low byte first: -2 is 0xFFFE, so FE comes before FF.
    EXPECT_EQ(std::string(work_file_encode(negative).data(), 2), "\xFE\xFF");
}

TEST(WorkFileCodec, RoundTripsByteForByte) {
    WorkFileBytes bytes = work_file_encode(sample());
    // Byte 60 lies in the answer's field, well behind its NUL and LF. A codec that rebuilt the
    // field from its text alone would lose it.
    bytes[20 + 40] = 'z';  // bytes after a text's NUL and LF are kept too
    const auto file = work_file_decode(std::string_view(bytes.data(), bytes.size()));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->resume, sample().resume);
    // The layout has no bytes for the count in the lists, so decoding has to fill it in from the
    // rest of the file.
    EXPECT_EQ(file->lists.draft_count, 3);
    EXPECT_EQ(work_file_encode(*file), bytes);
    const std::string whole(bytes.data(), bytes.size());
    // Only the exact size of 7490 bytes is accepted: one byte less or one more is refused.
    EXPECT_FALSE(work_file_decode(whole.substr(0, 7489)).has_value());
    EXPECT_FALSE(work_file_decode(whole + "x").has_value());
}

TEST(WorkFileUsable, OneRowForEachRule) {
    struct Case {
        const char* what;
        std::function<void(WorkFile&)> change;
        bool usable;
    };
    // Makes a change that sets one resume field. The field and the value are captured by copy,
    // because the change runs long after this call has returned.
    const auto count = [](int16_t ResumeBlock::*field, int16_t value) {
        return [field, value](WorkFile& f) { f.resume.*field = value; };
    };
    // Sets both copies of the draft count, so that a row tests the number itself and not a
    // disagreement between the two.
    const auto draft = [](int16_t value) {
        return [value](WorkFile& f) { f.resume.draft_count = f.lists.draft_count = value; };
    };
    const std::vector<Case> cases = {
        {"as saved", [](WorkFile&) {}, true},
        {"line count -1", count(&ResumeBlock::line_count, -1), false},
        {"select count -1", count(&ResumeBlock::select_count, -1), false},
        {"list step count -1", count(&ResumeBlock::list_step_count, -1), false},
        {"theme index 7 of 8", count(&ResumeBlock::theme_index, 7), true},
        {"theme index 8 of 8", count(&ResumeBlock::theme_index, 8), false},
        {"theme index -1", count(&ResumeBlock::theme_index, -1), false},
        {"selected item 19", count(&ResumeBlock::selected_item, 19), true},
        {"selected item 20", count(&ResumeBlock::selected_item, 20), false},
        {"selected item -1", count(&ResumeBlock::selected_item, -1), false},
        {"notepad count 20", count(&ResumeBlock::notepad_count, 20), true},
        {"notepad count 21", count(&ResumeBlock::notepad_count, 21), false},
        {"notepad count below the draft", count(&ResumeBlock::notepad_count, 2), false},
        {"draft count -1", draft(-1), false},
        {"place used twice",
         [](WorkFile& f) { f.lists.draft_position[1] = f.lists.draft_position[0]; }, false},
        {"place above the count", [](WorkFile& f) { f.lists.draft_position[0] = 4; }, false},
        {"place on an entry not in use",
         [](WorkFile& f) {
             // Place 1 moves from the third sentence to entry 5, past the three in use. The places
             // are still 1, 2 and 3 without a repeat, so only the entry's index can make the file
             // unusable.
             f.lists.draft_position[2] = 0;
             f.lists.draft_position[5] = 1;
         },
         false},
        {"shorter draft, places 1 and 2",
         [draft](WorkFile& f) {
             // Dropping the first sentence, which had place 3, leaves places 2 and 1: still
             // unbroken from 1 up to the new count.
             draft(2)(f);
             f.lists.draft_position[0] = 0;
         },
         true},
        {"notepad cursor just past", count(&ResumeBlock::notepad_cursor, 3), true},
        {"notepad cursor further", count(&ResumeBlock::notepad_cursor, 4), false},
        {"notepad cursor -1", count(&ResumeBlock::notepad_cursor, -1), false},
        {"highlight just past", count(&ResumeBlock::draft_highlight, 3), true},
        {"highlight past its count", count(&ResumeBlock::draft_highlight, 4), false},
        {"used flag 2", [](WorkFile& f) { f.lists.prewriting_used[21] = 2; }, false},
        {"text saved 2", count(&ResumeBlock::text_saved, 2), false},
        {"empty lesson", [](WorkFile& f) { f = WorkFile{}; }, true},
    };
    for (const Case& c : cases) {
        // A fresh sample for each row keeps one row's damage out of the next.
        WorkFile file = sample();
        c.change(file);
        EXPECT_EQ(work_file_usable(file, 8), c.usable) << c.what;
    }
}

// Five ideas (the first three used), five sentences of which the first,
// the second and the fifth are in the draft; the cursor on the fourth, the
// highlight on the draft's third place, the third idea selected.
WorkFile five_of_each() {
    WorkFile file;
    for (int i = 0; i < 5; ++i) {
        list_entry_set(file.lists.prewriting[i], "i" + std::to_string(i));
        list_entry_set(file.lists.notepad[i], "S" + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) file.lists.prewriting_used[i] = 1;
    // Places count from 1, so the draft reads S0, S1, S4; the third and fourth sentences keep 0.
    file.lists.draft_position[0] = 1;
    file.lists.draft_position[1] = 2;
    file.lists.draft_position[4] = 3;
    file.lists.draft_count = file.resume.draft_count = 3;
    file.resume.notepad_count = 5;
    file.resume.notepad_cursor = 3;
    file.resume.draft_highlight = 2;
    // This one counts from 1, unlike the cursor and the highlight above: 3 means the idea "i2".
    file.resume.selected_item = 3;
    return file;
}

std::string texts(const auto& entries, int count) {
    std::string joined;
    // The bar closes each entry, so an empty one still shows, as two bars in a row.
    for (int i = 0; i < count; ++i) joined += std::string(list_entry_text(entries[i])) + "|";
    return joined;
}

// What each gap closes to: the ideas, used flags, sentences in use, the
// draft in order, the counters that follow their entries.
TEST(WorkFileGaps, EmptyEntriesInsideTheirListsCloseUp) {
    struct Case {
        const char* what;
        std::function<void(WorkFile&)> change;
        bool gap;
        std::string ideas, used, sentences, draft;
        int notepad_count, cursor, highlight, selected;
    };
    const auto empty_idea = [](int i) {
        return [i](WorkFile& f) { f.lists.prewriting[i].fill(0); };
    };
    const auto empty_sentence = [](int i) {
        return [i](WorkFile& f) { f.lists.notepad[i].fill(0); };
    };
    // A gap is an empty entry with a filled one after it, or an empty sentence that is in the
    // draft; an empty last one outside the draft is none. Emptying S1 moves S2 to S4 up by one: S4
    // goes from place 3 to 2, the cursor from 3 to 2 and the highlight from 2 to 1. Emptying S3,
    // where the cursor stands, leaves the cursor at 3, now on S4. Emptying S4 leaves the highlight
    // at 2, just past the two remaining places, which is allowed.
    const std::vector<Case> cases = {
        {"none", [](WorkFile&) {}, false, "i0|i1|i2|i3|i4|", "11100", "S0|S1|S2|S3|S4|",
         "S0  S1  S4", 5, 3, 2, 3},
        {"the last idea empty", empty_idea(4), false, "i0|i1|i2|i3||", "11100", "S0|S1|S2|S3|S4|",
         "S0  S1  S4", 5, 3, 2, 3},
        {"an idea in the middle", empty_idea(1), true, "i0|i2|i3|i4||", "11000", "S0|S1|S2|S3|S4|",
         "S0  S1  S4", 5, 3, 2, 2},
        {"a draft sentence in the middle", empty_sentence(1), true, "i0|i1|i2|i3|i4|", "11100",
         "S0|S2|S3|S4|", "S0  S4", 4, 2, 1, 3},
        {"a notepad sentence before another", empty_sentence(3), true, "i0|i1|i2|i3|i4|", "11100",
         "S0|S1|S2|S4|", "S0  S1  S4", 4, 3, 2, 3},
        {"the last sentence, in the draft", empty_sentence(4), true, "i0|i1|i2|i3|i4|", "11100",
         "S0|S1|S2|S3|", "S0  S1", 4, 3, 2, 3},
        {"an empty sentence last, not in the draft",
         [](WorkFile& f) { f.resume.notepad_count = 6; }, false, "i0|i1|i2|i3|i4|", "11100",
         "S0|S1|S2|S3|S4||", "S0  S1  S4", 6, 3, 2, 3},
    };
    for (const Case& c : cases) {
        WorkFile file = five_of_each();
        c.change(file);
        // Both checks have to come before work_file_close_gaps, which changes the file in place.
        EXPECT_EQ(work_file_has_gap(file), c.gap) << c.what;
        // The gap is the only defect in these rows, so the file is usable exactly when there is
        // none.
        EXPECT_EQ(work_file_usable(file, 1), !c.gap) << c.what;
        // Called for rows without a gap too: their expected values are the starting ones, so
        // closing must leave such a file alone.
        work_file_close_gaps(file);
        EXPECT_FALSE(work_file_has_gap(file)) << c.what;
        EXPECT_TRUE(work_file_usable(file, 1)) << c.what;
        EXPECT_EQ(texts(file.lists.prewriting, 5), c.ideas) << c.what;
        std::string used;
        for (int i = 0; i < 5; ++i) used += static_cast<char>('0' + file.lists.prewriting_used[i]);
        EXPECT_EQ(used, c.used) << c.what;
        EXPECT_EQ(texts(file.lists.notepad, file.resume.notepad_count), c.sentences) << c.what;
        EXPECT_EQ(draft_text(file.lists), c.draft) << c.what;
        // Both copies of the draft count have to move together when a draft sentence goes.
        EXPECT_EQ(file.resume.draft_count, file.lists.draft_count) << c.what;
        EXPECT_EQ(file.resume.notepad_count, c.notepad_count) << c.what;
        EXPECT_EQ(file.resume.notepad_cursor, c.cursor) << c.what;
        EXPECT_EQ(file.resume.draft_highlight, c.highlight) << c.what;
        EXPECT_EQ(file.resume.selected_item, c.selected) << c.what;
    }
}

// A file whose only defect is a gap is mended; one with another defect too
// is not taken.
TEST(WorkFileRead, AGapAloneIsMendedOnRead) {
    WorkFile file = five_of_each();
    // S1 is the draft's second place; once mended, the draft reads S0 and S4.
    file.lists.notepad[1].fill(0);
    WorkFileBytes bytes = work_file_encode(file);
    const auto read = work_file_read(std::string_view(bytes.data(), bytes.size()), 1);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(draft_text(read->lists), "S0  S4");
    file.resume.theme_index = 1;  // of one theme
    // The same gap is still there, so this refusal comes from the theme index alone.
    bytes = work_file_encode(file);
    EXPECT_FALSE(work_file_read(std::string_view(bytes.data(), bytes.size()), 1).has_value());
}

TEST(WorkFileTidy, UnendedTextsAreCutAndTheSpareEntriesEmptied) {
    WorkFile file = sample();
    file.answer.fill('a');
    file.lists.notepad[4].fill('s');
    file.lists.notepad[4][245] = '\0';  // a NUL before the last byte: kept as it is
    // Entries 20 and 21 are the spare ones behind the twenty a list can use. They are emptied
    // whole, even where a single byte is set.
    file.lists.prewriting[20].fill('p');
    file.lists.notepad[21][0] = 'n';
    file.save_name.fill('f');
    work_file_tidy(file);
    // In an 83-byte entry without a NUL the text is cut to 81 characters, which leaves the last
    // two bytes for the NUL and the LF.
    EXPECT_EQ(list_entry_text(file.answer), std::string(81, 'a'));
    EXPECT_EQ(file.answer[82], '\n');
    EXPECT_EQ(list_entry_text(file.lists.notepad[4]), std::string(245, 's'));
    // The last byte is untouched: an entry that already has its NUL gets no LF forced into it.
    EXPECT_EQ(file.lists.notepad[4][246], 's');
    EXPECT_EQ(file.lists.prewriting[20], (std::array<char, 83>{}));
    EXPECT_EQ(file.lists.notepad[21], (std::array<char, 247>{}));
    EXPECT_EQ(list_entry_text(file.save_name), std::string(81, 'f'));
    EXPECT_EQ(list_entry_text(file.lists.notepad[0]), "Sentence 0.");
}

}  // namespace
}  // namespace zesta
