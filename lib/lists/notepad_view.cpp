// The Writing Notepad as a typed list: only the sentences that are not in
// the Paragraph Draft are listed, unless a list entry is being edited.
#include "lib/editbox/editbox.h"
#include "lib/lists/list_frame.h"
#include "lib/lists/list_paging.h"
#include "lib/lists/lists.h"
#include "lib/screen/screen.h"
#include "lib/window/window_draw.h"

namespace zesta {
namespace {

constexpr int bar_colour = 1;
constexpr int arrow_colour = 4;

NotepadListing listing_of(const LessonLists& lists, int list_editing) {
    NotepadListing listing;
    for (std::size_t i = 0; i < listing.filled.size(); ++i) {
        listing.filled[i] = lists.notepad[i][0] != '\0';
        listing.in_draft[i] = lists.draft_position[i] != 0;
    }
    listing.list_editing = list_editing;
    return listing;
}

bool in_list(int index) { return index >= 0 && index < list_slots; }

// An entry that goes on the page: inside the list, listed and not empty.
bool shown(const NotepadListing& listing, int index) {
    return in_list(index) && listing.listed(index) &&
           listing.filled[static_cast<std::size_t>(index)];
}

// Sets the editor's list-editing switch for one call and puts it back.
class ListEditingOverride {
  public:
    explicit ListEditingOverride(bool off) : saved_(edit_box_settings().list_editing), off_(off) {
        if (off_) edit_box_settings().list_editing = 0;
    }
    ~ListEditingOverride() {
        if (off_) edit_box_settings().list_editing = saved_;
    }
    ListEditingOverride(const ListEditingOverride&) = delete;
    ListEditingOverride& operator=(const ListEditingOverride&) = delete;

  private:
    int16_t saved_;
    bool off_;
};

}  // namespace

int notepad_view(WindowTable& table, const LessonLists& lists, WindowHandle handle, int highlight,
                 int mode) {
    TextWindow* window = window_select(table, handle);
    if (!window || !window->on_screen()) return 0;
    KernelSettingsGuard settings;
    // Without a draft window nothing is in a draft to edit: the entry being
    // edited is the one after the list.
    const bool no_draft = lists.draft_window == 0 || table.window(lists.draft_window) == nullptr;
    const bool editing_without_draft = no_draft && edit_box_settings().list_editing == 1;
    ListEditingOverride list_editing(editing_without_draft);

    const auto [h, no_bar] = list_highlight(highlight, mode);
    const NotepadListing listing = listing_of(lists, edit_box_settings().list_editing);
    const int last = notepad_last(listing, editing_without_draft ? 1 : 0);
    const ShownRange remembered{window->first_shown_entry, window->last_shown_entry};
    const int rows = window->rows;

    int start = notepad_page_start(listing, last, rows, h);
    if (remembered.holds(h) && mode == 0) {
        start = remembered.first;
        if (no_bar) {
            int row = 1;
            for (int i = start; i < h; ++i)
                if (shown(listing, i)) ++row;
            scroll_bar(table, lists.list_scroll_bar, remembered.first, remembered.last, last, h);
            return list_row_y(table, *window, row);
        }
    }

    list_frame_draw(table, handle, "keyboard.def");
    list_rows_viewport(table, *window, table.cell_width / 2);
    window_select_font(table);
    float y = 0;  // the title's row
    list_title_draw(table, *window, y);

    // The first and last listed entries, for the arrows.
    int first_listed = -1, last_listed = -1;
    for (int i = 0; i <= last && in_list(i); ++i) {
        if (!shown(listing, i)) continue;
        if (first_listed < 0) first_listed = i;
        last_listed = i;
    }

    ListDump dump;
    int on_page = 0, drawn_first = -1, drawn_last = start;
    int result_row = -1;
    for (int i = start; i <= last && in_list(i) && on_page < rows - 1; ++i) {
        if (!shown(listing, i)) continue;
        y += table.cell_height;
        ++on_page;
        if (i == h) {
            result_row = on_page;
            if (mode == 1) list_bar(table, *window, y, 2, bar_colour);
        }
        std::string flags;
        bgi::moveto(0, static_cast<int>(y));
        if (on_page == 1 && i != first_listed) {
            list_arrow_here(table, ListArrow::up, arrow_colour);
            flags = "up";
        } else if (on_page == rows - 1 && i != last_listed) {
            list_arrow_here(table, ListArrow::down, arrow_colour);
            flags = "down";
        }
        bgi::setcolor(window->text_colour);
        const std::string_view text = list_entry_text(lists.notepad[static_cast<std::size_t>(i)]);
        window_draw_text(table, text);
        dump.row(i, text, flags);
        if (drawn_first < 0) drawn_first = i;
        drawn_last = i;
    }
    if (result_row < 0 && on_page < rows - 1) {
        // The place where a new entry will be typed.
        y += table.cell_height;
        result_row = on_page + 1;
        list_bar(table, *window, y, 2, bar_colour);
        dump.row(h, "", "new");
    }
    if (result_row < 0) result_row = on_page;
    if (drawn_first < 0) drawn_first = start;
    window->first_shown_entry = static_cast<int16_t>(drawn_first);
    window->last_shown_entry = static_cast<int16_t>(drawn_last);
    dump.store(*window, drawn_first, drawn_last, h);
    scroll_bar(table, lists.list_scroll_bar, drawn_first, drawn_last, last, h);
    return list_row_y(table, *window, result_row);
}

}  // namespace zesta
