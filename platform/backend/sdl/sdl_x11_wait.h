#pragma once
// A wait on the X server's connection itself, for every wait of the window
// backend: SDL's own wait reads the connection several times on every
// wake-up, even one that only ends a timed wait (a cursor's blink, a
// status check's pause). Under another video driver (Wayland) it is
// unavailable and SDL's wait serves.
#include <SDL.h>

namespace pc {

class X11Wait {
  public:
    explicit X11Wait(SDL_Window* window);
    bool available() const { return fd_ >= 0; }
    // True when the X server may have sent something since the last pump:
    // Xlib holds queued events, or the connection becomes readable within
    // timeout_ms. False when the time passed with nothing to read.
    bool wait_readable(int timeout_ms) const;

  private:
    void* display_ = nullptr;  // the Xlib Display
    int fd_ = -1;
};

}  // namespace pc
