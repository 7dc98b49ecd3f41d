#pragma once
// The scenes host: `scenes NAME [ARG...]` puts a named scene on the screen and
// then waits for keys (Esc ends it), so that a key script can snap: it.
// A scene file registers itself:
//     ZESTA_SCENE("kernel", [](const std::vector<std::string>& args) { ... });
#include <functional>
#include <string>
#include <vector>

namespace scenes {

using SceneFunction = std::function<void(const std::vector<std::string>& args)>;

struct Registrar {
    Registrar(const char* name, SceneFunction function);
};

}  // namespace scenes

#define ZESTA_SCENE_CONCAT2(a, b) a##b
#define ZESTA_SCENE_CONCAT(a, b) ZESTA_SCENE_CONCAT2(a, b)
#define ZESTA_SCENE(name, ...) \
    static ::scenes::Registrar ZESTA_SCENE_CONCAT(scene_registrar_, __LINE__)(name, __VA_ARGS__)
