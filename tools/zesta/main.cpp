// zesta: starts a program of the set in the lesson folder (see command_line.h).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/zesta/command_line.h"
#include "tools/zesta/launch.h"

int main(int argc, char** argv) {
    using namespace zesta::launcher;
    std::error_code error;
    // The error_code form reports a failure here instead of throwing. It comes before parsing
    // because the parser needs typed_in, so even a request for help ends with status 1 when it
    // fails.
    const std::filesystem::path typed_in = std::filesystem::current_path(error);
    if (error) {
        std::fprintf(stderr, "zesta: the current folder cannot be found: %s\n",
                     error.message().c_str());
        return 1;
    }
    const Parsed parsed =
        parse_command_line(std::vector<std::string>(argv + 1, argv + argc), typed_in);
    // Help is answered before the error is looked at: a command line that sets both prints the
    // usage to stdout and ends with 0.
    if (parsed.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zesta: %s\n%s", parsed.error.c_str(), usage().c_str());
        return 2;
    }
    return launch(parsed.launch, launcher_layout(), typed_in);
}
