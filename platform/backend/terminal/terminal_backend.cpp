// The terminal backend: shows the 80x25 text screen of platform/console
// through ncurses and turns the terminal's keys into BIOS words. Used by the
// text tools when they are started from a terminal. Every wait blocks in
// ncurses' own timed read (poll on stdin), so an idle tool uses no CPU.
// The PC characters are written as their Unicode forms on a UTF-8 terminal
// (box drawing as box drawing, "é" as "é"), as ASCII stand-ins on any other;
// typed UTF-8 comes in as PC characters.
#define NCURSES_WIDECHAR 1
#include <langinfo.h>
#include <ncurses.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/backend/backend.h"
#include "platform/backend/terminal/terminal_keys.h"
#include "platform/bios/bios.h"
#include "platform/charset/cp437.h"
#include "platform/console/console.h"

// Last, for tputs: its capability macros would rename names of the headers
// above, and the two that clash with names below go.
#include <term.h>
#undef columns
#undef tone

namespace pc {
namespace {

// Text colours in the PC's order (blue 1, green 2, cyan 3, red 4, ...) as
// curses colour numbers.
constexpr short curses_colour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The screen in use, while there is one.
SCREEN* active_screen = nullptr;

// A terminfo string capability, or nullptr when the terminal lacks it.
const char* capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0')
        return nullptr;
    return value;
}

// The Linux console's F20 is its Shift-F10; xterm's F20 is Shift-F8.
ShiftedFunctionKeys shifted_function_keys() {
    const char* f20 = capability("kf20");
    return f20 != nullptr && std::string_view(f20) == "\033[34~" ? ShiftedFunctionKeys::console
                                                                 : ShiftedFunctionKeys::xterm;
}

int put_character(int character) { return std::putchar(character); }

// Restores the terminal on every exit path that runs exit handlers; the
// backend's destructor does the same when it goes first. A terminal with a
// screen of its own for full-screen programs gives the shell's screen back
// on its own; on one without (the Linux console, a VT100) the last picture
// would stay behind the prompt, so it is cleared, as the tools' end action
// clears the PC's screen.
void restore_terminal() {
    if (active_screen == nullptr || isendwin()) return;
    endwin();
    if (capability("rmcup") == nullptr) {
        if (const char* clear_screen_string = capability("clear"))
            tputs(clear_screen_string, 1, put_character);
    }
    std::fflush(stdout);
}

class TerminalBackend final : public Backend {
  public:
    explicit TerminalBackend(SCREEN* screen) : screen_(screen) {
        active_screen = screen;
        set_escdelay(25);  // Esc alone must not wait the default second
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        meta(stdscr, TRUE);
        shifted_keys_ = shifted_function_keys();
        setup_colours();
        static const bool restore_registered = std::atexit(restore_terminal) == 0;
        (void)restore_registered;
        force_redraw_ = true;
    }
    ~TerminalBackend() override {
        restore_terminal();
        active_screen = nullptr;
        delscreen(screen_);
    }

    const char* name() const override { return "terminal"; }

    uint64_t now_ms() override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        return static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

    void wait_for_key() override {
        present();
        while (!bios_buffer_has_key()) read_key(-1);
    }

    void wait_until(uint64_t deadline_ms, bool wake_on_key) override {
        present();
        // Keys typed during a plain delay still go into the type-ahead
        // buffer, as on the PC; only wake_on_key ends the wait early.
        for (;;) {
            if (wake_on_key && bios_buffer_has_key()) return;
            const uint64_t now = now_ms();
            if (now >= deadline_ms) return;
            const uint64_t left = deadline_ms - now;
            if (input_lost_) {  // no key can come: sleep rather than spin on reads
                std::this_thread::sleep_for(std::chrono::milliseconds(left));
                continue;
            }
            read_key(static_cast<int>(left > 60000 ? 60000 : left));
        }
    }

    void poll_keys() override {
        present();
        while (read_key(0)) {
        }
    }

    void status_check_pause(uint32_t pause_ms) override {
        wait_until(now_ms() + pause_ms, true);  // reads keys too
    }

