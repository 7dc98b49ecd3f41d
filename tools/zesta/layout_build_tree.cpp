// The build tree's layout: the programs where the build put them (only
// those this version has), the demo lesson of the sources.
#include "tools/zesta/build_tree_programs.h"  // generated: build_tree_programs, source_demo_lesson
#include "tools/zesta/launch.h"

namespace zesta::launcher {

Layout launcher_layout() {
    Layout layout;
    layout.demo_lesson = source_demo_lesson;
    for (const auto& [name, path] : build_tree_programs)
        if (*path != '\0') layout.programs[name] = path;
    return layout;
}

}  // namespace zesta::launcher
