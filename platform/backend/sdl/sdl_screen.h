#pragma once
// The window's picture: the screen scaled by a whole number, centred, with
// the overscan border colour all round it. Draws into SDL's software window
// surface and sends only the rows that changed, at most 60 times a second
// (and at once after a key). A row counts as changed only when its pixels
// differ from what the window shows, and only its columns that do: widgets
// often redraw a whole area of which a few rows come out different (a scroll
// bar, a list page), and sending the rest again is most of a key's cost.
#include <SDL.h>

#include <array>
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
    // What the window shows: the framebuffer's indices and the colours of
    // the palette they were looked up in.
    std::vector<uint8_t> shown_indices_;
    std::array<uint32_t, 16> shown_colours_{};
    struct RowRun {
        int first, last;  // rows
        int left, right;  // columns that hold every changed pixel of the rows
    };
    std::vector<RowRun> runs_;  // what to send, reused from present to present
    std::vector<SDL_Rect> targets_;
    int picture_height_ = 0;
    uint8_t drawn_border_ = 0xFF;
    bool pending_ = false, full_redraw_ = true;
    int dirty_first_ = 0, dirty_last_ = -1;
    uint64_t last_present_ms_ = 0;
    bool answer_key_ = false;

    void palette_colours(std::array<uint32_t, 16>& colours) const;
    // The runs of rows from first to last whose pixels differ from the
    // shown ones, each with the columns that changed.
    void find_changed_runs(int first, int last);
    void render_run(const RowRun& run);
    void present_runs();
};

}  // namespace pc
