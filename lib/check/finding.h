#pragma once
// What the lesson checker finds, one line each in the form compilers use:
// "FILE:LINE: error: ..." for what stops or breaks a lesson for students,
// "warning" for what looks wrong, "note" for what is worth knowing and no
// problem (a theme in LF-only or UTF-8 form).
#include <string>
#include <vector>

namespace zesta {

enum class Severity { error, warning, note };

struct Finding {
    std::string file;
    int line = 0;  // 1-based; 0 for the file as a whole
    Severity severity = Severity::error;
    std::string message;
};

// "FILE:LINE: error: message" (no LINE for a whole file).
std::string finding_line(const Finding& finding);

int finding_count(const std::vector<Finding>& findings, Severity severity);

// "2 errors, 3 warnings in 9 files".
std::string finding_summary(const std::vector<Finding>& findings, int files);

}  // namespace zesta
