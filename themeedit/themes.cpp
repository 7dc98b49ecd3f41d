/*
 * Finds the themes in the current folder, sorts them by what they hold and lets the teacher pick
 * or name one. A file's first bytes and its size decide its kind: the first packed theme serves as
 * the sample, while plain, writable ones with acceptable names are offered for editing. The menu
 * and the typed name apply the same tests, so neither can lead to a packed or read-only theme.
 * Both hand back a file name only; nothing is written here.
 */
#include "themeedit/themes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "lib/menu/pointer_menu.h"
#include "lib/text/unpack.h"
#include "lib/window/window_draw.h"
#include "platform/dos/dos.h"
#include "themeedit/screen_windows.h"

namespace zqte {
namespace {

constexpr std::string_view theme_extension = ".thm";
constexpr std::size_t theme_name_max = 8;

// The name before ".thm" (in any case); none for another extension.
bool name_before_extension(const std::string& file_name, std::string& name) {
    // "<=" also refuses a file called just ".thm", so a name that is returned has at least one
    // character.
    if (file_name.size() <= theme_extension.size()) return false;
    const std::size_t stem = file_name.size() - theme_extension.size();
    for (std::size_t i = 0; i < theme_extension.size(); ++i) {
        const char c = file_name[stem + i];
        // Only the file's letter is lowered, since theme_extension is already in small letters:
        // "ESSAY.THM" gives "ESSAY", its own case kept.
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != theme_extension[i]) return false;
    }
    name = file_name.substr(0, stem);
    return true;
}

// Every "*.thm" among the normal files, in directory order.
std::vector<std::string> theme_files() {
    std::vector<std::string> names;
    pc::FindData found;
    for (bool more = pc::dos_find_first("*.thm", 0, found); more; more = pc::dos_find_next(found))
        names.push_back(found.name);
    return names;
}

}  // namespace

bool theme_name_acceptable(std::string_view name) {
    if (name.empty() || name.size() > theme_name_max) return false;
    // The cast keeps characters above 127 from reaching the test as negative numbers where char is
    // signed.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return pc::dos_name_character(static_cast<unsigned char>(c));
    });
}

bool theme_read_only(const std::string& file_name) {
    const int attributes = pc::dos_attributes(file_name);
    // A negative result is a failed lookup, not a set of bits; without the first test its
    // sign-extended bits could pass for read-only. A missing file therefore counts as not
    // read-only.
    return attributes >= 0 && (attributes & pc::attr_read_only) != 0;
}

ThemeKind theme_kind(const std::string& file_name) {
    const int attributes = pc::dos_attributes(file_name);
    if (attributes < 0 || (attributes & pc::attr_directory) != 0) return ThemeKind::unreadable;
    const int handle = pc::dos_open(file_name, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) return ThemeKind::unreadable;
    // Zeroed because a file shorter than the header fills only part of it; the count actually read
    // is passed on with it.
    uint8_t head[zesta::packed_header_size] = {};
    const int got = pc::dos_read(handle, head, sizeof head);
    // Seeking to the end yields the file's size, so this must come after the header has been read
    // from the start.
    const int64_t size = pc::dos_seek(handle, 0, pc::SeekFrom::end);
    pc::dos_close(handle);
    // Tested only after the close, so that a failed read or seek does not leave the handle open.
    if (got < 0 || size < 0) return ThemeKind::unreadable;
    // The loader's own test: a plain theme titled "KWL: ..." is no sample.
    return zesta::packed_header(head, static_cast<std::size_t>(got), static_cast<uint64_t>(size),
                                zesta::text_file_max_length)
               ? ThemeKind::packed
               : ThemeKind::plain;
}

std::vector<ThemeEntry> editable_themes() {
    std::vector<ThemeEntry> themes;
    for (const std::string& file_name : theme_files()) {
        ThemeEntry entry{{}, file_name};
        if (!name_before_extension(file_name, entry.name) || !theme_name_acceptable(entry.name))
            continue;
        // The kind is tested by opening the file, so packed, unreadable and directory entries drop
        // out here, before the menu is built.
        if (theme_kind(file_name) == ThemeKind::plain && !theme_read_only(file_name))
            themes.push_back(entry);
    }
    std::sort(themes.begin(), themes.end(), [](const ThemeEntry& a, const ThemeEntry& b) {
        // Two files can share a name when only the case of their extensions differs, such as
        // "a.THM" and "a.thm"; the full file name then settles their order.
        return a.name != b.name ? a.name < b.name : a.file_name < b.file_name;
    });
    return themes;
}

void find_sample_theme(EditorState& state) {
    for (const std::string& file_name : theme_files()) {
        if (theme_kind(file_name) != ThemeKind::packed) continue;
        // The first packed theme in directory order wins. When there is none, sample_theme is left
        // as it was.
        state.sample_theme = zesta::text_file_load(file_name);
        return;
    }
}

