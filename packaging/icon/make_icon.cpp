// make_icon OUT_DIR: the desktop icon, drawn from the notebook picture of the
// lesson's own art through the graphics kernel, as OUT_DIR/zesta-48.png and
// OUT_DIR/zesta-256.png. Each art pixel becomes a square block of whole
// pixels (the art stays crisp) centred on a transparent square.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lib/picture/picture.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace {

constexpr const char* icon_picture = "NOTEBOOK.DEF";

struct Drawing {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // palette indices, row by row
};

// The picture drawn at the top left of a screen filled with background.
Drawing draw_on(int background) {
    std::memset(pc::framebuffer(), background, static_cast<size_t>(pc::fb_width) * pc::fb_height);
    zesta::Picture picture = zesta::picture_load(0, 0, icon_picture);
    Drawing drawing{picture.width, picture.height, {}};
    for (int y = 0; y < drawing.height; ++y)
        for (int x = 0; x < drawing.width; ++x)
            drawing.pixels.push_back(pc::framebuffer()[y * pc::fb_width + x]);
    zesta::picture_free(picture);
    return drawing;
}

// The screen shows palette entry 9 as black and entry 0 as the background,
// so the art's colours come back by swapping the two again.
uint32_t opaque_colour(uint8_t index) {
    const int art_colour = index == 0 ? 9 : index == 9 ? 0 : index;
    return 0xFF000000u | pc::hardware_colour_rgb(pc::palette_default(art_colour));
}

// A pixel is the picture's when it came out the same on two backgrounds.
std::vector<uint32_t> icon_pixels(const Drawing& a, const Drawing& b, int size) {
    const int longest = a.width > a.height ? a.width : a.height;
    const int scale = size / longest;
    const int left = (size - a.width * scale) / 2, top = (size - a.height * scale) / 2;
    std::vector<uint32_t> icon(static_cast<size_t>(size) * size, 0);
    for (int y = 0; y < a.height * scale; ++y)
        for (int x = 0; x < a.width * scale; ++x) {
            const size_t at = static_cast<size_t>(y / scale) * a.width + x / scale;
            if (a.pixels[at] == b.pixels[at])
                icon[static_cast<size_t>(top + y) * size + left + x] = opaque_colour(a.pixels[at]);
        }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUT_DIR\n");
        return 2;
    }
    int driver = bgi::DETECT, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    if (bgi::graphresult() != bgi::grOk) {
        std::fprintf(stderr, "make_icon: no graphics screen\n");
        return 1;
    }
    const Drawing first = draw_on(0), second = draw_on(5);
    if (first.width == 0 || first.width > 48 || first.height > 48) {
        std::fprintf(stderr, "make_icon: %s is missing or larger than 48 pixels\n", icon_picture);
        return 1;
    }
    for (int size : {48, 256}) {
        const std::string path = std::string(argv[1]) + "/zesta-" + std::to_string(size) + ".png";
        const std::vector<uint32_t> icon = icon_pixels(first, second, size);
        if (!pc::video_write_png(path, icon.data(), size, size, pc::PngAlpha::keep)) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    bgi::closegraph();
    return 0;
}
