#pragma once
// Starting a program of the set: where this build or installation keeps the
// programs and the demo lesson, and the start itself.
#include <filesystem>
#include <map>
#include <string>

#include "tools/zesta/command_line.h"

namespace zesta::launcher {

struct Layout {
    std::filesystem::path demo_lesson;
    // Each program of the set by its file name (ProgramKind::program); a
    // name missing here does not exist in this version (a path that is
    // missing is not built or not installed).
    std::map<std::string, std::filesystem::path> programs;
};

// The layout this launcher was built for: the build tree's (the programs
// where the build put them, the demo lesson of the sources) or the installed
// one (everything found from the launcher's own place, so an installation
// can be moved, or tried in a staging folder, as a whole).
Layout launcher_layout();

// Makes the lesson folder ready, goes there (unless the program works where
// it was typed) and starts the program in place of the launcher. Returns
// only when something stopped it: the exit status, its line on stderr.
int launch(const Launch& launch, const Layout& layout, const std::filesystem::path& typed_in);

}  // namespace zesta::launcher
