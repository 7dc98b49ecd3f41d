#pragma once
// The key prompt: a "Press SPACE to continue. " box with a keyboard picture
// on which a hand goes up and down until a key is pressed. It is drawn once,
// while the screen set-up hides everything, captured, and afterwards only
// put on the screen as images.
#include "lib/screen/screen.h"
#include "platform/bios/bios.h"

namespace zesta {

extern const char key_prompt_text[];  // "Press SPACE to continue. "

// Calibrates prompt_size, draws the prompt, captures it, loads the hand.
void key_prompt_prepare(ScreenContext& screen);
// Shows the prompt (at the pixel row new_top, or where it was for 0), waits
// for a key, puts back what it covered and returns the key. The hand stays
// still for extra_ticks more ticks at first.
pc::KeyCode key_prompt_wait(ScreenContext& screen, int new_top, int extra_ticks);

}  // namespace zesta
