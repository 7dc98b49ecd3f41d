// The index record's bytes, the work-file name rule, the class comparison
// and the cut-off date.
#include "lib/student/student_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lib/student/work_file_name.h"

namespace zesta {
namespace {

// Encodes into a buffer one byte longer than the record. The filler 0x55 shows a write past the
// end, and also a byte inside the record that the encoder left unset, since it would turn up in
// the returned string.
std::string bytes_of(const StudentRecord& record) {
    StudentRecordBytes bytes;
    bytes.fill('\x55');
    student_record_encode(record, bytes.data());
    EXPECT_EQ(bytes[student_record_size], '\x55') << "the spare byte is not the record's";
    return std::string(bytes.data(), student_record_size);
}

TEST(StudentRecordCodec, NewStudentBytes) {
    StudentRecord record;
    record_text_set(record.name, "Ann Lee");
    // The text ends at the NUL: the LF behind it must not reach the record, where only "5B" and
    // zeros are expected.
    record_class_code_set(record, std::string("5B\0\n", 4));
    record_text_set(record.work_file_name, work_file_prefix);
    record.date = {2026, 3, 2};
    std::string expected(128, '\0');
    expected.replace(0, 7, "Ann Lee");
    expected.replace(101, 2, "5B");
    expected.replace(108, 2, ".\\");
    // The free flag at 123, then the date: the year low byte first (0x07EA is 2026), the day 2,
    // the month 3. The day comes before the month here, while RecordDate has the month first.
    expected.replace(123, 5, std::string("\x00\xEA\x07\x02\x03", 5));
    EXPECT_EQ(bytes_of(record), expected);

    const StudentRecord back = student_record_decode(expected.data());
    EXPECT_EQ(record_text(back.name), "Ann Lee");
    EXPECT_EQ(record_text(back.class_code), "5B");
    EXPECT_EQ(record_text(back.work_file_name), ".\\");
    EXPECT_FALSE(back.free);
    EXPECT_EQ(back.date, (RecordDate{2026, 3, 2}));
}

TEST(StudentRecordCodec, TextsEndAtTheirNulOrFieldAndAreWrittenWithZeros) {
    // With no NUL to stop at, a text has to end with its field: 101 bytes for the name, 7 for the
    // class code.
    std::string bytes(128, 'x');  // no NUL anywhere
    bytes[123] = 7;               // any non-zero byte means free
    StudentRecord record = student_record_decode(bytes.data());
    EXPECT_EQ(record_text(record.name), std::string(101, 'x'));
    EXPECT_EQ(record_text(record.class_code), std::string(7, 'x'));
    EXPECT_TRUE(record.free);
    // Old bytes behind the NUL are dropped on decoding, so encoding again gives zeros in their
    // place.
    bytes.replace(101, 7, std::string("AB\0junk", 7));
    record = student_record_decode(bytes.data());
    EXPECT_EQ(record_text(record.class_code), "AB");
    EXPECT_EQ(bytes_of(record).substr(101, 7), std::string("AB\0\0\0\0\0", 7));
    // The flag was read from a 7; it is written back as 1, so a decoded record need not encode to
    // the same bytes.
    EXPECT_EQ(bytes_of(record)[123], 1);

    record_text_set(record.name, std::string(300, 'n'));  // cut so that the NUL fits
    EXPECT_EQ(record_text(record.name).size(), 100u);
    // The class code keeps six characters, although its field has seven bytes, which leaves room
    // for the NUL.
    record_class_code_set(record, "abcdefgh");
    EXPECT_EQ(record_text(record.class_code), "abcdef");
    // A text that starts with LF gives six blanks, which class_codes_equal takes as equal to an
    // empty code.
    record_class_code_set(record, std::string("\n", 1));
    EXPECT_EQ(record_text(record.class_code), "      ");
}

TEST(StudentRecordCodec, ClassCodesIgnoreCaseAndTrailingBlanks) {
    struct Case {
        const char *a, *b;
        bool equal;
    };
    // Only blanks at the end are ignored: a leading blank makes a different code.
    const std::vector<Case> cases =
        {
            {"5B", "5b", true},      {"5B    ", "5b", true}, {"      ", "", true},
            {" 5B", "5B", false},    {"5B", "5C", false},    {"5B1", "5B", false},
            {"\xC4", "\xE4", false},  // only A to Z have small letters
        };
    for (const Case& c : cases)
        EXPECT_EQ(class_codes_equal(c.a, c.b), c.equal) << c.a << "|" << c.b;
    EXPECT_TRUE(student_names_equal("ANN LEE", "Ann Lee"));
    // Names ignore case as class codes do, but a trailing blank counts.
    EXPECT_FALSE(student_names_equal("Ann Lee ", "Ann Lee"));
}

TEST(StudentRecordDates, CutOffIsOneMonthBackWithTheDayKept) {
    struct Case {
        RecordDate today, cutoff;
    };
    // January goes back to December of the year before. The day is not fitted to the shorter
    // month, so 31 March gives 31 February; such a date serves for comparing only.
    const std::vector<Case> cases = {
        {{2026, 3, 20}, {2026, 2, 20}},
        {{2026, 1, 15}, {2025, 12, 15}},
        {{2026, 3, 31}, {2026, 2, 31}},
        {{2026, 12, 1}, {2026, 11, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(record_cutoff_date(c.today), c.cutoff);
    const RecordDate cutoff = record_cutoff_date({2026, 3, 20});
    EXPECT_TRUE(record_date_before({2026, 2, 10}, cutoff));   // expired
    EXPECT_FALSE(record_date_before({2026, 2, 25}, cutoff));  // stays
    // The comparison is strict: a record dated on the cut-off day itself stays.
    EXPECT_FALSE(record_date_before({2026, 2, 20}, cutoff));
    // The year decides before the month, or December would count as later than February.
    EXPECT_TRUE(record_date_before({2025, 12, 31}, cutoff));
    // On the 31st of March the cut-off is the "31st" of February: the 28th
    // has expired, the 1st of March stays.
    EXPECT_TRUE(record_date_before({2026, 2, 28}, record_cutoff_date({2026, 3, 31})));
    EXPECT_FALSE(record_date_before({2026, 3, 1}, record_cutoff_date({2026, 3, 31})));
}

// Copies at most 15 bytes into a zeroed field. A shorter text therefore ends in a NUL, while one
// of 15 characters has none, which is what the row without a NUL needs.
std::array<char, 15> name_field(const std::string& bytes) {
    std::array<char, 15> field{};
    std::memcpy(field.data(), bytes.data(), std::min<std::size_t>(bytes.size(), 15));
    return field;
}

TEST(WorkFileNames, OnlyTheFormCreateUniqueMakesIsTaken) {
    struct Case {
        std::string field;
        const char* name;  // nullptr: refused
    };
    // A name is taken only behind the prefix ".\" and with one to eight characters. Separators,
    // dots, blanks, wildcards and control characters are refused, and so are the program's own
    // file names and the DOS device names, in either case. Device names count only as whole names:
    // LPT0, COM10 and PRNA pass.
    const std::vector<Case> cases = {
        {".\\K3J9QZ0A", "K3J9QZ0A"},
        {".\\a", "a"},
        {".\\", nullptr},
        {".\\ABCDEFGHI", nullptr},
        {"..\\canary", nullptr},
        {"\\canary", nullptr},
        {".\\A\\B", nullptr},
        {".\\A/B", nullptr},
        {".\\..", nullptr},
        {".\\ZQFILE", nullptr},
        {".\\zqFile", nullptr},
        {".\\title", nullptr},
        {".\\PARAGRAF.LSN", nullptr},
        {".\\A B", nullptr},
        {".\\A*", nullptr},
        {".\\PRN", nullptr},
        {".\\prn", nullptr},
        {".\\Lpt1", nullptr},
        {".\\LPT9", nullptr},
        {".\\com3", nullptr},
        {".\\CON", nullptr},
        {".\\aux", nullptr},
        {".\\NUL", nullptr},
        {".\\LPT0", "LPT0"},
        {".\\COM10", "COM10"},
        {".\\PRNA", "PRNA"},
        {"K3J9QZ0A", nullptr},
        {std::string(".\\ABCDEFGH\0junk", 15), "ABCDEFGH"},
        {std::string(15, 'A'), nullptr},  // no NUL in the field
        {std::string(".\\AB\x01", 5), nullptr},
    };
    for (const Case& c : cases) {
        const auto name = work_file_name_check(name_field(c.field));
        if (c.name) {
            EXPECT_EQ(name, std::optional<std::string>(c.name)) << c.field;
        } else {
            EXPECT_FALSE(name.has_value()) << c.field;
        }
    }
    // The directory is put in front as it is, so it must bring its own backslash; an empty one
    // gives the bare name.
    EXPECT_EQ(work_file_path("STUDENTS\\", "K3J9QZ0A"), "STUDENTS\\K3J9QZ0A");
    EXPECT_EQ(work_file_path("", "K3J9QZ0A"), "K3J9QZ0A");
}

}  // namespace
}  // namespace zesta
