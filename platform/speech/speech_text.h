#pragma once
// The text of an utterance: a window's text in code page 437 as lines of
// UTF-8 (a backslash ends a line, empty lines are dropped), and the forms
// espeak-ng and the trace take.
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The lines of the text, each converted to UTF-8, control characters made
// blanks, runs of blanks made one and the ends trimmed; empty lines dropped.
std::vector<std::string> speech_lines(std::string_view cp437_text);

// SSML for espeak-ng: the lines, escaped, with a pause between lines.
std::string speech_ssml(const std::vector<std::string>& lines);

// The trace line: `speak "line" "line"...` (`"` and `\` escaped).
std::string speech_trace_line(const std::vector<std::string>& lines);

}  // namespace pc
