// Floating windows: drawn as any window, then lifted off the framebuffer
// into the video's floating box, with the screen under them put back.
#include <algorithm>
#include <vector>

#include "lib/window/window_draw.h"
#include "platform/video/video.h"

namespace zesta {
namespace {

// Runs draw on the screen, then keeps what it drew in the window's
// rectangle as the floating box and puts the screen back as it was.
template <typename Draw>
void draw_floating(TextWindow& window, Draw draw) {
    const uint8_t* screen = pc::framebuffer();
    const std::vector<uint8_t> before(screen, screen + pc::fb_width * pc::fb_height);
    draw();
    if (!window.on_screen()) return;
    const int x1 = std::clamp<int>(window.x1, 0, pc::fb_width - 1);
    const int y1 = std::clamp<int>(window.y1, 0, pc::fb_height - 1);
    const int x2 = std::clamp<int>(window.x2, x1, pc::fb_width - 1);
    const int y2 = std::clamp<int>(window.y2, y1, pc::fb_height - 1);
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    std::vector<uint8_t> box(static_cast<std::size_t>(width * height));
    uint8_t* pixels = pc::framebuffer();
    for (int row = 0; row < height; ++row) {
        const std::size_t at = static_cast<std::size_t>(y1 + row) * pc::fb_width + x1;
        std::copy_n(pixels + at, width, box.begin() + row * width);
    }
    std::copy(before.begin(), before.end(), pixels);
    pc::framebuffer_touch(y1, y2);
    pc::video_set_overlay(x1, y1, width, height, box.data());
    window.floating = true;
}

}  // namespace

int window_show_floating(WindowTable& table, WindowHandle handle, int horizontal, int vertical,
                         int background, int text_colour, int justification) {
    TextWindow* window = table.window(handle);
    if (!window) return 0;
    int rows = 0;
    draw_floating(*window, [&] {
        rows = window_show(table, handle, horizontal, vertical, background, text_colour,
                           justification);
    });
    for (auto& column : table.grid)
        for (auto& owner : column)
            if (owner == handle) owner = 0;
    return rows;
}

void window_redraw_floating(WindowTable& table, WindowHandle handle, int colour) {
    TextWindow* window = table.window(handle);
    if (!window || !window->floating) return;
    draw_floating(*window, [&] { window_redraw_marked(table, handle, {}, colour, false); });
}

}  // namespace zesta
