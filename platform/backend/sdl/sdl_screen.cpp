#include "platform/backend/sdl/sdl_screen.h"

#include <algorithm>
#include <cstring>

#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/video/video.h"

namespace pc {

namespace {

// The overscan band round the picture, in screen pixels before scaling.
constexpr int border_width = 16;

struct Layout {
    int scale, x, y;
};

Layout layout_for(int window_width, int window_height, int picture_height) {
    int scale = std::min(window_width / (fb_width + 2 * border_width),
                         window_height / (picture_height + 2 * border_width));
    scale = std::max(scale, 1);
    return {scale, (window_width - fb_width * scale) / 2,
            (window_height - picture_height * scale) / 2};
}

// Twice the size when the desktop has room for it.
int initial_scale() {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 1;
    const bool fits_twice = desktop.w >= 2 * (fb_width + 2 * border_width) &&
                            desktop.h >= 2 * (fb_height + 2 * border_width) + 64;
    return fits_twice ? 2 : 1;
}

}  // namespace

bool SdlScreen::open() {
    const int scale = initial_scale();
    window_ = SDL_CreateWindow("Zesta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               (fb_width + 2 * border_width) * scale,
                               (fb_height + 2 * border_width) * scale, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    SDL_SetWindowMinimumSize(window_, fb_width + 2 * border_width, fb_height + 2 * border_width);
    pixels_.assign(static_cast<size_t>(fb_width) * fb_height, 0);
    picture_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), fb_width, fb_height, 32,
                                                  fb_width * 4, SDL_PIXELFORMAT_ARGB8888);
    return picture_ != nullptr;
}

SdlScreen::~SdlScreen() {
    if (picture_ != nullptr) SDL_FreeSurface(picture_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlScreen::collect_changes() {
    int first = 0, last = 0;
    const bool text = video_mode() == VideoMode::text;
    const bool framebuffer_changed = framebuffer_take_dirty(first, last);
    const bool console_changed = text && console_take_dirty();
    const int height = text ? console_rows * 16 : fb_height;
    if (height != picture_height_ || bios_border() != drawn_border_) full_redraw_ = true;
    if (text && (framebuffer_changed || console_changed)) {
        first = 0;
        last = height - 1;
    } else if (!framebuffer_changed) {
        return;
    }
    if (!pending_) {
        dirty_first_ = first;
        dirty_last_ = last;
    } else {
        dirty_first_ = std::min(dirty_first_, first);
        dirty_last_ = std::max(dirty_last_, last);
    }
    pending_ = true;
}

bool SdlScreen::present_if_due(uint64_t now) {
    collect_changes();
    if (!has_changes() || now < next_present_ms()) return false;
    last_present_ms_ = now;
    // Until the program has taken the key, its answer is still to come.
    if (!bios_buffer_has_key()) answer_key_ = false;
    const int height = video_mode() == VideoMode::text ? console_rows * 16 : fb_height;
    if (height != picture_height_) full_redraw_ = true;
    picture_height_ = height;
    const int first = full_redraw_ ? 0 : dirty_first_;
    const int last = full_redraw_ ? height - 1 : std::min(dirty_last_, height - 1);
    render_rows(first, last);
    present_rows(first, last);
    pending_ = false;
    full_redraw_ = false;
    return true;
}

// Only the changed rows are looked up in the palette; the text screen is
// rendered whole (it changes seldom and is small).
void SdlScreen::render_rows(int first, int last) {
    if (video_mode() == VideoMode::text) {
        int width = 0, height = 0;
        video_render_rgba(pixels_.data(), width, height);
        return;
    }
    uint32_t colours[16];
    for (int entry = 0; entry < 16; ++entry)
        colours[entry] = 0xFF000000u | hardware_colour_rgb(palette_get(entry));
    const uint8_t* indices = framebuffer();
    for (int i = first * fb_width; i < (last + 1) * fb_width; ++i)
        pixels_[i] = colours[indices[i] & 15];
}

void SdlScreen::present_rows(int first, int last) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || first > last) return;
    const Layout at = layout_for(surface->w, surface->h, picture_height_);
    SDL_Rect source{0, first, fb_width, last - first + 1};
    SDL_Rect target{at.x, at.y + first * at.scale, fb_width * at.scale,
                    (last - first + 1) * at.scale};
    if (full_redraw_) {
        const uint32_t rgb = hardware_colour_rgb(bios_border());
        drawn_border_ = bios_border();
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
    }
    SDL_BlitScaled(picture_, &source, surface, &target);
    if (full_redraw_) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, &target, 1);
    }
}

void SdlScreen::toggle_full_screen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    full_redraw_ = true;
}

}  // namespace pc
