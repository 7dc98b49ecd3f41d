#pragma once
// Which work-file names from the student index are ever opened or deleted.
// The index is shared and anyone can write into it, so a name is taken only
// in the form create-unique makes: ".\" and then 1 to 8 characters that DOS
// accepts in a name (no dot, no separator), a NUL within the 15-byte field,
// and not the index, the title file or a device (PRN, LPT1 to LPT9, COM1 to
// COM9, CON, AUX, NUL) in any letter case. A torn or crafted
// name ("..\canary", ".\ZQFILE", ".\title", ".\PARAGRAF.LSN") is never
// turned into a path, so it can delete nothing of another station's, of the
// index or of the lesson.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zesta {

constexpr const char* work_file_prefix = ".\\";

// The work file's own name (without ".\") when the field holds one of the
// accepted form; nothing otherwise.
std::optional<std::string> work_file_name_check(const std::array<char, 15>& field);

// Whether a name found in the data directory has the form create-unique
// gives a work file: eight capital letters and digits, no extension.
bool work_file_name_made(std::string_view name);

// Where a checked name lies: the data directory (empty, or ending in a
// backslash) followed by the name.
std::string work_file_path(const std::string& data_directory, const std::string& name);

}  // namespace zesta