    void tone(unsigned hz) override {
        if (hz > 0 && !sounding_) beep();
        sounding_ = hz > 0;
    }

    // The program started in our place takes the terminal over.
    void prepare_exec() override {
        restore_terminal();
        setenv("ZESTA_DISPLAY", "terminal", 1);
    }

    // The terminal was given up for the other program: take it back whole.
    void exec_failed() override {
        clearok(curscr, TRUE);
        force_redraw_ = true;
    }

  private:
    void setup_colours() {
        if (!has_colors() || start_color() == ERR) return;
        bright_colours_ = COLORS >= 16 && COLOR_PAIRS > 128;
        if (!bright_colours_ && (COLORS < 8 || COLOR_PAIRS < 64)) return;
        for (int background = 0; background < 8; ++background) {
            for (int foreground = 0; foreground < (bright_colours_ ? 16 : 8); ++foreground) {
                const short pair = pair_of(foreground, background);
                if (pair == 0) continue;  // curses' own white on black
                const short fg =
                    static_cast<short>(curses_colour[foreground & 7] + (foreground >= 8 ? 8 : 0));
                init_pair(pair, fg, curses_colour[background]);
            }
        }
        colours_ = true;
    }

    // With 16 colours, pairs 1..128 hold every foreground on every
    // background. With 8, the 64 pairs that an 8-colour terminal may offer
    // are numbered so that white on black falls on pair 0, which curses
    // keeps for its default.
    short pair_of(int foreground, int background) const {
        if (bright_colours_) return static_cast<short>(1 + background * 16 + foreground);
        return static_cast<short>((background * 8 + (foreground & 7)) ^ 7);
    }

    // The curses attribute of a PC text attribute. Without 16 colours the
    // bright foregrounds are drawn bold; the background's high bit is dropped.
    attr_t attribute_of(uint8_t attribute) const {
        const int foreground = attribute & 0x0F;
        const int background = (attribute >> 4) & 0x07;
        const attr_t bold = !bright_colours_ && foreground >= 8 ? A_BOLD : A_NORMAL;
        if (!colours_) return background != 0 ? A_REVERSE | bold : bold;
        return COLOR_PAIR(pair_of(foreground, background)) | bold;
    }

