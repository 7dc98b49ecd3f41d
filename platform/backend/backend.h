#pragma once
// A backend shows the PC's screen and supplies its keys and its clock:
// sdl/ (a real window), headless/ (key scripts and a virtual clock, for tests)
// and terminal/ (ncurses, for the text tools started from a terminal).
// Selected once, at first use, from ZESTA_DISPLAY (design: "sdl", "headless";
// the text tools ask for a terminal through backend_prefer_terminal()).
#include <cstdint>
#include <memory>
#include <string>

namespace pc {

class SpeechOutput;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;  // "sdl", "headless", "terminal"
    // Milliseconds since the program started.
    virtual uint64_t now_ms() = 0;
    // Presents the screen if it changed, then blocks until the type-ahead
    // buffer holds a key (keys enter it through bios_push_key).
    virtual void wait_for_key() = 0;
    // Presents the screen if it changed, then blocks until now_ms() reaches
    // deadline_ms, or, with wake_on_key, until the buffer holds a key.
    virtual void wait_until(uint64_t deadline_ms, bool wake_on_key) = 0;
    // The keyboard status check; never blocks.
    virtual void poll_keys() = 0;
    // The status check of a program that does nothing but check the keyboard
    // status, over and over: first waits up to pause_ms, ending early on a
    // key typed at the keyboard (a key script's keys come as at any check).
    virtual void status_check_pause(uint32_t pause_ms) {
        wait_until(now_ms() + pause_ms, false);
        poll_keys();
    }
    // Starts (hz > 0) or stops (hz == 0) the speaker tone.
    virtual void tone(unsigned hz) = 0;
    // Where speech plays beside the tones; nullptr without audio (headless:
    // platform/speech then records each utterance instead).
    virtual SpeechOutput* speech_output() { return nullptr; }
    // Before this process is replaced by another program: hands the display,
    // the rest of the key script and the clock over through the environment.
    virtual void prepare_exec() = 0;
    // The program could not be started after all: this one goes on, so what
    // prepare_exec handed over is taken back.
    virtual void exec_failed() {}
};

// The backend in use; chosen and started on first call.
Backend& backend();
// The text tools call this before anything else: with no ZESTA_DISPLAY set and
// a terminal on stdin/stdout, the terminal backend is chosen.
void backend_prefer_terminal();
// Chooses and starts the backend now. Programs call it before they touch any
// file: one that has neither a display, a terminal (text tools) nor a key
// script then ends with a message and status 1.
void backend_start();
// Puts a backend of the caller's in place of the current one (tests, the
// scenes host); the old one is destroyed.
void backend_install(std::unique_ptr<Backend> replacement);

// What closing the window means to this program: the BIOS word pushed when
// the user closes it (writer, zq-te: Shift-F10; cleanup: Esc; wpdemo: any key).
void backend_set_close_key(uint16_t bios_word);
uint16_t backend_close_key();
// The user closed the window: pushes the close key and marks it as a close
// request, so that a program can tell it from the same key typed.
void backend_request_close();
// Whether a close request is pending; forgets it.
bool backend_take_close_request();

// Appends one line to the ZESTA_TRACE file, when that is set.
void trace_line(const std::string& line);

}  // namespace pc

namespace pc {
// Made by platform/backend/terminal (ncurses); nullptr when no terminal can be used.
std::unique_ptr<Backend> make_terminal_backend();
}  // namespace pc
