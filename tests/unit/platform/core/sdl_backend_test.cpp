// The window backend on SDL's dummy video driver (no display server): events
// become BIOS words in the type-ahead buffer, closing the window gives the
// program's close key, and waits take real time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/backend.h"
#include "platform/backend/factories.h"
#include "platform/backend/sdl/sdl_speech.h"
#include "platform/bios/bios.h"
#include "platform/speech/speech.h"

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

    // A key down and, for a key with a character, the text the desktop
    // sends after it in its layout.
    static void press(SDL_Keycode key, uint16_t modifiers = 0, const char* text = nullptr,
                      SDL_Scancode place = SDL_SCANCODE_UNKNOWN) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = place;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
        if (text == nullptr) return;
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
        SDL_PushEvent(&typed);
    }
};

TEST_F(WindowBackend, KeyPressesEnterTheBufferAsBiosWords) {
    EXPECT_STREQ(pc::backend().name(), "sdl");
    press(SDLK_F10, KMOD_LSHIFT);
    press(SDLK_RIGHT, KMOD_LCTRL);
    press(SDLK_LSHIFT);  // a modifier alone gives nothing
    press(SDLK_a, KMOD_CAPS, "A", SDL_SCANCODE_A);
    EXPECT_TRUE(pc::bios_key_waiting());
    EXPECT_EQ(pc::bios_read_key(), 0x5D00);
    EXPECT_EQ(pc::bios_read_key(), 0x7400);
    EXPECT_EQ(pc::bios_read_key(), 0x1E41);
    EXPECT_FALSE(pc::bios_key_waiting());
}

// Typed text in a German layout reaches the buffer as PC characters with
// their keys' scan codes; Alt's text does not type.
TEST_F(WindowBackend, TypedTextEntersTheBufferAsPcCharacters) {
    press(0xFC, 0, "\xC3\xBC", SDL_SCANCODE_LEFTBRACKET);
    press(0xDF, 0, "\xC3\x9F", SDL_SCANCODE_MINUS);
    press(SDLK_x, KMOD_LALT, "x", SDL_SCANCODE_X);
    press(SDLK_e, KMOD_MODE, "\xE2\x82\xAC", SDL_SCANCODE_E);  // no PC character
    press(SDLK_2, KMOD_LSHIFT, "\"", SDL_SCANCODE_2);
    EXPECT_EQ(pc::bios_read_key(), 0x1A81);
    EXPECT_EQ(pc::bios_read_key(), 0x0CE1);
    EXPECT_EQ(pc::bios_read_key(), 0x2D00);
    EXPECT_EQ(pc::bios_read_key(), 0x0322);
    EXPECT_FALSE(pc::bios_key_waiting());
}

TEST_F(WindowBackend, AltEnterSwitchesTheScreenAndGivesNoKey) {
    press(SDLK_RETURN, KMOD_LALT);
    press(SDLK_RETURN, KMOD_LALT);
    press(SDLK_b, 0, "b", SDL_SCANCODE_B);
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
    press(SDLK_c, 0, "c", SDL_SCANCODE_C);
    EXPECT_TRUE(pc::bios_wait_ticks(1000, pc::WakeOnKey::yes));
    EXPECT_EQ(pc::bios_read_key(), 0x2E63);
}

// Speech plays on a device of its own, opened for an utterance and closed
// once it has played (no audio thread at a waiting screen); a stop is at once.
TEST_F(WindowBackend, SpeechPlaysOnItsOwnDeviceUntilItEnds) {
    auto* output = dynamic_cast<pc::SdlSpeech*>(pc::backend().speech_output());
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(output->device_open());
    pc::speech_say("Hello, reader.");
    EXPECT_TRUE(pc::speech_busy());
    EXPECT_TRUE(output->device_open());
    for (int i = 0; i < 100 && pc::speech_busy(); ++i) pc::bios_wait_ms(100, pc::WakeOnKey::no);
    EXPECT_FALSE(pc::speech_busy());
    EXPECT_NE(output->first_buffer_counter(), 0u);
    pc::bios_wait_ms(50, pc::WakeOnKey::no);  // the window's wait closes the device
    EXPECT_FALSE(output->device_open());

    // A text that follows another keeps the stream (and its device) going.
    pc::speech_say("One.");
    pc::speech_say_next("And two.");
    for (int i = 0; i < 100 && pc::speech_busy(); ++i) pc::bios_wait_ms(100, pc::WakeOnKey::no);
    EXPECT_FALSE(pc::speech_busy());

    pc::speech_say("A longer text that a key cuts short before it is half read.");
    EXPECT_TRUE(pc::speech_busy());
    pc::speech_stop();
    EXPECT_FALSE(pc::speech_busy());
    EXPECT_FALSE(output->device_open());
}

}  // namespace
