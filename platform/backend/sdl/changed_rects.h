#pragma once
// Where two pictures of palette indices differ, as a few rectangles that
// hold every differing pixel and little else: what a present sends to the
// window. A widget often redraws a whole area of which only a few letters
// or a moved highlight come out different, and every pixel sent costs the
// display server a copy.
#include <cstdint>
#include <vector>

namespace pc {

struct PixelRect {
    int left, top, right, bottom;  // inclusive
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The rectangles of rows first..last of the two pictures (width pixels a
// row, a multiple of 16 up to 1024) that hold every pixel where `now`
// differs from `shown`; none when the rows are alike.
void find_changed_rects(const uint8_t* now, const uint8_t* shown, int width, int first, int last,
                        std::vector<PixelRect>& rects);

}  // namespace pc
