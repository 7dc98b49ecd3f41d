// Fuzzes the picture reader with any bytes as a .DEF file: the measure of
// the whole input, and the load (the file read into the 5,270-byte buffer,
// measured, drawn pixel by pixel and captured) at a few places, on and off
// the screen, negative ones included. Each drawing starts on a cleared
// screen; every pixel it lights must lie in the picture's own rectangle (the
// kernel, built with the sanitizers here, catches a write past the
// framebuffer itself).
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "lib/picture/picture.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace {

constexpr unsigned char ctrl_z = 26;

// Rows and the longest row the art draws, its last row without a line feed
// included (the measure leaves that one out).
struct DrawnExtent {
    int rows = 0, longest = 0;
};

DrawnExtent drawn_extent(std::string_view art) {
    DrawnExtent extent;
    int row = 0;
    bool open_row = false;
    for (unsigned char c : art) {
        if (c == ctrl_z) break;
        if (c == '\n') {
            ++extent.rows;
            extent.longest = std::max(extent.longest, row);
            row = 0;
            open_row = false;
        } else if (c != '\r') {
            ++row;
            open_row = true;
        }
    }
    if (open_row) {
        ++extent.rows;
        extent.longest = std::max(extent.longest, row);
    }
    return extent;
}

void check_measure(std::string_view art) {
    const zesta::PictureSize size = zesta::picture_measure(art);
    const auto lines = static_cast<int>(std::count(art.begin(), art.end(), '\n'));
    if (size.width < 0 || size.height < 0 || size.height > lines) std::abort();
    if (static_cast<std::size_t>(size.width) > art.size()) std::abort();
}

// A folder of the fuzzer's own for the picture file.
const std::string& picture_path() {
    static const std::string path = [] {
        char pattern[] = "/tmp/zesta-fuzz-picture-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        return std::string(pattern) + "/fuzz.def";
    }();
    return path;
}

void check_load(std::string_view bytes, int x, int y) {
    bgi::cleardevice();
    zesta::Picture picture = zesta::picture_load(x, y, picture_path());
    const std::string_view art = bytes.substr(0, zesta::picture_buffer_size);
    const zesta::PictureSize size = zesta::picture_measure(art);
    if (picture.width != size.width || picture.height != size.height) std::abort();
    const DrawnExtent extent = drawn_extent(art);
    const int left = x < 0 ? -x - size.width : x, top = y < 0 ? -y - size.height : y;
    // Row by row, what lies outside the rectangle is still clear (compared
    // with memcmp: a loop over the pixels would be instrumented, and slow).
    static const uint8_t clear_row[pc::fb_width] = {};
    const int inside_left = std::clamp(left, 0, pc::fb_width);
    const int inside_right = std::clamp(left + extent.longest, inside_left, pc::fb_width);
    for (int py = 0; py < pc::fb_height; ++py) {
        const uint8_t* row = pc::framebuffer() + py * pc::fb_width;
        if (py < top || py >= top + extent.rows) {
            if (std::memcmp(row, clear_row, pc::fb_width) != 0) std::abort();
            continue;
        }
        if (std::memcmp(row, clear_row, static_cast<std::size_t>(inside_left)) != 0 ||
            std::memcmp(row + inside_right, clear_row,
                        static_cast<std::size_t>(pc::fb_width - inside_right)) != 0)
            std::abort();
    }
    if (picture.image) {
        // The kernel holds coordinates to 16 bits, as the classic one did: a
        // picture reaching past them is captured only up to them.
        const bool in_range = left + extent.longest <= 32767 && top + size.height <= 32767;
        if (picture.image->width > extent.longest || picture.image->height > size.height + 1 ||
            (in_range && picture.image->height != size.height + 1))
            std::abort();
        if (picture.image->pixels.size() !=
            static_cast<std::size_t>(picture.image->width) * picture.image->height)
            std::abort();
    }
}

// Places on the screen, across its edges and far off it; negative ones name
// the picture's right and bottom edges.
constexpr int places[][2] = {{600, 440}, {-100, -60}, {-5, -5},      {635, 475},
                             {-32768, 32767}, {32767, -32768}, {-700, 100}, {0, -479}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    int driver = bgi::DETECT, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_measure(bytes);
    FILE* file = std::fopen(picture_path().c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    check_load(bytes, 10, 10);
    const auto& place = places[(size + (size > 0 ? data[0] : 0)) % std::size(places)];
    check_load(bytes, place[0], place[1]);
    return 0;
}
