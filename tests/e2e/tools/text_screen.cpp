/*
 * Parses a snapped text screen into rows of characters and rows of hex attributes, which the
 * 1-based accessors then index. Reading takes lines in pairs, and only a dump of exactly 25 pairs
 * becomes valid.
 */
#include "tests/e2e/tools/text_screen.h"

#include <sstream>

#include "tests/e2e/support/run.h"

namespace e2e {

uint8_t TextScreen::attribute(int column, int row) const {
    const std::string& line = attributes.at(row - 1);
    // Two hex digits per column: column 80 starts at offset 158, the last pair of the 160.
    return static_cast<uint8_t>(std::stoi(line.substr((column - 1) * 2, 2), nullptr, 16));
}

std::string TextScreen::text_from(int column, int row) const {
    const std::string& line = rows.at(row - 1);
    // Trailing blanks are cut from rows, so a column past the end gives an empty string instead of
    // a throw from substr.
    return column - 1 < static_cast<int>(line.size()) ? line.substr(column - 1) : std::string();
}

TextScreen read_text_screen(const std::string& folder, const std::string& name) {
    TextScreen screen;
    std::istringstream in(read_file(folder + "/" + name + ".txt"));
    std::string characters, attributes;
    while (std::getline(in, characters) && std::getline(in, attributes)) {
        if (attributes.size() != 160) return screen;
        screen.rows.push_back(characters);
        screen.attributes.push_back(attributes);
    }
    screen.valid = screen.rows.size() == 25;
    return screen;
}

std::string screen_text(const TextScreen& screen) {
    std::string text;
    for (const auto& row : screen.rows) text += "|" + row + "\n";
    return text;
}

}  // namespace e2e
