#pragma once
// The video memory of the PC stand-in: a 640x480 framebuffer of palette
// indices with a 16-entry palette of 6-bit EGA hardware colours, and the
// switch between graphics mode and the 80x25 text mode of platform/console.
// Backends read it to present the screen; nothing here draws shapes (that is
// platform/graph).
#include <cstdint>
#include <functional>
#include <string>

namespace pc {

constexpr int fb_width = 640;
constexpr int fb_height = 480;

// Row-major, fb_width x fb_height palette indices (0..15).
uint8_t* framebuffer();
// Marks rows y_first..y_last (inclusive, clamped) as changed, so the next
// present sends them. Every writer of framebuffer() calls it.
void framebuffer_touch(int y_first, int y_last);
// The changed row range since the last call, and clears it; false when none.
bool framebuffer_take_dirty(int& y_first, int& y_last);
// Marks the whole screen changed (after a palette or mode change).
void framebuffer_touch_all();

// A floating box: a rectangle of palette indices shown over the framebuffer
// without being written into it, so that whatever is drawn under it meanwhile
// is all there when it goes (the WAIT column of a resume's replay). One at a
// time; setting it again replaces it. Pixels outside the screen are dropped.
void video_set_overlay(int x, int y, int width, int height, const uint8_t* indices);
void video_clear_overlay();
// What the screen shows: the framebuffer, with the floating box over it.
const uint8_t* video_shown_indices();

// Palette: entry 0..15 -> 6-bit EGA hardware colour.
void palette_set(int entry, uint8_t hardware_colour);
uint8_t palette_get(int entry);
void palette_set_default();  // the EGA default: 0,1,2,3,4,5,20,7,56..63
uint8_t palette_default(int entry);
// 0xRRGGBB of a 6-bit EGA hardware colour (rgbRGB: bit 5..3 secondary, 2..0 primary).
uint32_t hardware_colour_rgb(uint8_t hardware_colour);

enum class VideoMode { text, graphics };
void video_set_mode(VideoMode mode);
VideoMode video_mode();

// Fills 640x480 (graphics) or 640x400 (text) 0xAARRGGBB pixels with what the
// screen shows now; width and height are set to the picture's size.
void video_render_rgba(uint32_t* out, int& width, int& height);

// The screen-dump text of graphics mode comes from a describer that a higher
// layer registers (the window library); empty until one is.
void video_set_describer(std::function<std::string()> describer);
std::string video_describe();

// Writes 0xAARRGGBB pixels, row by row, as a PNG file: with their alpha
// (RGBA) or without it (RGB). False when the file could not be written.
enum class PngAlpha { drop, keep };
bool video_write_png(const std::string& path, const uint32_t* argb, int width, int height,
                     PngAlpha alpha);

// Writes NAME.png and NAME.txt (the screen dump) into folder dir.
void video_snapshot(const std::string& dir, const std::string& name);

}  // namespace pc
