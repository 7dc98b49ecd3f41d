// The lesson checker's speed: the whole check of the demo lesson, and of a
// folder of 200 themes, in this process (lesson_check) and as the built
// program a teacher starts (its wall time, start-up included). The goals:
// the demo under 50 ms, 200 themes under 1 s.
//
//   lessoncheck_bench [RUNS]      (21 by default; the median is printed)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/support/headless_run.h"
#include "lib/check/lesson_check.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The demo's themes replaced by 200 plain ones, each a demo theme with a
// title of its own.
fs::path two_hundred_themes() {
    const fs::path folder = bench::demo_lesson_copy("lessoncheck-200");
    std::vector<std::string> themes;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".thm" || entry.path().filename() == "animals.thm") continue;
        themes.push_back(read_file(entry.path()));
        fs::remove(entry.path());
    }
    fs::remove(folder / "animals.thm");
    for (int i = 0; i < 200; ++i) {
        const std::string& theme = themes[static_cast<std::size_t>(i) % themes.size()];
        char name[16];
        std::snprintf(name, sizeof name, "t%03d.thm", i);
        std::ofstream(folder / name, std::ios::binary) << "Theme " << i << theme.substr(theme.find('\r'));
    }
    return folder;
}

double in_process_ms(const fs::path& folder, int runs, int& errors) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const zesta::LessonCheck check = zesta::lesson_check();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        errors = zesta::finding_count(check.findings, zesta::Severity::error);
    }
    fs::current_path(before);
    return bench::median(times);
}

double program_ms(const fs::path& folder, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(bench::headless_run("tools/lessoncheck/lessoncheck", folder, "", true).wall_ms);
    return bench::median(times);
}

void report(const char* what, const fs::path& folder, int runs, double goal_ms) {
    int errors = 0;
    const double inside = in_process_ms(folder, runs, errors);
    const double program = program_ms(folder, runs);
    std::printf("%-22s in process %8.2f ms, the program %8.2f ms (goal %4.0f ms), %d errors\n",
                what, inside, program, goal_ms, errors);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    report("the demo lesson", bench::demo_lesson_copy("lessoncheck-demo"), runs, 50);
    report("200 themes", two_hundred_themes(), runs, 1000);
    return 0;
}
