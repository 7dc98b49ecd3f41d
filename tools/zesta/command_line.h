#pragma once
// The launcher's command line:
//   zesta [writer|zq-te|cleanup|classview|wpdemo [FILE]|kwpack ...] [--lesson DIR]
// Pure: it reads words and the folder they were typed in, and touches no file.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/zesta/program_kind.h"

namespace zesta::launcher {

// The programs in the order the usage lists them; the first is the default.
std::span<const ProgramKind> program_kinds();

struct Launch {
    const ProgramKind* program = nullptr;
    std::optional<std::filesystem::path> lesson;  // --lesson DIR, made absolute
    std::vector<std::string> arguments;           // what the program gets
};
struct Parsed {
    Launch launch;
    bool help = false;  // --help: print the usage, status 0
    std::string error;  // a line for stderr (status 2) when the words make no sense
};

// typed_in is the folder the user was in: a relative FILE or DIR is taken
// from there, since the program itself starts in the lesson folder.
Parsed parse_command_line(const std::vector<std::string>& words,
                          const std::filesystem::path& typed_in);

// The usage text, one program a line.
std::string usage();

}  // namespace zesta::launcher
