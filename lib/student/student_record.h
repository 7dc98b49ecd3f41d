#pragma once
// The student index's record, as bytes and back. ZQFILE in the data
// directory is a run of these 128-byte records with no header, shared by
// every station of the network; the record's place in the file is the
// student's record number. Pure: classview reads the index with the same
// codec.
//
//   offset size  field
//        0  101  name, as typed
//      101    7  class code, six blanks when none was given
//      108   15  work file name: ".\" and the name of the student's work file
//      123    1  free flag (any non-zero byte: free)
//      124    2  year of the last sign-in, little-endian
//      126    1  day
//      127    1  month
//
// A text field is written as its text followed by zeros to the field's end,
// and read only up to its NUL or the field's end, whichever comes first.
#include <array>
#include <cstdint>
#include <string_view>

#include "lib/lists/lesson_lists.h"

namespace zesta {

constexpr int student_record_size = 128;
// A record buffer as lib/record wants it: the record and a spare NUL.
using StudentRecordBytes = std::array<char, student_record_size + 1>;

struct RecordDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const RecordDate&) const = default;
};

struct StudentRecord {
    std::array<char, 101> name{};
    std::array<char, 7> class_code{};
    std::array<char, 15> work_file_name{};
    bool free = false;
    RecordDate date;
};

StudentRecord student_record_decode(const char* bytes);
// Writes the 128 record bytes (not the spare NUL).
void student_record_encode(const StudentRecord& record, char* bytes);

// A text field's text: up to its NUL or the field's end.
template <std::size_t N>
std::string_view record_text(const std::array<char, N>& field) {
    return list_entry_text(field);
}
// Puts text (up to its first NUL, cut so that a NUL still fits) into the
// field, zeros after it.
template <std::size_t N>
void record_text_set(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    const std::size_t end = text.find('\0');
    if (end != std::string_view::npos) text = text.substr(0, end);
    for (std::size_t i = 0; i < text.size() && i + 1 < N; ++i) field[i] = text[i];
}

// The class code as the class box leaves it (its own buffer, up to its NUL
// or line feed): at most six characters; an empty code is six blanks.
void record_class_code_set(StudentRecord& record, std::string_view typed);

// Names match ignoring letter case.
bool student_names_equal(std::string_view a, std::string_view b);
// Class codes match ignoring letter case and trailing blanks, so "5b" is
// "5B    " and an empty code is six blanks.
bool class_codes_equal(std::string_view a, std::string_view b);

// Records last signed in before this date have expired: today moved back one
// month, the day kept (so the 31st of March gives the "31st" of February).
RecordDate record_cutoff_date(RecordDate today);
// Year, then month, then day.
bool record_date_before(RecordDate a, RecordDate b);

}  // namespace zesta
