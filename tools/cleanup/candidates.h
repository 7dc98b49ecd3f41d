#pragma once
// Which directory entries cleanup treats as student work files, and where
// their names stand in the list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zesta {

// The directory search that finds the candidates: names without an
// extension, among normal files.
constexpr const char* candidate_pattern = "*.";

// A work file as writer makes it: a plain file (attributes 0 or the archive
// bit alone) whose name DOS could have held without an extension (one to
// eight characters DOS accepts in a name), and not the title file, in any
// letter case. Read-only, hidden and system files are left alone.
bool is_candidate(std::string_view name, uint8_t attributes);

// The spot of the next name: column and row, both from 1, in the list
// window (rows 3 to 25 of the screen).
struct ListPosition {
    int column = 1;
    int row = 1;
};
constexpr int list_rows = 23;
constexpr int list_column_step = 9;
constexpr int list_last_column = 72;  // a column beyond this ends the list

// Moves to the spot after pos: down one row, then to the top of the next
// column after row 23.
ListPosition list_advance(ListPosition pos);
// Whether the list has room at pos (false once the column passes 72).
bool list_has_room(ListPosition pos);
// Whether no name has been placed yet.
inline bool list_is_empty(ListPosition pos) { return pos.column == 1 && pos.row == 1; }

// Whether the working directory is a lesson's data folder: it holds the
// student index ZQFILE or a lesson's title file (either in any letter case).
// Only there are the files without an extension the students' work.
bool is_data_folder();

// The candidates of the working directory in the order of the search, no
// more than the list holds.
std::vector<std::string> candidates_find();

}  // namespace zesta
