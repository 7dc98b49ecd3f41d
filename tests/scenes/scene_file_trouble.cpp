// file-trouble: the desk, then a needed file that is missing. The program's
// key reader answers Shift-F10 with an exit question whose "yes" ends the
// program with status 0, as writer's and zq-te's do; the trouble message must
// not let that key through. `scenes file-trouble te` in zq-te's flavour.
#include "lib/hooks.h"
#include "lib/text/text_file.h"
#include "platform/dos/dos.h"
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

ZESTA_SCENE("file-trouble", [](const std::vector<std::string>& args) {
    const bool theme_editor = !args.empty() && args[0] == "te";
    scenes::desk_start(theme_editor ? zesta::Program::theme_editor : zesta::Program::writer);
    scenes::desk_lay_out();
    zesta::hooks().read_key = [] {
        const pc::KeyCode key = pc::bios_read_and_drain();
        if (key == pc::key_shift_f10) pc::dos_exit(0);
        return key;
    };
    zesta::text_file_load("missing.thm");
});
