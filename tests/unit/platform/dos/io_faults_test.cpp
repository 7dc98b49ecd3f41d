// The positioned write, the commit and the file failure settings: which
// calls count, the chosen one failing once as a full disk or killing the
// process before it runs, and devices left out.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace {

using pc::Access;
using pc::Share;
using IoFaults = ScratchDir;

TEST_F(IoFaults, WriteAtReplacesBytesInPlaceAndKeepsThePosition) {
    write_file("ZQFILE", "0123456789");
    const int handle = pc::dos_open("ZQFILE", Access::read_write, Share::deny_all);
    ASSERT_GE(handle, 5);
    char first[2];
    ASSERT_EQ(pc::dos_read(handle, first, 2), 2);
    EXPECT_EQ(pc::dos_write_at(handle, 4, "ab", 2), 2);
    EXPECT_EQ(pc::dos_seek(handle, 0, pc::SeekFrom::current), 2);
    EXPECT_EQ(pc::dos_write_at(handle, 12, "z", 1), 1);  // past the end: the gap is zeros
    EXPECT_EQ(pc::dos_commit(handle), 0);
    EXPECT_EQ(pc::dos_close(handle), 0);
    EXPECT_EQ(read_file("ZQFILE"), std::string("0123ab6789\0\0z", 13));

    const int reader = pc::dos_open("ZQFILE", Access::read, Share::deny_none);
    EXPECT_EQ(pc::dos_write_at(reader, 0, "x", 1), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_access_denied);
    pc::dos_close(reader);
}

TEST_F(IoFaults, CommitOfACreatedFileAndOfADevice) {
    std::string name;
    const int handle = pc::dos_create_unique("", name);
    ASSERT_GE(handle, 5);
    EXPECT_EQ(pc::dos_write(handle, "work", 4), 4);
    EXPECT_EQ(pc::dos_commit(handle), 0);
    EXPECT_EQ(pc::dos_close(handle), 0);
    EXPECT_EQ(read_file(name), "work");
    EXPECT_EQ(pc::dos_commit(handle), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_invalid_handle);
}

// One of each counted call, in this order; each returns whether it worked.
std::vector<std::function<bool()>> counted_calls(int& handle) {
    return {
        [&] { return (handle = pc::dos_create_new("NEW")) >= 0; },
        [&] { return pc::dos_write(handle, "abc", 3) == 3; },
        [&] { return pc::dos_write_at(handle, 0, "A", 1) == 1; },
        [&] { return pc::dos_commit(handle) == 0; },
        [&] { return pc::dos_close(handle) == 0; },
        [&] { return pc::dos_rename("NEW", "OLD"); },
        [&] { return pc::dos_delete("OLD"); },
    };
}

// Calls that change nothing do not count: opens, reads, seeks, the close of
// a read-only handle.
void uncounted_calls() {
    const int reader = pc::dos_open("KEEP", Access::read, Share::deny_none);
    char byte;
    pc::dos_read(reader, &byte, 1);
    pc::dos_seek(reader, 0, pc::SeekFrom::start);
    pc::dos_close(reader);
}

TEST_F(IoFaults, TheChosenCallFailsOnceAsAFullDisk) {
    write_file("KEEP", "k");
    for (int chosen = 1; chosen <= 8; ++chosen) {
        setenv("ZESTA_IO_FAIL", std::to_string(chosen).c_str(), 1);
        int handle = -1;
        const auto calls = counted_calls(handle);
        for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
            uncounted_calls();
            const bool worked = calls[i]();
            EXPECT_EQ(worked, i + 1 != chosen) << "setting " << chosen << ", call " << i + 1;
            if (!worked) {
                EXPECT_EQ(pc::dos_last_error(), pc::dos_disk_full);
                // A failed close has freed its handle: nothing to try again.
                const bool is_close = i == 4;
                if (!is_close) {
                    EXPECT_TRUE(calls[i]()) << "a second try works";
                }
            }
        }
        EXPECT_FALSE(exists("NEW") || exists("OLD")) << chosen;
        // A failed close frees its handle all the same: the table is empty.
        EXPECT_EQ(pc::dos_open("KEEP", Access::read, Share::deny_none), 5) << chosen;
        pc::dos_close(5);
        unsetenv("ZESTA_IO_FAIL");
    }
}

TEST_F(IoFaults, DevicesAndUnsetOrBadSettingsDoNotCount) {
    for (const char* setting : {"", "0", "x", "2x"}) {
        setenv("ZESTA_IO_FAIL", setting, 1);
        int handle = -1;
        for (const auto& call : counted_calls(handle)) EXPECT_TRUE(call()) << setting;
    }
    // The print spooler stand-in swallows what it is sent.
    mkdir("bin", 0755);
    write_file("bin/lp", "#!/bin/sh\nexec /bin/cat > /dev/null\n");
    chmod("bin/lp", 0755);
    const std::string old_path = getenv("PATH");
    setenv("PATH", (path() + "/bin").c_str(), 1);
    setenv("ZESTA_IO_FAIL", "2", 1);
    const int printer = pc::dos_create_new("PRN");
    EXPECT_EQ(pc::dos_write(printer, "x", 1), 1);
    EXPECT_EQ(pc::dos_commit(printer), 0);
    EXPECT_EQ(pc::dos_close(printer), 0);
    const int file = pc::dos_create("OUT");      // call 1
    EXPECT_EQ(pc::dos_write(file, "x", 1), -1);  // call 2
    pc::dos_close(file);
    setenv("PATH", old_path.c_str(), 1);
    unsetenv("ZESTA_IO_FAIL");
}

// "N:E" fails the call with the DOS error E, as a write-protected disk (19)
// or a folder without access (5) would; the cause is kept apart from what a
// device-error handler reports.
TEST_F(IoFaults, TheChosenCallFailsWithTheErrorNamed) {
    for (const int error : {pc::dos_write_protected, pc::dos_access_denied}) {
        setenv("ZESTA_IO_FAIL", ("1:" + std::to_string(error)).c_str(), 1);
        EXPECT_EQ(pc::dos_create_new("NEW"), -1);
        EXPECT_EQ(pc::dos_last_error(), error);
        EXPECT_EQ(pc::dos_last_error_cause(), error);
        unsetenv("ZESTA_IO_FAIL");
    }
    for (const char* setting : {"1:", "1:x", "1:0", "1:300"}) {
        setenv("ZESTA_IO_FAIL", setting, 1);
        const int handle = pc::dos_create("OUT");
        EXPECT_GE(handle, 0) << setting;
        pc::dos_close(handle);
    }
    unsetenv("ZESTA_IO_FAIL");
}

TEST_F(IoFaults, KillEndsTheProcessBeforeTheChosenCallRuns) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("ZESTA_IO_KILL", "2", 1);
        const int handle = pc::dos_create_new("TORN");
        pc::dos_write(handle, "never", 5);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_TRUE(exists("TORN"));
    EXPECT_EQ(read_file("TORN"), "");
}

TEST(DosNames, CharactersDosAcceptsInAName) {
    for (unsigned char c : std::string("AZaz09_-!#$%&'()@^`{}~"))
        EXPECT_TRUE(pc::dos_name_character(c)) << c;
    for (unsigned char c : std::string(" .\\/:*?\"<>|+,;=[]\x01\x1f\x7f"))
        EXPECT_FALSE(pc::dos_name_character(c)) << int(c);
    EXPECT_FALSE(pc::dos_name_character('\0'));
    EXPECT_TRUE(pc::dos_name_character(0x80));
}

}  // namespace
