#pragma once
// Reading a text-mode screen dump (NAME.txt of a snap: in text mode): 25 rows
// of characters, each followed by its 80 attributes in hex.
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct TextScreen {
    std::vector<std::string> rows;        // 25 rows, trailing blanks removed
    std::vector<std::string> attributes;  // 25 lines of 160 hex digits
    bool valid = false;

    // Row and column from 1, as on the screen.
    const std::string& row(int number) const { return rows.at(number - 1); }
    uint8_t attribute(int column, int row) const;
    // The characters of a row from a column on, up to the end of the row.
    std::string text_from(int column, int row) const;
};

// The dump the program left as NAME.txt in folder; valid is false when it is
// missing or not a text-mode dump.
TextScreen read_text_screen(const std::string& folder, const std::string& name);

// The screen's characters as one text, a row a line, for failure messages.
std::string screen_text(const TextScreen& screen);

}  // namespace e2e
