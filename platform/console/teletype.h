#pragma once
// Console output while the graphics mode is on, drawn as the BIOS teletype
// draws it: 8x16 character cells on the framebuffer in colour 15, from the
// top left, scrolling the whole screen up at the bottom. Internal to
// platform/console.
#include <string>

namespace pc {

void teletype_write(const std::string& text);
// Puts the teletype's cursor back at the top left (a mode change does).
void teletype_home();

}  // namespace pc