    void present() {
        if (!console_take_dirty() && !force_redraw_) return;
        force_redraw_ = false;
        const ConsoleCell* cells = console_cells();
        const int rows = LINES < console_rows ? LINES : console_rows;
        const int columns = COLS < console_columns ? COLS : console_columns;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const ConsoleCell& cell = cells[row * console_columns + column];
                put_cell(row, column, cell);
            }
        }
        const bool cursor_shown = console_cursor_shape() == CursorShape::normal;
        curs_set(cursor_shown ? 1 : 0);
        move(console_cursor_row() < rows ? console_cursor_row() : rows - 1,
             console_cursor_column() < columns ? console_cursor_column() : columns - 1);
        refresh();
    }

    // A cell's character as the terminal can show it: its glyph's Unicode
    // form on a UTF-8 terminal, else the ASCII stand-in.
    void put_cell(int row, int column, const ConsoleCell& cell) {
        const attr_t attribute = attribute_of(cell.attribute);
        if (unicode_) {
            const char32_t glyph = cp437_glyph_unicode(cell.character);
            const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
            cchar_t shown;
            if (setcchar(&shown, text, attribute, 0, nullptr) == OK) {
                mvadd_wch(row, column, &shown);
                return;
            }
        }
        const chtype stand_in = static_cast<unsigned char>(console_readable_char(cell.character));
        mvaddch(row, column, stand_in | attribute);
    }

    static constexpr int short_read_ms = 20;

    // Reads one key within timeout_ms (-1: no limit, 0: only what is waiting)
    // and pushes its BIOS word; false when none came.
    bool read_key(int timeout_ms) {
        timeout(timeout_ms);
        errno = 0;
        const uint64_t start_ms = now_ms();
        wint_t input = 0;
        const int got = get_wch(&input);
        if (got == ERR) {
            // A read ends empty without its time limit, or well before it,
            // only when the terminal is gone (hung up with the hang-up signal
            // ignored): every later read would end at once too. That is the
            // window being closed, so the program gets its close key and ends
            // as it would then. (A short limit tells nothing: the clock's
            // millisecond steps could make a full wait look early.)
            const bool early = timeout_ms < 0 || (timeout_ms >= short_read_ms &&
                                                  now_ms() - start_ms < static_cast<uint64_t>(timeout_ms / 2));
            if (early && errno != EINTR) {
                input_lost_ = true;
                backend_request_close();
            }
            return false;
        }
        if (got == KEY_CODE_YES && input == KEY_RESIZE) {
            clear();
            force_redraw_ = true;
            present();
            return true;
        }
        uint16_t bios_word = 0;
        if (got == KEY_CODE_YES) {
            const char* curses_name = keyname(static_cast<int>(input));
            bios_word =
                terminal_special_word(curses_name != nullptr ? curses_name : "", shifted_keys_);
        } else if (input == 27) {
            bios_word = escape_or_alt_word();
        } else {
            bios_word = terminal_unicode_word(static_cast<char32_t>(input));
        }
        if (bios_word != 0) bios_push_key(bios_word);
        return true;
    }

    // Esc; Alt with the character right behind it; or a key's escape
    // sequence that the terminal's description does not name (tmux under
    // TERM=screen sends Ctrl-Left as "\E[1;5D"), read whole as one key. A
    // terminal sends all of it at once, while a person typing Esc and then
    // a letter takes far longer than these few milliseconds. Returns 0 for
    // a sequence of no key the PC has: it is dropped.
    uint16_t escape_or_alt_word() {
        timeout(sequence_gap_ms);
        wint_t next = 0;
        const int got = get_wch(&next);
        if (got == OK && (next == '[' || next == 'O')) {
            const int after = getch();
            if (after != ERR) return sequence_word(static_cast<char>(next), after);
            // Nothing behind it: Alt with the key, or Esc and the key.
        }
        if (got == OK && next < 0x80) {
            const uint16_t alt_word = terminal_alt_word(static_cast<unsigned char>(next));
            if (alt_word != 0) return alt_word;
        }
        if (got == KEY_CODE_YES) ungetch(static_cast<int>(next));
        if (got == OK) unget_wch(static_cast<wchar_t>(next));
        return terminal_character_word(27);
    }

    uint16_t sequence_word(char introducer, int second) {
        std::string sequence(1, introducer);
        for (int next = second;; next = getch()) {
            if (next < 0 || next > 255) return 0;  // cut short: dropped
            sequence += static_cast<char>(next);
            if (terminal_sequence_complete(sequence)) return terminal_sequence_word(sequence);
            if (sequence.size() >= longest_sequence) return 0;
        }
    }

    // Between the bytes of one key's sequence.
    static constexpr int sequence_gap_ms = 10;
    static constexpr std::size_t longest_sequence = 16;

    SCREEN* screen_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool colours_ = false;
    bool bright_colours_ = false;
    bool force_redraw_ = false;
    bool sounding_ = false;
    bool input_lost_ = false;
    // Whether the terminal takes UTF-8 (the locale's character set).
    const bool unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    ShiftedFunctionKeys shifted_keys_ = ShiftedFunctionKeys::xterm;
};

}  // namespace

std::unique_ptr<Backend> make_terminal_backend() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return nullptr;
    // The character set of the terminal is the locale's: only its character
    // handling is taken, so numbers and messages stay as they are.
    std::setlocale(LC_CTYPE, "");
    // newterm, unlike initscr, returns on a terminal it cannot drive.
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) return nullptr;
    set_term(screen);
    // A terminal that cannot place the cursor (TERM=dumb) would show the
    // 80x25 screen as one smeared line: it is no terminal to draw on.
    if (capability("cup") == nullptr) {
        endwin();
        delscreen(screen);
        return nullptr;
    }
    return std::make_unique<TerminalBackend>(screen);
}

}  // namespace pc
