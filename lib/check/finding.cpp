/*
 * Puts findings into words: a line for each one, and a summary that counts them by severity.
 */
#include "lib/check/finding.h"

#include <algorithm>

namespace zesta {
namespace {

const char* severity_word(Severity severity) {
    switch (severity) {
        case Severity::error: return "error";
        case Severity::warning: return "warning";
        case Severity::note: return "note";
    }
    return "error";
}

std::string counted(int count, const char* one, const char* many) {
    // 1 alone takes the singular, so zero reads "0 errors".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string finding_line(const Finding& finding) {
    std::string text = finding.file + ":";
    if (finding.line > 0) text += std::to_string(finding.line) + ":";
    return text + " " + severity_word(finding.severity) + ": " + finding.message;
}

int finding_count(const std::vector<Finding>& findings, Severity severity) {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [&](const Finding& f) { return f.severity == severity; }));
}

std::string finding_summary(const std::vector<Finding>& findings, int files) {
    // Notes are left out of the totals, so a lesson with nothing but notes reads "0 errors, 0
    // warnings".
    return counted(finding_count(findings, Severity::error), "error", "errors") + ", " +
           counted(finding_count(findings, Severity::warning), "warning", "warnings") + " in " +
           counted(files, "file", "files");
}

}  // namespace zesta
