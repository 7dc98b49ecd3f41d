// The video memory: the framebuffer of palette indices with its changed-row
// range, the 16-entry palette of EGA hardware colours, the display mode and
// the describer that the screen dump of graphics mode asks for its text.
#include "platform/video/video.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/bios/activity.h"
#include "platform/console/console.h"

namespace pc {

namespace {

// One byte a pixel, row after row. Writers change it directly through framebuffer(), so a change
// is noticed only when they also call framebuffer_touch.
std::array<uint8_t, fb_width * fb_height> pixels{};

// No rows changed while dirty_first > dirty_last.
int dirty_first = 0, dirty_last = fb_height - 1;

constexpr std::array<uint8_t, 16> ega_default_palette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                         56, 57, 58, 59, 60, 61, 62, 63};
std::array<uint8_t, 16> palette = ega_default_palette;

VideoMode mode = VideoMode::text;

struct Overlay {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<uint8_t> indices;
};
Overlay overlay;
// Rebuilt by each video_shown_indices call while the overlay has an area; the pointer that call
// returns leads into it.
std::vector<uint8_t> shown_pixels;  // the framebuffer with the overlay, while there is one

void touch_overlay_rows() {
    if (overlay.height > 0) framebuffer_touch(overlay.y, overlay.y + overlay.height - 1);
}

// The function-local static is constructed at first use, so a describer can be registered even
// while other files' globals are still being initialised.
std::function<std::string()>& describer() {
    static std::function<std::string()> registered;
    return registered;
}

}  // namespace

uint8_t* framebuffer() { return pixels.data(); }

// Keeps one range that covers all changes, not a list: rows 10 to 20 and then 100 to 110 become 10
// to 110. A range wholly off the screen, such as 480 to 500, is clamped to 480 to 479 and marks
// nothing, though it still counts as activity.
void framebuffer_touch(int y_first, int y_last) {
    platform_activity();
    y_first = std::max(y_first, 0);
    y_last = std::min(y_last, fb_height - 1);
    if (y_first > y_last) return;
    if (dirty_first > dirty_last) {
        dirty_first = y_first;
        dirty_last = y_last;
        return;
    }
    dirty_first = std::min(dirty_first, y_first);
    dirty_last = std::max(dirty_last, y_last);
}

bool framebuffer_take_dirty(int& y_first, int& y_last) {
    if (dirty_first > dirty_last) return false;
    y_first = dirty_first;
    y_last = dirty_last;
    // An inverted range stands for "nothing changed", so the next touch replaces it instead of
    // merging with it.
    dirty_first = fb_height;
    dirty_last = -1;
    return true;
}

void framebuffer_touch_all() { framebuffer_touch(0, fb_height - 1); }

void video_set_overlay(int x, int y, int width, int height, const uint8_t* indices) {
    // The old box's rows are marked before it is replaced and the new box's rows after, so a box
    // that moves is both erased and drawn.
    touch_overlay_rows();
    // Negative sizes become 0, which makes an empty box. The indices are copied, so the caller's
    // array need not outlive the call.
    overlay = {x, y, std::max(width, 0), std::max(height, 0),
               std::vector<uint8_t>(indices, indices + static_cast<std::size_t>(
                                                           std::max(width, 0) * std::max(height, 0)))};
    touch_overlay_rows();
}

void video_clear_overlay() {
    touch_overlay_rows();
    overlay = {};
    shown_pixels.clear();
}

// Without a box this is the framebuffer itself. With one it is a fresh copy, so drawing done under
// the box since the last call shows around it; the pointer should not be kept past the next call
// or a change of the box.
const uint8_t* video_shown_indices() {
    if (overlay.height == 0 || overlay.width == 0) return pixels.data();
    shown_pixels.assign(pixels.begin(), pixels.end());
    for (int row = 0; row < overlay.height; ++row) {
        const int y = overlay.y + row;
        if (y < 0 || y >= fb_height) continue;
        for (int column = 0; column < overlay.width; ++column) {
            const int x = overlay.x + column;
            if (x < 0 || x >= fb_width) continue;
            shown_pixels[static_cast<std::size_t>(y) * fb_width + x] =
                overlay.indices[static_cast<std::size_t>(row) * overlay.width + column];
        }
    }
    return shown_pixels.data();
}

void palette_set(int entry, uint8_t hardware_colour) {
    if (entry < 0 || entry >= 16) return;
    hardware_colour &= 0x3F;
    // Setting the value already there causes no redraw, so palette_set_default costs nothing when
    // the defaults are in place.
    if (palette[entry] == hardware_colour) return;
    palette[entry] = hardware_colour;
    // The framebuffer holds indices, so one changed entry can alter pixels in any row.
    framebuffer_touch_all();
}

uint8_t palette_get(int entry) { return entry >= 0 && entry < 16 ? palette[entry] : 0; }

void palette_set_default() {
    for (int entry = 0; entry < 16; ++entry) palette_set(entry, ega_default_palette[entry]);
}

uint8_t palette_default(int entry) {
    return entry >= 0 && entry < 16 ? ega_default_palette[entry] : 0;
}

// Each of red, green, blue has a primary bit (2/3 intensity) and a secondary
// bit (1/3): bits 2,1,0 are primary R,G,B and bits 5,4,3 secondary r,g,b.
uint32_t hardware_colour_rgb(uint8_t hardware_colour) {
    // The two bits add up to 0, 0x55, 0xAA or 0xFF, so a channel never spills into its neighbour.
    // Colour 20 is binary 010100: bit 2 gives red 0xAA and bit 4 gives green 0x55, so the result
    // is 0xAA5500.
    auto level = [hardware_colour](int primary_bit, int secondary_bit) -> uint32_t {
        return ((hardware_colour >> primary_bit) & 1) * 0xAA +
               ((hardware_colour >> secondary_bit) & 1) * 0x55;
    };
    return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

void video_set_mode(VideoMode new_mode) {
    mode = new_mode;
    framebuffer_touch_all();
}

VideoMode video_mode() { return mode; }

// The buffer must have room for the mode's whole picture, and the mode can change between calls,
// so callers go by the width and height set here.
void video_render_rgba(uint32_t* out, int& width, int& height) {
    width = fb_width;
    if (mode == VideoMode::text) {
        height = console_rows * 16;
        console_render_rgba(out);
        return;
    }
    height = fb_height;
    std::array<uint32_t, 16> colours;
    for (int entry = 0; entry < 16; ++entry)
        colours[entry] = 0xFF000000u | hardware_colour_rgb(palette[entry]);
    const uint8_t* shown = video_shown_indices();
    // The mask keeps a stray index above 15 inside the 16-entry table: 17 shows as entry 1.
    for (int i = 0; i < fb_width * fb_height; ++i) out[i] = colours[shown[i] & 15];
}

void video_set_describer(std::function<std::string()> new_describer) {
    describer() = std::move(new_describer);
}

// Tested first because calling an empty std::function throws.
std::string video_describe() { return describer() ? describer()() : std::string(); }

}  // namespace pc
