// Draws on the PC's screen in the SDL window and reads the window back from
// the X server, as another client sees it, after each present: a full
// picture with its border, a cursor's XOR line, a few scattered pixels, a
// block, a new palette colour and the text screen. Every window pixel must
// be the screen's, scaled and centred, or the border's colour. Run under
// Xvfb; prints "window matches" and ends with status 0, or names the first
// pixel that differs and ends with status 1.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/video/video.h"
// After the platform's headers: Xlib's macros would change their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int border_width = 16;

Window find_window(Display* display, Window window, const char* name) {
    char* window_name = nullptr;
    if (XFetchName(display, window, &window_name) != 0 && window_name != nullptr) {
        const bool found = std::strcmp(window_name, name) == 0;
        XFree(window_name);
        if (found) return window;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && found == 0; ++i)
            found = find_window(display, children[i], name);
        if (children != nullptr) XFree(children);
    }
    return found;
}

// What the screen shows at (x, y), as 0xRRGGBB.
uint32_t screen_rgb(int x, int y, const std::vector<uint32_t>& text) {
    if (pc::video_mode() == pc::VideoMode::text)
        return text[static_cast<size_t>(y) * pc::fb_width + x] & 0xFFFFFF;
    const uint8_t index = pc::framebuffer()[y * pc::fb_width + x] & 15;
    return pc::hardware_colour_rgb(pc::palette_get(index));
}

bool window_matches(Display* display, Window window, const char* step) {
    pc::delay_ms(60);  // presents, and gives the server the time to draw
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::printf("%s: cannot read the window\n", step);
        return false;
    }
    std::vector<uint32_t> text(static_cast<size_t>(pc::fb_width) * pc::fb_height);
    int text_width = 0, picture_height = 0;
    pc::video_render_rgba(text.data(), text_width, picture_height);
    const int scale = std::max(1, std::min(attributes.width / (pc::fb_width + 2 * border_width),
                                           attributes.height / (picture_height + 2 * border_width)));
    const int left = (attributes.width - pc::fb_width * scale) / 2;
    const int top = (attributes.height - picture_height * scale) / 2;
    const uint32_t border = pc::hardware_colour_rgb(pc::bios_border());
    bool matches = true;
    for (int y = 0; y < attributes.height && matches; ++y)
        for (int x = 0; x < attributes.width && matches; ++x) {
            const int sx = (x - left) / scale, sy = (y - top) / scale;
            const bool in_picture = x >= left && y >= top && sx < pc::fb_width && sy < picture_height;
            const uint32_t expected = in_picture ? screen_rgb(sx, sy, text) : border;
            const uint32_t shown = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
            if (shown != expected) {
                std::printf("%s: window pixel %d,%d (scale %d) is %06x, not %06x\n", step, x, y,
                            scale, shown, expected);
                matches = false;
            }
        }
    XDestroyImage(image);
    return matches;
}

void paint(int left, int top, int right, int bottom, uint8_t colour) {
    uint8_t* pixels = pc::framebuffer();
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) pixels[y * pc::fb_width + x] = colour;
    pc::framebuffer_touch(top, bottom);
}

}  // namespace

int main() {
    pc::backend_start();
    pc::video_set_mode(pc::VideoMode::graphics);
    uint8_t* pixels = pc::framebuffer();
    for (int y = 0; y < pc::fb_height; ++y)
        for (int x = 0; x < pc::fb_width; ++x)
            pixels[y * pc::fb_width + x] = static_cast<uint8_t>((x / 7 + y / 5) % 16);
    pc::framebuffer_touch_all();
    pc::bios_set_border(1);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::printf("no display\n");
        return 1;
    }
    Window window = 0;
    for (int tries = 0; tries < 50 && window == 0; ++tries) {
        pc::delay_ms(100);
        window = find_window(display, DefaultRootWindow(display), "Zesta");
    }
    if (window == 0) {
        std::printf("no window\n");
        return 1;
    }
    bool ok = window_matches(display, window, "picture");
    for (int blink = 0; blink < 3 && ok; ++blink) {
        for (int x = 200; x < 215; ++x) pixels[300 * pc::fb_width + x] ^= 15;
        pc::framebuffer_touch(300, 300);
        ok = window_matches(display, window, "cursor");
    }
    if (ok) {
        for (int i = 0; i < 500; ++i) pixels[(i * 7919) % (pc::fb_width * pc::fb_height)] ^= 5;
        pc::framebuffer_touch_all();
        ok = window_matches(display, window, "scattered");
    }
    if (ok) {
        paint(0, 100, 639, 379, 14);
        ok = window_matches(display, window, "block");
    }
    if (ok) {
        pc::palette_set(14, 4);
        pc::bios_set_border(2);
        ok = window_matches(display, window, "palette and border");
    }
    if (ok) {
        pc::console_text_mode();
        pc::console_write("window check");
        ok = window_matches(display, window, "text screen");
    }
    XCloseDisplay(display);
    if (ok) std::printf("window matches\n");
    return ok ? 0 : 1;
}
