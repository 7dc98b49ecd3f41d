/*
 * Does the chooser's scrolling arithmetic; chooser_page needs a visible count and index already
 * clamped to the list.
 */
#include "writer/sections/topic_chooser_page.h"

#include <algorithm>

namespace zesta {

int chooser_visible(int number, int theme_count) {
    return std::min(std::clamp(number, 1, chooser_most_visible), std::max(theme_count, 1));
}

int chooser_index_clamp(int theme_index, int theme_count) {
    // For an empty list the inner max keeps the bounds at 0 and 0, as std::clamp forbids high
    // below low.
    return std::clamp(theme_index, 0, std::max(theme_count - 1, 0));
}

ChooserPage chooser_page(int top, int visible, int theme_index, int theme_count) {
    ChooserPage page{top, visible, theme_count};
    if (theme_index < page.top) page.top = std::max(theme_index - visible + 1, 0);
    // With 12 themes, 5 visible and top 5, index 10 gives min(10, 7) = 7, a full last page.
    if (page.top + visible <= theme_index) page.top = std::min(theme_index, theme_count - visible);
    return page;
}

int chooser_move(int theme_index, pc::KeyCode key, int theme_count) {
    if (key == pc::key_up) return std::max(theme_index - 1, 0);
    if (key == pc::key_down) return std::min(theme_index + 1, theme_count - 1);
    return theme_index;
}

}  // namespace zesta
