#pragma once
// A snapshot's picture read back for tests that compare pixels: the
// 640 x 480 screen as RGB colours.
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
    bool empty() const { return rgb.empty(); }
    uint32_t at(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
    }
};

// The PNG file at path; empty when it cannot be read.
Picture read_picture(const std::string& path);

}  // namespace e2e
