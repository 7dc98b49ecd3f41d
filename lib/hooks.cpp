#include "lib/hooks.h"

namespace zesta {

ProgramHooks& hooks() {
    static ProgramHooks program_hooks;
    return program_hooks;
}

pc::KeyCode read_key() {
    if (hooks().read_key) return hooks().read_key();
    return pc::bios_read_and_drain();
}

}  // namespace zesta
