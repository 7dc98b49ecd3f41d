#pragma once
// The lesson checker: walks a lesson script as writer reads it, section by
// section, against one theme file, and reports every place where the theme
// lacks a line the script asks for, holds more than the script reads, has
// more than 10 pre-writing prompts or a body block that does not match its
// prompts, or does not hold the fixed lines that the theme editor writes
// (so that a teacher can rework it). It also reports script faults that
// leave the student stuck: help lines where a help is expected, a message
// that nothing closes, a heading missing from the Sections list.
#include <string>
#include <vector>

#include "lib/lesson/diagnostic.h"
#include "lib/text/text_file.h"

namespace lessons {

struct WalkSummary {
    int prompts = 0;            // pre-writing prompts of the theme
    int body_pairs = 0;         // prompt pairs of its body block
    int required_entries = 0;   // the number of "pre"
    int instruction_lines = 0;  // lines of "theme.des" the theme editor steps over
    std::vector<std::string> sections;
};

// Walks `script` (standing on its first line) against `theme`; both are
// moved. Findings go to `problems`, each naming the theme file, its line and
// the script's section.
WalkSummary lesson_walk(const std::string& script_name, zesta::TextFile& script,
                        const std::string& theme_name, zesta::TextFile& theme,
                        std::vector<zesta::Diagnostic>& problems);

}  // namespace lessons
