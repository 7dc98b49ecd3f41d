#pragma once
// The makers of the backends that backend.cpp chooses among.
#include <memory>

#include "platform/backend/backend.h"

namespace pc {
// The key-script backend, its script read from ZESTA_KEYS (none: an empty
// script). Ends the program with status 2 on a script it cannot use.
std::unique_ptr<Backend> make_headless_backend();
// The window; nullptr (after a message on stderr) when none can be opened.
std::unique_ptr<Backend> make_sdl_backend();
}  // namespace pc
