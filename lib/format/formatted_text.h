#pragma once
// Formatted texts: a lesson or theme template whose "%s" markers are filled
// with the student's words. The insert is capitalised where a marker starts a
// sentence, so an answer typed in lower case still reads properly there. A
// built text ends like a string list (NUL, then LF), ready for a window.
#include <cstddef>
#include <memory>

namespace zesta {

struct FormattedText {
    bool owns_text = false;  // true when text was built here
    char* text = nullptr;    // the result, or the template itself
    std::unique_ptr<char[]> built;
};

// Up to three "%s" markers are replaced by insert; further markers and any
// other per cent sign stay as they stand. Without a marker the record holds
// the template itself (not owned, no LF added).
FormattedText formatted_text_make(char* template_text, const char* insert);
void formatted_text_free(FormattedText& formatted);

// Whether a marker at offset position of text starts a sentence: walking
// back, a full stop, a backslash (a display line break) or the template's
// start comes before any letter or digit.
bool formatted_text_starts_sentence(const char* text, std::size_t position);

}  // namespace zesta
