// The handle table: numbers from 5, lowest free first, close-on-exec
// descriptors, closing a range that leaves other descriptors alone, and the
// injected write failure of the test setting.
#include <fcntl.h>
#include <sys/resource.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace {

using pc::Access;
using pc::Share;
using Handles = ScratchDir;

// Opens the file that a test has written as "title" for reading; the capitals rely on the lookup
// that ignores case.
int open_title() { return pc::dos_open("TITLE", Access::read, Share::deny_none); }

TEST_F(Handles, StartAtFiveAndReuseTheLowestFree) {
    write_file("title", "Lesson");
    std::vector<int> handles;
    for (int i = 0; i < 4; ++i) handles.push_back(open_title());
    EXPECT_EQ(handles, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(pc::dos_close(6), 0);
    // 9 would be the next number never used, but the gap at 6 is filled first.
    EXPECT_EQ(open_title(), 6);
    EXPECT_EQ(pc::dos_close(6), 0);
    // A closed number is invalid until it is given out again, so closing it twice is an error and
    // not a second success.
    EXPECT_EQ(pc::dos_close(6), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_invalid_handle);
    // Only 5, 7 and 8 are open by now; the unused numbers in the range are passed over.
    pc::dos_close_range(5, 15);
    EXPECT_EQ(open_title(), 5);
    pc::dos_close(5);
}

TEST_F(Handles, TableHoldsAtLeastFortyAndThenRefuses) {
    write_file("title");
    std::vector<int> handles;
    // Opens the same file until the table is full. The loop ends on the first refusal, whose error
    // must still be the last one when it is checked.
    for (int handle = open_title(); handle >= 0; handle = open_title()) handles.push_back(handle);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_too_many_open_files);
    EXPECT_GE(handles.size(), 40u);
    // The range may reach far beyond the table at both ends. Getting 5 again shows that every
    // handle was freed.
    pc::dos_close_range(0, 1000);
    EXPECT_EQ(open_title(), 5);
    pc::dos_close(5);
}

TEST_F(Handles, CloseRangeTouchesNoOtherDescriptor) {
    write_file("title");
    int outside = open("title", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(outside, 0);
    // Handles and system descriptors are numbered separately. F_DUPFD_CLOEXEC gives the lowest
    // free descriptor from 9 up, so its number can fall between 5 and 15, where closing by the
    // wrong kind of number would hit it.
    int duplicate = fcntl(outside, F_DUPFD_CLOEXEC, 9);  // a descriptor numbered like a handle
    ASSERT_GE(duplicate, 9);
    int handle = open_title();
    pc::dos_close_range(5, 15);
    EXPECT_EQ(pc::dos_close(handle), -1);
    // F_GETFD fails on a closed descriptor, so any other answer shows that it is still open.
    EXPECT_NE(fcntl(outside, F_GETFD), -1);
    EXPECT_NE(fcntl(duplicate, F_GETFD), -1);
    close(duplicate);
    close(outside);
}

// Every descriptor behind a handle is closed when another program is started.
TEST_F(Handles, DescriptorsAreCloseOnExec) {
    write_file("title");
    // The four ways of getting a file handle are each used once, since each could leave out the
    // flag.
    std::vector<int> handles = {open_title(), pc::dos_create("out.txt"),
                                pc::dos_create_new("new.txt")};
    std::string unique;
    handles.push_back(pc::dos_create_unique("", unique));
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        // Skips descriptors that do not point into the scratch folder, such as the standard
        // streams, and links that cannot be read.
        if (error || target.parent_path() != path()) continue;
        const int fd = std::stoi(entry.path().filename().string());
        EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << target;
        ++checked;
    }
    // Without this count the test would also pass if the loop had found none of the four files.
    EXPECT_EQ(checked, 4);
    for (int handle : handles) pc::dos_close(handle);
}

TEST_F(Handles, AccessIsEnforcedPerHandle) {
    write_file("title", "abc");
    int reader = open_title();
    EXPECT_EQ(pc::dos_write(reader, "x", 1), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_access_denied);
    // A second handle on the same file has its own access rights. Opening for writing keeps the
    // content, so one written byte turns "abc" into "Xbc".
    int writer = pc::dos_open("title", Access::write, Share::deny_none);
    char byte;
    EXPECT_EQ(pc::dos_read(writer, &byte, 1), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_access_denied);
    EXPECT_EQ(pc::dos_write(writer, "X", 1), 1);
    pc::dos_close(writer);
    pc::dos_close(reader);
    EXPECT_EQ(read_file("title"), "Xbc");
    EXPECT_EQ(pc::dos_read(99, &byte, 1), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_invalid_handle);
}

