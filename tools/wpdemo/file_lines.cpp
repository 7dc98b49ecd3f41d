/*
 * Copies the shown part of each loaded line into a string of its own, so the result outlives the
 * TextFile freed here.
 */
#include "tools/wpdemo/file_lines.h"

#include "lib/text/text_file.h"
#include "tools/wpdemo/layout.h"

namespace zesta {

std::vector<std::string> file_lines_load(const std::string& path) {
    std::vector<std::string> lines;
    TextFile file;
    text_file_load(file, path);
    for (const char* line = file.line; line; line = text_file_next_line(file))
        lines.emplace_back(shown_line(line));
    text_file_free(file);
    return lines;
}

}  // namespace zesta
