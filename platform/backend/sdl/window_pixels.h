#pragma once
// Where a present draws: the window's own pixels, 32 bits each as 0xXXRRGGBB,
// the whole window's size, and the sending of the parts drawn to the display.
// On X11 the pixels are an X image of the program's (shared with the server
// when it can be: sdl_x11_pixels.cpp), elsewhere SDL's window surface.
#include <SDL.h>

#include <cstdint>
#include <memory>

namespace pc {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int width = 0, height = 0;
};

class WindowPixels {
  public:
    virtual ~WindowPixels() = default;
    // The pixels to draw on, made the window's size (what was drawn before
    // is kept while the size stays); false when there are none.
    virtual bool begin(PixelTarget& target) = 0;
    // Shows the rectangles drawn since begin.
    virtual void send(const SDL_Rect* rects, int count) = 0;
};

// SDL's window surface: works under every video driver.
std::unique_ptr<WindowPixels> make_surface_pixels(SDL_Window* window);
// An X image sent straight to the window; nullptr when the window is not an
// X11 one or its pixels are not 32-bit XRGB.
std::unique_ptr<WindowPixels> make_x11_pixels(SDL_Window* window);

}  // namespace pc
