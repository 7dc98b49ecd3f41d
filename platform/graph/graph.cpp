// The graphics kernel's set-up: adapter detection (ZESTA_ADAPTER stands in
// for the hardware), initialisation and modes, results and their messages,
// the palette and colours, viewports and clearing. Drawing lives in
// graph_lines.cpp, graph_fill.cpp, graph_image.cpp and graph_text.cpp.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console/console.h"
#include "platform/graph/graph_internal.h"

namespace bgi {
namespace detail {

// The kernel's one State is a static local, so it is built on the first call and is ready even for
// a caller that runs before main.
State& state() {
    static State s;
    return s;
}

// Assigning a fresh State returns every field to its default except the four copied across first.
// A new field in State is therefore reset on each mode change unless it is carried over here too.
void reset_settings() {
    State& s = state();
    State fresh;
    fresh.result = s.result;
    fresh.initialised = s.initialised;
    fresh.driver = s.driver;
    fresh.mode = s.mode;
    s = fresh;
}

// With the viewport's clip flag set, the result is the overlap of screen and viewport, inclusive
// at both ends; with it clear, the screen alone limits drawing.
Clip drawing_clip() {
    const State& s = state();
    Clip clip = screen_clip();
    if (s.view.clip) {
        clip.left = std::max(clip.left, s.view.left);
        clip.top = std::max(clip.top, s.view.top);
        clip.right = std::min(clip.right, s.view.right);
        clip.bottom = std::min(clip.bottom, s.view.bottom);
    }
    return clip;
}

}  // namespace detail

using detail::state;
using detail::State;

namespace {

// The driver field can also hold grNotDetected, a negative result code, which detectgraph and
// initgraph test for before treating it as a driver.
struct Adapter {
    const char* name;
    int driver;
    int mode;  // the mode detection chooses
};
// The names ZESTA_ADAPTER accepts. "NONE" finds no graphics hardware at all.
const Adapter adapters[] = {
    {"VGA", VGA, VGAHI},
    {"EGA", EGA, 1},
    {"EGA64", EGA64, 1},
    {"EGAMONO", EGAMONO, 3},
    {"CGA", CGA, 4},
    {"MCGA", MCGA, 5},
    {"HERC", HERCMONO, 0},
    {"HERCMONO", HERCMONO, 0},
    {"ATT400", ATT400, 5},
    {"PC3270", PC3270, 0},
    {"8514", IBM8514, IBM8514HI},
    {"IBM8514", IBM8514, IBM8514HI},
    {"NONE", grNotDetected, 0},
};

// The environment is read on each call and the name matched without regard to case. An unset,
// empty or unknown name falls through to the first row, so VGA must stay at the head of the table.
const Adapter& detected_adapter() {
    const char* name = std::getenv("ZESTA_ADAPTER");
    if (name && *name) {
        for (const Adapter& adapter : adapters)
            if (strcasecmp(adapter.name, name) == 0) return adapter;
    }
    return adapters[0];
}

// Both ends of each range count: VGA takes 0 to 2, the 8514 takes 0 or 1, and the remaining
// drivers share 0 to 5.
bool mode_valid(int driver, int mode) {
    switch (driver) {
        case VGA:
            return mode >= VGALO && mode <= VGAHI;
        case IBM8514:
            return mode == IBM8514LO || mode == IBM8514HI;
        default:
            return mode >= 0 && mode <= 5;
    }
}

bool colour_valid(int colour) { return colour >= 0 && colour <= MAXCOLORS; }

// Clears the framebuffer to the background and shows graphics mode.
void start_graphics_screen() {
    // The driver and mode that the caller has just stored survive this reset; colours, viewport
    // and fill settings do not.
    detail::reset_settings();
    pc::palette_set_default();
    std::memset(pc::framebuffer(), 0, size_t(pc::fb_width) * pc::fb_height);
    pc::video_set_mode(pc::VideoMode::graphics);
    pc::framebuffer_touch_all();
}

}  // namespace

// Only a failure is recorded, so a successful detection leaves an earlier unread result in place.
// With "NONE" the driver comes back as grNotDetected and the mode as 0. Either pointer may be
// null.
void detectgraph(int* driver, int* mode) {
    const Adapter& adapter = detected_adapter();
    if (adapter.driver == grNotDetected) state().result = grNotDetected;
    if (driver) *driver = adapter.driver;
    if (mode) *mode = adapter.mode;
}

// Settles the requested driver and mode, checks them against the detected adapter, and only then
// commits them to the state. With ZESTA_ADAPTER set to EGA, asking for VGA (9) gives
// grNotDetected, while asking for driver 12 gives grInvalidDriver.
void initgraph(int* driver, int* mode, const char* /*path: every driver and font is linked in*/) {
    State& s = state();
    const Adapter& adapter = detected_adapter();
    int chosen_driver = driver ? *driver : DETECT;
    int chosen_mode = mode ? *mode : 0;
    // Detection replaces the caller's mode as well as the driver; a null driver pointer counts as
    // DETECT.
    if (chosen_driver == DETECT) {
        chosen_driver = adapter.driver;
        chosen_mode = adapter.mode;
    }
    int result = grOk;
    // The missing adapter is tested first: under DETECT chosen_driver is then -2, which the range
    // test below would report as grInvalidDriver.
    if (adapter.driver == grNotDetected)
        result = grNotDetected;
    else if (chosen_driver < CGA || chosen_driver > PC3270)
        result = grInvalidDriver;
    else if (chosen_driver != adapter.driver)
        result = grNotDetected;
    else if (!mode_valid(chosen_driver, chosen_mode))
        result = grInvalidMode;
    s.result = result;
    // A failed start hands the code back through the driver too, and leaves the mode, the stored
    // driver and the screen as they were.
    if (result != grOk) {
        if (driver) *driver = result;
        return;
    }
    s.initialised = true;
    s.driver = chosen_driver;
    s.mode = chosen_mode;
    if (driver) *driver = chosen_driver;
    if (mode) *mode = chosen_mode;
    start_graphics_screen();
}

// A caller that both tests and prints the result must keep it in a variable, since a second call
// returns grOk.
int graphresult() {
    int result = state().result;
    state().result = grOk;
    return result;
}

const char* grapherrormsg(int error) {
    switch (error) {
        case grOk:
            return "No error";
        case grNoInitGraph:
            return "(BGI) graphics not installed";
        case grNotDetected:
            return "Graphics hardware not detected";
        case grFileNotFound:
            return "Device driver file not found";
        case grInvalidDriver:
            return "Invalid device driver file";
        case grNoLoadMem:
            return "Not enough memory to load driver";
        case grNoScanMem:
            return "Out of memory in scan fill";
        case grNoFloodMem:
            return "Out of memory in flood fill";
        case grFontNotFound:
            return "Font file not found";
        case grNoFontMem:
            return "Not enough memory to load font";
        case grInvalidMode:
            return "Invalid graphics mode for selected driver";
        case grError:
            return "Graphics error";
        case grIOerror:
            return "Graphics I/O error";
        case grInvalidFont:
            return "Invalid font file";
        case grInvalidFontNum:
            return "Invalid font number";
        // GraphResult has no enumerator for this code, hence the bare number.
        case -15:
            return "Invalid device number";
        case grInvalidVersion:
            return "Invalid version number";
        default:
            return "Graphics error";
    }
}

// A refused mode changes nothing but the result. An accepted one, even the current mode again,
// clears the screen and resets the palette and drawing settings.
void setgraphmode(int mode) {
    State& s = state();
    if (!s.initialised) {
        s.result = grNoInitGraph;
        return;
    }
    if (!mode_valid(s.driver, mode)) {
        s.result = grInvalidMode;
        return;
    }
    s.mode = mode;
    start_graphics_screen();
}

int getgraphmode() { return state().mode; }

// The initialised flag stays set, so setgraphmode can return to graphics afterwards; after
// closegraph it would report grNoInitGraph.
void restorecrtmode() { pc::console_text_mode(); }

void closegraph() {
    state().initialised = false;
    restorecrtmode();
}

int getmaxx() { return pc::fb_width - 1; }
int getmaxy() { return pc::fb_height - 1; }
int getmaxcolor() { return MAXCOLORS; }

// Reads the live palette, so entry 0 shows whatever setbkcolor last put there.
void getpalette(palettetype* palette) {
    if (!palette) return;
    palette->size = MAXCOLORS + 1;
    for (int i = 0; i <= MAXCOLORS; ++i)
        palette->colors[i] = static_cast<signed char>(pc::palette_get(i));
}

void setpalette(int entry, int hardware_colour) {
    if (!colour_valid(entry) || hardware_colour < 0 || hardware_colour > 63) {
        state().result = grError;
        return;
    }
    pc::palette_set(entry, uint8_t(hardware_colour));
}

// The size is capped at 16 to keep the loop inside colors; a smaller size sets just the leading
// entries. Values above 63 wrap (64 becomes 0), where setpalette would refuse them.
void setallpalette(const palettetype* palette) {
    if (!palette) return;
    int size = std::min<int>(palette->size, MAXCOLORS + 1);
    for (int i = 0; i < size; ++i) {
        // -1 leaves an entry as it is.
        if (palette->colors[i] >= 0) pc::palette_set(i, uint8_t(palette->colors[i] & 63));
    }
}

// The table is built once, on the first call, and shared by all callers, who must not free it.
const palettetype* getdefaultpalette() {
    static palettetype palette = [] {
        palettetype p{};
        p.size = MAXCOLORS + 1;
        for (int i = 0; i <= MAXCOLORS; ++i)
            p.colors[i] = static_cast<signed char>(pc::palette_default(i));
        return p;
    }();
    return &palette;
}

// After setbkcolor(BLUE), pixels of value 0 take entry 1's hardware colour without being
// rewritten. The colour is copied, so a later setpalette on entry 1 does not carry over to the
// background.
void setbkcolor(int colour) {
    if (!colour_valid(colour)) {
        state().result = grError;
        return;
    }
    // The background is always pixel value 0: entry 0 takes the hardware
    // colour that entry `colour` shows now.
    state().background = colour;
    pc::palette_set(0, pc::palette_get(colour));
}

int getbkcolor() { return state().background; }

// Out-of-range colours wrap instead of raising an error: 17 becomes 1.
void setcolor(int colour) { state().colour = colour & MAXCOLORS; }
int getcolor() { return state().colour; }

// Corners are screen coordinates and inclusive, so left equal to right is a view one pixel wide. A
// rectangle reaching off the screen is refused whole, not trimmed, and the old view stays.
void setviewport(int left, int top, int right, int bottom, int clip) {
    State& s = state();
    if (left < 0 || top < 0 || right > getmaxx() || bottom > getmaxy() || left > right ||
        top > bottom) {
        s.result = grError;
        return;
    }
    s.view = {left, top, right, bottom, clip ? 1 : 0};
    s.x = s.y = 0;
}

void getviewsettings(viewporttype* viewport) {
    if (viewport) *viewport = state().view;
}

// Clears the view whatever its clip flag says. The rows need no clipping because setviewport
// admits only rectangles on the screen.
void clearviewport() {
    State& s = state();
    uint8_t* fb = pc::framebuffer();
    for (int y = s.view.top; y <= s.view.bottom; ++y)
        std::memset(fb + y * pc::fb_width + s.view.left, 0, size_t(s.view.right - s.view.left + 1));
    pc::framebuffer_touch(s.view.top, s.view.bottom);
    s.x = s.y = 0;
}

// Ignores the viewport and clears the whole screen, but keeps the palette, colours and viewport,
// unlike a mode change.
void cleardevice() {
    std::memset(pc::framebuffer(), 0, size_t(pc::fb_width) * pc::fb_height);
    pc::framebuffer_touch(0, pc::fb_height - 1);
    state().x = state().y = 0;
}

}  // namespace bgi
