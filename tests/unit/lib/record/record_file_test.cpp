#include "lib/record/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

#include "lib/flavor.h"
#include "platform/bios/bios.h"
#include "tests/unit/support/scratch_dir.h"

namespace zesta {
namespace {

// The index file in a folder of the test's own: a name made of the test's
// name alone would be shared by test runs of other build trees at the same time.
class RecordFileTest : public ScratchDir {
  protected:
    void SetUp() override {
        ScratchDir::SetUp();
        index_path = path() + "/INDEX";
    }
    void write(const std::string& bytes) { write_file(index_path, bytes); }
    std::string contents() { return read_file(index_path); }

    std::string index_path;
};

TEST_F(RecordFileTest, FirstLineEndsAtCarriageReturn) {
    write(std::string("a\rb\0zz", 6) + std::string(2, 'x'));
    RecordFile file;
    record_file_open(file, index_path, 8, RecordAccess::read_only);
    EXPECT_STREQ(file.line, "a");
    EXPECT_STREQ(file.buffer + 2, "b");  // the rest follows the NUL
    record_file_close(file);
    EXPECT_EQ(file.buffer, nullptr);
}

TEST_F(RecordFileTest, ScanReadsEveryRecordThenEnds) {
    write(std::string("one\0two\0thr", 11));  // 3 records of 4 bytes, the last one short
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_only);
    EXPECT_STREQ(file.line, "one");
    ASSERT_NE(record_file_read_next(file), nullptr);
    EXPECT_STREQ(file.line, "two");
    ASSERT_NE(record_file_read_next(file), nullptr);
    EXPECT_EQ(std::string(file.buffer, 3), "thr");  // what is there
    EXPECT_EQ(record_file_read_next(file), nullptr);
    EXPECT_EQ(std::string(file.buffer, 3), "thr");  // unchanged at the end
    record_file_close(file);
}

// A damaged index whose record holds no NUL and no CR: the first line is
// the whole record, ended inside the buffer the open allocated.
TEST_F(RecordFileTest, ARecordWithoutNulStillEndsItsLine) {
    write("abcdefgh");
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_only);
    EXPECT_STREQ(file.line, "abcd");
    ASSERT_NE(record_file_read_next(file), nullptr);
    EXPECT_STREQ(file.line, "efgh");
    record_file_close(file);
}

TEST_F(RecordFileTest, ReadPastTheEndLeavesTheBuffer) {
    write("abcd");
    char buffer[4];
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_only, buffer);
    EXPECT_FALSE(file.owns_buffer());
    std::memcpy(buffer, "wxy", 4);
    record_file_read(file, 5);
    EXPECT_STREQ(buffer, "wxy");
    record_file_close(file);
}

TEST_F(RecordFileTest, WriteReplacesOneRecord) {
    write(std::string(12, '.'));
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_write);
    std::memcpy(file.buffer, "NEW!", 4);
    EXPECT_EQ(record_file_write(file, 1), 0);
    record_file_close(file);
    EXPECT_EQ(contents(), "....NEW!....");
}

TEST_F(RecordFileTest, WriteResultFollowsTheFlavor) {
    write(std::string(4, '.'));
    flavor_set(flavor_for(Program::theme_editor));
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_write);
    EXPECT_EQ(record_file_write(file, 2), 4);
    record_file_close(file);
    flavor_set(flavor_for(Program::writer));
    EXPECT_EQ(contents().size(), 12u);
}

TEST_F(RecordFileTest, FailedWriteIsReported) {
    write(std::string(4, '.'));
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_only);
    EXPECT_EQ(record_file_write(file, 0), 1);  // a read-only handle refuses the write
    record_file_close(file);
}

// A full disk writes part of the record: the write counts as failed. The
// file size limit stands in for the full disk.
TEST_F(RecordFileTest, AShortWriteIsAFailure) {
    write(std::string(4, '.'));
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_write);
    std::memcpy(file.buffer, "FULL", 4);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 6;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = record_file_write(file, 1);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(result, 1);
    record_file_close(file);
    EXPECT_EQ(contents(), "....FU");
}

TEST_F(RecordFileTest, CountIsOfWholeRecordsAndKeepsTheScanPosition) {
    const std::vector<std::pair<std::size_t, int32_t>> cases = {{0, 0}, {3, 0}, {4, 1}, {11, 2}};
    for (const auto& [size, whole] : cases) {
        write(std::string(size, 'r'));
        RecordFile file;
        record_file_open(file, index_path, 4, RecordAccess::read_write);
        EXPECT_EQ(file.last_read, static_cast<int>(std::min<std::size_t>(size, 4))) << size;
        EXPECT_EQ(record_file_count(file), whole) << size;
        EXPECT_EQ(record_file_read_next(file) != nullptr, size > 4) << size;
        record_file_close(file);
    }
}

TEST_F(RecordFileTest, AMissingFileIsReportedWhenAsked) {
    char buffer[5] = "keep";
    RecordFile file;
    EXPECT_FALSE(record_file_open_existing(file, index_path, 4, RecordAccess::read_write, buffer));
    EXPECT_EQ(file.handle, -1);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(record_file_write(file, 0), 1);
    EXPECT_EQ(record_file_count(file), -1);
    write("abcd");
    EXPECT_TRUE(record_file_open_existing(file, index_path, 4, RecordAccess::read_write, buffer));
    EXPECT_STREQ(buffer, "abcd");
    record_file_close(file);
}

// The write goes in one positioned call; the scan then goes on after it.
TEST_F(RecordFileTest, ReadNextFollowsTheRecordWritten) {
    write("aaaabbbbcccc");
    RecordFile file;
    record_file_open(file, index_path, 4, RecordAccess::read_write);
    std::memcpy(file.buffer, "BBBB", 4);
    EXPECT_EQ(record_file_write(file, 1), 0);
    ASSERT_NE(record_file_read_next(file), nullptr);
    EXPECT_EQ(std::string(file.buffer, 4), "cccc");
    record_file_close(file);
    EXPECT_EQ(contents(), "aaaaBBBBcccc");
}

// A record size below 1 would leave no buffer to read into: the open ends
// the program as for a file it cannot use, before it reads a byte.
TEST_F(RecordFileTest, AnImpossibleRecordSizeEndsWithTheFileTrouble) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    write("abcd");
    for (const int16_t size : {int16_t{0}, int16_t{-1}, int16_t{-32768}}) {
        SCOPED_TRACE(size);
        EXPECT_EXIT(
            {
                pc::bios_push_key(0x1C0D);
                RecordFile file;
                record_file_open(file, index_path, size, RecordAccess::read_only);
            },
            ::testing::ExitedWithCode(1), "");
    }
    RecordFile file;
    record_file_open(file, index_path, 32767, RecordAccess::read_only);
    EXPECT_STREQ(file.line, "abcd");
    record_file_close(file);
}

}  // namespace
}  // namespace zesta
