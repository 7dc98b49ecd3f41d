/*
 * Converts a student record to and from its 128 bytes, and compares the names, class codes and
 * dates found in one. Encoding fills every byte of the layout, so the buffer needs no clearing
 * beforehand. Decoding takes the bytes as they are, without judging them; where a text ends is
 * settled later, when record_text reads the field.
 */
#include "lib/student/student_record.h"

#include <cstring>

#include "platform/dos/dos.h"

namespace zesta {
namespace {

// The fields lie end to end: 101 + 7 = 108, 108 + 15 = 123, then one flag byte and two year bytes
// up to 126. Changing an array's size moves the fields after it and breaks existing files.
constexpr int name_offset = 0;
constexpr int class_offset = 101;
constexpr int work_file_offset = 108;
constexpr int free_offset = 123;
constexpr int year_offset = 124;
constexpr int day_offset = 126;
constexpr int month_offset = 127;
constexpr std::size_t class_code_length = 6;

template <std::size_t N>
void read_field(std::array<char, N>& field, const char* bytes, int offset) {
    // Copies the whole field, including anything after its NUL, and adds no NUL to a field that is
    // full.
    std::memcpy(field.data(), bytes + offset, N);
}

template <std::size_t N>
void write_field(const std::array<char, N>& field, char* bytes, int offset) {
    const std::string_view text = record_text(field);
    // Zeros go in first, so nothing the buffer held before, nor anything after the field's NUL,
    // reaches the file.
    std::memset(bytes + offset, 0, N);
    std::memcpy(bytes + offset, text.data(), text.size());
}

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

StudentRecord student_record_decode(const char* bytes) {
    StudentRecord record;
    read_field(record.name, bytes, name_offset);
    read_field(record.class_code, bytes, class_offset);
    read_field(record.work_file_name, bytes, work_file_offset);
    // Goes through unsigned char because a plain char may be signed. The year bytes E8 07 give
    // 0xE8 + 0x07 * 256 = 2024; a negative E8 would spoil the high byte.
    const auto byte = [bytes](int offset) { return static_cast<unsigned char>(bytes[offset]); };
    record.free = byte(free_offset) != 0;
    record.date.year = static_cast<int16_t>(byte(year_offset) | byte(year_offset + 1) << 8);
    record.date.day = byte(day_offset);
    record.date.month = byte(month_offset);
    return record;
}

void student_record_encode(const StudentRecord& record, char* bytes) {
    write_field(record.name, bytes, name_offset);
    write_field(record.class_code, bytes, class_offset);
    write_field(record.work_file_name, bytes, work_file_offset);
    bytes[free_offset] = record.free ? 1 : 0;
    const auto year = static_cast<uint16_t>(record.date.year);
    bytes[year_offset] = static_cast<char>(year & 0xFF);
    bytes[year_offset + 1] = static_cast<char>(year >> 8);
    bytes[day_offset] = static_cast<char>(record.date.day);
    bytes[month_offset] = static_cast<char>(record.date.month);
}

void record_class_code_set(StudentRecord& record, std::string_view typed) {
    // The length 2 is needed: without it the set would end at its own leading NUL and the search
    // would find nothing.
    const std::size_t end = typed.find_first_of(std::string_view("\0\n", 2));
    if (end != std::string_view::npos) typed = typed.substr(0, end);
    if (typed.size() > class_code_length) typed = typed.substr(0, class_code_length);
    // Six characters at most leave the seventh byte of the field for the NUL.
    record_text_set(record.class_code, typed.empty() ? std::string_view("      ") : typed);
}

bool student_names_equal(std::string_view a, std::string_view b) {
    return pc::dos_equal_ignoring_case(a, b);
}

bool class_codes_equal(std::string_view a, std::string_view b) {
    // Only blanks at the end are dropped: " 5B" and "5B" stay different.
    return pc::dos_equal_ignoring_case(without_trailing_blanks(a), without_trailing_blanks(b));
}

RecordDate record_cutoff_date(RecordDate today) {
    RecordDate cutoff = today;
    // January becomes month 0, which turns into 12 of the year before: 15 January 2024 gives 15
    // December 2023.
    if (--cutoff.month < 1) {
        cutoff.month += 12;
        --cutoff.year;
    }
    return cutoff;
}

bool record_date_before(RecordDate a, RecordDate b) {
    // Compares plain numbers, so a cutoff such as "31 February" works: it falls after the 29th and
    // before 1 March. Equal dates give false, so a record dated on the cutoff itself is not before
    // it.
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

}  // namespace zesta
