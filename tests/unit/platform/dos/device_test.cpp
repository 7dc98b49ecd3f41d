// The printer devices: a pipe to a stand-in spooler placed first on PATH.
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace {

using pc::Access;
using pc::Share;

// Gives each test an empty bin folder as its whole PATH, so that a real print command cannot be
// started and a test decides which spoolers exist. PATH and the spool setting belong to the
// process, hence the restoring in TearDown.
class Devices : public ScratchDir {
  protected:
    void SetUp() override {
        // The base set-up has to run first: bin is made relative to the current folder and then
        // named through path().
        ScratchDir::SetUp();
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, which a std::string cannot be built from. The
        // value is copied because setenv below may invalidate the pointer.
        old_path_ = path ? path : "";
        mkdir("bin", 0755);
        setenv("PATH", (this->path() + "/bin").c_str(), 1);  // only our stand-ins
        setenv("ZESTA_TEST_SPOOL", (this->path() + "/spooled").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", old_path_.c_str(), 1);
        unsetenv("ZESTA_TEST_SPOOL");
        ScratchDir::TearDown();
    }
    static void spooler(const std::string& name, const std::string& body) {
        write_file("bin/" + name, "#!/bin/sh\n" + body + "\n");
        chmod(("bin/" + name).c_str(), 0755);
    }

  private:
    std::string old_path_;
};

// A folder, a drive and a final colon are ignored before the name is compared, and case does not
// matter. The rest must match exactly: an extension, a fourth port or a missing digit makes it an
// ordinary file name.
TEST(DeviceNames, PrinterPortsInAnyCaseWithPathOrColon) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"PRN", true},   {"prn", true},      {"LPT1", true},     {"lpt2:", true},
        {"Lpt3", true},  {"C:\\PRN", true},  {"C:LPT1", true},   {"dir/lpt1", true},
        {"LPT4", false}, {"PRINTER", false}, {"PRN.TXT", false}, {"LPT", false},
        {"xprn", false}, {"", false},
    };
    for (const auto& [name, device] : cases) EXPECT_EQ(pc::dos_is_device(name), device) << name;
}

TEST_F(Devices, BytesWrittenReachTheSpooler) {
    spooler("lp", "exec /bin/cat > \"$ZESTA_TEST_SPOOL\"");
    for (const char* name : {"PRN", "lpt1:"}) {
        // Creating a new file would refuse a name that exists, but a device can be opened this way
        // again and again, as the second round shows.
        int handle = pc::dos_create_new(name);
        ASSERT_GE(handle, 5) << name;
        for (char c : std::string("Dear class,\r\n")) EXPECT_EQ(pc::dos_write(handle, &c, 1), 1);
        // A device has no position and nothing to read: seeking gives 0 and reading fails, and
        // neither disturbs the bytes already sent.
        EXPECT_EQ(pc::dos_seek(handle, 0, pc::SeekFrom::end), 0);
        char byte;
        EXPECT_EQ(pc::dos_read(handle, &byte, 1), -1);
        // Closing has to wait until the spooler has finished, or the spool file read next could
        // still be incomplete.
        EXPECT_EQ(pc::dos_close(handle), 0) << name;
        EXPECT_EQ(read_file("spooled"), "Dear class,\r\n") << name;
    }
    EXPECT_FALSE(exists("PRN"));
}

TEST_F(Devices, LprServesWhenLpIsMissing) {
    // With only lpr in the folder, the search for lp finds nothing and goes on to the second name.
    spooler("lpr", "exec /bin/cat > \"$ZESTA_TEST_SPOOL\"");
    int handle = pc::dos_open("LPT2", Access::write, Share::deny_none);
    ASSERT_GE(handle, 5);
    EXPECT_EQ(pc::dos_write(handle, "page", 4), 4);
    EXPECT_EQ(pc::dos_close(handle), 0);
    EXPECT_EQ(read_file("spooled"), "page");
}

TEST_F(Devices, AFailingSpoolerMakesCloseFail) {
    // This spooler takes all its input before it fails, so the write succeeds and only its exit
    // status, seen at the close, can tell of the trouble.
    spooler("lp", "/bin/cat > /dev/null; exit 1");
    int handle = pc::dos_create("PRN");
    ASSERT_GE(handle, 5);
    EXPECT_EQ(pc::dos_write(handle, "text", 4), 4);
    EXPECT_EQ(pc::dos_close(handle), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_write_fault);
}

TEST_F(Devices, ADeadSpoolerGivesAFailedWriteNotACrash) {
    spooler("lp", "exit 1");
    int handle = pc::dos_create("PRN");
    ASSERT_GE(handle, 5);
    // Up to 64 blocks of 64 KiB are 4 MiB, far more than a pipe holds, so the loop cannot end just
    // because everything fitted. Writing to a pipe without a reader raises SIGPIPE, which by
    // default would end the test program; here it must come back as an error.
    const std::string block(64 * 1024, 'x');
    int result = 0;
    // The pipe takes a little before the spooler is gone; after that every write fails.
    for (int i = 0; i < 64 && result >= 0; ++i)
        result = pc::dos_write(handle, block.data(), block.size());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_write_fault);
    EXPECT_EQ(pc::dos_close(handle), -1);
}

TEST_F(Devices, NoSpoolerIsAFailedOpen) {
    // Nothing is in bin, so the open itself fails instead of giving a handle whose later writes
    // would be lost.
    EXPECT_EQ(pc::dos_create_new("PRN"), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_drive_not_ready);
    EXPECT_EQ(pc::dos_open("LPT1", Access::write, Share::deny_none), -1);
}

TEST_F(Devices, DeviceFailSettingCountsDeviceBytes) {
    spooler("lp", "exec /bin/cat > \"$ZESTA_TEST_SPOOL\"");
    setenv("ZESTA_DEVICE_FAIL", "2", 1);
    int handle = pc::dos_create_new("PRN");
    ASSERT_GE(handle, 5);
    EXPECT_EQ(pc::dos_write(handle, "a", 1), 1);
    // The second device byte is the chosen one. It fails without being sent and the setting is
    // then used up, so the repeat goes through and the spooler gets "ab", not "abb".
    EXPECT_EQ(pc::dos_write(handle, "b", 1), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_write_fault);
    EXPECT_EQ(pc::dos_write(handle, "b", 1), 1);
    EXPECT_EQ(pc::dos_close(handle), 0);
    EXPECT_EQ(read_file("spooled"), "ab");
    unsetenv("ZESTA_DEVICE_FAIL");
}

}  // namespace

namespace {

// The programs' device-error handler reports hardware trouble as "file not
// found"; without it the call keeps its own error. Run in a child process,
// since the handler stays installed for the rest of the process.
TEST_F(Devices, DeviceErrorHandlerReportsFileNotFound) {
    EXPECT_EQ(pc::dos_create_new("PRN"), -1);  // no spooler on PATH
    EXPECT_EQ(pc::dos_last_error(), pc::dos_drive_not_ready);
    // The child still has the empty bin as its PATH, so the same open fails again. It exits with 0
    // only if the open is refused and the error has become file not found.
    EXPECT_EXIT(
        {
            pc::dos_install_device_error_handler();
            const bool refused = pc::dos_create_new("PRN") == -1;
            std::exit(refused && pc::dos_last_error() == pc::dos_file_not_found ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
