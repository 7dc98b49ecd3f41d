// Which entries cleanup takes for work files, and the list positions.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos.h"
#include "tools/cleanup/candidates.h"

namespace zesta {
namespace {

// Checks two separate parts of cleanup: the rule that picks work files by name and attribute byte,
// and the walk over the screen positions where names are listed. The rule runs once per row of a
// value table. The walk starts from a fresh position and goes on until the list reports itself
// full.
struct CandidateCase {
    const char* name;
    uint8_t attributes;
    bool taken;
};

class CleanupCandidate : public testing::TestWithParam<CandidateCase> {};

TEST_P(CleanupCandidate, Rule) {
    const auto& c = GetParam();
    // Rows may share a name, as the WORK rows do, so the row number in the test's own name tells
    // them apart.
    EXPECT_EQ(is_candidate(c.name, c.attributes), c.taken) << c.name;
}

// 0x20 is the archive bit, which alone does not protect a file. A refused row with 0x20 is
// therefore refused for its name.
INSTANTIATE_TEST_SUITE_P(
    Table, CleanupCandidate,
    testing::Values(CandidateCase{"K3J9QZ0A", pc::attr_archive, true},
                    CandidateCase{"K3J9QZ0A", 0, true}, CandidateCase{"ZQFILE", 0x20, true},
                    CandidateCase{"worka", 0x20, true},
                    // The title file in any letter case stays.
                    CandidateCase{"TITLE", 0x20, false}, CandidateCase{"title", 0x20, false},
                    CandidateCase{"Title", 0, false}, CandidateCase{"TITLES", 0x20, true},
                    // Any bit besides the archive bit protects the file.
                    CandidateCase{"WORK", pc::attr_read_only, false},
                    CandidateCase{"WORK", pc::attr_read_only | pc::attr_archive, false},
                    CandidateCase{"WORK", pc::attr_hidden | pc::attr_archive, false},
                    CandidateCase{"WORK", pc::attr_system, false},
                    CandidateCase{"WORK", pc::attr_directory, false},
                    // Names DOS could not have held are never work files.
                    CandidateCase{"NINECHARS", 0x20, false},
                    CandidateCase{"teachers_notes", 0x20, false},
                    CandidateCase{"A\\B", 0x20, false}, CandidateCase{"MY WORK", 0x20, false},
                    CandidateCase{"A?", 0x20, false}, CandidateCase{"A*", 0x20, false},
                    CandidateCase{"LESSON.THM", 0x20, false}, CandidateCase{"TAB\tX", 0x20, false},
                    CandidateCase{"", 0x20, false}));

TEST(CleanupList, PositionsRunDownThenAcrossAndStopAfter184) {
    ListPosition pos;
    int placed = 0;
    while (list_has_room(pos)) {
        // Division counts the filled columns and the remainder the rows used in the current one:
        // entry list_rows starts the second column at row 1.
        EXPECT_EQ(pos.column, 1 + (placed / list_rows) * list_column_step) << placed;
        EXPECT_EQ(pos.row, 1 + placed % list_rows) << placed;
        pos = list_advance(pos);
        ++placed;
    }
    EXPECT_EQ(placed, 184);
    EXPECT_EQ(pos.column, 73);
    // Having no room left must not be mistaken for having placed nothing.
    EXPECT_FALSE(list_is_empty(pos));
    EXPECT_TRUE(list_is_empty(ListPosition{}));
}

}  // namespace
}  // namespace zesta
