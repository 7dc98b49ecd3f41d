/*
 * Takes the Xlib connection from an SDL window once, then waits on its socket with poll; call
 * wait_readable only when available() is true.
 */
#include "platform/backend/sdl/sdl_x11_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace pc {

X11Wait::X11Wait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        display_ = info.info.x11.display;
        fd_ = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

bool X11Wait::wait_readable(int timeout_ms) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    // Events already queued have left the socket, so poll would not report them.
    if (QLength(static_cast<Display*>(display_)) > 0) return true;
#endif
    pollfd connection{fd_, POLLIN, 0};
    // A poll error (-1, such as EINTR) also counts as readable; only a timeout gives false.
    return poll(&connection, 1, timeout_ms) != 0;
}

}  // namespace pc
