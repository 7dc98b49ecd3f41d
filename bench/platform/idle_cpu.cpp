// A program that waits the way the library does, for measuring what waiting
// costs in the window backend (run by idle_cpu.sh, which reads its CPU time):
//   idle_cpu key       blocked in a key read
//   idle_cpu delay     5 s delays, one after another
//   idle_cpu ticks     a loop that waits one tick at a time and checks the keyboard
//   idle_cpu animate   the same, redrawing a small picture every 9 ticks (as
//                      the key prompt's hand does)
//   idle_cpu spin      a loop on the keyboard status check alone, as classic
//                      programs wrote them; each key read redraws the picture
//   idle_cpu spoken    reads a message aloud, then blocks in a key read (the
//                      wait after speech has ended)
#include <cstdio>
#include <cstring>

#include "platform/bios/bios.h"
#include "platform/speech/speech.h"
#include "platform/video/video.h"

namespace {

void draw_screen() {
    pc::video_set_mode(pc::VideoMode::graphics);
    uint8_t* pixels = pc::framebuffer();
    for (int i = 0; i < pc::fb_width * pc::fb_height; ++i)
        pixels[i] = static_cast<uint8_t>((i % pc::fb_width) / 40);
    pc::framebuffer_touch_all();
}

void redraw_hand(int frame) {
    uint8_t* pixels = pc::framebuffer();
    for (int y = 400; y < 432; ++y)
        for (int x = 560; x < 600; ++x)
            pixels[y * pc::fb_width + x] = static_cast<uint8_t>(frame % 16);
    pc::framebuffer_touch(400, 431);
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "key";
    draw_screen();
    if (std::strcmp(mode, "spoken") == 0) pc::speech_say("Press SPACE to go on.");
    if (std::strcmp(mode, "key") == 0 || std::strcmp(mode, "spoken") == 0) {
        for (;;) pc::bios_read_key();
    }
    if (std::strcmp(mode, "delay") == 0) {
        for (;;) pc::delay_ms(5000);
    }
    if (std::strcmp(mode, "spin") == 0) {
        for (int frame = 0;; ++frame) {
            while (!pc::bios_key_waiting()) {
            }
            pc::bios_read_key();
            redraw_hand(frame);
        }
    }
    const bool animate = std::strcmp(mode, "animate") == 0;
    if (!animate && std::strcmp(mode, "ticks") != 0) {
        std::fprintf(stderr, "usage: idle_cpu key|delay|ticks|animate|spin|spoken\n");
        return 2;
    }
    for (int tick = 0;; ++tick) {
        if (pc::bios_wait_ticks(1, pc::WakeOnKey::yes) || pc::bios_key_waiting())
            pc::bios_flush_keys();
        if (animate && tick % 9 == 0) redraw_hand(tick / 9);
    }
}
