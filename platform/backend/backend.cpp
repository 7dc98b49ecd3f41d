// Backend selection: ZESTA_DISPLAY names the backend; without it a window is
// used when a display server is there, the terminal when a text tool asks for
// it and runs in one, the headless backend when a key script is given, and
// otherwise the program ends with a message. Also the close key
// and the trace file, which every backend shares.
#include "platform/backend/backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend/factories.h"
#include "platform/bios/bios.h"

namespace pc {

namespace {

// Never destroyed: end-of-program handlers and static destructors of other
// modules may still present the screen or read the clock while the program
// ends, whatever order they run in.
Backend* in_use = nullptr;

bool terminal_preferred = false;
uint16_t close_key = 0x5D00;  // Shift-F10 until the program says otherwise
bool close_requested = false;

bool environment_set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::unique_ptr<Backend> window_or_exit() {
    std::unique_ptr<Backend> window = make_sdl_backend();
    if (!window) {
        std::fprintf(stderr, "cannot open a window (set ZESTA_DISPLAY=headless to run without)\n");
        std::exit(1);
    }
    return window;
}

// Ends at once, before any end-of-program handler could ask for a backend.
[[noreturn]] void no_display_exit() {
    std::fputs(
        "No display: start Zesta in a desktop session, in a terminal (for the text tools), or "
        "set ZESTA_DISPLAY=headless with a key script.\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

std::unique_ptr<Backend> choose_backend() {
    const char* display = std::getenv("ZESTA_DISPLAY");
    if (display != nullptr && *display != '\0') {
        if (std::strcmp(display, "sdl") == 0) return window_or_exit();
        if (std::strcmp(display, "headless") == 0) return make_headless_backend();
        // A program started in place of a text tool carries the terminal on.
        if (std::strcmp(display, "terminal") == 0) {
            if (auto terminal = make_terminal_backend()) return terminal;
            std::fprintf(stderr, "ZESTA_DISPLAY=terminal: no terminal to use\n");
            std::exit(2);
        }
        std::fprintf(stderr,
                     "ZESTA_DISPLAY: unknown display \"%s\" (use sdl, headless or terminal)\n",
                     display);
        std::exit(2);
    }
    if (terminal_preferred && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        if (auto terminal = make_terminal_backend()) return terminal;
    if (environment_set("DISPLAY") || environment_set("WAYLAND_DISPLAY")) return window_or_exit();
    // Headless without being asked is for test runs, which give a key script.
    // Someone who started the program by hand (over ssh, say) would otherwise
    // see it end at once with "key script ended".
    if (!environment_set("ZESTA_KEYS")) no_display_exit();
    return make_headless_backend();
}

}  // namespace

Backend& backend() {
    if (in_use == nullptr) in_use = choose_backend().release();
    return *in_use;
}

void backend_prefer_terminal() { terminal_preferred = true; }

void backend_start() { backend(); }

void backend_install(std::unique_ptr<Backend> replacement) {
    delete in_use;
    in_use = replacement.release();
}

void backend_set_close_key(uint16_t bios_word) { close_key = bios_word; }
uint16_t backend_close_key() { return close_key; }

void backend_request_close() {
    close_requested = true;
    bios_push_key(close_key);
}

bool backend_take_close_request() {
    const bool requested = close_requested;
    close_requested = false;
    return requested;
}

// Opened and closed for each line: the file stays whole when the program is
// replaced by another (exec) or ends abruptly, and no descriptor leaks into a
// child.
void trace_line(const std::string& line) {
    const char* path = std::getenv("ZESTA_TRACE");
    if (path == nullptr || *path == '\0') return;
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string text = line + "\n";
    const ssize_t written = write(fd, text.data(), text.size());
    (void)written;  // a trace that cannot be written is no reason to stop
    close(fd);
}

}  // namespace pc
