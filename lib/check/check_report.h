#pragma once
// The lesson checker's working parts: the report the checks add to, the
// files they read (never through the loader's exits: a missing file is a
// finding, not the end), and the room a message has on writer's screen.
#include <string>
#include <string_view>
#include <vector>

#include "lib/check/finding.h"
#include "lib/text/text_file.h"

namespace zesta::check {

class Report {
  public:
    void add(const std::string& file, int line, Severity severity, std::string message) {
        findings.push_back(Finding{file, line, severity, std::move(message)});
    }
    std::vector<Finding> findings;
    int files = 0;  // the files read
};

// A lesson file as the checker read it.
struct CheckedFile {
    std::string name;
    TextReadStatus status = TextReadStatus::missing;
    std::string bytes;  // as stored
    TextFile text;
    bool ok() const { return status == TextReadStatus::ok; }
};

// Reads the file (counted in the report when it is there). What went wrong
// is left to the caller, which knows what the file is for.
void checked_read(Report& report, CheckedFile& file, const std::string& name);
// Why a file could not be read, for a message.
std::string read_trouble(const CheckedFile& file);
// The file's first line ("" when it has none).
std::string first_line(const CheckedFile& file);

// The room a message window has beside the Sections list of writer's
// screen, in characters and text rows.
struct MessageRoom {
    int columns = 0;
    int rows = 0;
};
MessageRoom message_room(const std::vector<std::string>& sections);
// The Sections list's rows on the screen (its names, title and frame).
int sections_list_rows(int names);
constexpr int screen_rows = 28;

// How a text (backslashes breaking its display lines) wraps into columns.
struct TextFit {
    int rows = 0;
    std::string longest_word;
};
TextFit text_fit(std::string_view text, int columns);

// The message checks shared by script and theme texts: too tall for the room
// left after `below` rows (an entry box under it), a word wider than the
// window. Both warnings.
void check_message_fits(Report& report, const std::string& file, int line, std::string_view text,
                        const MessageRoom& room, int below, std::string_view what);

}  // namespace zesta::check
