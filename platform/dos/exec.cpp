// Running another program in place of this one, and the break handler.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc {

bool dos_executable(const std::string& path) {
    const std::string host = dos_host_path(path);
    struct stat info {};
    return stat(host.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(host.c_str(), X_OK) == 0;
}

void dos_exec(const std::string& path, const std::vector<std::string>& arguments,
              const std::string& program_name) {
    const std::string host = dos_host_path(path);
    struct stat info {};
    if (stat(host.c_str(), &info) != 0) {
        dos_detail::set_error(dos_detail::error_from_errno(errno, host));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        dos_detail::set_error(dos_access_denied);
        return;
    }

    backend().prepare_exec();
    std::string line = "exec " + host;
    for (const std::string& argument : arguments) line += " " + argument;
    trace_line(line);

    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program_name.empty() ? host : program_name);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The new program starts with the usual signal actions, as a DOS program
    // starts with the system's own break handler. When it cannot be started,
    // this program goes on with its own actions again (Ctrl-C still ignored).
    constexpr int reset_signals[] = {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ};
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    struct sigaction previous[std::size(reset_signals)] = {};
    for (size_t i = 0; i < std::size(reset_signals); ++i)
        sigaction(reset_signals[i], &defaults, &previous[i]);
    std::fflush(nullptr);  // what this program printed must not be lost with it
    execv(host.c_str(), argv.data());
    const int err = errno;
    for (size_t i = 0; i < std::size(reset_signals); ++i)
        sigaction(reset_signals[i], &previous[i], nullptr);
    backend().exec_failed();
    dos_detail::set_error(err == ENOEXEC ? dos_invalid_function
                                         : dos_detail::error_from_errno(err, host));
}

void dos_ignore_break() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, nullptr);
    sigaction(SIGQUIT, &ignore, nullptr);
}

}  // namespace pc
