#pragma once
// A wait on the X server's connection itself, for the status check of a
// program that only checks the keyboard: SDL's own wait reads the
// connection several times on every wake-up, which at a thousand wake-ups
// a second costs more than the wait. Under another video driver (Wayland)
// it is unavailable and SDL's wait serves.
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
