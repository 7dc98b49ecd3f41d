#include "tools/zesta/data_folder.h"

#include <optional>

#include "lib/lesson/data_directory.h"
#include "platform/dos/dos.h"
#include "tools/zesta/lesson_folder.h"

namespace zesta::launcher {
namespace fs = std::filesystem;

fs::path data_folder_find(const fs::path& lesson, std::string& error) {
    const std::optional<std::string> line = lesson_file_first_line(lesson, "DIRECTOR.CFG");
    if (!line) {
        error = "\"" + lesson.string() + "\" has no DIRECTOR.CFG to name its data folder";
        return {};
    }
    const std::string directory = data_directory_from_line(
        line->c_str(), [](const std::string& name) { return pc::dos_getenv(name); });
    if (directory.empty()) return lesson;  // CURRENT
    // A drive letter and backslashes are the path's own; a relative one is
    // taken from the lesson folder, where writer starts.
    fs::path folder = pc::dos_host_path(directory);
    if (folder.is_relative()) folder = pc::dos_host_path((lesson / "").string() + directory);
    folder = folder.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // the backslash it ends in
    std::error_code failure;
    if (!fs::is_directory(folder, failure)) {
        error = "the data folder \"" + folder.string() + "\" that DIRECTOR.CFG in \"" +
                lesson.string() + "\" names does not exist";
        return {};
    }
    return folder;
}

}  // namespace zesta::launcher
