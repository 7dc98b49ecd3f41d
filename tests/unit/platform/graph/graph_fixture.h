/*
 * Puts each test into graphics mode with a full-screen viewport, white as the drawing colour and a
 * cleared screen, then lets it inspect what was drawn. The queries build on one another: lit
 * subtracts what count finds, and count and ink_box read through at. None of them goes through the
 * bgi viewport, so a test can move the viewport and still check where pixels landed.
 */
#pragma once
// A fresh VGA screen for each kernel test, and small pixel helpers that read
// the framebuffer directly (absolute coordinates).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/graph/graph.h"
#include "platform/video/video.h"

class GraphTest : public ::testing::Test {
  protected:
    void SetUp() override {
        unsetenv("ZESTA_ADAPTER");
        int driver = bgi::DETECT, mode = 0;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
        bgi::setviewport(0, 0, 639, 479, 1);
        bgi::setcolor(bgi::WHITE);
        bgi::cleardevice();
    }
    static int at(int x, int y) { return pc::framebuffer()[y * pc::fb_width + x]; }
    static int count(int colour, int x0 = 0, int y0 = 0, int x1 = 639, int y1 = 479) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += at(x, y) == colour;
        return n;
    }
    static int lit(int x0 = 0, int y0 = 0, int x1 = 639, int y1 = 479) {
        // Both corners are inclusive, so 10 to 19 spans 10 columns.
        return (x1 - x0 + 1) * (y1 - y0 + 1) - count(0, x0, y0, x1, y1);
    }
    // The bounding box of every non-zero pixel; false when there is none.
    static bool ink_box(int& left, int& top, int& right, int& bottom) {
        // These starts lie outside the screen, so the first lit pixel sets all four edges; right
        // stays -1 on a blank one.
        left = top = 100000;
        right = bottom = -1;
        for (int y = 0; y < pc::fb_height; ++y)
            for (int x = 0; x < pc::fb_width; ++x)
                if (at(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return right >= 0;
    }
    static std::vector<uint8_t> screen() {
        return std::vector<uint8_t>(pc::framebuffer(),
                                    pc::framebuffer() + pc::fb_width * pc::fb_height);
    }
};
