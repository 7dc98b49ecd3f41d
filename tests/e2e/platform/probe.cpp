// A tiny program on the PC stand-in for the platform's end-to-end tests. It
// prints each key it reads with the local time of reading:
//   probe graphics   a picture on the graphics screen; "x" starts the probe
//                    again in its place (as "child") after a 5 s delay
//   probe text       "hello" on the text screen
//   probe child      keys only
//   probe terminal   in a terminal (ncurses) when started from one: each key's
//                    KeyCode written on the text screen, one after another
// "q" ends the probe with status 0.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/bios/clock.h"
#include "platform/console/console.h"
#include "platform/video/video.h"

namespace {

void draw_picture() {
    pc::video_set_mode(pc::VideoMode::graphics);
    uint8_t* pixels = pc::framebuffer();
    for (int y = 0; y < pc::fb_height; ++y)
        for (int x = 0; x < pc::fb_width; ++x)
            pixels[y * pc::fb_width + x] = static_cast<uint8_t>((x / 40 + y / 30) % 16);
    pc::framebuffer_touch_all();
    pc::bios_set_border(1);  // blue: seen round the picture in the window only
    pc::video_set_describer([] { return std::string("probe picture\n"); });
}

void print_key(const char* who, pc::KeyCode key) {
    const int64_t of_day = pc::clock_local_ms() / 1000 % 86400;
    std::printf("%s key %d at %02d:%02d:%02d\n", who, key, static_cast<int>(of_day / 3600),
                static_cast<int>(of_day / 60 % 60), static_cast<int>(of_day % 60));
    std::fflush(stdout);
}

void start_again(const char* self) {
    pc::delay_ms(5000);
    pc::trace_line(std::string("exec ") + self + " child");
    pc::backend().prepare_exec();
    char* const arguments[] = {const_cast<char*>(self), const_cast<char*>("child"), nullptr};
    execv(self, arguments);
    std::perror("execv");
}

}  // namespace

// The keys' codes on the screen, where a terminal test reads them.
int show_terminal_keys() {
    pc::console_text_mode();
    for (;;) {
        const pc::KeyCode key = pc::bios_read_and_drain();
        if (key == 'q') return 0;
        pc::console_write(std::to_string(key) + " ");
    }
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "graphics";
    if (std::strcmp(mode, "terminal") == 0) {
        pc::backend_prefer_terminal();
        return show_terminal_keys();
    }
    if (std::strcmp(mode, "graphics") == 0) draw_picture();
    if (std::strcmp(mode, "text") == 0) {
        pc::console_text_mode();
        pc::console_write("hello");
    }
    for (;;) {
        const pc::KeyCode key = pc::bios_read_and_drain();
        print_key(mode, key);
        if (key == 'q') return 0;
        if (key == 'x' && std::strcmp(mode, "graphics") == 0) start_again(argv[0]);
    }
}
