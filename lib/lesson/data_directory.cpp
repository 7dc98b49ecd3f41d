#include "lib/lesson/data_directory.h"

#include <string_view>

#include "platform/dos/dos.h"

namespace zesta {
namespace {

// Leading backslashes are dropped, a piece that would take the directory past
// the limit is left out, and each piece ends in one backslash. An empty piece
// adds nothing (else an empty directory would become the root).
void append_piece(std::string& directory, std::string_view piece) {
    while (!piece.empty() && piece.front() == '\\') piece.remove_prefix(1);
    if (piece.empty()) return;
    if (directory.size() + piece.size() > data_directory_max_pieces_length) return;
    directory += piece;
    if (directory.back() != '\\') directory += '\\';
}

}  // namespace

std::string data_directory_from_line(const char* line, const EnvironmentLookup& environment) {
    std::string directory;
    std::string_view text(line != nullptr ? line : "");
    if (pc::dos_equal_ignoring_case(text, "CURRENT")) return directory;
    if (pc::dos_equal_ignoring_case(text, "ENVIRONMENT")) {
        for (const char* name : {"HV", "G", "D"}) {
            const char* value = environment ? environment(name) : nullptr;
            if (value != nullptr) append_piece(directory, value);
        }
        return directory;
    }
    if (!text.empty() && text.front() == '\\') directory = "\\";
    append_piece(directory, text);
    return directory;
}

}  // namespace zesta
