// writer's resume benchmark: how long the replay of saved work takes, from
// the choice of "Resume where you left off." to the hand-over ("replay end").
// A fresh copy of the demo lesson gets a save made by walking it with the
// keys of WALK (default: the walk to the lesson's last organizing page);
// then writer (headless, virtual clock) resumes it RUNS times, and as many
// times a copy of the same work file whose saved step is 1. The replay's
// cost is the difference of the two medians of wall time.
// Usage: resume_bench [RUNS] [WALK_KEYS_FILE]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/headless_run.h"
#include "lib/student/student_record.h"
#include "lib/student/work_file.h"
#include "lib/student/work_file_name.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* sign_in = "\"Ann Lee\" Enter \"y\" Enter";

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path student_work_file(const fs::path& lesson) {
    const std::string index = read_file(lesson / "STUDENTS" / "ZQFILE");
    if (index.size() < 128) return {};
    const auto record = zesta::student_record_decode(index.data());
    const auto name = zesta::work_file_name_check(record.work_file_name);
    return name ? lesson / "STUDENTS" / *name : fs::path();
}

// The keys of the default walk (after the glove's key and the sign-in):
// every wait passed, the first theme, five ideas, the topic sentences, three
// body sentences, the conclusion, the picks and the organizing pages to the
// last one.
std::string default_walk() {
    return "Space " + std::string(sign_in) +
           " Space Space Space Space Space Enter \"dolphins\" Enter Space"
           " \"fins\" Enter \"pods\" Enter \"clicks\" Enter \"eyes\" Enter \"tails\" Enter F10"
           " Space Space Space \"dolphins are the best.\" Enter"
           " \"Dolphins are my favorite animal.\" Enter"
           " Enter \"They swim with strong fins.\" Enter Enter \"They live in pods.\" Enter"
           " Enter \"They talk with clicks.\" Enter F10 Space \"That is why I love dolphins.\" Enter"
           " Enter Enter Enter F10 Space F10 F10";
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string walk =
        argc > 2 ? "Space " + std::string(sign_in) + " " + read_file(argv[2]) : default_walk();
    setenv("ZESTA_NOW", "2026-03-02T09:30:00", 1);
    const fs::path lesson = bench::demo_lesson_copy("resume-bench");
    const int status = bench::headless_run("writer/writer", lesson, walk + " S-F10 \"y\"").status;
    const fs::path saved = student_work_file(lesson);
    if (status != 0 || saved.empty() || !fs::exists(saved)) {
        std::fprintf(stderr, "the walk did not save (status %d)\n", status);
        return 1;
    }
    const std::string bytes = read_file(saved);
    auto at_step_one = zesta::work_file_decode(bytes);
    if (!at_step_one) return 1;
    const int saved_step = at_step_one->resume.line_count;
    at_step_one->resume.line_count = 1;
    const zesta::WorkFileBytes short_bytes = zesta::work_file_encode(*at_step_one);

    // The script ends at the first wait after the replay: the run stops there.
    const std::string resume = "Space " + std::string(sign_in) + " Enter";
    std::vector<double> full, short_runs;
    for (int i = 0; i < runs; ++i) {
        write_file(saved, bytes);
        full.push_back(bench::headless_run("writer/writer", lesson, resume).wall_ms);
        write_file(saved, std::string(short_bytes.data(), short_bytes.size()));
        short_runs.push_back(bench::headless_run("writer/writer", lesson, resume).wall_ms);
    }
    std::printf("replay of %d steps: %.1f ms (median of %d: resumed %.1f ms, at step 1 %.1f ms)\n",
                saved_step, bench::median(full) - bench::median(short_runs), runs,
                bench::median(full), bench::median(short_runs));
    fs::remove_all(lesson);
    return 0;
}
