// The window backend (being written): until it is, asking for a window fails
// cleanly.
#include <cstdio>

#include "platform/backend/factories.h"

namespace pc {
std::unique_ptr<Backend> make_sdl_backend() {
    std::fprintf(stderr, "the window backend is not built yet\n");
    return nullptr;
}
}  // namespace pc