void preview_theme_entry(const std::vector<ThemeEntry>& themes, int entry) {
    const WindowHandle box = zesta::window_open(windows());
    if (box == 0) return;
    std::unique_ptr<TextFile> theme;
    // Entry 0 is the "New Theme" line, so entry n stands for themes[n - 1]; the range is checked
    // before that index is used.
    if (entry <= 0 || entry > static_cast<int>(themes.size())) {
        zesta::window_add_text_copy(windows(), box,
                                    "Select this if you wish to create a new theme file.");
    } else {
        theme = zesta::text_file_load(themes[static_cast<std::size_t>(entry - 1)].file_name);
        // One text, so that the two backslashes leave one empty line.
        zesta::window_add_text_copy(
            windows(), box,
            "Selecting this will let you edit the theme file that begins like this:\\\\" +
                std::string(theme && theme->line ? theme->line : ""));
    }
    // Waits on a count of 50 for each row, twice that of message_box.
    key_prompt_for_rows(pop_up(box, 3, 3, 0, 12), 50);
    zesta::window_close_from(windows(), box);
}

ThemeChoice choose_theme_to_edit(EditorState&) {
    const WindowHandle heading = window_with("Select the file name to edit");
    show(heading, 0, 4, 3, 15);
    show(window_with("Use arrow keys to move pointer to the theme file you want to edit and press "
                     "ENTER. Select \"New Theme\" to create a new theme file."),
         0, 5, 0, 14);
    const std::vector<ThemeEntry> themes = editable_themes();
    const WindowHandle list = window_with("New Theme");
    const WindowHandle scroll_bar = zesta::window_open(windows());
    // Names are added in the order of the sorted vector, after "New Theme". The preview and the
    // final choice both turn a menu position into an index, so the two orders must stay the same.
    for (const ThemeEntry& theme : themes) zesta::window_add_text_copy(windows(), list, theme.name);
    zesta::window_set_indent(windows(), list, 4);
    zesta::window_set_indent(windows(), scroll_bar, 1);
    const int rows = zesta::window_show(windows(), list, 2, 4, 1, 15, 0);
    // The bar takes the row count that showing the list returned, so the list has to be shown
    // first.
    zesta::window_set_rows(windows(), scroll_bar, rows);
    show(scroll_bar, 2, 4, 1, 15);

    std::unique_ptr<zesta::PointerMenu> menu = zesta::pointer_menu_create(windows(), list);
    // Stays 0, the "New Theme" entry, when no menu could be created.
    int chosen = 0;
    if (menu) {
        zesta::PointerMenu& running = *menu;
        // The callback reads the menu's current entry at the time it is called, not when it is set
        // up. Its references stay valid because themes and the menu outlive the run.
        zesta::pointer_menu_run(running, scroll_bar, [&themes, &running](const char*) {
            preview_theme_entry(themes, running.current);
        });
        // Copied out before the menu is destroyed, as running refers into it.
        chosen = running.current;
        zesta::pointer_menu_destroy(menu);
    }
    // The handle of the instructions window was not kept, so closing from the heading is the only
    // close made here for the windows opened above.
    zesta::window_close_from(windows(), heading);
    if (chosen <= 0 || chosen > static_cast<int>(themes.size())) return {};
    return {false, themes[static_cast<std::size_t>(chosen - 1)].file_name};
}

std::string ask_theme_name(EditorState&) {
    // The text holds a zero byte before its newline, so a plain string copy of it would lose the
    // end.
    static const char help[] = "Enter a unique file name for your new theme file.\0\n";
    for (;;) {
        const WindowHandle prompt = window_with("Enter the new theme file name.");
        show(prompt, 0, 4, 3, 15);
        // Eight blanks make the field eight characters wide.
        std::array<char, 13> name{};
        std::memcpy(name.data(), "        ", theme_name_max);
        // Index 8 keeps its zero from the initialiser and ends the eight blanks; the newline goes
        // after it, at index 9. Reading the buffer as a string therefore stops before the newline.
        name[theme_name_max + 1] = '\n';
        const WindowHandle field = zesta::window_open(windows());
        zesta::window_make_edit_box(windows(), field, 1, name.data(), name.size(), help,
                                    pc::key_home);
        zesta::window_show(windows(), field, 2, 4, 0, 15, 0);
        zesta::window_close_from(windows(), prompt);

        const std::string typed = name.data();
        const std::string file_name = typed + std::string(theme_extension);
        // The order matters: the name's form is checked before the file is looked up. The
        // attribute test comes before theme_kind because a missing file also counts as unreadable,
        // and a free name would otherwise be refused.
        if (!theme_name_acceptable(typed)) {
            message_box("Please type a file name of 1 to 8 characters, with no blanks, dots or "
                        "slashes.");
        } else if (pc::dos_attributes(file_name) >= 0 &&
                   theme_kind(file_name) != ThemeKind::plain) {
            // Reworking the packed sample would make it plain.
            message_box("That theme file cannot be edited. Please type another name.");
        } else if (theme_read_only(file_name)) {
            // Somebody protected it: the rework would replace it all the same.
            message_box("That theme file is read-only. Please type another name.");
        } else {
            // Reached by a free name and by an existing plain, writable theme; open_theme_output
            // tells them apart and loads the old text for the second.
            return file_name;
        }
    }
}

}  // namespace zqte
