#pragma once
// Key scripts: the text form that tests and automation type keys with.
// Tokens are separated by white space and `#` starts a comment:
//   "text"       each character one key (UTF-8, as its PC character; \" and \\ escape)
//   Enter, F10, S-F10, C-Left, ...   a named key (see pc_keys.cpp)
//   key:N        the raw BIOS word N (decimal or 0x hex)
//   [ ... ]      the keys inside typed ahead together
//   ~KEY         a key pressed while the program is busy
//   wait:N       N clock ticks pass with no key
//   snap:NAME    a snapshot NAME.png / NAME.txt
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct ScriptItem {
    enum class Kind { keys, wait, snap };
    Kind kind = Kind::keys;
    std::vector<uint16_t> words;  // keys: one word, or a [ ] group's words
    bool busy = false;            // keys: ~KEY, admitted by a status check
    uint32_t ticks = 0;           // wait
    std::string name;             // snap
};

// Parses a whole script. On a fault returns false with `error` naming the
// line and the token ("line 3: unknown token \"Foo\"").
bool parse_key_script(std::string_view text, std::vector<ScriptItem>& items, std::string& error);

// The script text of items[first..]: parsing it gives the same items.
std::string format_key_script(const std::vector<ScriptItem>& items, size_t first);

}  // namespace pc
