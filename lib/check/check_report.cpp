/*
 * Gives the lesson checks their common ground: reading a file into a CheckedFile, putting a failed
 * read into words, and judging whether a text fits the message window. For the last, message_room
 * turns the Sections names into a room in columns and rows, text_fit wraps a text to that width,
 * and check_message_fits compares the two and adds warnings to the Report. Nothing is kept between
 * calls: the caller owns the report and the files.
 */
#include "lib/check/check_report.h"

#include <algorithm>

#include "lib/window/window.h"
#include "lib/window/wrap.h"

namespace zesta::check {
namespace {

// Writer's screen: the title window above the messages (a line and its
// frame), the key labels below them, and a frame around each window.
constexpr int title_rows = 3;
constexpr int label_rows = 1;
constexpr int frame = 2;

}  // namespace

void checked_read(Report& report, CheckedFile& file, const std::string& name) {
    file.name = name;
    file.status = text_file_read(file.text, name, &file.bytes);
    // A file that is there but damaged or unreadable still counts as read.
    if (file.status != TextReadStatus::missing) ++report.files;
}

std::string read_trouble(const CheckedFile& file) {
    switch (file.status) {
        case TextReadStatus::ok: return "";
        case TextReadStatus::missing: return "is missing";
        case TextReadStatus::unreadable: return "cannot be read";
        case TextReadStatus::damaged: return "is damaged (a packed file cut short or too long)";
        case TextReadStatus::code_not_found: return "is a packed file that does not decode";
        case TextReadStatus::out_of_memory: return "is too big to read";
    }
    return "cannot be read";
}

std::string first_line(const CheckedFile& file) { return text_file_first_line(file.text); }

// 24 names make 28 rows, just the height of the screen; 25 make 29, which the script check
// reports.
int sections_list_rows(int names) { return names + frame + 2; }

MessageRoom message_room(const std::vector<std::string>& sections) {
    std::size_t widest = std::string_view("Sections").size();
    for (const std::string& name : sections) widest = std::max(widest, name.size());
    MessageRoom room;
    room.columns = max_table_columns - (static_cast<int>(widest) + frame) - frame - 1;
    // 28 - 3 - 1 - 2 leaves 22 text rows.
    room.rows = screen_rows - title_rows - label_rows - frame;
    return room;
}

TextFit text_fit(std::string_view text, int columns) {
    TextFit fit;
    columns = std::max(columns, 2);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('\\', start), text.size());
        std::string_view line = text.substr(start, end - start);
        ++fit.rows;
        while (static_cast<int>(line.size()) > columns) {
            const WrapBreak at = wrap_find_break(line, columns);
            ++fit.rows;
            // Going on by at least one character keeps the loop finite, whatever break is found.
            line = line.substr(static_cast<std::size_t>(std::max(at.next, 1)));
        }
        // The wrapping above has used up `line`, so the words are taken from the whole display
        // line again.
        for (std::size_t w = 0; w < text.substr(start, end - start).size();) {
            const std::string_view piece = text.substr(start, end - start);
            const std::size_t word_end = std::min(piece.find(' ', w), piece.size());
            if (word_end - w > fit.longest_word.size())
                fit.longest_word = std::string(piece.substr(w, word_end - w));
            w = word_end + 1;
        }
        // Tested after the row is counted: an empty text has 1 row, and a closing backslash adds
        // an empty row.
        if (end >= text.size()) break;
        start = end + 1;
    }
    return fit;
}

void check_message_fits(Report& report, const std::string& file, int line, std::string_view text,
                        const MessageRoom& room, int below, std::string_view what) {
    const TextFit fit = text_fit(text, room.columns);
    // A word of exactly room.columns characters is already too wide: with 60 columns, 59
    // characters pass and 60 are reported.
    if (static_cast<int>(fit.longest_word.size()) >= room.columns) {
        report.add(file, line, Severity::warning,
                   std::string(what) + ": the word \"" + fit.longest_word.substr(0, 40) +
                       (fit.longest_word.size() > 40 ? "..." : "") + "\" (" +
                       std::to_string(fit.longest_word.size()) +
                       " characters) is wider than the message window (" +
                       std::to_string(room.columns - 1) + "): it is drawn past its edge");
    }
    // Can fall below zero when the box is taller than the room; the message then shows 0.
    const int room_rows = room.rows - below;
    if (fit.rows > room_rows) {
        report.add(file, line, Severity::warning,
                   std::string(what) + " wraps to " + std::to_string(fit.rows) +
                       " rows; the screen has room for " + std::to_string(std::max(room_rows, 0)) +
                       (below > 0 ? " beside its entry box" : ""));
    }
}

}  // namespace zesta::check
