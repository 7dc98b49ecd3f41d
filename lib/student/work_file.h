#pragma once
// The student's work file, as bytes and back: the lesson's counters and texts
// at the moment of Save & Exit, 7,490 bytes with no header beyond the resume
// block. The texts are the lesson's fixed-size arrays byte for byte (the NUL,
// the editor's LF and whatever follows them included).
//
//   offset  size   content
//        0    20   resume block: ten 16-bit little-endian values
//       20    83   answer
//      103  1826   pre-writing list, 22 entries of 83 bytes
//     1929  5434   Writing Notepad, 22 entries of 247 bytes
//     7363    22   pre-writing used flags
//     7385    22   draft positions
//     7407    83   save name
//
// A file is read into a WorkFile first and reaches the lesson only when
// work_file_usable() accepts it: anything else is treated as no file. Pure:
// classview reads the files with the same codec.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lib/lists/lesson_lists.h"

namespace zesta {

constexpr int work_file_size = 7490;
constexpr int answer_size = 83;
constexpr int save_name_size = 83;

// The counters, in the order of the file.
struct ResumeBlock {
    int16_t line_count = 0;  // the replay's target on resume
    int16_t theme_index = 0;
    int16_t selected_item = 0;
    int16_t select_count = 0;  // the select-write step's replay limit
    int16_t draft_count = 0;
    int16_t notepad_cursor = 0;
    int16_t list_step_count = 0;  // the pre-writing list editor's replay limit
    int16_t draft_highlight = 0;
    int16_t notepad_count = 0;
    int16_t text_saved = 0;
    bool operator==(const ResumeBlock&) const = default;
};

struct WorkFile {
    ResumeBlock resume;
    std::array<char, answer_size> answer{};
    // The lists and their used flags and draft positions; draft_count is the
    // resume block's.
    LessonLists lists;
    std::array<char, save_name_size> save_name{};
};

using WorkFileBytes = std::array<char, work_file_size>;

WorkFileBytes work_file_encode(const WorkFile& file);
// Nothing unless bytes is exactly 7,490 long.
std::optional<WorkFile> work_file_decode(std::string_view bytes);

// Whether the counters and draft describe a lesson that can be resumed, for
// a lesson with theme_count themes: every count within its list, the draft
// keeping its invariant on the notepad entries in use, the cursors inside
// (or just past) their lists, the flags 0 or 1.
bool work_file_usable(const WorkFile& file, int theme_count);

// Whether a list has a gap: an empty pre-writing entry (of 0 to 19) with a
// filled one after it, or an empty notepad entry in use that is in the draft
// or has a filled one after it. A file with a gap is not usable.
bool work_file_has_gap(const WorkFile& file);
// Closes the gaps up: the empty entries leave their lists, the entries after
// them move up with their used flags and draft places, the draft's places
// close up, and the counts and cursors follow their entries.
void work_file_close_gaps(WorkFile& file);

// A work file as the lesson may take it: decoded, its gaps closed (a gap
// that is the only defect is mended), usable, tidied. Nothing otherwise.
std::optional<WorkFile> work_file_read(std::string_view bytes, int theme_count);

// What the lesson may take of a usable file: a text whose field has no NUL
// before its last byte is cut to fit with its NUL and LF, and entries 20 and
// 21 of both lists (which no step fills) are emptied.
void work_file_tidy(WorkFile& file);

}  // namespace zesta
