// The theme chooser's page and highlight as the keys move them.
#include "writer/sections/topic_chooser_page.h"

#include <gtest/gtest.h>

#include <vector>

namespace zesta {
namespace {

// One row: the number of themes, how many to choose from, the starting highlight and the keys,
// then the highlight, first theme on the page and markers expected at the end.
struct Walk {
    int themes, number, start;
    std::vector<pc::KeyCode> keys;
    int index, top;
    bool above, below;
};

// Runs the chooser's loop for the keys: the page follows the highlight.
ChooserPage walk_keys(const Walk& walk, int& index) {
    // The start may lie outside the themes, so it is clamped before a page is worked out from it.
    // That first page is made before any key, which lets a row without keys check a resumed
    // highlight.
    const int visible = chooser_visible(walk.number, walk.themes);
    index = chooser_index_clamp(walk.start, walk.themes);
    ChooserPage page = chooser_page(0, visible, index, walk.themes);
    for (pc::KeyCode key : walk.keys) {
        // The highlight moves first, because the page is chosen to contain it. The old top is
        // passed back in, so the page stays put until the highlight leaves it.
        index = chooser_move(index, key, walk.themes);
        page = chooser_page(page.top, visible, index, walk.themes);
    }
    return page;
}

std::vector<pc::KeyCode> times(pc::KeyCode key, int count) {
    return std::vector<pc::KeyCode>(static_cast<std::size_t>(count), key);
}

// first is taken by value and extended as a copy, so down5 can be used again in several rows.
std::vector<pc::KeyCode> then(std::vector<pc::KeyCode> first,
                              const std::vector<pc::KeyCode>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

TEST(ThemeChooserPage, KeysMoveTheHighlightAndTurnThePage) {
    const pc::KeyCode up = pc::key_up, down = pc::key_down;
    const std::vector<pc::KeyCode> down5 = times(down, 5);
    // With eight themes and five shown, the fifth Down puts the highlight on 5, below the page 0
    // to 4. A full turn would start at 5, but the last full page starts at 8 - 5 = 3, so top is 3.
    // With seven and three, the third Down turns to top 3, with theme 6 still below; the sixth
    // would turn to 6 and is held at 7 - 3 = 4.
    const Walk walks[] = {
        // Eight themes, five at once.
        {8, 5, 0, {}, 0, 0, false, true},
        {8, 5, 0, {up}, 0, 0, false, true},
        {8, 5, 0, down5, 5, 3, true, false},
        {8, 5, 0, then(down5, times(down, 2)), 7, 3, true, false},
        {8, 5, 0, then(down5, times(down, 3)), 7, 3, true, false},
        {8, 5, 0, then(then(down5, times(down, 3)), times(up, 5)), 2, 0, false, true},
        {8, 5, 0, {pc::key_enter, pc::key_f2, 'a', pc::key_page_down}, 0, 0, false, true},
        // Seven themes, three at once: the page turns by three.
        {7, 3, 0, times(down, 2), 2, 0, false, true},
        {7, 3, 0, times(down, 3), 3, 3, true, true},
        {7, 3, 0, times(down, 6), 6, 4, true, false},
        {7, 3, 0, then(times(down, 3), {up}), 2, 0, false, true},
        // Fewer themes than the number: all of them, no marker.
        {2, 3, 0, {down}, 1, 0, false, false},
        {2, 3, 0, times(down, 4), 1, 0, false, false},
        // A resumed highlight: the page starts where it stands.
        {8, 5, 6, {}, 6, 3, true, false},
        {8, 5, 12, {}, 7, 3, true, false},
        {8, 5, -4, {}, 0, 0, false, true},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(testing::Message()
                     << walk.themes << " themes, choose from " << walk.number << ", from "
                     << walk.start << ", " << walk.keys.size() << " keys");
        int index = 0;
        // The final highlight comes back through index and the page as the return value, so this
        // call has to precede the checks.
        const ChooserPage page = walk_keys(walk, index);
        EXPECT_EQ(index, walk.index);
        EXPECT_EQ(page.top, walk.top);
        EXPECT_EQ(page.more_above(), walk.above);
        EXPECT_EQ(page.more_below(), walk.below);
    }
}

TEST(ThemeChooserPage, TheNumberIsClampedToOneToFiveAndTheThemes) {
    struct Case {
        int number, themes, visible;
    };
    // Both limits apply: 9 of 8 themes is cut to 5, while 5 of 3 themes is cut to 3. Zero and
    // negative numbers still show one theme.
    const Case cases[] = {{0, 8, 1}, {-2, 8, 1}, {1, 8, 1}, {5, 8, 5},
                          {9, 8, 5}, {3, 7, 3},  {5, 3, 3}, {3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "choose from " << c.number << ", " << c.themes);
        EXPECT_EQ(chooser_visible(c.number, c.themes), c.visible);
    }
}

}  // namespace
}  // namespace zesta
