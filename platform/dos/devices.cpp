// The printer devices "PRN" and "LPT1".."LPT3": a pipe to the system print
// spooler (lp, else lpr, found on PATH). Every byte written to the device
// goes down the pipe; closing the device waits for the spooler, and a
// spooler that could not queue the job makes the close fail.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

extern char** environ;

namespace pc::dos_detail {
namespace {

bool is_executable(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

// The full path of program on PATH, or "" when it is not there.
std::string find_on_path(const std::string& program) {
    const char* raw = std::getenv("PATH");
    std::string path = raw ? raw : "/usr/bin:/bin";
    std::string::size_type pos = 0;
    while (pos <= path.size()) {
        std::string::size_type colon = path.find(':', pos);
        if (colon == std::string::npos) colon = path.size();
        std::string folder = path.substr(pos, colon - pos);
        if (folder.empty()) folder = ".";
        const std::string candidate = folder + "/" + program;
        if (is_executable(candidate)) return candidate;
        pos = colon + 1;
    }
    return {};
}

// The spooler gets the pipe as its input, /dev/null for its output (it would
// otherwise print "request id is ..." over our screen) and the default signal
// actions, whatever this program ignores.
int spawn_spooler(const std::string& program, int read_end, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, read_end, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};
    int result = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

}  // namespace

bool device_open(HandleEntry& entry) {
    // A spooler that dies early must give a failed write, never kill us.
    signal(SIGPIPE, SIG_IGN);
    std::string program = find_on_path("lp");
    if (program.empty()) program = find_on_path("lpr");
    if (program.empty()) return fail_bool(dos_drive_not_ready);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return fail_bool(error_from_errno(errno, ""));
    pid_t pid = -1;
    if (spawn_spooler(program, ends[0], pid) != 0) {
        close(ends[0]);
        close(ends[1]);
        return fail_bool(dos_general_failure);
    }
    close(ends[0]);
    entry.fd = ends[1];
    entry.spooler_pid = pid;
    entry.can_read = false;
    return true;
}

bool device_close(const HandleEntry& entry) {
    bool ok = close(entry.fd) == 0 || errno == EINTR;
    if (entry.spooler_pid > 0) {
        int status = 0;
        pid_t done;
        do {
            done = waitpid(entry.spooler_pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        if (done != entry.spooler_pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    return ok;
}

}  // namespace pc::dos_detail
