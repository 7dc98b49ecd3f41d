// Directory search: wildcards, attribute masks, order, and how attributes are
// judged from the mode bits.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace {

using pc::attr_directory;
using pc::attr_hidden;

// Each file holds its own name as content, so its size is the length of that name: 7 for .hidden,
// 6 for ZQFILE. The size checks further down depend on this.
class Search : public ScratchDir {
  protected:
    void SetUp() override {
        // The base SetUp has to run first, since the files and the folder are made relative to the
        // working directory it sets.
        ScratchDir::SetUp();
        for (const char* name : {"ZQFILE", "title", "LESSON.THM", "notes.tar.gz", ".hidden",
                                 "A.THM", "b.thm", "c.thmx"})
            write_file(name, name);
        mkdir("students", 0755);
    }

    // Every name find first / find next returns, in order.
    static std::vector<std::string> names(const std::string& pattern, uint8_t mask) {
        std::vector<std::string> found;
        pc::FindData data;
        // The same FindData goes from the first call into each later one, so it must not be
        // replaced between steps.
        for (bool more = pc::dos_find_first(pattern, mask, data); more;
             more = pc::dos_find_next(data))
            found.push_back(data.name);
        return found;
    }
};

struct SearchCase {
    const char* pattern;
    uint8_t mask;
    std::vector<std::string> expected;
};

TEST_F(Search, WildcardsAndMasksFindTheRightNamesInBytewiseOrder) {
    // The mask adds to the ordinary files and does not filter them: attr_directory lists students
    // next to the files. Bytewise order puts capitals before small letters, so ZQFILE comes before
    // b.thm, and the dot of .hidden before both. "*." takes only names without an extension.
    const std::vector<SearchCase> cases = {
        {"*.", 0, {"ZQFILE", "title"}},
        {"*.", attr_hidden | attr_directory, {"ZQFILE", "students", "title"}},
        {"*.thm", 0, {"A.THM", "LESSON.THM", "b.thm"}},
        {"?.THM", 0, {"A.THM", "b.thm"}},
        {"*.*", 0, {"A.THM", "LESSON.THM", "ZQFILE", "b.thm", "c.thmx", "notes.tar.gz", "title"}},
        {"*",
         attr_hidden,
         {".hidden", "A.THM", "LESSON.THM", "ZQFILE", "b.thm", "c.thmx", "notes.tar.gz", "title"}},
        {"*",
         attr_directory,
         {"A.THM", "LESSON.THM", "ZQFILE", "b.thm", "c.thmx", "notes.tar.gz", "students", "title"}},
        {"*.gz", 0, {"notes.tar.gz"}},
        {"TITLE", 0, {"title"}},
        {"title.*", 0, {"title"}},
        {"lesson.*", 0, {"LESSON.THM"}},
        {"STUDENTS", 0, {}},
        {"STUDENTS", attr_directory, {"students"}},
        {".\\*.THM", 0, {"A.THM", "LESSON.THM", "b.thm"}},
        {"C:*.thmx", 0, {"c.thmx"}},
        {"nothing*", 0xFF, {}},
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(names(c.pattern, c.mask), c.expected) << c.pattern << " mask " << int(c.mask);
}

TEST_F(Search, ReportsAttributesAndSizes) {
    struct Expect {
        const char* name;
        uint8_t attributes;
        uint32_t size;
    };
    const std::vector<Expect> expected = {
        {".hidden", pc::attr_archive | attr_hidden, 7},
        {"ZQFILE", pc::attr_archive, 6},
        {"students", attr_directory, 0},
    };
    for (const Expect& e : expected) {
        pc::FindData data;
        ASSERT_TRUE(pc::dos_find_first(e.name, attr_hidden | attr_directory, data)) << e.name;
        EXPECT_EQ(data.name, e.name);
        EXPECT_EQ(data.attributes, e.attributes) << e.name;
        EXPECT_EQ(data.size, e.size) << e.name;
        // The direct query has to agree with what the search reported for the same name.
        EXPECT_EQ(pc::dos_attributes(e.name), e.attributes) << e.name;
    }
}

// The kernel would let root write to a 0444 file, so the refusals expected here have to come from
// looking at the mode bits.
TEST_F(Search, FileWithoutOwnerWriteBitIsReadOnlyEvenToRoot) {
    write_file("locked.txt", "keep");
    ASSERT_EQ(chmod("locked.txt", 0444), 0);
    pc::FindData data;
    ASSERT_TRUE(pc::dos_find_first("LOCKED.TXT", 0, data));  // normal files include read-only
    // The match is exact: attr_archive, which the writable files carry, must be absent.
    EXPECT_EQ(data.attributes, pc::attr_read_only);
    EXPECT_EQ(pc::dos_attributes("locked.txt"), pc::attr_read_only);

    EXPECT_EQ(pc::dos_open("locked.txt", pc::Access::read_write, pc::Share::deny_none), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_access_denied);
    EXPECT_EQ(pc::dos_create("locked.txt"), -1);
    EXPECT_FALSE(pc::dos_delete("locked.txt"));
    EXPECT_EQ(pc::dos_last_error(), pc::dos_access_denied);
    // The refused create must not have truncated the file, nor the refused delete removed it.
    EXPECT_EQ(read_file("locked.txt"), "keep");

    int handle = pc::dos_open("locked.txt", pc::Access::read, pc::Share::deny_none);
    EXPECT_GE(handle, 5);
    pc::dos_close(handle);
}

// A missing folder and a pattern without matches both return false, so only the last error tells
// them apart. Running out after a match gives the same error as no match at all.
TEST_F(Search, MissingFolderAndEmptyResultsSetTheirErrors) {
    pc::FindData data;
    EXPECT_FALSE(pc::dos_find_first("NOWHERE\\*.*", 0, data));
    EXPECT_EQ(pc::dos_last_error(), pc::dos_path_not_found);
    EXPECT_FALSE(pc::dos_find_first("*.xyz", 0, data));
    EXPECT_EQ(pc::dos_last_error(), pc::dos_no_more_files);
    ASSERT_TRUE(pc::dos_find_first("A.THM", 0, data));
    EXPECT_FALSE(pc::dos_find_next(data));
    EXPECT_EQ(pc::dos_last_error(), pc::dos_no_more_files);
}

}  // namespace
