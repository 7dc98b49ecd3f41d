/*
 * Turns the PC screen's changes into window pixels. Changes gather as one range of rows until a
 * present is due; the present then narrows them to the rectangles whose indices differ, draws
 * those scaled into the back end's pixels and sends them. Text mode skips the comparison and draws
 * the whole picture. A change of size, palette or border colour forces a full redraw, since
 * comparing indices cannot show it. The flags and row range outlive a refused present, so nothing
 * collected is lost by waiting.
 */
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

// The scale is the largest whole number at which the picture and its border fit both ways: a
// window three times the bordered width but only twice its height gets 2. It never falls below 1,
// so in a window smaller than the picture x or y comes out negative, and draw_rect cuts off what
// lies outside.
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

// The part of the rectangle that lies in the window.
bool clip_to(SDL_Rect& rect, int width, int height) {
    const SDL_Rect window{0, 0, width, height};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&rect, &window, &inside)) return false;
    rect = inside;
    return true;
}

}  // namespace

bool SdlScreen::open() {
    const int scale = initial_scale();
    window_ = SDL_CreateWindow("Zesta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               (fb_width + 2 * border_width) * scale,
                               (fb_height + 2 * border_width) * scale, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    SDL_SetWindowMinimumSize(window_, fb_width + 2 * border_width, fb_height + 2 * border_width);
    // The zeros are not yet what the window shows; full_redraw_ starts true, so the first present
    // draws everything without comparing against them.
    shown_indices_.assign(static_cast<size_t>(fb_width) * fb_height, 0);
    text_pixels_.assign(static_cast<size_t>(fb_width) * console_rows * 16, 0);
    // The X11 path gives null when it cannot serve this window, and the window surface takes its
    // place.
    window_pixels_ = make_x11_pixels(window_);
    if (window_pixels_ == nullptr) window_pixels_ = make_surface_pixels(window_);
    return true;
}

SdlScreen::~SdlScreen() {
    // Must go before the window: left to the member's own destruction, it would be released only
    // after SDL_DestroyWindow, while its clean-up may still need the window's display.
    window_pixels_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlScreen::collect_changes() {
    int first = 0, last = 0;
    const bool text = video_mode() == VideoMode::text;
    const bool framebuffer_changed = framebuffer_take_dirty(first, last);
    const bool console_changed = text && console_take_dirty();
    const int height = text ? console_rows * 16 : fb_height;
    // Checked before the early return below, so a new border colour or height leads to a present
    // even when no row is dirty. Both remembered values change only when a present draws, so the
    // flag is raised again until then.
    if (height != picture_height_ || bios_border() != drawn_border_) full_redraw_ = true;
    if (text && (framebuffer_changed || console_changed)) {
        first = 0;
        last = height - 1;
    } else if (!framebuffer_changed) {
        return;
    }
    // Ranges not yet presented are merged into one that covers both: rows 10 to 20 and then 50 to
    // 60 become 10 to 60. The rows between cost only a comparison in graphics mode.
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
    // After a present at 1000 ms the next is refused until 1017, unless a key waits for its
    // answer, which makes the due time 0.
    if (!has_changes() || now < next_present_ms()) return false;
    last_present_ms_ = now;
    // Until the program has taken the key, its answer is still to come.
    if (!bios_buffer_has_key()) answer_key_ = false;
    PixelTarget target;
    if (!window_pixels_->begin(target)) {
        // Nothing to draw on (a window without size): shown whole once it has one.
        pending_ = full_redraw_ = false;
        return false;
    }
    if (target.width != target_.width || target.height != target_.height) full_redraw_ = true;
    target_ = target;
    const bool text = video_mode() == VideoMode::text;
    const int height = text ? console_rows * 16 : fb_height;
    if (height != picture_height_) full_redraw_ = true;
    picture_height_ = height;
    std::array<uint32_t, 16> colours;
    palette_colours(colours);
    // The same indices in new colours would compare as equal, so a palette change has to redraw
    // everything.
    if (colours != shown_colours_) full_redraw_ = true;
    shown_colours_ = colours;

    presenting_ = video_shown_indices();
    rects_.clear();
    if (text || full_redraw_)
        rects_.push_back({0, 0, fb_width - 1, height - 1});
    else
        find_changed_rects(presenting_, shown_indices_.data(), fb_width, dirty_first_,
                           std::min(dirty_last_, height - 1), rects_);
    if (text) {
        int width = 0, text_height = 0;
        video_render_rgba(text_pixels_.data(), width, text_height);
    }
    // Comes before the rectangles, because it paints over the whole window and not just the band
    // round the picture.
    if (full_redraw_) fill_border();
    const Layout at = layout_for(target_.width, target_.height, height);
    targets_.clear();
    for (const PixelRect& rect : rects_) {
        draw_rect(rect, text, at.scale, at.x, at.y);
        // Rectangle edges are inclusive screen pixels: at scale 2 with the picture at x 32,
        // columns 10 to 19 become 20 window pixels from x 52.
        SDL_Rect sent{at.x + rect.left * at.scale, at.y + rect.top * at.scale,
                      rect.width() * at.scale, rect.height() * at.scale};
        if (clip_to(sent, target_.width, target_.height)) targets_.push_back(sent);
    }
    // The picture's rectangles leave out the border, so a full redraw sends the window as one
    // rectangle instead.
    if (full_redraw_) targets_.assign(1, SDL_Rect{0, 0, target_.width, target_.height});
    // The list may be empty when rows were marked dirty but came out the same; both back ends then
    // send nothing, and it still counts as a present.
    window_pixels_->send(targets_.data(), static_cast<int>(targets_.size()));
    pending_ = false;
    full_redraw_ = false;
    return true;
}

void SdlScreen::palette_colours(std::array<uint32_t, 16>& colours) const {
    for (int entry = 0; entry < 16; ++entry)
        colours[static_cast<size_t>(entry)] = 0xFF000000u | hardware_colour_rgb(palette_get(entry));
}

void SdlScreen::fill_border() {
    // Remembered so that collect_changes asks for a full redraw only when the colour differs from
    // the one drawn.
    drawn_border_ = bios_border();
    const uint32_t colour = 0xFF000000u | hardware_colour_rgb(drawn_border_);
    for (int y = 0; y < target_.height; ++y)
        std::fill_n(target_.pixels + static_cast<size_t>(y) * static_cast<size_t>(target_.pitch),
                    target_.width, colour);
}

void SdlScreen::draw_rect(PixelRect rect, bool text, int scale, int x, int y) {
    // Only what lies in the window (a screen smaller than the picture cuts it).
    rect.left = std::max(rect.left, (-x + scale - 1) / scale);
    // Rounded up to the first row wholly inside: at scale 1 with y at -5, row 5 is the first and
    // lands on window row 0. Without these limits the loop would write outside the target's
    // memory.
    rect.top = std::max(rect.top, (-y + scale - 1) / scale);
    rect.right = std::min(rect.right, (target_.width - x) / scale - 1);
    rect.bottom = std::min(rect.bottom, (target_.height - y) / scale - 1);
    if (rect.left > rect.right || rect.top > rect.bottom) return;
    const uint8_t* indices = presenting_;
    const size_t count = static_cast<size_t>(rect.width());
    // A copy of its own: the pixels written cannot be the colours, so the
    // loop keeps them at hand.
    const std::array<uint32_t, 16> colours = shown_colours_;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        const size_t from = static_cast<size_t>(row) * fb_width + static_cast<size_t>(rect.left);
        uint32_t* out = target_.pixels +
                        static_cast<size_t>(y + row * scale) * static_cast<size_t>(target_.pitch) +
                        static_cast<size_t>(x + rect.left * scale);
        if (scale == 1 && text) {
            std::memcpy(out, text_pixels_.data() + from, count * 4);
        } else if (scale == 1) {
            for (size_t i = 0; i < count; ++i) out[i] = colours[indices[from + i] & 15];
        } else {
            // Each pixel becomes a run of `scale` pixels, and the finished line is then copied
            // below itself: at scale 3, pixel 2 fills out[6] to out[8], and two copies complete
            // the row.
            for (size_t i = 0; i < count; ++i) {
                const uint32_t colour =
                    text ? text_pixels_[from + i] : colours[indices[from + i] & 15];
                std::fill_n(out + i * static_cast<size_t>(scale), scale, colour);
            }
            for (int copy = 1; copy < scale; ++copy)
                std::memcpy(out + static_cast<size_t>(copy) * static_cast<size_t>(target_.pitch),
                            out, count * static_cast<size_t>(scale) * 4);
        }
        // Only what was really drawn is recorded, since the next present compares against it to
        // choose what to send.
        if (!text) std::memcpy(shown_indices_.data() + from, indices + from, count);
    }
}

void SdlScreen::toggle_full_screen() {
    // The desktop flag includes the plain full-screen bit, so either kind of full screen counts as
    // full and goes back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    full_redraw_ = true;
}

}  // namespace pc
