#pragma once
// Choosing the theme file: the chooser of the theme files that may be
// edited, the preview on F1, the naming of a new theme, and the finding of
// the sample theme (the first packed one, which is never edited).
#include <string>
#include <string_view>
#include <vector>

#include "themeedit/editor_state.h"

namespace zqte {

// A theme file's name, and what the chooser shows of it.
struct ThemeEntry {
    std::string name;       // the name before ".thm"
    std::string file_name;  // the file's own name ("A.thm" and "a.thm" are two themes)
};

// The plain, writable "*.thm" files whose name before ".thm" is a name the
// teacher could type, sorted by that name bytewise.
std::vector<ThemeEntry> editable_themes();

// 1 to 8 characters DOS allows in a file name (no blank, dot or slash).
bool theme_name_acceptable(std::string_view name);

// A theme file without its owner's write bit: never reworked.
bool theme_read_only(const std::string& file_name);

enum class ThemeKind { unreadable, plain, packed };
// What the file's head says (a whole packed header, or plain text); a folder
// or a missing file is unreadable.
ThemeKind theme_kind(const std::string& file_name);

struct ThemeChoice {
    bool new_theme = true;
    std::string file_name;  // the chosen theme's file (empty for "New Theme")
};
ThemeChoice choose_theme_to_edit(EditorState& state);
// The F1 action of the chooser: entry 0 is "New Theme".
void preview_theme_entry(const std::vector<ThemeEntry>& themes, int entry);
// The file name of the teacher's new theme, with its ".thm"; asked again
// until it is a name that can be written.
std::string ask_theme_name(EditorState& state);
void find_sample_theme(EditorState& state);

}  // namespace zqte