// One run of the write failure setting. failed must be as long as writes and tells for each text
// whether its first try is refused; content is what the file holds once the refused ones have been
// repeated.
struct FailCase {
    const char* setting;
    std::vector<std::string> writes;  // each written once, retried once if it fails
    std::vector<bool> failed;
    std::string content;
};

TEST_F(Handles, DeviceFailSettingFailsTheChosenByteOnce) {
    // The setting counts bytes, not calls. With "4", "abc" takes bytes 1 to 3 and "def" contains
    // byte 4, so the whole of "def" is refused with nothing written; the repeat succeeds, giving
    // "abcdefg". A number past the last byte, or an empty setting, fails nothing.
    const std::vector<FailCase> cases = {
        {"3", {"a", "b", "c", "d"}, {false, false, true, false}, "abcd"},
        {"1", {"ab", "cd"}, {true, false}, "abcd"},
        {"4", {"abc", "def", "g"}, {false, true, false}, "abcdefg"},
        {"9", {"a", "b"}, {false, false}, "ab"},
        {"", {"a"}, {false}, "a"},
    };
    for (const FailCase& c : cases) {
        setenv("ZESTA_DEVICE_FAIL", c.setting, 1);
        int handle = pc::dos_create("out.txt");
        ASSERT_GE(handle, 5);
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            const std::string& text = c.writes[i];
            int result = pc::dos_write(handle, text.data(), text.size());
            if (c.failed[i]) {
                EXPECT_EQ(result, -1) << c.setting << " write " << i;
                EXPECT_EQ(pc::dos_last_error(), pc::dos_write_fault);
                // The same text is sent again. Had the failed write left part of it in the file,
                // the content check below would find it doubled.
                result = pc::dos_write(handle, text.data(), text.size());
            }
            EXPECT_EQ(result, int(text.size())) << c.setting << " write " << i;
        }
        pc::dos_close(handle);
        EXPECT_EQ(read_file("out.txt"), c.content) << c.setting;
        unsetenv("ZESTA_DEVICE_FAIL");
    }
}

TEST_F(Handles, DeviceFailSettingSparesFilesOpenedForUpdate) {
    write_file("ZQFILE", "....");
    // With 1 the very first counted byte would fail, so two bytes going through shows that neither
    // a file opened for reading and writing nor one with a generated name is counted.
    setenv("ZESTA_DEVICE_FAIL", "1", 1);
    int handle = pc::dos_open("ZQFILE", Access::read_write, Share::deny_all);
    EXPECT_EQ(pc::dos_write(handle, "ab", 2), 2);
    pc::dos_close(handle);
    std::string name;
    handle = pc::dos_create_unique("", name);
    EXPECT_EQ(pc::dos_write(handle, "ab", 2), 2);
    pc::dos_close(handle);
    unsetenv("ZESTA_DEVICE_FAIL");
}

// A file-size limit is a full disk: the write that meets it gets what fits
// and then fails with "disk full", and the program goes on to report it
// instead of being killed with a half-written file. Run in a child process,
// since the limit stays for the rest of the process.
bool writes_up_to_a_file_size_limit() {
    // The limit of 1024 bytes leaves 24 after the first block of 1000. The second write therefore
    // returns 24, a short count and not an error, and only the third, with no room at all, gives
    // -1. Writing at the limit raises SIGXFSZ, which by default ends the process, so the third
    // result can be seen only if that signal does no harm.
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int handle = pc::dos_create("big.txt");
    const std::string block(1000, 'x');
    const bool first = pc::dos_write(handle, block.data(), 1000) == 1000;
    const bool short_write = pc::dos_write(handle, block.data(), 1000) == 24;
    const bool refused =
        pc::dos_write(handle, block.data(), 1000) == -1 && pc::dos_last_error() == pc::dos_disk_full;
    pc::dos_close(handle);
    return first && short_write && refused;
}

TEST_F(Handles, FileSizeLimitIsADiskFullWrite) {
    // The outcome leaves the child as its exit code, 0 only if all three writes behaved as
    // expected.
    EXPECT_EXIT(std::exit(writes_up_to_a_file_size_limit() ? 0 : 1), ::testing::ExitedWithCode(0),
                "");
}

}  // namespace
