/*
 * Runs a program as a child process under fixed settings and gathers what it leaves behind.
 * Everything passes through files in the run's folder: run() writes the key script there, forks,
 * waits for the end or the time limit, and only then reads output, errors and trace back. TempDir
 * supplies such a folder and removes it afterwards, so results needed later must be read while it
 * lives.
 */
#include "tests/e2e/support/run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace e2e {

std::string built(const std::string& relative) { return std::string(ZESTA_BUILD_DIR) + "/" + relative; }
std::string source(const std::string& relative) { return std::string(ZESTA_SOURCE_DIR) + "/" + relative; }

Run scene_run(const TempDir& dir, std::vector<std::string> arguments, const std::string& keys) {
    Run run;
    run.program = built("tests/scenes/scenes");
    run.arguments = std::move(arguments);
    run.folder = dir.path;
    run.keys = keys;
    return run;
}

std::ostream& operator<<(std::ostream& out, const PngSize& size) {
    return out << size.width << "x" << size.height;
}

PngSize png_size(const std::string& path) {
    const std::string data = read_file(path);
    // A PNG starts with 8 signature bytes, then 4 of length and 4 of chunk type, so the width
    // stands at byte 16 and the height at 20, highest byte first: 0, 0, 2, 128 is 640. The first
    // signature byte is no letter, hence the comparison from byte 1.
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {};
    auto word = [&data](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

TempDir::TempDir() {
    fs::path base = fs::path(ZESTA_BUILD_DIR) / "tmp";
    fs::create_directories(base);
    // mkdtemp writes the name it chose over the six X's, so it needs a string it may change.
    std::string pattern = (base / "run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// A file that cannot be opened reads as "", so a run without a trace gives an empty one.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool file_exists(const std::string& path) { return fs::exists(path); }

void copy_folder(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), fs::path(to) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}

namespace {

std::map<std::string, std::string> environment_for(const Run& r) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    env.erase("DISPLAY");  // a headless run must not need a display server
    env["ZESTA_DISPLAY"] = "headless";
    env["ZESTA_NOW"] = "2026-03-02T09:30:00";
    env["ZESTA_SNAP_DIR"] = r.folder;
    env["ZESTA_TRACE"] = r.folder + "/trace.txt";
    if (!r.keys.empty()) env["ZESTA_KEYS"] = r.folder + "/keys.txt";
    // Last, so that a test can replace any default above.
    for (const auto& [k, v] : r.environment) env[k] = v;
    return env;
}

}  // namespace

Result run(const Run& r) {
    if (!r.keys.empty()) write_file(r.folder + "/keys.txt", r.keys);
    std::string out_path = r.folder + "/.stdout", err_path = r.folder + "/.stderr";
    auto env = environment_for(r);
    // These strings must outlive the pointers to them that the child passes to execve.
    std::vector<std::string> env_strings;
    for (const auto& [k, v] : env) env_strings.push_back(k + "=" + v);

    pid_t pid = fork();
    if (pid == 0) {
        // The child leaves by _exit so that it neither flushes the test program's copied buffers
        // nor runs its exit handlers. Status 126 means the folder could not be entered, 127 that
        // the program could not be started.
        if (chdir(r.folder.c_str()) != 0) _exit(126);
        int in = open("/dev/null", O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // A process group of its own lets the time limit end the program's children too, such as
        // the server that xvfb-run starts.
        setpgid(0, 0);
        std::vector<char*> argv{const_cast<char*>(r.program.c_str())};
        for (const auto& a : r.arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& s : env_strings) envp.push_back(s.data());
        envp.push_back(nullptr);
        execve(r.program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    Result result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(r.timeout_s);
    int status = 0;
    while (true) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            // The negative number addresses the whole group. The second waitpid collects the dead
            // child, and its status then becomes 128 + 9 = 137.
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    result.trace = read_file(r.folder + "/trace.txt");
    return result;
}

}  // namespace e2e
