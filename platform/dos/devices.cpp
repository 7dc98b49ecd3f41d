// The printer devices "PRN" and "LPT1".."LPT3": a pipe to the system print
// spooler (lp, else lpr, found on PATH). Every byte written to the device
// goes down the pipe, the PC characters as UTF-8 (dos_write); closing the
// device waits for the spooler, and a spooler that could not queue the job
// makes the close fail. Each job has a
// title, so that the jobs on a shared school printer can be told apart; what
// the spooler says on its error output goes to the trace, so that a failed
// print can be explained.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/charset/cp437.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

extern char** environ;

namespace pc::dos_detail {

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

namespace {

// The spooler's command line, lp -t TITLE or else lpr -J TITLE: the title is
// one word of its own, whatever it holds. Empty when neither is on PATH.
std::vector<std::string> spooler_words(const std::string& title) {
    if (std::string lp = find_on_path("lp"); !lp.empty()) return {lp, "-t", title};
    if (std::string lpr = find_on_path("lpr"); !lpr.empty()) return {lpr, "-J", title};
    return {};
}

// The spooler gets the pipe as its input, /dev/null for its output (it would
// otherwise print "request id is ..." over our screen), the memory file for
// its error output and the default signal actions, whatever this program
// ignores.
int spawn_spooler(std::vector<std::string> words, int read_end, int errors, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, read_end, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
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
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int result =
        posix_spawn(&pid, words.front().c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// Each line the spooler wrote on its error output, as `spooler "..."`. A
// spooler has a line or two to say; more than a page of it is cut off.
void trace_spooler_errors(int errors) {
    constexpr size_t most = 4096;
    std::string said(most, '\0');
    const ssize_t got = pread(errors, said.data(), most, 0);
    said.resize(got > 0 ? static_cast<size_t>(got) : 0);
    size_t at = 0;
    while (at < said.size()) {
        size_t end = said.find('\n', at);
        if (end == std::string::npos) end = said.size();
        if (end > at) trace_line("spooler " + console_quoted(said.substr(at, end - at)));
        at = end + 1;
    }
}

bool device_open(HandleEntry& entry, const std::string& job_title) {
    // A spooler that dies early must give a failed write, never kill us.
    signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> words = spooler_words(job_title);
    if (words.empty()) return fail_bool(dos_drive_not_ready);

    const int errors = memfd_create("spooler-errors", MFD_CLOEXEC);
    if (errors < 0) return fail_bool(dos_insufficient_memory);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        const int err = errno;
        close(errors);
        return fail_bool(error_from_errno(err, ""));
    }
    pid_t pid = -1;
    if (spawn_spooler(std::move(words), ends[0], errors, pid) != 0) {
        close(ends[0]);
        close(ends[1]);
        close(errors);
        return fail_bool(dos_general_failure);
    }
    close(ends[0]);
    entry.fd = ends[1];
    entry.spooler_pid = pid;
    entry.spooler_errors = errors;
    entry.can_read = false;
    return true;
}

}  // namespace

int device_open_handle(bool can_write, const std::string& job_title) {
    HandleEntry entry;
    entry.kind = HandleKind::device;
    entry.can_write = can_write;
    entry.counts_for_fail = true;
    if (!device_open(entry, job_title)) return -1;
    return handle_add(entry);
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
    if (entry.spooler_errors >= 0) {
        trace_spooler_errors(entry.spooler_errors);
        close(entry.spooler_errors);
    }
    return ok;
}

}  // namespace pc::dos_detail

namespace pc {

int dos_open_printer(const std::string& path, const std::string& job_title) {
    if (!dos_is_device(path)) return dos_detail::fail(dos_access_denied);
    // The title carries the student's name: in UTF-8, as the spooler shows it.
    return dos_detail::device_open_handle(true, cp437_to_utf8(job_title));
}

}  // namespace pc
