// The window's pixels as an X image of the program's own, sent with
// XShmPutImage from memory shared with the X server where it can be (a
// local server): SDL's window surface sends the same way but then waits for
// the server to answer every present, which wakes the program a second time
// for each blink of a cursor. Here a present only sends: before the shared
// image is drawn on again the program makes sure the server has read the
// last one, which it nearly always has (any later event says so). Small
// rectangles (a cursor) are sent in the request itself instead, so they
// never make the program wait.
#include "platform/backend/sdl/window_pixels.h"

#if defined(SDL_VIDEO_DRIVER_X11) && defined(ZESTA_HAVE_XSHM)

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <vector>

namespace pc {

namespace {

// Rectangles up to this many pixels go in the request: copying them into
// the connection costs less than the server's wait for the shared image.
constexpr long inline_pixels = 4096;

bool attach_failed = false;
int note_attach_error(Display*, XErrorEvent*) {
    attach_failed = true;
    return 0;
}

// SDL gives its windows a DirectColor visual where there is one, with a
// colormap that passes every value through as it is: pixels are then what
// they are in a TrueColor one.
bool is_xrgb(const Visual* visual, int depth) {
    return (depth == 24 || depth == 32) &&
           (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
           visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 &&
           visual->blue_mask == 0xFF;
}

bool little_endian() {
    const uint16_t probe = 1;
    return *reinterpret_cast<const uint8_t*>(&probe) == 1;
}

class X11Pixels : public WindowPixels {
  public:
    X11Pixels(SDL_Window* sdl_window, Display* display, Window window, Visual* visual, int depth)
        : sdl_window_(sdl_window),
          display_(display),
          window_(window),
          visual_(visual),
          depth_(depth),
          gc_(XCreateGC(display, window, 0, nullptr)),
          can_share_(XShmQueryExtension(display) == True) {}

    ~X11Pixels() override {
        free_image();
        XFreeGC(display_, gc_);
    }

    bool begin(PixelTarget& target) override {
        int width = 0, height = 0;
        SDL_GetWindowSize(sdl_window_, &width, &height);
        if (width <= 0 || height <= 0) return false;
        if (image_ == nullptr || image_->width != width || image_->height != height) {
            free_image();
            if (!(can_share_ && make_shared_image(width, height)) && !make_plain_image(width, height))
                return false;
        }
        wait_until_read();
        target = {reinterpret_cast<uint32_t*>(image_->data), image_->bytes_per_line / 4, width,
                  height};
        return true;
    }

    void send(const SDL_Rect* rects, int count) override {
        if (image_ == nullptr || count == 0) return;
        bool shared_sent = false;
        for (int i = 0; i < count; ++i) {
            const SDL_Rect& r = rects[i];
            const auto w = static_cast<unsigned>(r.w), h = static_cast<unsigned>(r.h);
            if (shared_ && long{r.w} * r.h > inline_pixels) {
                XShmPutImage(display_, window_, gc_, image_, r.x, r.y, r.x, r.y, w, h, False);
                shared_sent = true;
            } else {
                XPutImage(display_, window_, gc_, image_, r.x, r.y, r.x, r.y, w, h);
            }
        }
        if (shared_sent) last_shared_request_ = NextRequest(display_) - 1;
        XFlush(display_);
    }

  private:
    SDL_Window* sdl_window_;
    Display* display_;
    Window window_;
    Visual* visual_;
    int depth_;
    GC gc_;
    bool can_share_;
    XImage* image_ = nullptr;
    bool shared_ = false;
    XShmSegmentInfo segment_{};
    std::vector<uint32_t> plain_pixels_;
    // The last XShmPutImage; 0 once the server is known to have read it.
    unsigned long last_shared_request_ = 0;

    // The server reads a shared image when it gets to the request: it must
    // have done so before the pixels change. Any event or reply it has sent
    // since tells, and only when none has come does this wait for one.
    void wait_until_read() {
        if (last_shared_request_ == 0) return;
        if (static_cast<long>(LastKnownRequestProcessed(display_) - last_shared_request_) < 0)
            XSync(display_, False);
        last_shared_request_ = 0;
    }

    bool suits(const XImage* image) const {
        return image->bits_per_pixel == 32 &&
               (image->byte_order == LSBFirst) == little_endian() && image->bytes_per_line % 4 == 0;
    }

    bool make_shared_image(int width, int height) {
        XImage* image = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap,
                                        nullptr, &segment_, static_cast<unsigned>(width),
                                        static_cast<unsigned>(height));
        if (image == nullptr) return false;
        if (!suits(image)) {
            XDestroyImage(image);
            return false;
        }
        const size_t bytes = static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height);
        segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment_.shmid < 0) {
            XDestroyImage(image);
            return false;
        }
        void* memory = shmat(segment_.shmid, nullptr, 0);
        if (memory == reinterpret_cast<void*>(-1)) {
            shmctl(segment_.shmid, IPC_RMID, nullptr);
            XDestroyImage(image);
            return false;
        }
        segment_.shmaddr = image->data = static_cast<char*>(memory);
        segment_.readOnly = False;
        // A server elsewhere on the network cannot attach: it says so with an
        // error, which must not end the program.
        attach_failed = false;
        XSync(display_, False);
        auto* previous = XSetErrorHandler(note_attach_error);
        const bool attached = XShmAttach(display_, &segment_) == True;
        XSync(display_, False);
        XSetErrorHandler(previous);
        // Freed once both sides have let go of it, even if the program is killed.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (!attached || attach_failed) {
            shmdt(segment_.shmaddr);
            image->data = nullptr;
            XDestroyImage(image);
            can_share_ = false;
            return false;
        }
        image_ = image;
        shared_ = true;
        return true;
    }

    bool make_plain_image(int width, int height) {
        plain_pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                                     reinterpret_cast<char*>(plain_pixels_.data()),
                                     static_cast<unsigned>(width), static_cast<unsigned>(height),
                                     32, width * 4);
        if (image == nullptr) return false;
        if (!suits(image) || image->bytes_per_line != width * 4) {
            image->data = nullptr;
            XDestroyImage(image);
            return false;
        }
        image_ = image;
        shared_ = false;
        return true;
    }

    void free_image() {
        if (image_ == nullptr) return;
        if (shared_) {
            XShmDetach(display_, &segment_);
            XSync(display_, False);
            shmdt(segment_.shmaddr);
        }
        image_->data = nullptr;  // not Xlib's to free
        XDestroyImage(image_);
        image_ = nullptr;
        shared_ = false;
        last_shared_request_ = 0;
        plain_pixels_.clear();
    }
};

}  // namespace

std::unique_ptr<WindowPixels> make_x11_pixels(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    Display* display = info.info.x11.display;
    const Window x_window = info.info.x11.window;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, x_window, &attributes) == 0 ||
        !is_xrgb(attributes.visual, attributes.depth))
        return nullptr;
    return std::make_unique<X11Pixels>(window, display, x_window, attributes.visual,
                                       attributes.depth);
}

}  // namespace pc

#else

namespace pc {
std::unique_ptr<WindowPixels> make_x11_pixels(SDL_Window*) { return nullptr; }
}  // namespace pc

#endif
