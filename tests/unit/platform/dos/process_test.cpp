// What touches the whole process: the date and time, end-of-program
// handlers, running a program in place of this one, and the break handler.
// Each case runs in a child process, since it changes or ends the process.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/bios/bios.h"
#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace {

struct ChildResult {
    std::string output;  // what the child wrote to the report descriptor
    int status = -1;     // its exit status, or -1 when a signal ended it
};

int report_fd = -1;
void report(const std::string& text) { (void)!write(report_fd, text.data(), text.size()); }

ChildResult run_child(const std::function<void()>& body) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        report_fd = ends[1];
        body();
        _exit(0);
    }
    close(ends[1]);
    ChildResult result;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(DosNow, DateTimeAndWeekdayFollowZestaNow) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"2026-12-31T23:59:59", "2026-12-31 4 23:59:59"},
        {"2000-02-29T12:00:00", "2000-02-29 2 12:00:00"},
        {"1980-01-01T00:00:00", "1980-01-01 2 00:00:00"},
        {"2024-03-01T08:05:09", "2024-03-01 5 08:05:09"},
        {"2023-01-01T00:00:01", "2023-01-01 0 00:00:01"},
    };
    for (const auto& [now, expected] : cases) {
        ChildResult result = run_child([now = now] {
            setenv("ZESTA_NOW", now, 1);
            const pc::DosDateTime t = pc::dos_now();
            char text[64];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %d %02d:%02d:%02d", t.year, t.month,
                          t.day, t.weekday, t.hour, t.minute, t.second);
            report(text);
        });
        EXPECT_EQ(result.output, expected) << now;
    }
}

void first() { report("1"); }
void second() { report("2"); }
void third() { report("3"); }
void second_exits() {
    report("2");
    pc::dos_exit(5);
}

using Process = ScratchDir;

TEST_F(Process, ExitHandlersRunNewestFirstAndOnceOnEveryExit) {
    const std::string trace = path() + "/trace";
    struct Case {
        const char* what;
        std::function<void()> body;
        std::string order;
        int status;
    };
    const std::vector<Case> cases = {
        {"dos_exit",
         [] {
             pc::dos_at_exit(first), pc::dos_at_exit(second), pc::dos_at_exit(third);
             pc::dos_exit(7);
         },
         "321", 7},
        {"return from main",
         [] {
             pc::dos_at_exit(first), pc::dos_at_exit(second);
             std::exit(0);
         },
         "21", 0},
        {"a handler that exits",
         [] {
             pc::dos_at_exit(first), pc::dos_at_exit(second_exits), pc::dos_at_exit(third);
             pc::dos_exit(1);
         },
         "321", 5},
    };
    for (const Case& c : cases) {
        ChildResult result = run_child([&] {
            setenv("ZESTA_TRACE", trace.c_str(), 1);
            c.body();
        });
        EXPECT_EQ(result.output, c.order) << c.what;
        EXPECT_EQ(result.status, c.status) << c.what;
    }
    EXPECT_EQ(read_file(trace), "exit 7\nexit 5\n");
}

