// The window's pixels as SDL's window surface. When the surface is not
// 32-bit XRGB the picture is drawn into a surface of that form and
// converted as each rectangle is sent.
#include "platform/backend/sdl/window_pixels.h"

namespace pc {

namespace {

// The alpha mask is not looked at, so a 32-bit surface with alpha in the top byte is drawn into
// directly too.
bool is_xrgb(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000 && format->Gmask == 0xFF00 &&
           format->Bmask == 0xFF;
}

// Each begin must come before its send, which uses the surface that begin fetched.
class SurfacePixels : public WindowPixels {
  public:
    explicit SurfacePixels(SDL_Window* window) : window_(window) {}
    ~SurfacePixels() override {
        if (staging_ != nullptr) SDL_FreeSurface(staging_);
    }

    bool begin(PixelTarget& target) override {
        // Asked for at every present, because SDL makes the old surface invalid when the window is
        // resized.
        surface_ = SDL_GetWindowSurface(window_);
        if (surface_ == nullptr) return false;
        SDL_Surface* drawn = surface_;
        if (!is_xrgb(surface_->format)) {
            if (staging_ == nullptr || staging_->w != surface_->w || staging_->h != surface_->h) {
                if (staging_ != nullptr) SDL_FreeSurface(staging_);
                staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32,
                                                          SDL_PIXELFORMAT_RGB888);
                if (staging_ == nullptr) return false;
            }
            drawn = staging_;
        }
        // SDL's pitch is in bytes, the target's in pixels: 2560 becomes 640.
        target = {static_cast<uint32_t*>(drawn->pixels), drawn->pitch / 4, drawn->w, drawn->h};
        return true;
    }

    void send(const SDL_Rect* rects, int count) override {
        if (surface_ == nullptr || count == 0) return;
        if (!is_xrgb(surface_->format) && staging_ != nullptr)
            for (int i = 0; i < count; ++i) {
                // A copy, because SDL_BlitSurface writes the clipped rectangle back through its
                // destination argument. Both surfaces have the same size, so one rectangle serves
                // for both.
                SDL_Rect rect = rects[i];
                SDL_BlitSurface(staging_, &rect, surface_, &rect);
            }
        SDL_UpdateWindowSurfaceRects(window_, rects, count);
    }

  private:
    SDL_Window* window_;
    // Belongs to SDL's window and is not freed here; staging_ is this object's own.
    SDL_Surface* surface_ = nullptr;
    SDL_Surface* staging_ = nullptr;
};

}  // namespace

std::unique_ptr<WindowPixels> make_surface_pixels(SDL_Window* window) {
    return std::make_unique<SurfacePixels>(window);
}

}  // namespace pc
