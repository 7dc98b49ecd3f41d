// The opening screens, as writer's start-up runs them:
//     scenes title-zesta [te]   the title screen for "Zesta", the loading box
//                               shown and wiped, then the key prompt and the
//                               glove's push (glove.def from the working
//                               folder); `te` in zq-te's flavour
//     scenes title-other        the same with another second text: no TM
//                               mark and no slide, the key prompt still shows
//     scenes loading            the title screen with the loading box on it
#include <string>

#include "lib/title/title.h"
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

namespace {

void opening(const std::vector<std::string>& args, const char* second, bool wipe_loading_box) {
    const bool theme_editor = !args.empty() && args[0] == "te";
    scenes::desk_start(theme_editor ? zesta::Program::theme_editor : zesta::Program::writer);
    zesta::ScreenContext& screen = scenes::desk_screen();
    zesta::title_screen(screen, "Let's Write a Paragraph", second);
    zesta::loading_box_show(screen);
    if (!wipe_loading_box) return;
    zesta::loading_box_erase(screen);
    zesta::title_glove(screen, second);
}

ZESTA_SCENE("title-zesta",
            [](const std::vector<std::string>& args) { opening(args, "Zesta", true); });
ZESTA_SCENE("title-other",
            [](const std::vector<std::string>& args) { opening(args, "My Paragraph", true); });
ZESTA_SCENE("loading", [](const std::vector<std::string>& args) { opening(args, "Zesta", false); });

}  // namespace
