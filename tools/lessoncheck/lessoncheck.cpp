// lessoncheck: checks a lesson folder as writer will read it and prints one
// line per problem, the way compilers do, then a summary.
//
//   lessoncheck [--lesson DIR]    the lesson in DIR, else in the working folder
//
// Exit status: 0 without errors, 1 with at least one, 2 on a bad command line.
// It never writes: not in the lesson folder, not in the data folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "lib/check/lesson_check.h"

namespace {

constexpr const char* usage = "usage: lessoncheck [--lesson DIR]\n";

int bad_command_line(const std::string& why) {
    std::fprintf(stderr, "lessoncheck: %s\n%s", why.c_str(), usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!words.empty()) {
        if (words[0] != "--lesson") return bad_command_line("unknown word \"" + words[0] + "\"");
        if (words.size() != 2) return bad_command_line("--lesson takes one folder");
        std::error_code error;
        std::filesystem::current_path(words[1], error);
        if (error)
            return bad_command_line("cannot check \"" + words[1] + "\": " + error.message());
    }
    const zesta::LessonCheck check = zesta::lesson_check();
    for (const zesta::Finding& finding : check.findings)
        std::printf("%s\n", zesta::finding_line(finding).c_str());
    std::printf("%s\n", zesta::finding_summary(check.findings, check.files).c_str());
    return zesta::finding_count(check.findings, zesta::Severity::error) > 0 ? 1 : 0;
}
