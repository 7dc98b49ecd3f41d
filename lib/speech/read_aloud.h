#pragma once
// Read aloud in the programs: F12 reads the newest window that holds text
// and F12 again stops it; any other key stops it too. The programs' key
// readers (and the library's own key loops: the key prompt, the edit box)
// hand each key they read to read_aloud_key, so F12 never reaches a
// section. With SPEECH.CFG saying `auto`, the program speaks windows as
// they appear (ProgramHooks::window_shown).
#include <functional>
#include <string>

#include "lib/window/window.h"
#include "platform/bios/bios.h"

namespace zesta {

// True when the key was F12 and has been acted on (the caller reads the
// next key instead); any other key stops the speech and gives false.
bool read_aloud_key(pc::KeyCode key);

// What a window says: its title, then its text (a backslash between lines);
// an edit box's buffer.
std::string window_spoken_text(const TextWindow& window);

// The text of the edit box being edited, when it holds any and no newer
// window that `skip` does not rule out says something over it ("" otherwise).
std::string read_aloud_edited_text(const WindowTable& table,
                                   const std::function<bool(WindowHandle)>& skip = {});

// The text of the newest window on screen that says something and that
// `skip` (when set) does not rule out; an edit box only when it holds text.
std::string read_aloud_newest_text(const WindowTable& table,
                                   const std::function<bool(WindowHandle)>& skip = {});

// Auto mode: speaks the text after what is being spoken (nothing in the
// other modes).
void read_aloud_shown(std::string_view text);

}  // namespace zesta
