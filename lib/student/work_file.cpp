/*
 * Converts a saved lesson to a block of bytes of fixed size and back, and checks and tidies what
 * was read. Both directions use the same list of resume values and the same walk over the other
 * pieces, which keeps them in step. Decoding tests only the size; work_file_usable then holds the
 * values against each other and the number of themes, and work_file_tidy ends texts that have no
 * end.
 */
#include "lib/student/work_file.h"

#include <cstring>

#include "lib/draft/draft.h"

namespace zesta {
namespace {

constexpr int resume_values = 10;
constexpr int most_notepad_entries = 20;
constexpr int most_selected_item = 19;

// The resume block's values in file order.
std::array<int16_t*, resume_values> resume_fields(ResumeBlock& block) {
    // These point into the caller's block, so decoding can write through them. Their order is the
    // file format: moving one makes existing files read wrongly.
    return {&block.line_count,      &block.theme_index,     &block.selected_item,
            &block.select_count,    &block.draft_count,     &block.notepad_cursor,
            &block.list_step_count, &block.draft_highlight, &block.notepad_count,
            &block.text_saved};
}

// Walks the file's layout once, in order, for both directions: each piece is
// handed to copy(offset_in_file, piece, size).
template <typename File, typename Copy>
void for_each_piece(File& file, Copy copy) {
    // Starts behind the resume block, at 10 * 2 = 20. Each piece begins where the one before it
    // ended, with no padding, so the order of the calls below is part of the format too.
    int offset = resume_values * 2;
    const auto piece = [&](auto& bytes) {
        copy(offset, bytes.data(), bytes.size());
        offset += static_cast<int>(bytes.size());
    };
    piece(file.answer);
    for (auto& entry : file.lists.prewriting) piece(entry);
    for (auto& entry : file.lists.notepad) piece(entry);
    piece(file.lists.prewriting_used);
    piece(file.lists.draft_position);
    piece(file.save_name);
}

// Both ends belong to the range.
bool within(int value, int low, int high) { return value >= low && value <= high; }

bool flags_are_0_or_1(const std::array<uint8_t, list_slots>& flags) {
    for (uint8_t flag : flags)
        if (flag > 1) return false;
    return true;
}

// Places only on notepad entries in use.
bool places_within_notepad(const LessonLists& lists, int notepad_count) {
    // The count is used as an index here, so the caller must have checked its range first. With a
    // count of 3, entries 0 to 2 may have a place and entry 3 onwards must hold 0.
    for (int entry = notepad_count; entry < list_slots; ++entry)
        if (lists.draft_position[entry] != 0) return false;
    return true;
}

template <std::size_t N>
void cut_unended(std::array<char, N>& text) {
    // The last byte is not searched, so a NUL found only there does not count. With N = 8 and no
    // NUL in bytes 0 to 6, byte 6 becomes NUL and byte 7 a line feed, leaving six characters.
    if (std::memchr(text.data(), '\0', N - 1) != nullptr) return;
    text[N - 2] = '\0';
    text[N - 1] = '\n';
}

}  // namespace

WorkFileBytes work_file_encode(const WorkFile& file) {
    WorkFileBytes bytes{};
    // A copy, because resume_fields hands out writable pointers and the file is const.
    ResumeBlock block = file.resume;
    int at = 0;
    for (const int16_t* value : resume_fields(block)) {
        // Unsigned before the split, low byte first: -1 becomes 0xFFFF and is written as FF FF.
        const auto word = static_cast<uint16_t>(*value);
        bytes[at++] = static_cast<char>(word & 0xFF);
        bytes[at++] = static_cast<char>(word >> 8);
    }
    for_each_piece(file, [&](int offset, const auto* piece, std::size_t size) {
        std::memcpy(bytes.data() + offset, piece, size);
    });
    return bytes;
}

std::optional<WorkFile> work_file_decode(std::string_view bytes) {
    // A shorter or longer block is turned away here, since nothing below checks a bound.
    if (bytes.size() != static_cast<std::size_t>(work_file_size)) return std::nullopt;
    WorkFile file;
    int at = 0;
    for (int16_t* value : resume_fields(file.resume)) {
        const auto low = static_cast<unsigned char>(bytes[at++]);
        const auto high = static_cast<unsigned char>(bytes[at++]);
        *value = static_cast<int16_t>(low | high << 8);
    }
    for_each_piece(file, [&](int offset, auto* piece, std::size_t size) {
        std::memcpy(piece, bytes.data() + offset, size);
    });
    // The file stores the draft count once, in the resume block. The lists keep a copy, which
    // work_file_usable requires to be equal.
    file.lists.draft_count = file.resume.draft_count;
    return file;
}

bool work_file_usable(const WorkFile& file, int theme_count) {
    const ResumeBlock& r = file.resume;
    // The order counts: && stops at the first failure, so the counts are known to be in range
    // before draft_check and places_within_notepad run. With 5 notepad entries the cursor may be 0
    // to 5, one past the last entry in use. A theme count of 0 lets no theme index pass.
    return r.line_count >= 0 && r.select_count >= 0 && r.list_step_count >= 0 &&
           within(r.theme_index, 0, theme_count - 1) &&
           within(r.selected_item, 0, most_selected_item) &&
           within(r.notepad_count, 0, most_notepad_entries) &&
           within(r.draft_count, 0, r.notepad_count) && file.lists.draft_count == r.draft_count &&
           draft_check(file.lists) && places_within_notepad(file.lists, r.notepad_count) &&
           within(r.notepad_cursor, 0, r.notepad_count) &&
           within(r.draft_highlight, 0, r.draft_count) &&
           flags_are_0_or_1(file.lists.prewriting_used) && within(r.text_saved, 0, 1) &&
           !work_file_has_gap(file);
}

void work_file_tidy(WorkFile& file) {
    cut_unended(file.answer);
    for (auto& entry : file.lists.prewriting) cut_unended(entry);
    for (auto& entry : file.lists.notepad) cut_unended(entry);
    cut_unended(file.save_name);
    // Entries from list_last_index up are blanked whole, whatever the file held there; their flags
    // and draft positions are left alone.
    for (int entry = list_last_index; entry < list_slots; ++entry) {
        file.lists.prewriting[entry].fill('\0');
        file.lists.notepad[entry].fill('\0');
    }
}

}  // namespace zesta
