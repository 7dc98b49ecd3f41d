/*
 * Starts a built program as a child process in a prepared lesson folder and measures it. The
 * folder must exist first, because the run writes its key script there and makes it the child's
 * working directory. Wall time spans fork to exit, and CPU time is the kernel's count for that
 * child.
 */
#include "bench/support/headless_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace bench {

fs::path demo_lesson_copy(const std::string& name) {
    const fs::path lesson = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    // A second call with the same name in one process deletes the first copy.
    fs::remove_all(lesson);
    fs::create_directories(lesson / "STUDENTS");
    for (const auto& entry : fs::directory_iterator(ZESTA_SOURCE_DIR "/lessons/demo"))
        fs::copy_file(entry.path(), lesson / entry.path().filename());
    std::ofstream(lesson / "DIRECTOR.CFG", std::ios::binary) << "STUDENTS\r\n";
    return lesson;
}

HeadlessRun headless_run(const std::string& program, const fs::path& folder,
                         const std::string& keys, bool real_clock) {
    // The temporary stream closes with this statement, so the script is complete before the fork.
    std::ofstream(folder / "bench.keys") << keys << "\n";
    const std::string path = std::string(ZESTA_BUILD_DIR) + "/" + program;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("ZESTA_DISPLAY", "headless", 1);
        setenv("ZESTA_KEYS", (folder / "bench.keys").c_str(), 1);
        unsetenv("ZESTA_SNAP_DIR");
        unsetenv("ZESTA_TRACE");
        if (real_clock)
            setenv("ZESTA_CLOCK", "real", 1);
        else
            unsetenv("ZESTA_CLOCK");
        if (!freopen("/dev/null", "w", stderr)) _exit(125);
        execl(path.c_str(), path.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // Unlike getrusage with RUSAGE_CHILDREN, this counts one child, not the sum of earlier runs.
    wait4(pid, &status, 0, &usage);
    HeadlessRun run;
    run.wall_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    // Death by signal 11 gives 139; 125 to 127 can come from the child's setup above.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Four values give index 2, the upper middle one, not a mean.
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace bench
