#include "lib/lesson/diagnostic.h"

namespace zesta {

std::string diagnostic_text(const Diagnostic& diagnostic) {
    std::string text = diagnostic.file + ":";
    if (diagnostic.line > 0) text += std::to_string(diagnostic.line) + ":";
    return text + " " + diagnostic.message;
}

Diagnostic diagnostic_at(const std::string& file_name, const TextFile& file, const char* position,
                         std::string message) {
    return Diagnostic{file_name, text_file_line_number(file, position), std::move(message)};
}

}  // namespace zesta
