#pragma once
// The key prompt: a "Press SPACE to continue. " box with a keyboard picture
// on which a hand goes up and down until a key is pressed. It is drawn once,
// while the screen set-up hides everything, captured, and afterwards only
// put on the screen as images.
#include "lib/screen/screen.h"
#include "platform/bios/bios.h"

namespace zesta {

extern const char key_prompt_text[];  // "Press SPACE to continue. "

// The hand's movement: it starts 18 pixels below the box's top, rises one
// pixel a tick to 8 and sinks one pixel every three ticks back to 18; the
// first picture stays extra_ticks + 1 ticks.
struct KeyPromptHand {
    int offset = 18;  // pixels below the box's top
    int step = -1;
    int extra = 0;  // extra ticks of the first frame
    // Ticks to show the current picture; then advance() moves the hand.
    int frame_ticks();
    void advance();
};

// Calibrates prompt_size, draws the prompt, captures it, loads the hand.
void key_prompt_prepare(ScreenContext& screen);
// Shows the prompt (at the pixel row new_top, or where it was for 0), waits
// for a key, puts back what it covered and returns the key. The hand stays
// still for extra_ticks more ticks at first.
pc::KeyCode key_prompt_wait(ScreenContext& screen, int new_top, int extra_ticks);

}  // namespace zesta
