// Benchmark of the shared record file under load: N stations (processes of
// record_counter) all start waiting at once on a file another program holds;
// when it lets go they each run CYCLES open/read/add/write/close cycles.
// Reports the throughput and the longest wait for clearance after the release.
// Usage: record_stress RECORD_COUNTER FOLDER [STATIONS] [CYCLES] [HOLD_MS]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: record_stress RECORD_COUNTER FOLDER [STATIONS] [CYCLES] [HOLD_MS]\n");
        return 2;
    }
    const std::string counter = argv[1], folder = argv[2];
    const int stations = argc > 3 ? std::atoi(argv[3]) : 32;
    const int cycles = argc > 4 ? std::atoi(argv[4]) : 20;
    const int hold_ms = argc > 5 ? std::atoi(argv[5]) : 2000;
    const std::string path = folder + "/COUNTER";

    int holder = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (holder < 0 || fcntl(holder, F_OFD_SETLK, &lock) != 0) {
        std::perror("hold");
        return 1;
    }

    std::vector<std::pair<pid_t, int>> children;
    for (int i = 0; i < stations; ++i) {
        int out[2];
        if (pipe(out) != 0) return 1;
        pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            setenv("ZESTA_DISPLAY", "headless", 1);
            setenv("ZESTA_CLOCK", "real", 1);
            unsetenv("ZESTA_KEYS");
            const std::string cycles_text = std::to_string(cycles);
            execl(counter.c_str(), counter.c_str(), path.c_str(), cycles_text.c_str(), nullptr);
            _exit(127);
        }
        close(out[1]);
        children.emplace_back(pid, out[0]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(hold_ms));
    const auto released = std::chrono::steady_clock::now();
    close(holder);

    double longest = 0;
    int failed = 0;
    for (auto& [pid, fd] : children) {
        char text[64] = {};
        const ssize_t n = read(fd, text, sizeof text - 1);
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        longest = std::max(longest, std::atof(text) - hold_ms);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - released;
    std::printf("stations %d, cycles %d: %.0f cycles/s, longest wait after release %.0f ms, %d failed\n",
                stations, cycles, stations * cycles / took.count(), longest, failed);
    return failed ? 1 : 0;
}
