#pragma once
// The headless backend: no window; keys come from a key script and time is a
// virtual clock that moves only where the program blocks (ZESTA_CLOCK=real
// makes it real time). Made by backend() for ZESTA_DISPLAY=headless; tests
// make one from a script text of their own and install it.
#include <memory>
#include <string_view>

#include "platform/backend/backend.h"

namespace pc {
// Ends the program with status 2 and a message when the script has a fault.
std::unique_ptr<Backend> make_headless_backend_with_script(std::string_view script);
}  // namespace pc
