// The start-up's reading of "DIRECTOR.CFG" with the process environment.
#include "lib/lesson/data_directory.h"
#include "lib/text/text_file.h"
#include "platform/dos/dos.h"

namespace zesta {

std::string data_directory_load() {
    TextFile config;
    text_file_load(config, "DIRECTOR.CFG");
    std::string directory = data_directory_from_line(
        config.line, [](const std::string& name) { return pc::dos_getenv(name); });
    text_file_free(config);
    return directory;
}

}  // namespace zesta
