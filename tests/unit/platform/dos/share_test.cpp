// Share modes: within one process (each open is its own open file
// description, so the locks meet as they would between programs) and across
// processes, including a holder that dies and a holder that closes a second
// descriptor of the same file.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace {

using pc::Access;
using pc::Share;

// What an opener wants to do with the file, and what it forbids others to do meanwhile.
struct Mode {
    Access access;
    Share share;
};

struct ShareCase {
    const char* what;
    Mode first, second;
    bool second_opens;
};

using ShareModes = ScratchDir;

TEST_F(ShareModes, ConflictingOpensFailAtOnceWithSharingViolation) {
    write_file("ZQFILE", "records");
    // The check runs in both directions: the second open fails if the first denies its access, or
    // if it denies the access the first already has. So a deny-all writer is refused after a
    // reader that denies nothing, and deny_write stops a writer but not another reader.
    const std::vector<ShareCase> cases = {
        {"readers together",
         {Access::read, Share::deny_none},
         {Access::read, Share::deny_none},
         true},
        {"writer after reader",
         {Access::read, Share::deny_none},
         {Access::read_write, Share::deny_all},
         false},
        {"reader after writer",
         {Access::read_write, Share::deny_all},
         {Access::read, Share::deny_none},
         false},
        {"two writers",
         {Access::read_write, Share::deny_all},
         {Access::read_write, Share::deny_all},
         false},
        {"read-only deny-all",
         {Access::read, Share::deny_all},
         {Access::read, Share::deny_none},
         false},
        {"compatibility reader",
         {Access::read, Share::compatibility},
         {Access::read_write, Share::deny_all},
         false},
        {"deny-write lets readers in",
         {Access::read, Share::deny_write},
         {Access::read, Share::deny_none},
         true},
        {"deny-write keeps writers out",
         {Access::read, Share::deny_write},
         {Access::write, Share::deny_none},
         false},
        {"deny-read keeps readers out",
         {Access::write, Share::deny_read},
         {Access::read, Share::deny_none},
         false},
        {"deny-read lets writers in",
         {Access::write, Share::deny_read},
         {Access::write, Share::deny_none},
         true},
        {"writers together",
         {Access::write, Share::deny_none},
         {Access::read_write, Share::deny_none},
         true},
    };
    for (const ShareCase& c : cases) {
        // The two spellings name one file on disk, so the conflict must be found on the file and
        // not on the text of the name.
        int first = pc::dos_open("zqfile", c.first.access, c.first.share);
        ASSERT_GE(first, 5) << c.what;
        int second = pc::dos_open("ZQFILE", c.second.access, c.second.share);
        if (c.second_opens) {
            EXPECT_GE(second, 5) << c.what;
        } else {
            EXPECT_EQ(second, -1) << c.what;
            EXPECT_EQ(pc::dos_last_error(), pc::dos_sharing_violation) << c.what;
        }
        // Both handles go before the next case, or this case's hold would decide the next result.
        if (second >= 0) pc::dos_close(second);
        pc::dos_close(first);
    }
    // A created file is held too, and released when closed.
    int created = pc::dos_create("OUT.TXT");
    EXPECT_EQ(pc::dos_open("OUT.TXT", Access::read_write, Share::deny_all), -1);
    pc::dos_close(created);
    int after = pc::dos_open("OUT.TXT", Access::read_write, Share::deny_all);
    EXPECT_GE(after, 5);
    // ...and create on a file held exclusively leaves it untouched.
    write_file("held.txt", "keep");
    int held = pc::dos_open("held.txt", Access::read_write, Share::deny_all);
    EXPECT_EQ(pc::dos_create("held.txt"), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_sharing_violation);
    // Create has to be refused before it truncates. read_file uses a plain stream instead of
    // dos_open, so the hold does not keep it from looking.
    EXPECT_EQ(read_file("held.txt"), "keep");
    pc::dos_close(held);
    pc::dos_close(after);
}

