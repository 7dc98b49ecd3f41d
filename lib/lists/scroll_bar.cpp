// The scroll bar beside a list and the caption on a window's top edge.
#include "lib/lists/list_frame.h"
#include "lib/lists/lists.h"
#include "lib/screen/screen.h"
#include "lib/window/window_dump.h"

namespace zesta {

// Draws the scroll bar as a block for the shown entries with the current one marked over it, and
// writes captions. scroll_bar works in its own viewport, so its heights count from the inside top
// of the window. Both functions leave a line in the window's dump: scroll_bar replaces what was
// there, while window_caption adds to it, so a caption must come after anything that clears the
// dump of the same window.
void scroll_bar(WindowTable& table, WindowHandle handle, int first, int last, int total,
                int current) {
    TextWindow* window = table.window(handle);
    if (!window || !window->on_screen()) return;
    KernelSettingsGuard settings;
    const int left = window->x1 + 4, top = window->y1 + 4;
    const int right = window->x2 - 6, bottom = window->y2 - 6;
    bgi::setviewport(left, top, right, bottom, 1);
    bgi::setfillstyle(bgi::SOLID_FILL, window->background);
    bgi::bar(0, 0, right - left, bottom - top);
    window->dump_extra.clear();
    // Recorded before the test for an empty list, so a total of 0 still shows up in the dump.
    window->dump_extra.push_back("bar " + std::to_string(first) + "-" + std::to_string(last) +
                                 " of " + std::to_string(total) + " at " + std::to_string(current));
    if (total <= 0) return;
    // One unit of height for each entry of the list.
    const float unit = static_cast<float>(window->y2 - window->y1 - 10) / static_cast<float>(total);
    // With 200 pixels for 20 entries a unit is 10: entries 5 to 9 fill 50 to 100, and current
    // entry 7 is marked from 70 to 80.
    auto at = [unit](int entry) { return static_cast<int>(unit * static_cast<float>(entry)); };
    bgi::setfillstyle(bgi::SOLID_FILL, window->text_colour);
    bgi::bar(0, at(first), right - left, at(last + 1));
    bgi::setfillstyle(bgi::LINE_FILL, 14);
    bgi::bar(0, at(current), right - left, at(current + 1));
}

void window_caption(WindowTable& table, WindowHandle handle, std::string_view text) {
    TextWindow* window = table.window(handle);
    if (!window) return;
    bgi::textsettingstype settings;
    bgi::gettextsettings(&settings);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    // The copy supplies the terminating zero that outtextxy needs and a string_view need not have.
    const std::string caption(text);
    bgi::outtextxy(static_cast<int>(static_cast<float>(window->x1) + table.cell_width),
                   window->y1 - table.screen->text_offset, caption.c_str());
    bgi::settextjustify(settings.horiz, settings.vert);
    window->dump_extra.push_back("caption " + window_dump_quote(caption));
}

}  // namespace zesta
