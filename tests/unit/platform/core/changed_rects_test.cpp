// What a present sends: rectangles that hold every pixel where the picture
// differs from what the window shows, cut down to those pixels.
#include "platform/backend/sdl/changed_rects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int width = 640, height = 480;

struct Pictures {
    std::vector<uint8_t> shown = std::vector<uint8_t>(width * height, 1);
    std::vector<uint8_t> now = shown;
    void change(int x, int y) { now[static_cast<size_t>(y) * width + x] ^= 7; }
    void change(int left, int top, int right, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) change(x, y);
    }
    std::vector<pc::PixelRect> rects(int first = 0, int last = height - 1) const {
        std::vector<pc::PixelRect> found;
        pc::find_changed_rects(now.data(), shown.data(), width, first, last, found);
        return found;
    }
    bool differs(int x, int y) const {
        const size_t i = static_cast<size_t>(y) * width + x;
        return now[i] != shown[i];
    }
};

bool inside(const pc::PixelRect& r, int x, int y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

void expect_rect(const pc::PixelRect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST(ChangedRects, AlikePicturesSendNothing) { EXPECT_TRUE(Pictures().rects().empty()); }

// A cursor's line, a moved highlight in a list and a scroll bar's thumb far
// from it: each goes as its own rectangle, exactly its pixels.
TEST(ChangedRects, SeparateChangesGoAsTheirOwnTightRectangles) {
    Pictures p;
    p.change(37, 201, 51, 201);    // a cursor line, across two tiles
    p.change(100, 300, 420, 317);  // a highlight bar
    p.change(600, 40, 606, 60);    // a scroll bar's thumb
    const auto rects = p.rects();
    ASSERT_EQ(rects.size(), 3u);
    expect_rect(rects[0], 600, 40, 606, 60);
    expect_rect(rects[1], 37, 201, 51, 201);
    expect_rect(rects[2], 100, 300, 420, 317);
}

// Lines of text one under the other, each a little wider or narrower: one
// rectangle round them rather than one for each band of rows.
TEST(ChangedRects, RowsOfTextOfNearlyOneWidthGoAsOne) {
    Pictures p;
    for (int line = 0; line < 5; ++line) p.change(20, 100 + line * 18, 300 + line * 9, 113 + line * 18);
    const auto rects = p.rects();
    ASSERT_EQ(rects.size(), 1u);
    expect_rect(rects[0], 20, 100, 336, 185);
}

// Only the rows asked about are looked at.
TEST(ChangedRects, OnlyTheGivenRowsCount) {
    Pictures p;
    p.change(10, 10);
    p.change(10, 50);
    const auto rects = p.rects(20, 479);
    ASSERT_EQ(rects.size(), 1u);
    expect_rect(rects[0], 10, 50, 10, 50);
}

// Whatever changes, every changed pixel is sent, and no rectangle reaches
// beyond the box round the changes.
TEST(ChangedRects, EveryChangedPixelIsInARectangle) {
    std::mt19937 random(27);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        Pictures p;
        const int changes = 1 + static_cast<int>(random() % (round < 20 ? 30 : 3000));
        int left = width, top = height, right = -1, bottom = -1;
        for (int i = 0; i < changes; ++i) {
            const int x = static_cast<int>(random() % width), y = static_cast<int>(random() % height);
            if (p.differs(x, y)) continue;
            p.change(x, y);
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x), bottom = std::max(bottom, y);
        }
        const auto rects = p.rects();
        ASSERT_FALSE(rects.empty());
        EXPECT_LE(rects.size(), 256u);
        for (const auto& r : rects) {
            EXPECT_GE(r.left, left);
            EXPECT_GE(r.top, top);
            EXPECT_LE(r.right, right);
            EXPECT_LE(r.bottom, bottom);
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!p.differs(x, y)) continue;
                bool covered = false;
                for (const auto& r : rects) covered = covered || inside(r, x, y);
                ASSERT_TRUE(covered) << x << "," << y;
            }
    }
}

}  // namespace
