#pragma once
// What the benchmarks that run a built program share: a fresh copy of the
// demo lesson whose data directory is STUDENTS, one headless run of a
// program there with a key script (its wall and CPU time), and a median.
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A new folder under the temporary directory named after name and this
// process, holding lessons/demo and an empty STUDENTS named by DIRECTOR.CFG.
std::filesystem::path demo_lesson_copy(const std::string& name);

struct HeadlessRun {
    double wall_ms = 0, cpu_ms = 0;
    int status = -1;  // the exit status; 128 + the signal when killed
};
// Runs the built program (relative to the build tree, "writer/writer")
// headless in folder with the key script, its error output dropped; on the
// virtual clock unless real_clock.
HeadlessRun headless_run(const std::string& program, const std::filesystem::path& folder,
                         const std::string& keys, bool real_clock = false);

double median(std::vector<double> values);

}  // namespace bench
