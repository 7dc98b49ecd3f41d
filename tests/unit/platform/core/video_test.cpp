// Video memory: the EGA colours, the palette, the changed-row range and the
// rendered picture.
#include "platform/video/video.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(Video, HardwareColoursAreEgaRgbLevels) {
    // The low three bits of a colour add 0xAA to blue, green and red, the next three add 0x55 in
    // the same order. So 20 = 16 + 4 is red 0xAA with green 0x55, which is the brown 0xAA5500, and
    // 62 lacks only the strong blue bit of white.
    const struct {
        uint8_t colour;
        uint32_t rgb;
    } cases[] = {
        {0, 0x000000},  {1, 0x0000AA},  {2, 0x00AA00},  {4, 0xAA0000},  {7, 0xAAAAAA},
        {20, 0xAA5500}, {56, 0x555555}, {57, 0x5555FF}, {63, 0xFFFFFF}, {62, 0xFFFF55},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pc::hardware_colour_rgb(c.colour), c.rgb) << int(c.colour);
}

TEST(Video, DefaultPaletteIsTheEgaOne) {
    const uint8_t expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    // One entry is spoiled first, so that the call below has something to restore.
    pc::palette_set(3, 9);
    pc::palette_set_default();
    for (int entry = 0; entry < 16; ++entry) {
        EXPECT_EQ(pc::palette_default(entry), expected[entry]);
        EXPECT_EQ(pc::palette_get(entry), expected[entry]);
    }
}

TEST(Video, ChangedRowsAreGatheredClampedAndTakenOnce) {
    int first = 0, last = 0;
    // The changed range is shared by the whole process, so whatever earlier tests left in it is
    // taken out before anything is measured.
    while (pc::framebuffer_take_dirty(first, last)) {
    }
    pc::framebuffer_touch(100, 120);
    pc::framebuffer_touch(40, 50);
    pc::framebuffer_touch(470, 900);
    // Rows wholly above the screen add nothing: clamped to row 0 they would make the first row 0
    // instead of 40. The three other calls merge into one range, 40 to 479, with 900 cut to the
    // last row and the untouched rows between them included.
    pc::framebuffer_touch(-5, -1);
    ASSERT_TRUE(pc::framebuffer_take_dirty(first, last));
    EXPECT_EQ(first, 40);
    EXPECT_EQ(last, 479);
    EXPECT_FALSE(pc::framebuffer_take_dirty(first, last));
    // A palette change can alter a pixel anywhere, so it marks all 480 rows although no pixel was
    // written.
    pc::palette_set(5, 63);
    ASSERT_TRUE(pc::framebuffer_take_dirty(first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 479);
    pc::palette_set_default();
}

TEST(Video, GraphicsPictureLooksEachPixelUpInThePalette) {
    pc::video_set_mode(pc::VideoMode::graphics);
    pc::palette_set_default();
    // The pixels hold palette entries, not colours. Pixel 0 holds 9, and entry 9 is set to colour
    // 0, giving black; pixel 1 holds 0, and entry 0 is set to 57, giving 0x5555FF. The last pixel
    // uses the untouched entry 15, colour 63, white. Each result carries 0xFF as alpha in its top
    // byte and blue in its lowest.
    pc::framebuffer()[0] = 9;
    pc::framebuffer()[1] = 0;
    pc::framebuffer()[pc::fb_width * pc::fb_height - 1] = 15;
    pc::palette_set(0, 57);
    pc::palette_set(9, 0);
    std::vector<uint32_t> picture(pc::fb_width * pc::fb_height);
    int width = 0, height = 0;
    pc::video_render_rgba(picture.data(), width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(picture[0], 0xFF000000u);
    EXPECT_EQ(picture[1], 0xFF5555FFu);
    EXPECT_EQ(picture.back(), 0xFFFFFFFFu);
    pc::palette_set_default();
}

// The floating box shows over the framebuffer, clipped to the screen,
// without changing it; once cleared the framebuffer shows again.
TEST(Video, TheFloatingBoxShowsOverTheFramebufferAndLeavesItAlone) {
    pc::video_set_mode(pc::VideoMode::graphics);
    std::fill_n(pc::framebuffer(), pc::fb_width * pc::fb_height, uint8_t{2});
    const std::vector<uint8_t> box(3 * 2, 7);
    // The box covers columns 638 to 640 of rows 10 and 11; column 640 does not exist and is cut
    // off.
    pc::video_set_overlay(pc::fb_width - 2, 10, 3, 2, box.data());  // one column off the screen
    const uint8_t* shown = pc::video_shown_indices();
    EXPECT_EQ(shown[10 * pc::fb_width + pc::fb_width - 2], 7);
    EXPECT_EQ(shown[11 * pc::fb_width + pc::fb_width - 1], 7);
    EXPECT_EQ(shown[12 * pc::fb_width + pc::fb_width - 1], 2);
    EXPECT_EQ(shown[10 * pc::fb_width + pc::fb_width - 3], 2);
    EXPECT_EQ(pc::framebuffer()[10 * pc::fb_width + pc::fb_width - 2], 2);
    int first = 0, last = 0;
    ASSERT_TRUE(pc::framebuffer_take_dirty(first, last));
    // Only bounds are checked, since changes made before the box was set may still be in the range
    // and widen it.
    EXPECT_LE(first, 10);
    EXPECT_GE(last, 11);
    pc::video_clear_overlay();
    // The pointers themselves are compared: with no box the framebuffer is shown directly, not
    // through a copy.
    EXPECT_EQ(pc::video_shown_indices(), pc::framebuffer());
    std::fill_n(pc::framebuffer(), pc::fb_width * pc::fb_height, uint8_t{0});
}

TEST(Video, DescriberGivesTheGraphicsDump) {
    EXPECT_EQ(pc::video_describe(), "");
    pc::video_set_describer([] { return std::string("window 1\n"); });
    EXPECT_EQ(pc::video_describe(), "window 1\n");
    // Passing nullptr takes the describer out again, so the dump is empty as at the start and
    // later tests do not inherit it.
    pc::video_set_describer(nullptr);
    EXPECT_EQ(pc::video_describe(), "");
}

}  // namespace
