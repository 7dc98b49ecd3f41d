#include "lib/output/output.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "lib/format/formatted_text.h"
#include "lib/hooks.h"
#include "lib/output/output_boxes.h"
#include "platform/bios/bios.h"

namespace zesta {
namespace {

int output_handle = -1;
std::string output_path;  // of the open output
std::string name_text;

constexpr std::string_view line_end = "\r\n";
constexpr char form_feed = 12;

// A piece of an output part, and the blanks the screen wrap took out after it.
struct Piece {
    std::string_view text;
    int blanks_after = 0;
};
using Part = std::vector<Piece>;

// The paragraph from the window's first line on: pieces separated by runs of
// NULs (the blanks the wrap took out, or the end of a line), ended by an LF.
// A paragraph never comes near the bound; it only keeps a text without its
// closing LF from being walked past its end.
Part paragraph_part(const TextWindow& window) {
    constexpr std::size_t longest_paragraph = 65536;
    if (window.lines.empty()) return {{}};
    const char* const text = window.lines.front().text;
    Part part;
    std::size_t at = 0;
    while (at < longest_paragraph && text[at] != '\n') {
        const std::size_t length = strnlen(text + at, longest_paragraph - at);
        Piece piece{std::string_view(text + at, length), 0};
        at += length;
        int nuls = 0;
        while (at < longest_paragraph && text[at] == '\0') ++at, ++nuls;
        if (at < longest_paragraph && text[at] != '\n') piece.blanks_after = nuls;
        part.push_back(piece);
    }
    return part;
}

class OutputWriter {
  public:
    OutputWriter(WindowTable& table, int format, int indent)
        : table_(table), format_(format), indent_(indent) {}

    // False when the student aborted or pressed Esc.
    bool write_part(const Part& part) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (format_ == output_printer && !put(std::string(indent_, ' '))) return false;
            if (!put(part[i].text)) return false;
            if (format_ != output_paragraph_ends && !put(line_end)) return false;
            if (format_ == output_printer && !put(line_end)) return false;
            if (format_ == output_paragraph_ends && i + 1 < part.size() &&
                !put(std::string(part[i].blanks_after, ' ')))
                return false;
            if (escape_taken()) return false;
        }
        return put(line_end);
    }

    bool put(std::string_view text) {
        for (char c : text)
            if (output_put_char(table_, c) != 0) return false;
        return true;
    }

  private:
    WindowTable& table_;
    int format_;
    int indent_;
};

// A print job is titled with the name line, so that a teacher can tell the
// students' pages apart at a shared printer.
std::string print_job_title() { return name_text.empty() ? "Zesta" : "Zesta: " + name_text; }

int create_output(const std::string& path, const std::string& job_title) {
    if (pc::dos_is_device(path))
        return pc::dos_open_printer(path, job_title.empty() ? print_job_title() : job_title);
    return pc::dos_create_new(path);
}

void show_create_error(WindowTable& table, int error) {
    std::string message =
        "Error: %s. \\\\Check the printer if printing, or the filename if saving, and try again.";
    FormattedText formatted = formatted_text_make(message.data(), pc::dos_error_text(error));
    output_show_error(table, formatted.text);
}

// Ends a stopped or failed output: a file made here goes, a device stays.
int abandon_output() {
    pc::dos_close(output_handle);
    output_handle = -1;
    if (!pc::dos_is_device(output_path)) pc::dos_delete(output_path);
    return 1;
}

}  // namespace

std::string output_date_line(const pc::DosDateTime& now) {
    static const char* const weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char line[64];
    std::snprintf(line, sizeof line, "%s %s %2d %02d:%02d:%02d %04d", weekdays[now.weekday % 7],
                  months[(now.month + 11) % 12], now.day % 100, now.hour % 100, now.minute % 100,
                  now.second % 100, now.year % 10000);
    return line;
}

void output_set_name_text(const std::string& name) { name_text = name; }

int output_put_char(WindowTable& table, char character) {
    while (pc::dos_write(output_handle, &character, 1) != 1)
        if (!output_ask_retry(table)) return 1;
    return 0;
}

int output_open(WindowTable& table, const std::string& path, const std::string& job_title) {
    output_handle = create_output(path, job_title);
    if (output_handle < 0) {
        show_create_error(table, pc::dos_last_error());
        return 1;
    }
    output_path = path;
    return 0;
}

int output_write_document(WindowTable& table, WindowHandle handle, int format) {
    const TextWindow* window = window_select(table, handle);
    if (!window) return abandon_output();
    const int indent = window->width < 80 ? (80 - window->width) / 2 : 0;

    const std::string date = output_date_line(pc::dos_now());
    const std::vector<Part> output = {{{date, 0}}, {{name_text, 0}}, {{}}, paragraph_part(*window)};

    OutputWriter writer(table, format, indent);
    for (const Part& part : output)
        if (!writer.write_part(part)) return abandon_output();
    if (format == output_printer && !writer.put(std::string_view(&form_feed, 1)))
        return abandon_output();
    return 0;
}

int output_write_separator(WindowTable& table) {
    return OutputWriter(table, output_line_ends, 0).put(std::string_view(&form_feed, 1))
               ? 0
               : abandon_output();
}

int output_close(WindowTable& table) {
    const int closed = pc::dos_close(output_handle);
    output_handle = -1;
    if (closed == 0) return output_closed;
    // A spooler that refused the job has kept none of it, and a file that
    // could not be finished is incomplete: either is sent again whole.
    if (!pc::dos_is_device(output_path)) pc::dos_delete(output_path);
    return output_ask_retry(table) ? output_send_again : output_aborted;
}

int output_write_text(WindowTable& table, WindowHandle handle, const std::string& path,
                      int format) {
    if (!window_select(table, handle)) return 1;
    for (;;) {
        if (output_open(table, path) != 0) return 1;
        if (output_write_document(table, handle, format) != 0) return 1;
        const int closed = output_close(table);
        if (closed != output_send_again) return closed;
    }
}

}  // namespace zesta
