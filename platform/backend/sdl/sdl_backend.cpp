// The window backend: the screen in an SDL window, the keyboard (key presses
// and typed text) as BIOS words, the speaker as a square wave and real time.
// Every wait blocks (on X11 on the server's connection, elsewhere in
// SDL_WaitEventTimeout), waking for input, for the deadline or for the next
// frame of a changed screen, so an idle program uses next to no CPU and
// wakes no more often than its screen changes. A key script named by ZESTA_KEYS is typed first; then
// the keyboard takes over.
#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/backend/factories.h"
#include "platform/backend/script_player.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_latency.h"
#include "platform/backend/sdl/sdl_screen.h"
#include "platform/backend/sdl/sdl_speech.h"
#include "platform/backend/sdl/sdl_x11_wait.h"
#include "platform/bios/bios.h"
#include "platform/bios/civil_time.h"
#include "platform/bios/clock.h"

namespace pc {

namespace {

constexpr uint64_t forever = std::numeric_limits<uint64_t>::max();

class SdlBackend : public Backend, private ScriptClock {
  public:
    SdlBackend(std::unique_ptr<SdlScreen> screen, std::vector<ScriptItem> script)
        : screen_(std::move(screen)),
          speaker_(std::make_unique<SquareWave>()),
          speech_(std::make_unique<SdlSpeech>()),
          player_(std::move(script)),
          x11_(screen_->window()),
          start_ms_(SDL_GetTicks64()) {}

    ~SdlBackend() override {
        speech_.reset();
        speaker_.reset();
        screen_.reset();
        SDL_Quit();
    }

    const char* name() const override { return "sdl"; }
    uint64_t now_ms() override { return SDL_GetTicks64() - start_ms_; }

    void wait_for_key() override {
        while (!bios_buffer_has_key()) {
            if (!player_.used_up() &&
                player_.offer_until(forever, *this) == ScriptPlayer::Result::key_entered)
                return;
            if (player_.used_up()) wait_events(forever, true);
        }
    }

    void wait_until(uint64_t deadline_ms, bool wake_on_key) override {
        if (wake_on_key && !bios_buffer_has_key() && !player_.used_up() &&
            player_.offer_until(deadline_ms, *this) == ScriptPlayer::Result::key_entered)
            return;
        wait_events(deadline_ms, wake_on_key);
    }

    void poll_keys() override {
        pump_events();
        present_if_due();
        player_.status_check(*this);
    }

    // A program doing nothing but checking the keyboard: one wait of up to
    // pause_ms, ended at once by a key, then the script's ~KEY.
    void status_check_pause(uint32_t pause_ms) override {
        wait_events(now_ms() + pause_ms, true);
        player_.status_check(*this);
    }

    void tone(unsigned hz) override { speaker_->play(hz); }
    SpeechOutput* speech_output() override { return speech_.get(); }

    void prepare_exec() override {
        if (player_.used_up())
            unsetenv("ZESTA_KEYS");
        else
            hand_over_key_script(player_.rest_text(now_ms()));
        const char* fixed_now = std::getenv("ZESTA_NOW");
        if (fixed_now != nullptr && *fixed_now != '\0') {
            const std::string time = format_civil_time(clock_start_local_seconds() +
                                                       static_cast<int64_t>(now_ms() / 1000));
            setenv("ZESTA_NOW", time.c_str(), 1);
        }
        setenv("ZESTA_DISPLAY", "sdl", 1);
    }

    void exec_failed() override { withdraw_key_script_hand_over(); }

  private:
    std::unique_ptr<SdlScreen> screen_;
    std::unique_ptr<SquareWave> speaker_;
    std::unique_ptr<SdlSpeech> speech_;
    ScriptPlayer player_;
    X11Wait x11_;
    uint64_t start_ms_;
    KeyLatencyLog latency_;
    SdlKeyboard keyboard_;

    // The script's clock is real time: advancing it is waiting.
    static constexpr uint64_t speech_check_ms = 100;

    uint64_t now() override { return now_ms(); }
    void advance_to(uint64_t ms) override { wait_events(ms, false); }

    void present_if_due() {
        if (screen_->present_if_due(now_ms())) latency_.presented();
    }

    // Reads the window's events once and handles them all.
    void pump_events() {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            handle(event);
    }

    // Blocks until the window has events (and handles them) or timeout_ms
    // (-1: no limit) has passed. On X11 it waits on the server's connection
    // itself: SDL's wait reads the connection several times on every
    // wake-up, and a timed wake-up (a cursor's blink) then needs none of it.
    void wait_for_events(int timeout_ms) {
        const bool sdl_holds_events =
            SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
        if (x11_.available() && !sdl_holds_events) {
            if (x11_.wait_readable(timeout_ms)) pump_events();
            return;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout_ms)) {
            handle(event);
            pump_events();
        }
    }

    // Handles window events until the deadline (or, with wake_on_key, a key
    // in the buffer), presenting the screen as it changes.
    void wait_events(uint64_t deadline_ms, bool wake_on_key) {
        for (;;) {
            present_if_due();
            if (wake_on_key && bios_buffer_has_key()) return;
            const uint64_t now = now_ms();
            if (now >= deadline_ms) return;
            if (!screen_->has_changes() && !bios_buffer_has_key()) latency_.forget_unseen();
            uint64_t wake_at = deadline_ms;
            if (screen_->has_changes()) wake_at = std::min(wake_at, screen_->next_present_ms());
            // While speech plays the wait wakes now and then to close its
            // device once it has played; then it blocks as before.
            speech_->close_if_played();
            if (speech_->device_open()) wake_at = std::min(wake_at, now + speech_check_ms);
            // A millisecond more: the wait's clock runs a little apart from
            // SDL's, and a wake-up just before the time would only wait again.
            const int timeout = wake_at == forever
                                    ? -1
                                    : static_cast<int>(std::min<uint64_t>(
                                          wake_at > now ? wake_at - now + 1 : 0, INT_MAX));
            wait_for_events(timeout);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                backend_request_close();
                break;
            case SDL_KEYDOWN:
                key_pressed(event.key.keysym);
                break;
            case SDL_TEXTINPUT:
                for (const uint16_t word : keyboard_.text_input(event.text.text)) key_entered(word);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED)
                    screen_->redraw_all();
                break;
            default:
                break;
        }
    }

    void key_pressed(const SDL_Keysym& key) {
        const bool alt = (key.mod & KMOD_ALT) != 0;
        if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
            screen_->toggle_full_screen();
            return;
        }
        uint16_t word = 0;
        if (keyboard_.key_down(key, word) == SdlKeyboard::Press::word) key_entered(word);
    }

    void key_entered(uint16_t word) {
        latency_.key_arrived();
        screen_->answer_key();
        bios_push_key(word);
    }
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() {
    // The software window surface: SDL's GL-backed one costs ten times the
    // CPU and memory for a picture this size.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SIGINT and SIGTERM keep their usual meaning instead of becoming a
    // request to close the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return nullptr;
    }
    auto screen = std::make_unique<SdlScreen>();
    if (!screen->open()) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        screen.reset();
        SDL_Quit();
        return nullptr;
    }
    // Printable characters come as text, in the desktop's keyboard layout.
    SDL_StartTextInput();
    return std::make_unique<SdlBackend>(std::move(screen), load_key_script_from_environment());
}

}  // namespace pc
