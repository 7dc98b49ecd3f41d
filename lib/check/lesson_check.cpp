#include "lib/check/lesson_check.h"

#include <algorithm>
#include <map>

#include "lib/check/checks.h"
#include "platform/dos/dos.h"

namespace zesta {
namespace {

// Each file's findings together, in the order writer meets the files, and
// by line within a file.
void sort_by_place(std::vector<Finding>& findings) {
    std::map<std::string, std::size_t> order;
    for (const Finding& finding : findings) order.emplace(finding.file, order.size());
    std::stable_sort(findings.begin(), findings.end(), [&](const Finding& a, const Finding& b) {
        const std::size_t fa = order[a.file], fb = order[b.file];
        return fa != fb ? fa < fb : a.line < b.line;
    });
}

}  // namespace

LessonCheck lesson_check() {
    check::Report report;
    check::CheckedFile script;
    check::check_startup(report, script);
    if (script.ok()) {
        const check::ScriptFacts facts = check::check_script(report, script);
        check::check_themes(report, script, facts);
    }
    check::check_pictures(report);
    sort_by_place(report.findings);
    return LessonCheck{std::move(report.findings), report.files};
}

std::vector<Finding> lesson_check_theme(const std::string& theme_file) {
    check::Report report;
    check::CheckedFile title, script;
    checked_read(report, title, "title");
    if (title.ok()) checked_read(report, script, check::first_line(title));
    if (!script.ok()) return {};
    // The script's own findings are not the theme's: they go to a report of
    // their own.
    check::Report script_report;
    const check::ScriptFacts facts = check::check_script(script_report, script);
    check::check_themes(report, script, facts);
    std::vector<Finding> found;
    for (Finding& finding : report.findings)
        if (pc::dos_equal_ignoring_case(finding.file, theme_file)) found.push_back(std::move(finding));
    sort_by_place(found);
    return found;
}

}  // namespace zesta
