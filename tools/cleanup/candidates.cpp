/*
 * Decides which files cleanup lists and deletes, and walks the spots where their names stand. The
 * same walk limits the search, so no file is taken that the list could not show.
 */
#include "tools/cleanup/candidates.h"

#include "platform/dos/dos.h"

namespace zesta {
namespace {

constexpr std::size_t dos_name_max = 8;

}  // namespace

bool is_candidate(std::string_view name, uint8_t attributes) {
    if (attributes != 0 && attributes != pc::attr_archive) return false;
    if (name.empty() || name.size() > dos_name_max) return false;
    for (char c : name)
        if (!pc::dos_name_character(static_cast<unsigned char>(c))) return false;
    return !pc::dos_equal_ignoring_case(name, "TITLE");
}

bool is_data_folder() {
    // A plain file of that name, found as the programs find it.
    for (const char* name : {"ZQFILE", "title"})
        if (pc::dos_file_size(name) >= 0) return true;
    return false;
}

ListPosition list_advance(ListPosition pos) {
    if (++pos.row > list_rows) {
        pos.row = 1;
        pos.column += list_column_step;
    }
    return pos;
}

bool list_has_room(ListPosition pos) { return pos.column <= list_last_column; }

std::vector<std::string> candidates_find() {
    std::vector<std::string> names;
    ListPosition pos;
    pc::FindData found;
    // Columns start at 1, 10 and so on to 64; the next, 73, is past the limit, so the search stops
    // after 8 columns of 23 names, 184 in all.
    for (bool more = pc::dos_find_first(candidate_pattern, 0, found); more && list_has_room(pos);
         more = pc::dos_find_next(found)) {
        // A skipped entry takes no spot in the list.
        if (!is_candidate(found.name, found.attributes)) continue;
        names.push_back(found.name);
        pos = list_advance(pos);
    }
    return names;
}

}  // namespace zesta