TEST_F(Process, ExecRunsTheProgramFoundIgnoringCaseWithItsArguments) {
    write_file("show", "#!/bin/sh\necho \"$0|$1|$2\" > out\ngrep SigIgn /proc/$$/status >> out\n");
    chmod("show", 0755);
    write_file("title", "x");
    const std::string trace = path() + "/trace";
    ChildResult result = run_child([&] {
        setenv("ZESTA_TRACE", trace.c_str(), 1);
        pc::dos_ignore_break();
        pc::dos_open("title", pc::Access::read_write, pc::Share::deny_all);
        pc::dos_exec("SHOW", {"NOTES.TXT", "two words"});
        report("returned");
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    // The program starts with no signal ignored, and holds none of our files.
    EXPECT_EQ(read_file("out"), "show|NOTES.TXT|two words\nSigIgn:\t0000000000000000\n");
    EXPECT_EQ(read_file("trace"), "exec show NOTES.TXT two words\n");
    int handle = pc::dos_open("title", pc::Access::read_write, pc::Share::deny_all);
    EXPECT_GE(handle, 5);
    pc::dos_close(handle);
}

// A program that starts itself again names itself as the user would have.
TEST_F(Process, ExecGivesTheProgramTheNameAsked) {
    ChildResult result = run_child([&] {
        pc::dos_exec("/bin/sh", {"-c", "tr '\\000' '|' < /proc/$$/cmdline > out"}, "zq-te");
        report("returned");
    });
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(read_file("out").rfind("zq-te|-c|", 0), 0u) << read_file("out");
}

TEST_F(Process, ExecOfAMissingProgramReturnsWithTheError) {
    mkdir("bin", 0755);
    struct Case {
        const char* path;
        int error;
    };
    for (const Case& c :
         {Case{"BIN\\NOPROG", pc::dos_file_not_found}, Case{"NODIR\\PROG", pc::dos_path_not_found},
          Case{"BIN", pc::dos_access_denied}}) {
        ChildResult result = run_child([&] {
            pc::dos_exec(c.path, {});
            report(std::to_string(pc::dos_last_error()));
        });
        EXPECT_EQ(result.output, std::to_string(c.error)) << c.path;
    }
}

// A program that cannot be started leaves this one as it was: the key script
// goes on here, nothing handed over for the other program stays behind, and
// Ctrl-C is still ignored.
TEST_F(Process, ExecThatCannotStartKeepsTheKeyScript) {
    write_file("plain", "not a program");
    chmod("plain", 0644);
    ChildResult result = run_child([&] {
        setenv("ZESTA_SNAP_DIR", path().c_str(), 1);
        setenv("ZESTA_KEYS", "mine.keys", 1);
        pc::backend_install(pc::make_headless_backend_with_script("\"a\""));
        pc::dos_ignore_break();
        pc::dos_exec("PLAIN", {});
        raise(SIGINT);
        raise(SIGQUIT);
        std::string left_behind;
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            if (entry.path().filename().string().rfind("zesta-keys-", 0) == 0)
                left_behind += " " + entry.path().filename().string();
        report(std::to_string(pc::dos_last_error()) + "|" + std::getenv("ZESTA_KEYS") + "|" +
               left_behind + "|" + std::to_string(pc::bios_read_and_drain()));
    });
    EXPECT_EQ(result.output, std::to_string(pc::dos_access_denied) + "|mine.keys||97");
}

// The rest of the script reaches the program started in this one's place even
// when the snapshot folder cannot take the hand-over file; it never starts
// over with the script this program began with.
TEST_F(Process, ExecHandsTheRestOfTheScriptOverWhenTheSnapshotFolderIsMissing) {
    write_file("show", "#!/bin/sh\ncat \"$ZESTA_KEYS\" > out\n");
    chmod("show", 0755);
    write_file("mine.keys", "\"a\" \"b\"");
    ChildResult result = run_child([&] {
        setenv("ZESTA_SNAP_DIR", (path() + "/no-such-folder").c_str(), 1);
        setenv("TMPDIR", path().c_str(), 1);
        setenv("ZESTA_KEYS", "mine.keys", 1);
        pc::backend_install(pc::make_headless_backend_with_script("\"a\" \"b\""));
        pc::bios_read_key();
        pc::dos_exec("SHOW", {});
        report("returned");
    });
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(read_file("out"), "key:0x3062\n");
}

TEST(DosIgnoreBreak, CtrlCAndCtrlBackslashNoLongerEndTheProgram) {
    ChildResult result = run_child([] {
        pc::dos_ignore_break();
        raise(SIGINT);
        raise(SIGQUIT);
        report("alive");
    });
    EXPECT_EQ(result.output, "alive");
    EXPECT_EQ(result.status, 0);
}

}  // namespace
