// Images: the classic 16-colour image size, capture of a rectangle into an
// Image block and putting it back with copy, XOR, OR, AND or NOT, clipped.
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/graph/graph_internal.h"

namespace bgi {

namespace {
// The largest image block we hand out: a generous multiple of the screen.
constexpr long long max_image_pixels = 16LL * pc::fb_width * pc::fb_height;

// One row of an image onto the screen; the operation is chosen once a row,
// as the key prompt puts its hand (OR) on every frame.
void put_row(uint8_t* dst, const uint8_t* src, int count, int op) {
    switch (op) {
        case XOR_PUT:
            for (int i = 0; i < count; ++i) dst[i] ^= src[i];
            break;
        case OR_PUT:
            for (int i = 0; i < count; ++i) dst[i] |= src[i];
            break;
        case AND_PUT:
            for (int i = 0; i < count; ++i) dst[i] &= src[i];
            break;
        case NOT_PUT:
            for (int i = 0; i < count; ++i) dst[i] = uint8_t(~src[i] & 15);
            break;
        default:
            std::memcpy(dst, src, size_t(count));
            break;
    }
}
}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
    long long width = std::llabs((long long)right - left) + 1;
    long long height = std::llabs((long long)bottom - top) + 1;
    long long size = 6 + 4 * ((width + 7) / 8) * height;
    return size >= 65536 ? 0xFFFF : unsigned(size);
}

Image* getimage(int left, int top, int right, int bottom) {
    int x0 = detail::absolute_x(left), y0 = detail::absolute_y(top);
    long long width = std::max(0LL, (long long)detail::absolute_x(right) - x0 + 1);
    long long height = std::max(0LL, (long long)detail::absolute_y(bottom) - y0 + 1);
    if (width * height > max_image_pixels) {
        detail::state().result = grNoLoadMem;
        return nullptr;
    }
    Image* image = new (std::nothrow) Image;
    if (!image) return nullptr;
    image->width = int(width);
    image->height = int(height);
    image->pixels.assign(size_t(width * height), 0);
    // Only the part on the screen is read; the rest stays 0.
    const detail::Clip screen = detail::screen_clip();
    int cx0 = std::max(x0, screen.left), cx1 = std::min<long long>(x0 + width - 1, screen.right);
    for (int row = 0; row < image->height; ++row) {
        int y = y0 + row;
        if (y < screen.top || y > screen.bottom || cx0 > cx1) continue;
        std::memcpy(&image->pixels[size_t(row) * image->width + (cx0 - x0)],
                    detail::pixel_at(cx0, y), size_t(cx1 - cx0 + 1));
    }
    return image;
}

void putimage(int left, int top, const Image* image, int op) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() < size_t(image->width) * size_t(image->height))
        return;
    const detail::Clip clip = detail::drawing_clip();
    int x0 = detail::absolute_x(left), y0 = detail::absolute_y(top);
    int cx0 = std::max(x0, clip.left);
    int cx1 = int(std::min<long long>((long long)x0 + image->width - 1, clip.right));
    int cy0 = std::max(y0, clip.top);
    int cy1 = int(std::min<long long>((long long)y0 + image->height - 1, clip.bottom));
    if (cx0 > cx1 || cy0 > cy1) return;
    for (int y = cy0; y <= cy1; ++y) {
        const uint8_t* src = &image->pixels[size_t(y - y0) * image->width + (cx0 - x0)];
        uint8_t* dst = detail::pixel_at(cx0, y);
        put_row(dst, src, cx1 - cx0 + 1, op);
    }
    pc::framebuffer_touch(cy0, cy1);
}

void freeimage(Image* image) { delete image; }

}  // namespace bgi
