// The window's picture on SDL's dummy video driver: presents are paced to a
// frame, a key's effect is shown at once, and the overscan border and the
// changed rows reach the window surface.
#include "platform/backend/sdl/sdl_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/bios/bios.h"
#include "platform/video/video.h"

namespace {

class WindowPicture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void SetUp() override {
        pc::bios_flush_keys();
        pc::video_set_mode(pc::VideoMode::graphics);
        pc::palette_set_default();
        ASSERT_TRUE(screen_.open()) << SDL_GetError();
    }

    static void change_pixel(int x, int y, uint8_t colour) {
        pc::framebuffer()[y * pc::fb_width + x] = colour;
        pc::framebuffer_touch(y, y);
    }

    // The colour the window surface holds at (x, y), as 0xRRGGBB.
    uint32_t window_rgb(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(screen_.window());
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * surface->format->BytesPerPixel,
                    surface->format->BytesPerPixel);
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    }

    pc::SdlScreen screen_;
};

TEST_F(WindowPicture, PresentsAtMostOnceAFrameButShowsAKeysEffectAtOnce) {
    EXPECT_TRUE(screen_.present_if_due(1000));
    change_pixel(0, 0, 4);
    EXPECT_FALSE(screen_.present_if_due(1000 + pc::SdlScreen::frame_ms - 1));
    EXPECT_TRUE(screen_.has_changes());
    EXPECT_TRUE(screen_.present_if_due(1000 + pc::SdlScreen::frame_ms));
    EXPECT_FALSE(screen_.has_changes());

    // A key that is still in the buffer has not been answered yet: the
    // present after it is taken is made at once too.
    const uint64_t later = 2000;
    pc::bios_push_key(0x1E61);
    screen_.answer_key();
    change_pixel(1, 0, 4);
    EXPECT_TRUE(screen_.present_if_due(later));
    pc::bios_read_key();
    change_pixel(2, 0, 4);
    EXPECT_TRUE(screen_.present_if_due(later + 1));
    // Answered: the pacing holds again.
    change_pixel(3, 0, 4);
    EXPECT_FALSE(screen_.present_if_due(later + 2));
}

TEST_F(WindowPicture, BorderAndChangedRowsReachTheWindow) {
    change_pixel(0, 0, 1);
    change_pixel(0, 479, 14);
    pc::bios_set_border(57);
    ASSERT_TRUE(screen_.present_if_due(1000));
    SDL_Surface* surface = SDL_GetWindowSurface(screen_.window());
    const int left = (surface->w - pc::fb_width) / 2, top = (surface->h - pc::fb_height) / 2;
    ASSERT_GT(left, 0) << "the window is the picture at 1:1 with its border round it";
    EXPECT_EQ(window_rgb(0, 0), pc::hardware_colour_rgb(57));
    EXPECT_EQ(window_rgb(left, top), pc::hardware_colour_rgb(pc::palette_get(1)));
    EXPECT_EQ(window_rgb(left, top + 479), pc::hardware_colour_rgb(pc::palette_get(14)));

    // A new border colour repaints the band; a changed row is sent alone.
    pc::bios_set_border(1);
    change_pixel(5, 200, 12);
    ASSERT_TRUE(screen_.present_if_due(2000));
    EXPECT_EQ(window_rgb(surface->w - 1, surface->h - 1), pc::hardware_colour_rgb(1));
    EXPECT_EQ(window_rgb(left + 5, top + 200), pc::hardware_colour_rgb(pc::palette_get(12)));
}

}  // namespace
