// Questions about the system that change nothing: what the lesson checker
// asks before a class finds out the hard way.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

extern char** environ;

namespace pc {
namespace {

// What `lpstat -d` prints (at most a line or two), or nothing when it could
// not be run or failed.
bool lpstat_default(const std::string& lpstat, std::string& said) {
    const int out = memfd_create("lpstat-out", MFD_CLOEXEC);
    if (out < 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = lpstat, option = "-d";
    char* argv[] = {program.data(), option.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    bool ok = spawned == 0;
    if (ok) {
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (ok) {
        said.assign(1024, '\0');
        const ssize_t got = pread(out, said.data(), said.size(), 0);
        said.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    close(out);
    return ok;
}

}  // namespace

bool dos_is_folder(const std::string& path) {
    struct stat info {};
    return stat(dos_host_path(path.empty() ? "." : path).c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}

bool dos_folder_writable(const std::string& path) {
    return dos_is_folder(path) &&
           access(dos_host_path(path.empty() ? "." : path).c_str(), W_OK | X_OK) == 0;
}

bool dos_is_program(const std::string& path) {
    return dos_detail::is_executable(dos_host_path(path));
}

SpoolerState dos_spooler_state() {
    if (dos_detail::find_on_path("lp").empty() && dos_detail::find_on_path("lpr").empty())
        return SpoolerState::missing;
    const std::string lpstat = dos_detail::find_on_path("lpstat");
    if (lpstat.empty()) return SpoolerState::unknown;
    std::string said;
    if (!lpstat_default(lpstat, said)) return SpoolerState::no_default;
    // CUPS says "system default destination: NAME", or "no system default
    // destination" when there is none.
    return said.find("default destination:") != std::string::npos ? SpoolerState::ready
                                                                   : SpoolerState::no_default;
}

}  // namespace pc
