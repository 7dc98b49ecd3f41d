// The `pictures` scene: every built-in picture of writer, the title glove
// and zq-te's own copyright sign, drawn by the picture loader twice: on the screen's light blue in
// the upper half and on black in the lower half, for a reviewer to look at.
//     scenes pictures [FOLDER]    FOLDER holds glove.def (default: here)
#include <string>
#include <string_view>

#include "art/picture_data.h"
#include "lib/flavor.h"
#include "lib/picture/picture.h"
#include "lib/screen/screen.h"
#include "platform/graph/graph.h"
#include "tests/scenes/scene.h"

namespace {

constexpr int margin = 6;
constexpr int gap = 8;

// Lays the pictures out in rows from the top of one half and draws them.
void draw_sheet(int top, int bottom, const std::string& glove) {
    int x = margin;
    int y = top + margin;
    int row_height = 0;
    auto place = [&](std::string_view name, zesta::PictureSize size) {
        if (x + size.width > bgi::getmaxx() - margin) {
            x = margin;
            y += row_height + gap;
            row_height = 0;
        }
        if (y + size.height > bottom) return;
        zesta::Picture picture = zesta::picture_load(x, y, name);
        x += picture.width + gap;
        if (picture.height > row_height) row_height = picture.height;
        zesta::picture_free(picture);
    };
    for (int i = 0; i < zesta::writer_picture_count; ++i) {
        const zesta::BuiltinPicture& entry = zesta::writer_picture_table[i];
        std::string_view art(reinterpret_cast<const char*>(entry.data), entry.size);
        place(entry.name, zesta::picture_measure(art));
    }
    // The glove is always read from disk; 60 x 40 is its size in the lesson.
    place(glove, zesta::PictureSize{60, 40});
    // zq-te's table has a copyright sign of its own.
    zesta::Flavor editor;
    editor.program = zesta::Program::theme_editor;
    const zesta::Flavor before = zesta::flavor();
    zesta::flavor_set(editor);
    place("COPYRIGH.DEF", zesta::PictureSize{9, 9});
    zesta::flavor_set(before);
}

void pictures_scene(const std::vector<std::string>& args) {
    static zesta::ScreenContext screen;
    zesta::screen_setup(screen);
    std::string glove = args.empty() ? "glove.def" : args[0] + "/glove.def";
    int middle = (bgi::getmaxy() + 1) / 2;
    // Colour 9 shows black under the lesson's palette.
    bgi::setfillstyle(bgi::SOLID_FILL, 9);
    bgi::bar(0, middle, bgi::getmaxx(), bgi::getmaxy());
    draw_sheet(0, middle - 1, glove);
    draw_sheet(middle, bgi::getmaxy(), glove);
}

ZESTA_SCENE("pictures", pictures_scene);

}  // namespace
