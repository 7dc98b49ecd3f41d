#pragma once
// The screen of the text-mode tools: both start on a cleared white-on-blue
// screen with the cursor hidden, and register an end action that gives the
// screen back as they found it (normal cursor, white on black, whole screen,
// cleared) on every way out, the file-trouble exit included.
namespace zesta {

constexpr int text_black = 0, text_blue = 1, text_cyan = 3, text_red = 4, text_white = 15;

void text_screen_begin();
void text_screen_restore();

}  // namespace zesta
