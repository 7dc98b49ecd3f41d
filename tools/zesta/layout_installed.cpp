// The installed layout, found from the launcher's own place: the programs
// at ZESTA_BIN_TO_PROGRAMS from its folder (libexec/zesta), the demo lesson
// at ZESTA_BIN_TO_DEMO (share/zesta/lessons/demo).
#include "platform/process/process.h"
#include "tools/zesta/launch.h"

namespace zesta::launcher {

Layout launcher_layout() {
    const std::filesystem::path bin = std::filesystem::path(pc::process_own_path()).parent_path();
    const std::filesystem::path programs = (bin / ZESTA_BIN_TO_PROGRAMS).lexically_normal();
    Layout layout;
    layout.demo_lesson = (bin / ZESTA_BIN_TO_DEMO).lexically_normal();
    for (const ProgramKind& kind : program_kinds())
        layout.programs[kind.program] = programs / kind.program;
    return layout;
}

}  // namespace zesta::launcher
