#pragma once
// The per-program hooks: each program (and each test or scene host)
// registers these at start; the library calls them. read_key is the one key
// reader that widgets and screens use; by default it is the platform's read
// and drain.
#include <functional>
#include <string>

#include "lib/window/window.h"
#include "platform/bios/bios.h"

namespace zesta {

struct ProgramHooks {
    std::function<pc::KeyCode()> read_key;  // writer: replay and Shift-F10; zq-te: F2, Shift-F10
    std::function<void()> exit_question;    // Shift-F10
    std::function<void()> topic_view;       // zq-te's F2
    std::function<void()> f3_action;        // writer's F3 (the pre-writing list)
    // F12: the text to read aloud; unset, the newest window holding text.
    std::function<std::string()> read_aloud_text;
    // A window box has just been drawn with its text (edit boxes excepted):
    // writer reads it aloud when SPEECH.CFG says `auto`.
    std::function<void(const TextWindow& window)> window_shown;
    // A program on the text screen (classview) shows the boxes of the output
    // and of the clearance wait itself; unset, they are windows on the
    // graphics screen.
    std::function<bool()> output_ask_retry;  // "Error writing to device.": true for retry
    std::function<void(const std::string& message)> output_show_error;
    std::function<void(bool waiting)> clearance_notice;  // the wait begins (true) or ends
};

ProgramHooks& hooks();
// The program's key reader: hooks().read_key, or read-and-drain when none is set.
pc::KeyCode read_key();
// Takes the waiting key, if there is one, straight from the keyboard (no
// hook sees it); true when it was Esc. For loops that Esc stops.
bool escape_taken();

}  // namespace zesta
