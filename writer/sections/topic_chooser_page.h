#pragma once
// The theme chooser's page apart from any drawing: how many themes it shows
// at once, which of them are on the page, which "- more -" markers stand
// beside it and where Up and Down move the highlight. Pure functions, so the
// scrolling can be tested by tables.
#include "platform/bios/bios.h"

namespace zesta {

// The chooser shows at most this many themes at once.
constexpr int chooser_most_visible = 5;

// The "choose from" number as the chooser uses it: 1 to 5 (a missing or
// out-of-range number is clamped), never more than there are themes.
int chooser_visible(int number, int theme_count);
// A highlight brought into the list (a resumed index may lie outside it).
int chooser_index_clamp(int theme_index, int theme_count);

struct ChooserPage {
    int top = 0;  // the first theme on the page
    int visible = 1;
    int theme_count = 0;
    bool more_above() const { return top > 0; }
    bool more_below() const { return top + visible < theme_count; }
};

// The page that shows theme_index, turned from the page starting at top:
// moving above it turns back a page, moving below it starts the page at
// the highlight (the last page ends at the last theme).
ChooserPage chooser_page(int top, int visible, int theme_index, int theme_count);

// The highlight after a key: Up and Down move it by one within the list;
// every other key leaves it.
int chooser_move(int theme_index, pc::KeyCode key, int theme_count);

}  // namespace zesta
