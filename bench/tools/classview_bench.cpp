// classview's benchmark on a class of 1,000 students (made here with
// writer's codecs in a fresh lesson folder): 900 with a work file saved at
// a time of their own, and 100 who finished (their records freed today),
// each with a paragraph file carrying the name line, which the list looks for:
//   - start to the first drawn list: classview runs headless with an empty
//     key script, so it reads the class, draws the list and ends at its
//     first wait for a key; the median of the runs' wall times;
//   - the idle refresh: a run that waits WAIT_S seconds of real time (the
//     list reads the index again every 10 s) against one that ends at once;
//     the difference of their CPU times over WAIT_S, as a share of a core.
// Usage: classview_bench [RUNS] [WAIT_S]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/headless_run.h"
#include "tests/e2e/tools/class_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int students = 1000;

std::string work_name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "W%07d", i);
    return name;
}

fs::path make_lesson() {
    const fs::path lesson = bench::demo_lesson_copy("classview-bench");

    const std::vector<std::string> ideas = {"fins", "pods", "clicks"};
    const std::vector<std::string> sentences = {"Dolphins are smart.", "They swim in pods.",
                                                "They click to find fish."};
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const zesta::RecordDate signed_in{today.tm_year + 1900, today.tm_mon + 1, today.tm_mday};
    std::vector<e2e::FixtureStudent> class_list;
    const fs::path students_folder = lesson / "STUDENTS";
    fs::create_directories(students_folder);
    for (int i = 0; i < students; ++i) {
        e2e::FixtureStudent student;
        student.name = "Student " + std::to_string(i);
        student.class_code = std::to_string(i % 30);
        student.date = signed_in;
        if (i % 10 == 0) {
            // Finished: the record freed, the paragraph saved as text.
            student.free = true;
            std::ofstream(students_folder / ("P" + work_name(i).substr(1) + ".TXT"), std::ios::binary)
                << "Mon Mar  2 09:30:00 2026\r\n\r\n" << student.name << "\r\n\r\n\r\n\r\n"
                << sentences[0] << "\r\n\r\n";
        } else {
            student.work_field = ".\\" + work_name(i);
            student.work = e2e::work_organizing("dolphins", ideas, sentences, {2, 0, 1});
            student.saved_at = e2e::FixtureStudent::Time{today.tm_year + 1900, today.tm_mon + 1,
                                                         today.tm_mday, i % 24, i % 60};
        }
        class_list.push_back(student);
    }
    e2e::write_class(students_folder.string(), class_list);
    std::ofstream(lesson / "none.keys") << "# no key: the first wait for one ends the run\n";
    return lesson;
}

bench::HeadlessRun run_classview(const fs::path& lesson, const std::string& keys, bool real_clock) {
    const bench::HeadlessRun run =
        bench::headless_run("tools/classview/classview", lesson, keys, real_clock);
    if (run.status != 3) std::fprintf(stderr, "classview ended with status %d\n", run.status);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    const int wait_s = argc > 2 ? std::atoi(argv[2]) : 60;
    const fs::path lesson = make_lesson();

    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const bench::HeadlessRun cost = run_classview(lesson, "", false);
        wall.push_back(cost.wall_ms);
        cpu.push_back(cost.cpu_ms);
    }
    std::printf("start to the first list, %d students: median %.1f ms (CPU %.1f ms), %d runs\n",
                students, bench::median(wall), bench::median(cpu), runs);

    const int ticks = static_cast<int>(wait_s * 18.2065);
    const bench::HeadlessRun idle = run_classview(lesson, "wait:" + std::to_string(ticks), true);
    const double refresh_cpu_ms = idle.cpu_ms - bench::median(cpu);
    std::printf("idle for %.1f s with refreshes every 10 s: %.1f ms CPU more, %.3f%% of a core\n",
                idle.wall_ms / 1000.0, refresh_cpu_ms, 100.0 * refresh_cpu_ms / idle.wall_ms);
    fs::remove_all(lesson);
    return 0;
}
