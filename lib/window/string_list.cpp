// String lists (NUL-ended lines closed by a line that begins with a line
// feed) without any drawing, so that tools with no screen can build them.
#include "lib/window/window.h"

namespace zesta {

std::size_t string_list_length(const char* list, std::size_t limit) {
    std::size_t at = 0;
    while (at < limit) {
        if (list[at] == '\n') return at + 1;
        while (at < limit && list[at] != '\0') ++at;
        ++at;  // past the NUL
    }
    return limit;
}

std::string string_list_of(std::string_view text) {
    std::string list(text);
    list += '\0';
    list += '\n';
    return list;
}

}  // namespace zesta
