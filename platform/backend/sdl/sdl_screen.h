#pragma once
// The window's picture: the screen scaled by a whole number, centred, with
// the overscan border colour all round it. Drawn straight into the window's
// pixels (window_pixels.h) and sent at most 60 times a second (and at once
// after a key), only where the pixels differ from what the window shows:
// widgets often redraw a whole area of which a few letters or a moved
// highlight come out different, and sending the rest again is most of a
// key's cost.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend/sdl/changed_rects.h"
#include "platform/backend/sdl/window_pixels.h"

namespace pc {

class SdlScreen {
  public:
    // Opens the window; false (with SDL's error) when it cannot.
    bool open();
    ~SdlScreen();

    // Collects what changed on the PC's screen since the last call.
    void collect_changes();
    bool has_changes() const { return pending_ || full_redraw_; }
    // Presents the changes when the last present is at least a frame ago;
    // true when it did.
    bool present_if_due(uint64_t now);
    // The time (SDL ms) from which the next present may be made.
    uint64_t next_present_ms() const { return answer_key_ ? 0 : last_present_ms_ + frame_ms; }
    // A key has come in: what it changes is shown at once rather than at the
    // next frame, so typing never waits for an animation's pacing. Keys come
    // far slower than frames, so the bound on presents still holds in effect.
    void answer_key() { answer_key_ = true; }
    // The window was resized, exposed or switched to full screen.
    void redraw_all() { full_redraw_ = true; }
    void toggle_full_screen();
    SDL_Window* window() const { return window_; }

    static constexpr uint64_t frame_ms = 17;  // at most 60 presents a second

  private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowPixels> window_pixels_;
    PixelTarget target_;
    // The text screen, rendered whole at 1:1 (it changes seldom and is small).
    std::vector<uint32_t> text_pixels_;
    // What the window shows: the framebuffer's indices and the colours of
    // the palette they were looked up in.
    std::vector<uint8_t> shown_indices_;
    // What the present in progress shows (the framebuffer and a floating box).
    const uint8_t* presenting_ = nullptr;
    std::array<uint32_t, 16> shown_colours_{};
    std::vector<PixelRect> rects_;  // what to send, in screen pixels
    std::vector<SDL_Rect> targets_;  // the same in window pixels
    int picture_height_ = 0;
    uint8_t drawn_border_ = 0xFF;
    bool pending_ = false, full_redraw_ = true;
    int dirty_first_ = 0, dirty_last_ = -1;
    uint64_t last_present_ms_ = 0;
    bool answer_key_ = false;

    void palette_colours(std::array<uint32_t, 16>& colours) const;
    void fill_border();
    // Draws the rectangle of the screen into the window's pixels, scaled,
    // and keeps its pixels as shown.
    void draw_rect(PixelRect rect, bool text, int scale, int x, int y);
};

}  // namespace pc
