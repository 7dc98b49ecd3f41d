// The installed layout: the programs beside the launcher, the demo lesson at
// ZESTA_BIN_TO_DEMO from their folder (share/zesta/lessons/demo).
#include "platform/process/process.h"
#include "tools/zesta/launch.h"

namespace zesta::launcher {

Layout launcher_layout() {
    const std::filesystem::path bin = std::filesystem::path(pc::process_own_path()).parent_path();
    Layout layout;
    layout.demo_lesson = (bin / ZESTA_BIN_TO_DEMO).lexically_normal();
    for (const ProgramKind& kind : program_kinds()) layout.programs[kind.name] = bin / kind.name;
    return layout;
}

}  // namespace zesta::launcher
