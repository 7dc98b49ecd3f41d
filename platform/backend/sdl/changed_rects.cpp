#include "platform/backend/sdl/changed_rects.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace pc {

namespace {

// The rows are compared in tiles of 16 pixels, and the tiles of 8 rows (a
// band) go together: a band's runs of changed tiles become rectangles, cut
// down to the pixels that changed, and a rectangle grows into the next band
// while that wastes little.
constexpr int tile_width = 16, band_rows = 8;
// Runs of changed tiles this close go as one rectangle.
constexpr int join_gap_tiles = 1;
// Two rectangles go as one when the box round them holds at most this many
// pixels more than they do: a few text rows' worth.
constexpr int64_t merge_slack_pixels = 2048;
// Past this many rectangles the bounding box of them all is sent instead:
// each rectangle is a request of its own to the display server.
constexpr size_t max_rects = 256;

bool tile_differs(const uint8_t* a, const uint8_t* b) {
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&a1, a + 8, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&b1, b + 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) != 0;
}

// Bit t set: tile t of the row differs.
uint64_t row_mask(const uint8_t* now, const uint8_t* shown, int tiles) {
    // Most rows of a redrawn area come out as they were.
    if (std::memcmp(now, shown, static_cast<size_t>(tiles) * tile_width) == 0) return 0;
    uint64_t mask = 0;
    for (int t = 0; t < tiles; ++t)
        if (tile_differs(now + t * tile_width, shown + t * tile_width)) mask |= uint64_t{1} << t;
    return mask;
}

// Bits first..last set.
uint64_t tile_bits(int first, int last) {
    const uint64_t upto_last = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return upto_last & ~((uint64_t{1} << first) - 1);
}

struct Band {
    const uint8_t* now;
    const uint8_t* shown;
    int width, top, bottom;
    uint64_t masks[band_rows];
};

// The run's rectangle, cut down to the rows and columns that changed.
PixelRect tight_rect(const Band& band, uint64_t run) {
    PixelRect rect{band.width, band.bottom, -1, band.top};
    for (int y = band.top; y <= band.bottom; ++y) {
        const uint64_t mask = band.masks[y - band.top] & run;
        if (mask == 0) continue;
        rect.top = std::min(rect.top, y);
        rect.bottom = y;
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(band.width);
        const uint8_t* now = band.now + row;
        const uint8_t* shown = band.shown + row;
        int left = std::countr_zero(mask) * tile_width;
        while (now[left] == shown[left]) ++left;
        int right = (63 - std::countl_zero(mask)) * tile_width + tile_width - 1;
        while (now[right] == shown[right]) --right;
        rect.left = std::min(rect.left, left);
        rect.right = std::max(rect.right, right);
    }
    return rect;
}

int64_t area(const PixelRect& r) { return int64_t{r.width()} * r.height(); }

PixelRect bounding(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Grows a rectangle of the band above (one that band made or grew) when
// they overlap in columns and the box round both is not much bigger than
// the two; else adds the rectangle.
void add_rect(std::vector<PixelRect>& rects, std::vector<int>& last_band, int band,
              const PixelRect& rect) {
    for (size_t i = 0; i < rects.size(); ++i) {
        if (last_band[i] != band - 1) continue;
        PixelRect& above = rects[i];
        if (above.right < rect.left || rect.right < above.left) continue;
        const PixelRect both = bounding(above, rect);
        if (area(both) <= area(above) + area(rect) + merge_slack_pixels) {
            above = both;
            last_band[i] = band;
            return;
        }
    }
    rects.push_back(rect);
    last_band.push_back(band);
}

}  // namespace

void find_changed_rects(const uint8_t* now, const uint8_t* shown, int width, int first, int last,
                        std::vector<PixelRect>& rects) {
    assert(width % tile_width == 0 && width <= 64 * tile_width);
    rects.clear();
    // Kept from call to call: a cursor's blink then allocates nothing.
    static thread_local std::vector<int> last_band;
    last_band.clear();
    const int tiles = width / tile_width;
    for (int top = first - first % band_rows; top <= last; top += band_rows) {
        Band band{now, shown, width, std::max(top, first), std::min(top + band_rows - 1, last), {}};
        uint64_t changed = 0;
        for (int y = band.top; y <= band.bottom; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
            band.masks[y - band.top] = row_mask(now + row, shown + row, tiles);
            changed |= band.masks[y - band.top];
        }
        for (int t = 0; t < tiles;) {
            if ((changed >> t & 1) == 0) {
                ++t;
                continue;
            }
            int run_last = t, gap = 0;
            for (int u = t + 1; u < tiles && gap <= join_gap_tiles; ++u) {
                if ((changed >> u & 1) != 0) {
                    run_last = u;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            add_rect(rects, last_band, top / band_rows, tight_rect(band, tile_bits(t, run_last)));
            t = run_last + 1;
        }
    }
    if (rects.size() > max_rects) {
        PixelRect all = rects.front();
        for (const PixelRect& rect : rects) all = bounding(all, rect);
        rects.assign(1, all);
    }
}

}  // namespace pc
