// Screen snapshots: the picture as a PNG of exactly the screen's size (no
// border, no scaling) and the screen dump as text beside it.
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/console/console.h"
#include "platform/video/video.h"

namespace pc {

bool video_write_png(const std::string& path, const uint32_t* argb, int width, int height,
                     PngAlpha alpha) {
    // The bytes per pixel in a row; this must agree with the colour type given to png_set_IHDR
    // below.
    const int channels = alpha == PngAlpha::keep ? 4 : 3;
    FILE* file = std::fopen(path.c_str(), "wbe");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // volatile: set after setjmp and read after a possible longjmp.
    volatile bool written = false;
    // Made before setjmp, so a jump back from libpng does not pass over its construction and it is
    // still destroyed normally on return.
    std::vector<png_byte> row(static_cast<size_t>(width) * channels);
    // With no error handlers given, libpng reports an error by jumping back here with a nonzero
    // value. The block is then skipped with written still false, and the cleanup below runs as it
    // does after success.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8,
                     alpha == PngAlpha::keep ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t pixel = argb[y * width + x];
                png_byte* out = &row[static_cast<size_t>(x) * channels];
                // The shifts pick the bytes out by value, so the order in the file is R, G, B on
                // any machine: 0xFFAA5500 gives AA, 55, 00.
                out[0] = static_cast<png_byte>(pixel >> 16);
                out[1] = static_cast<png_byte>(pixel >> 8);
                out[2] = static_cast<png_byte>(pixel);
                if (channels == 4) out[3] = static_cast<png_byte>(pixel >> 24);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // The file is closed whether or not the picture was written. Buffered bytes may reach the disk
    // only now, so a failing fclose counts as a failed write.
    return std::fclose(file) == 0 && written;
}

namespace {

// In text mode the console's dump is everything. In graphics mode the registered describer's text
// comes first and the console's block, if there is one, starts on a line of its own after it.
std::string screen_dump() {
    if (video_mode() == VideoMode::text) return console_text_dump();
    std::string dump = video_describe();
    const std::string console = console_graphics_block();
    if (!console.empty()) {
        if (!dump.empty() && dump.back() != '\n') dump += '\n';
        dump += console;
    }
    return dump;
}

bool write_text(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "we");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

void video_snapshot(const std::string& dir, const std::string& name) {
    const std::string base = (dir.empty() ? std::string(".") : dir) + "/" + name;
    // Sized for graphics mode, the larger of the two; text mode fills only the first 400 rows, and
    // the height set by the render call keeps the rest out of the PNG.
    std::vector<uint32_t> picture(static_cast<size_t>(fb_width) * fb_height);
    int width = 0, height = 0;
    video_render_rgba(picture.data(), width, height);
    if (!video_write_png(base + ".png", picture.data(), width, height, PngAlpha::drop))
        std::fprintf(stderr, "cannot write the snapshot %s.png\n", base.c_str());
    // Tried even when the PNG failed, so one half of the snapshot can still be had without the
    // other.
    if (!write_text(base + ".txt", screen_dump()))
        std::fprintf(stderr, "cannot write the snapshot %s.txt\n", base.c_str());
}

}  // namespace pc
