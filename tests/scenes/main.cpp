/*
 * Runs one scene picked from a table that fills itself: static Registrar objects in the scene
 * files add their functions before main starts, and main looks up the name, calls the scene, then
 * reads keys until Esc.
 */
#include <cstdio>
#include <map>

#include "platform/bios/bios.h"
#include "tests/scenes/scene.h"

namespace scenes {
namespace {
std::map<std::string, SceneFunction>& registry() {
    // A local static is built on first use, so a Registrar may run before this file's own statics
    // are set up.
    static std::map<std::string, SceneFunction> scenes;
    return scenes;
}
}  // namespace

Registrar::Registrar(const char* name, SceneFunction function) {
    registry()[name] = std::move(function);
}
}  // namespace scenes

int main(int argc, char** argv) {
    auto& registry = scenes::registry();
    if (argc < 2 || !registry.count(argv[1])) {
        std::fprintf(stderr, "usage: scenes NAME [ARG...]\nscenes:");
        for (const auto& [name, function] : registry) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    registry[argv[1]](args);
    // Wait for keys so a key script can snap the scene; Esc ends.
    while (pc::key_from_bios(pc::bios_read_key()) != pc::key_escape) {
    }
    return 0;
}
