// The window backend on SDL's dummy video driver (no display server): events
// become BIOS words in the type-ahead buffer, closing the window gives the
// program's close key, and waits take real time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/backend.h"
#include "platform/backend/factories.h"
#include "platform/bios/bios.h"

namespace {

class WindowBackend : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("ZESTA_KEYS");
        auto window = pc::make_sdl_backend();
        ASSERT_TRUE(window);
        pc::backend_install(std::move(window));
    }
    void SetUp() override { pc::bios_flush_keys(); }

    static void press(SDL_Keycode key, uint16_t modifiers = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }
};

TEST_F(WindowBackend, KeyPressesEnterTheBufferAsBiosWords) {
    EXPECT_STREQ(pc::backend().name(), "sdl");
    press(SDLK_F10, KMOD_LSHIFT);
    press(SDLK_RIGHT, KMOD_LCTRL);
    press(SDLK_LSHIFT);  // a modifier alone gives nothing
    press(SDLK_a, KMOD_CAPS);
    EXPECT_TRUE(pc::bios_key_waiting());
    EXPECT_EQ(pc::bios_read_key(), 0x5D00);
    EXPECT_EQ(pc::bios_read_key(), 0x7400);
    EXPECT_EQ(pc::bios_read_key(), 0x1E41);
    EXPECT_FALSE(pc::bios_key_waiting());
}

TEST_F(WindowBackend, AltEnterSwitchesTheScreenAndGivesNoKey) {
    press(SDLK_RETURN, KMOD_LALT);
    press(SDLK_RETURN, KMOD_LALT);
    press(SDLK_b);
    EXPECT_EQ(pc::bios_read_and_drain(), 'b');
}

TEST_F(WindowBackend, ClosingTheWindowGivesTheCloseKey) {
    pc::backend_set_close_key(0x011B);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(pc::bios_read_and_drain(), pc::key_escape);
    pc::backend_set_close_key(0x5D00);
}

TEST_F(WindowBackend, WaitsTakeRealTimeAndEndOnAKey) {
    const uint64_t start = pc::clock_ms();
    EXPECT_FALSE(pc::bios_wait_ms(60, pc::WakeOnKey::yes));
    EXPECT_GE(pc::clock_ms() - start, 60u);
    press(SDLK_c);
    EXPECT_TRUE(pc::bios_wait_ticks(1000, pc::WakeOnKey::yes));
    EXPECT_EQ(pc::bios_read_key(), 0x2E63);
}

}  // namespace
