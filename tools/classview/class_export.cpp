#include "tools/classview/class_export.h"

#include <cctype>
#include <cstring>
#include <memory>

#include "lib/output/output.h"
#include "lib/text/text_file.h"
#include "platform/dos/dos.h"

namespace zesta {
namespace {

constexpr std::size_t dos_name_length = 8;

std::string file_name_from(std::string_view text, const char* fallback) {
    std::string name;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte) && name.size() < dos_name_length)
            name += static_cast<char>(std::toupper(byte));
    }
    return (name.empty() ? std::string(fallback) : name) + ".TXT";
}

// writer's output screen pops the paragraph up over the full width of its
// window table, whose wrap leaves one column for the frame.
constexpr int paragraph_wrap_columns = max_table_columns - 1;

// As writer's output screen does it: one window wraps the paragraph (the
// wrap ends its lines with NULs), and the output window takes the wrapped
// text as a string list, so its width is that of the longest line. Returns
// the wrapping window; the output window follows it, and closing the first
// closes both.
WindowHandle paragraph_windows(WindowTable& table, const std::string& paragraph) {
    auto text = std::make_unique<char[]>(paragraph.size() + 2);
    std::memcpy(text.get(), paragraph.data(), paragraph.size());
    text[paragraph.size()] = '\0';
    text[paragraph.size() + 1] = '\n';
    const WindowHandle wrapping = window_open(table);
    if (wrapping == 0) return 0;
    window_add_text(table, wrapping, text.get());
    window_wrap(*table.window(wrapping), paragraph_wrap_columns);
    window_own_text(table, wrapping, std::move(text));
    return wrapping;
}

int write_document(WindowTable& table, const ExportedParagraph& paragraph, int format) {
    output_set_name_text(paragraph.name);
    const WindowHandle wrapping = paragraph_windows(table, paragraph.paragraph);
    const WindowHandle output = wrapping != 0 ? window_open(table) : 0;
    if (output != 0) window_add_text_list(table, output, table.window(wrapping)->lines.front().text);
    const int failed = output_write_document(table, output, format);
    if (wrapping != 0) window_close_from(table, wrapping);
    return failed;
}

}  // namespace

std::string student_file_name(std::string_view name) { return file_name_from(name, "STUDENT"); }

std::string student_file_name_free(std::string_view name) {
    return student_file_name_free(
        name, [](const std::string& file) { return pc::dos_file_size(file) >= 0; });
}

std::string class_file_name(std::string_view filter) { return file_name_from(filter, "CLASS"); }

std::string printer_path() {
    constexpr const char* config = "PRINTER.CFG";
    if (pc::dos_file_size(config) < 0) return {};
    TextFile file;
    text_file_load(file, config);
    std::string path = text_file_first_name(file);
    text_file_free(file);
    return path;
}

int export_paragraphs(WindowTable& table, const std::vector<ExportedParagraph>& paragraphs,
                      const std::string& path, int format, const std::string& job_title) {
    for (;;) {
        if (output_open(table, path, job_title) != 0) return 1;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            if (i > 0 && format != output_printer && output_write_separator(table) != 0) return 1;
            if (write_document(table, paragraphs[i], format) != 0) return 1;
        }
        const int closed = output_close(table);
        if (closed != output_send_again) return closed;
    }
}

}  // namespace zesta
