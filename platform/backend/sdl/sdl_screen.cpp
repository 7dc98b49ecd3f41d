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
    shown_indices_.assign(static_cast<size_t>(fb_width) * fb_height, 0);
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
    const bool text = video_mode() == VideoMode::text;
    const int height = text ? console_rows * 16 : fb_height;
    if (height != picture_height_) full_redraw_ = true;
    picture_height_ = height;
    std::array<uint32_t, 16> colours;
    palette_colours(colours);
    if (colours != shown_colours_) full_redraw_ = true;
    const int first = full_redraw_ ? 0 : dirty_first_;
    const int last = full_redraw_ ? height - 1 : std::min(dirty_last_, height - 1);
    runs_.clear();
    if (text || full_redraw_) {
        if (first <= last) runs_.push_back({first, last, 0, fb_width - 1});
    } else {
        find_changed_runs(first, last);
    }
    shown_colours_ = colours;
    if (text) {
        // The text screen is rendered whole: it changes seldom and is small.
        int width = 0, text_height = 0;
        video_render_rgba(pixels_.data(), width, text_height);
    } else {
        for (const RowRun& run : runs_) render_run(run);
    }
    present_runs();
    pending_ = false;
    full_redraw_ = false;
    return true;
}

void SdlScreen::palette_colours(std::array<uint32_t, 16>& colours) const {
    for (int entry = 0; entry < 16; ++entry)
        colours[static_cast<size_t>(entry)] = 0xFF000000u | hardware_colour_rgb(palette_get(entry));
}

void SdlScreen::find_changed_runs(int first, int last) {
    // Runs closer than this go as one: fewer rectangles for SDL to send.
    constexpr int join_gap_rows = 8;
    const uint8_t* indices = framebuffer();
    for (int y = first; y <= last; ++y) {
        const uint8_t* now = indices + static_cast<size_t>(y) * fb_width;
        const uint8_t* shown = shown_indices_.data() + static_cast<size_t>(y) * fb_width;
        if (std::memcmp(now, shown, fb_width) == 0) continue;
        int left = 0, right = fb_width - 1;
        while (now[left] == shown[left]) ++left;
        while (now[right] == shown[right]) --right;
        if (!runs_.empty() && y - runs_.back().last <= join_gap_rows) {
            RowRun& run = runs_.back();
            run.last = y;
            run.left = std::min(run.left, left);
            run.right = std::max(run.right, right);
        } else {
            runs_.push_back({y, y, left, right});
        }
    }
}

// Looks the run's pixels up in the palette and keeps them as shown.
void SdlScreen::render_run(const RowRun& run) {
    const uint8_t* indices = framebuffer();
    for (int y = run.first; y <= run.last; ++y) {
        const size_t row = static_cast<size_t>(y) * fb_width;
        for (size_t i = row + run.left; i <= row + run.right; ++i)
            pixels_[i] = shown_colours_[indices[i] & 15];
        std::memcpy(shown_indices_.data() + row + run.left, indices + row + run.left,
                    static_cast<size_t>(run.right - run.left + 1));
    }
}

void SdlScreen::present_runs() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const Layout at = layout_for(surface->w, surface->h, picture_height_);
    if (full_redraw_) {
        const uint32_t rgb = hardware_colour_rgb(bios_border());
        drawn_border_ = bios_border();
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
    }
    targets_.clear();
    for (const RowRun& run : runs_) {
        const int width = run.right - run.left + 1, rows = run.last - run.first + 1;
        SDL_Rect source{run.left, run.first, width, rows};
        SDL_Rect target{at.x + run.left * at.scale, at.y + run.first * at.scale, width * at.scale,
                        rows * at.scale};
        SDL_BlitScaled(picture_, &source, surface, &target);
        targets_.push_back(target);
    }
    if (full_redraw_) {
        SDL_UpdateWindowSurface(window_);
    } else if (!targets_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, targets_.data(), static_cast<int>(targets_.size()));
    }
}

void SdlScreen::toggle_full_screen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    full_redraw_ = true;
}

}  // namespace pc
