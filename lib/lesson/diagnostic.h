#pragma once
// A finding about a line of a file, reported as "file:line: message" (line 0
// leaves the number out), for checkers of lesson scripts and theme files.
#include <string>

#include "lib/text/text_file.h"

namespace zesta {

struct Diagnostic {
    std::string file;
    int line = 0;  // 1-based; 0 for the file as a whole
    std::string message;
};

std::string diagnostic_text(const Diagnostic& diagnostic);

// A diagnostic about the line of text at position (the cursor of a loaded file).
Diagnostic diagnostic_at(const std::string& file_name, const TextFile& file, const char* position,
                         std::string message);

}  // namespace zesta
