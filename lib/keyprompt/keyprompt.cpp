/*
 * Draws the continue box once, keeps it as images, and later shows it at a chosen height while a
 * hand moves over it until a key comes. key_prompt_prepare must run before the first
 * key_prompt_wait, because it leaves the box corners, the captured box and the hand in the
 * ScreenContext. Each wait saves the pixels under the box, loops through drawing, a timed pause
 * and KeyPromptHand::advance, and at the end puts the pixels back.
 */
#include "lib/keyprompt/keyprompt.h"

#include "lib/editbox/editbox.h"
#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/speech/read_aloud.h"
#include "lib/window/window_draw.h"
#include "platform/graph/graph.h"

namespace zesta {

const char key_prompt_text[] = "Press SPACE to continue. ";

namespace {

// Stroked font sizes end long before this; the bound only guards a broken font.
constexpr int largest_prompt_size = 100;

void select_prompt_font(ScreenContext& screen) {
    bgi::settextstyle(screen.prompt_font, bgi::HORIZ_DIR, screen.prompt_size);
}

}  // namespace

int KeyPromptHand::frame_ticks() {
    // Rising (step -1) gives 1 tick and sinking (step 1) gives 3. With extra 10 the first picture
    // lasts 11 ticks and the next one 1.
    int ticks = step + extra + 2;
    extra = 0;  // only the first picture waits longer
    return ticks > 0 ? ticks : 0;
}

void KeyPromptHand::advance() {
    offset += step;
    // The turn relies on offset landing exactly on 8 or 18, which holds while it starts at 18 and
    // moves by one pixel.
    if (offset == 18 || offset == 8) step = -step;
}

void key_prompt_prepare(ScreenContext& screen) {
    ++screen.prompt_size;
    select_prompt_font(screen);
    screen.error = static_cast<int16_t>(bgi::graphresult());
    if (screen.error != bgi::grOk) graphics_error_exit(screen);
    // The size has been raised once already and goes up again before the first measurement, so a
    // prompt_size of 1 is first measured at 3. The loop stops at the first size whose text is at
    // least 16 pixels high.
    do {
        ++screen.prompt_size;
        select_prompt_font(screen);
    } while (bgi::textheight(key_prompt_text) < 16 && screen.prompt_size < largest_prompt_size);

    const int W = screen.max_x, H = screen.max_y;
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
    // The 48 pixels are the room for the keyboard right of the text, so text and keyboard together
    // are centred. With W = 639 the text's centre is 295, and the middle of the whole is 24 pixels
    // further right, at 319.
    const int cx = (W - 48) / 2, cy = (H + 2 * H / 3) / 2 + screen.text_offset;
    bgi::setcolor(screen.shadow_colour);
    for (int pass = 1; pass <= flavor().key_prompt_shadow_passes; ++pass)
        bgi::outtextxy(cx + pass, cy + pass, key_prompt_text);
    bgi::setcolor(screen.text_colour);
    bgi::outtextxy(cx, cy, key_prompt_text);

    const int text_width = bgi::textwidth(key_prompt_text);
    const int text_height = bgi::textheight(key_prompt_text);
    int left = cx - text_width / 2;
    const int text_end = cx + text_width / 2;
    int right = text_end + 48;
    const int text_top = cy - text_height / 2;
    int top = text_top;
    int bottom = cy + text_height / 2 + 8;

    Picture keyboard = picture_load(text_end, top, "keyboard.def");
    left -= 1;
    top -= 1;
    right += 2;
    bottom += 1;
    window_frame(screen, left - 2, top - 2, right + 2, bottom + 2);
    screen.key_prompt_image = image_capture(left, top, right, bottom);
    screen.key_prompt_box = {static_cast<int16_t>(left), static_cast<int16_t>(right),
                             static_cast<int16_t>(top), static_cast<int16_t>(bottom)};
    // The hand is loaded after the capture, so the captured box does not contain it and can serve
    // to wipe it out between frames.
    picture_load(screen.key_prompt_hand, text_end + 6, text_top + 16, "keyhand.def");
    screen.key_prompt_hand_x = static_cast<int16_t>(text_end + 6);
    picture_free(keyboard);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

pc::KeyCode key_prompt_wait(ScreenContext& screen, int new_top, int extra_ticks) {
    const bool writer_rules = flavor().key_prompt_replay_and_exit;
    // During a replay nothing is drawn and no key is read.
    if (writer_rules && edit_box_settings().replay_target != 0) return pc::key_space;
    auto& box = screen.key_prompt_box;
    if (new_top != 0) {
        // The bottom must move before the top is overwritten, as the shift is taken from the old
        // top: a box from 380 to 410 with new_top 200 ends at 230. The new place is kept for later
        // calls that pass 0.
        box[box_bottom] = static_cast<int16_t>(box[box_bottom] + (new_top - box[box_top]));
        box[box_top] = static_cast<int16_t>(new_top);
    }
    const int left = box[box_left], right = box[box_right];
    const int top = box[box_top], bottom = box[box_bottom];
    screen.key_prompt_save = image_capture(left - 3, top - 3, right + 5, bottom + 5);
    if (screen.key_prompt_image)
        bgi::putimage(left, top, screen.key_prompt_image.get(), bgi::COPY_PUT);
    window_frame(screen, left - 2, top - 2, right + 1, bottom + 1);
    // Keys typed before the box appeared must not dismiss it.
    pc::bios_flush_keys();

    KeyPromptHand hand;
    hand.extra = extra_ticks;
    pc::KeyCode key = 0;
    do {
        for (;;) {
            const int y = top + hand.offset;
            // OR_PUT only adds pixels, so the box is put back first in each frame; without that
            // the hand would leave a trail.
            if (screen.key_prompt_image)
                bgi::putimage(left, top, screen.key_prompt_image.get(), bgi::COPY_PUT);
            if (screen.key_prompt_hand.image)
                bgi::putimage(screen.key_prompt_hand_x, y, screen.key_prompt_hand.image.get(),
                              bgi::OR_PUT);
            const int ticks = hand.frame_ticks();
            if (pc::bios_wait_ticks(static_cast<uint32_t>(ticks), pc::WakeOnKey::yes)) break;
            hand.advance();
        }
        key = pc::bios_read_and_drain();
    } while (read_aloud_key(key));  // F12 reads the message aloud; the hand goes on
    // The screen is restored before the exit question runs, so the prompt is not left standing
    // beneath it. The key is returned even then.
    if (screen.key_prompt_save)
        bgi::putimage(left - 3, top - 3, screen.key_prompt_save.get(), bgi::COPY_PUT);
    screen.key_prompt_save.reset();
    if (writer_rules && key == pc::key_shift_f10 && hooks().exit_question) hooks().exit_question();
    return key;
}

}  // namespace zesta