// Another program holding the file: a child process that opens it, reports,
// and closes it or ends when told.
class Holder {
  public:
    // One pipe carries replies from the child, the other carries orders to it. The constructor
    // returns only after the child has tried its open, so opened() is settled from then on.
    Holder(const std::string& path, Mode mode, bool close_other_descriptor) {
        int ready[2], command[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(command), 0);
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // The child must drop its copy of the write end, otherwise its read below would never
            // see the end of the pipe and it would never leave the loop.
            close(command[1]);
            int handle = pc::dos_open(path, mode.access, mode.share);
            if (close_other_descriptor) {
                // Some library of the program reads the same file and closes it.
                int other = open(path.c_str(), O_RDONLY);
                // With classic POSIX record locks, closing any descriptor of a file drops all the
                // locks the process has on it. The hold has to survive this close, which happens
                // before the reply is sent.
                close(other);
            }
            char reply = handle >= 0 ? 'y' : 'n';
            (void)!write(ready[1], &reply, 1);
            char order = 0;
            // Each order is echoed after it has been carried out, which lets the parent wait for
            // the result. The loop ends when the parent closes its end.
            while (read(command[0], &order, 1) == 1) {
                if (order == 'c') pc::dos_close(handle);
                (void)!write(ready[1], &order, 1);
            }
            // _exit keeps the forked copy from running the test program's exit handlers and the
            // rest of the tests.
            _exit(0);
        }
        // Without this close, the read below would hang if the child died before replying, as the
        // parent itself would keep the pipe open.
        close(ready[1]);
        close(command[0]);
        ready_ = ready[0];
        command_ = command[1];
        char reply = 0;
        EXPECT_EQ(read(ready_, &reply, 1), 1);
        opened_ = reply == 'y';
    }
    ~Holder() {
        // Closing the command pipe is what makes the child exit, so it has to come before waitpid.
        close(command_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        close(ready_);
    }
    bool opened() const { return opened_; }
    void close_file() {
        char order = 'c';
        EXPECT_EQ(write(command_, &order, 1), 1);
        // Waiting for the echo guarantees that the file is closed when this returns.
        EXPECT_EQ(read(ready_, &order, 1), 1);
    }
    void kill_it() {
        kill(pid_, SIGKILL);
        // Reaping here makes sure the child is gone, and its descriptors with it, before the test
        // tries the file again. Setting pid_ to -1 then keeps the destructor from waiting a second
        // time.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int ready_ = -1, command_ = -1;
    bool opened_ = false;
};

// Tries a deny-all open and gives it up at once, so the probe leaves nothing held. A refusal for a
// reason other than sharing fails the test.
bool can_take_exclusively(const std::string& path) {
    int handle = pc::dos_open(path, Access::read_write, Share::deny_all);
    if (handle < 0) {
        EXPECT_EQ(pc::dos_last_error(), pc::dos_sharing_violation);
        return false;
    }
    pc::dos_close(handle);
    return true;
}

TEST_F(ShareModes, DenyAllWaitsForAnotherProcessToCloseInEitherMode) {
    write_file("ZQFILE", "records");
    for (Mode held :
         {Mode{Access::read, Share::deny_none}, Mode{Access::read_write, Share::deny_all}}) {
        Holder holder("ZQFILE", held, false);
        ASSERT_TRUE(holder.opened());
        EXPECT_FALSE(can_take_exclusively("zqfile"));
        holder.close_file();
        EXPECT_TRUE(can_take_exclusively("zqfile"));
    }
}

TEST_F(ShareModes, DenyNoneOpensInTwoProcessesCoexist) {
    write_file("ZQFILE", "records");
    Holder holder("ZQFILE", {Access::read, Share::deny_none}, false);
    ASSERT_TRUE(holder.opened());
    int handle = pc::dos_open("ZQFILE", Access::read, Share::deny_none);
    EXPECT_GE(handle, 5);
    pc::dos_close(handle);

    // This child inherits the first holder's command pipe, so it must end first. Destruction in
    // reverse order of declaration sees to that; otherwise the first holder would never see its
    // pipe close.
    Holder writer("ZQFILE", {Access::read_write, Share::deny_all}, false);
    EXPECT_FALSE(writer.opened());
}

TEST_F(ShareModes, AKilledHolderReleasesTheFile) {
    write_file("ZQFILE", "records");
    Holder holder("ZQFILE", {Access::read_write, Share::deny_all}, false);
    ASSERT_TRUE(holder.opened());
    EXPECT_FALSE(can_take_exclusively("ZQFILE"));
    holder.kill_it();
    EXPECT_TRUE(can_take_exclusively("ZQFILE"));
}

TEST_F(ShareModes, ClosingAnotherDescriptorOfTheFileKeepsTheLock) {
    write_file("ZQFILE", "records");
    Holder holder("ZQFILE", {Access::read_write, Share::deny_all}, true);
    ASSERT_TRUE(holder.opened());
    EXPECT_FALSE(can_take_exclusively("ZQFILE"));
    int reader = pc::dos_open("ZQFILE", Access::read, Share::deny_none);
    EXPECT_EQ(reader, -1);
}

}  // namespace
