/*
 * Turns the index field into a bare file name, or into nothing at the first test that fails. The
 * NUL, the prefix and the length are tested before single characters and reserved names.
 * work_file_path only joins its two strings, so a name must be checked before it gets there.
 */
#include "lib/student/work_file_name.h"

#include <string_view>

#include "platform/dos/dos.h"

namespace zesta {
namespace {

constexpr std::size_t most_name_characters = 8;

bool is_device(std::string_view name) {
    for (const char* device : {"PRN", "CON", "AUX", "NUL"})
        if (pc::dos_equal_ignoring_case(name, device)) return true;
    // The size test comes first so that name[3] exists; "COM1" counts as a device here, "COM0" and
    // "COM10" do not.
    if (name.size() != 4 || name[3] < '1' || name[3] > '9') return false;
    const std::string_view stem = name.substr(0, 3);
    return pc::dos_equal_ignoring_case(stem, "LPT") || pc::dos_equal_ignoring_case(stem, "COM");
}

// The index and the title file have names of the work files' form, and so
// have the devices: a resume from ".\PRN" would start a print job.
bool is_reserved(std::string_view name) {
    return pc::dos_equal_ignoring_case(name, "ZQFILE") ||
           pc::dos_equal_ignoring_case(name, "TITLE") || is_device(name);
}

}  // namespace

std::optional<std::string> work_file_name_check(const std::array<char, 15>& field) {
    const std::string_view bytes(field.data(), field.size());
    const std::size_t end = bytes.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view text = bytes.substr(0, end);
    // A text shorter than two characters gives a shorter piece and is refused here, so substr(2)
    // below stays in range.
    if (text.substr(0, 2) != work_file_prefix) return std::nullopt;
    const std::string_view name = text.substr(2);
    if (name.empty() || name.size() > most_name_characters) return std::nullopt;
    for (char c : name)
        if (!pc::dos_name_character(static_cast<unsigned char>(c))) return std::nullopt;
    if (is_reserved(name)) return std::nullopt;
    return std::string(name);
}

bool work_file_name_made(std::string_view name) {
    constexpr std::size_t made_length = 8;
    // The reserved names have at most six characters, so this length already shuts them out.
    if (name.size() != made_length) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string work_file_path(const std::string& data_directory, const std::string& name) {
    return data_directory + name;
}

}  // namespace zesta
