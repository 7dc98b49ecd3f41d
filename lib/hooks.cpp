/*
 * Keeps the one hook set, built on first use, and offers a hooked key reader and a direct Esc
 * poll.
 */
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

bool escape_taken() {
    // The waiting test comes first so that the read cannot block; a key other than Esc is used up
    // and lost.
    return pc::bios_key_waiting() && pc::key_from_bios(pc::bios_read_key()) == pc::key_escape;
}

}  // namespace zesta
