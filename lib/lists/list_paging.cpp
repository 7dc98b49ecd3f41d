// Page arithmetic of the notebook and notepad views.
#include "lib/lists/list_paging.h"

#include <algorithm>

namespace zesta {

int notebook_last(const std::array<bool, list_slots>& filled, int highlight) {
    int last = list_last_index;
    while (last > 0 && !filled[static_cast<std::size_t>(last)]) --last;
    return highlight > last ? highlight : last;
}

int notebook_page_start(int last, int rows, int highlight) {
    const int s = last - rows + 2;
    if (s < 0) return 0;
    return std::min(s + 1, highlight);
}

int notepad_last(const NotepadListing& listing, int extra) {
    int last = list_last_index;
    while (last > 0 && (!listing.filled[static_cast<std::size_t>(last - 1)] ||
                        listing.in_draft[static_cast<std::size_t>(last)]))
        --last;
    return last + listing.list_editing + extra;
}

int notepad_page_start(const NotepadListing& listing, int last, int rows, int highlight) {
    // Back from last over rows listed entries; the page starts after the
    // last one counted (on it while a list entry is being edited).
    int p = std::min(last, list_slots - 1);
    int counted = 0;
    while (p >= 0) {
        if (listing.listed(p) && ++counted == rows) break;
        --p;
    }
    int start = p < 0 ? 0 : (listing.list_editing == 1 ? p : p + 1);
    return std::max(0, std::min(start, highlight));
}

}  // namespace zesta
