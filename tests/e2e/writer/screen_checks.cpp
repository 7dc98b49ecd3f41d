/*
 * Turns a snapshot's text dump and its picture into values that tests can compare. A dump is read
 * as lines in which each "window " header opens a block of indented lines, so the lookups scan
 * from the top and tie what they find to the latest header. The picture side works in two steps:
 * pixel rows holding text are collected first and then grouped into bands. Nothing is kept between
 * calls.
 */
#include "tests/e2e/writer/screen_checks.h"

#include <cstdio>
#include <sstream>

namespace e2e {
namespace {

WindowRect header_rect(const std::string& header) {
    WindowRect rect;
    int handle = 0;
    // All five numbers must convert; on a partial match some coordinates may be filled while found
    // stays false, so callers have to look at found first.
    rect.found = std::sscanf(header.c_str(), "window %d %d,%d,%d,%d", &handle, &rect.x1,
                             &rect.y1, &rect.x2, &rect.y2) == 5;
    return rect;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

WindowRect dump_window(const std::string& dump, const std::string& header_tail) {
    WindowRect found;
    // The scan runs on after a match, so the last window wins. The size test comes before the
    // subtraction, which would wrap around on a line shorter than the tail.
    for (const std::string& line : lines_of(dump))
        if (line.rfind("window ", 0) == 0 && line.size() >= header_tail.size() &&
            line.compare(line.size() - header_tail.size(), header_tail.size(), header_tail) == 0)
            found = header_rect(line);
    return found;
}

WindowRect dump_window_with_line(const std::string& dump, const std::string& line) {
    WindowRect found;
    const std::vector<std::string> lines = lines_of(dump);
    // Written as i + 1 < size because size - 1 would wrap around for an empty dump.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("window ", 0) == 0 &&
            (lines[i + 1].rfind("  \"" + line, 0) == 0 || lines[i + 1].rfind("  " + line, 0) == 0))
            found = header_rect(lines[i]);
    return found;
}

WindowRect dump_window_with_title(const std::string& dump, const std::string& title) {
    return dump_window_with_line(dump, "title \"" + title + "\"");
}

std::vector<int> dump_list_rows(const std::string& dump, const std::string& title) {
    std::vector<int> rows;
    bool inside = false;
    for (const std::string& line : lines_of(dump)) {
        // A header drops the rows gathered so far; the list's own frame line returns them before
        // the next header can.
        if (line.rfind("window ", 0) == 0) {
            inside = false;
            rows.clear();
        } else if (line == "  title \"" + title + "\"") {
            inside = true;
        } else if (inside && line.rfind("  row ", 0) == 0) {
            rows.push_back(std::stoi(line.substr(6)));
        }
        if (inside && line.rfind("  frame", 0) == 0) return rows;
    }
    return rows;
}

std::set<int> text_rows(const Picture& picture, uint32_t colour, int x_from, int x_to, int y_from,
                        int y_to) {
    std::set<int> rows;
    if (picture.empty()) return rows;
    // Half the pixels of the span: from x 100 to 300 a row with 100 or more in the colour counts
    // as a rule, not text.
    const int whole_line = (x_to - x_from) / 2;
    for (int y = y_from; y <= y_to; ++y) {
        int count = 0;
        for (int x = x_from; x <= x_to; ++x) count += picture.at(x, y) == colour;
        if (count > 0 && count < whole_line) rows.insert(y);
    }
    return rows;
}

std::vector<std::set<int>> row_bands(const std::set<int>& rows) {
    // A dot over an i may stand a row or two above its letter; rows of text
    // lie several rows apart.
    constexpr int widest_gap_in_a_row = 3;
    std::vector<std::set<int>> bands;
    // Far enough below row 0 that the first row opens a band, which bands.back() needs. Rows 10,
    // 11, 14, 20 give two bands: 14 is 3 after 11 and stays, 20 is 6 after 14 and starts anew.
    int previous = -100;
    for (int row : rows) {
        if (row - previous > widest_gap_in_a_row) bands.emplace_back();
        bands.back().insert(row);
        previous = row;
    }
    return bands;
}

}  // namespace e2e
