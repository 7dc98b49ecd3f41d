// The "Loading. " box with its hourglass, shown while the lesson script loads.
#include "lib/picture/picture.h"
#include "lib/title/title.h"
#include "lib/window/window_draw.h"
#include "platform/graph/graph.h"

namespace zesta {
namespace {
const char loading_text[] = "Loading. ";
constexpr int shadow_passes = 3;
}  // namespace

void loading_box_show(ScreenContext& screen) {
    const int W = screen.max_x, H = screen.max_y;
    bgi::settextstyle(screen.prompt_font, bgi::HORIZ_DIR, screen.prompt_size);
    // Read right after settextstyle, so that the result tells whether the prompt font could be
    // selected.
    screen.error = static_cast<int16_t>(bgi::graphresult());
    if (screen.error != bgi::grOk) graphics_error_exit(screen);
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
    // The text sits about five sixths of the way down: max_y 479 and text_offset 0 give (479 +
    // 319) / 2 = 399.
    const int cx = (W - 48) / 2, cy = (H + 2 * H / 3) / 2 + screen.text_offset;
    bgi::setcolor(screen.shadow_colour);
    for (int pass = 1; pass <= shadow_passes; ++pass)
        bgi::outtextxy(cx + pass, cy + pass, loading_text);
    bgi::setcolor(screen.text_colour);
    bgi::outtextxy(cx, cy, loading_text);

    const int text_width = bgi::textwidth(loading_text);
    const int text_height = bgi::textheight(loading_text);
    const int left = cx - text_width / 2;
    const int text_end = cx + text_width / 2;
    // The 18 pixels right of the text make room for the hourglass, which is placed at text_end.
    const int right = text_end + 18;
    const int middle = cy + screen.text_offset;
    const int top = middle - text_height / 2;
    const int bottom = middle + text_height / 2 + screen.text_offset;
    // Stored without the frame, which is drawn 4 pixels further out. loading_box_erase adds its
    // margins of 6 and 7 to these numbers, so they must grow if that 4 does.
    title_state().loading_box = {static_cast<int16_t>(left), static_cast<int16_t>(top),
                                 static_cast<int16_t>(right), static_cast<int16_t>(bottom)};
    Picture hourglass = picture_load(text_end, top, "hourglas.def");
    picture_free(hourglass);
    window_frame(screen, left - 4, top - 4, right + 4, bottom + 4);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

// Needs an earlier loading_box_show, since until then the stored box is all zeros.
void loading_box_erase(ScreenContext& screen) {
    const auto& box = title_state().loading_box;
    bgi::setfillstyle(bgi::SOLID_FILL, screen.erase_colour);
    // Also covers the frame's shadow.
    bgi::bar(box[0] - 6, box[1] - 6, box[2] + 7, box[3] + 7);
}

}  // namespace zesta
