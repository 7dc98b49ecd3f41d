/*
 * Wraps a text by cutting rows off its front until the rest fits.
 */
#include "tools/common/text_rows.h"

namespace zesta {

std::vector<std::string> break_at_blanks(std::string_view text, std::size_t width) {
    std::vector<std::string> rows;
    while (text.size() > width) {
        // Position width itself is searched, so a word that exactly fills the row stays whole:
        // "hello world" at width 5 gives "hello" and "world".
        std::size_t blank = text.find_last_of(' ', width);
        if (blank == std::string_view::npos) {
            rows.emplace_back(text.substr(0, width));
            text.remove_prefix(width);
        } else {
            rows.emplace_back(text.substr(0, blank));
            text.remove_prefix(blank + 1);
        }
    }
    rows.emplace_back(text);
    return rows;
}

}  // namespace zesta
