#pragma once
// The window's picture: the screen scaled by a whole number, centred, with
// the overscan border colour all round it. Draws into SDL's software window
// surface and sends only the rows that changed, at most 60 times a second
// (and at once after a key).
#include <SDL.h>

#include <cstdint>
#include <vector>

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
    SDL_Surface* picture_ = nullptr;  // the screen at 1:1, ARGB
    std::vector<uint32_t> pixels_;
    int picture_height_ = 0;
    uint8_t drawn_border_ = 0xFF;
    bool pending_ = false, full_redraw_ = true;
    int dirty_first_ = 0, dirty_last_ = -1;
    uint64_t last_present_ms_ = 0;
    bool answer_key_ = false;

    void render_rows(int first, int last);
    void present_rows(int first, int last);
};

}  // namespace pc
