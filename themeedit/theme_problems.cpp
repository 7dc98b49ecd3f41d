/*
 * Checks the saved theme by name, drops mere notes and joins the remaining findings into the text
 * of one window. Its handle goes back to the caller, which has to close it; 0 means nothing was
 * found or no window could be opened.
 */
#include "themeedit/theme_problems.h"

#include <string>

#include "lib/check/lesson_check.h"
#include "lib/window/window_draw.h"
#include "themeedit/screen_windows.h"

namespace zqte {
namespace {

// The window holds a screen's worth; the rest is left to `zesta check`.
constexpr int most_shown = 6;

std::string problem_text(const std::vector<zesta::Finding>& problems) {
    std::string text;
    int shown = 0;
    for (const zesta::Finding& problem : problems) {
        // With 9 findings, six are listed and the seventh pass adds "... and 3 more"; with exactly
        // 6 the loop ends first and no such line appears.
        if (shown == most_shown) {
            text += "\\... and " + std::to_string(problems.size() - most_shown) +
                    " more: \"zesta check\" lists them all.";
            break;
        }
        if (shown++ > 0) text += "\\";
        text += (problem.line > 0 ? "Line " + std::to_string(problem.line) + ": " : std::string()) +
                (problem.severity == zesta::Severity::error ? "error: " : "warning: ") +
                problem.message;
    }
    return text;
}

}  // namespace

WindowHandle show_theme_problems(EditorState& state) {
    std::vector<zesta::Finding> problems;
    for (zesta::Finding& finding : zesta::lesson_check_theme(state.theme_name))
        if (finding.severity != zesta::Severity::note) problems.push_back(std::move(finding));
    if (problems.empty()) return 0;
    const WindowHandle window = window_with(problem_text(problems));
    if (window == 0) return 0;
    zesta::window_set_title(windows(), window, "Problems in " + state.theme_name);
    show(window, 0, 4, 4, 15);
    return window;
}

}  // namespace zqte
