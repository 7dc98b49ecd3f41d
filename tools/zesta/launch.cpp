/*
 * Checks that the wanted program is there, settles the folder it starts in, then puts it in place
 * of the launcher. A program that works where it was typed skips the folder steps. The others get
 * a lesson folder that is either only checked or made ready, and one kind goes on from there to
 * the data folder. A step that fails ends in one line on stderr and status 1.
 */
#include "tools/zesta/launch.h"

#include <cstdio>
#include <vector>

#include "platform/process/process.h"
#include "tools/zesta/data_folder.h"
#include "tools/zesta/lesson_folder.h"

namespace zesta::launcher {
namespace fs = std::filesystem;
namespace {

int fail(const std::string& line) {
    std::fprintf(stderr, "zesta: %s\n", line.c_str());
    return 1;
}

fs::path program_path(const Layout& layout, const std::string& name) {
    const auto found = layout.programs.find(name);
    return found == layout.programs.end() ? fs::path() : found->second;
}

}  // namespace

int launch(const Launch& launch, const Layout& layout, const fs::path& typed_in) {
    const std::string name = launch.program->name;
    const fs::path path = program_path(layout, launch.program->program);
    if (path.empty()) return fail(name + " does not exist in this version of Zesta");
    if (!is_program_file(path))
        return fail(name + " is not built or not installed: \"" + path.string() + "\" is missing");

    if (launch.program->start != StartIn::typed_in) {
        std::string error, warning;
        fs::path folder = lesson_folder_choose(launch.lesson, typed_in, error);
        if (folder.empty()) return fail(error);
        if (launch.program->start == StartIn::as_it_is) {
            std::error_code missing;
            if (!fs::is_directory(folder, missing))
                return fail("there is no lesson folder \"" + folder.string() + "\" to check");
        } else {
            const LessonPlaces places{layout.demo_lesson, program_path(layout, "wpdemo")};
            if (!lesson_folder_prepare(folder, launch.lesson.has_value(), places, error, warning))
                return fail(error);
        }
        // Printed before the steps that follow, so the warning is seen even when one of them
        // fails.
        if (!warning.empty()) std::fprintf(stderr, "zesta: %s\n", warning.c_str());
        if (launch.program->start == StartIn::data) {
            folder = data_folder_find(folder, error);
            if (folder.empty()) return fail(error);
        }
        std::error_code failure;
        fs::current_path(folder, failure);
        if (failure) return fail("cannot go to \"" + folder.string() + "\": " + failure.message());
    }

    // By convention a program's first argument is its own path; the user's words follow it.
    std::vector<std::string> words = {path.string()};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    // Control comes back from process_replace only when the start failed, and its result is then
    // the reason to print.
    return fail("cannot start \"" + path.string() + "\": " + pc::process_replace(path, words));
}

}  // namespace zesta::launcher
