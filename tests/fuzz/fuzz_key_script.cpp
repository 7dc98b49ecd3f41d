// Key scripts come from test authors and automation: whatever the text, the
// parser either names a fault or gives items that its own formatting turns
// back into the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/key_script.h"

namespace {

bool same_items(const std::vector<pc::ScriptItem>& a, const std::vector<pc::ScriptItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].words != b[i].words || a[i].busy != b[i].busy ||
            a[i].ticks != b[i].ticks || a[i].name != b[i].name)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<pc::ScriptItem> items;
    std::string error;
    if (!pc::parse_key_script(text, items, error)) {
        if (error.empty()) std::abort();  // a fault must be named
        return 0;
    }
    for (std::size_t first = 0; first <= items.size(); first += items.size() / 2 + 1) {
        std::vector<pc::ScriptItem> again;
        if (!pc::parse_key_script(pc::format_key_script(items, first), again, error)) std::abort();
        const std::vector<pc::ScriptItem> rest(items.begin() + static_cast<long>(first),
                                               items.end());
        if (!same_items(rest, again)) std::abort();
    }
    return 0;
}
