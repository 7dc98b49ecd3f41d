#include "tools/zesta/lesson_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "lib/text/text_file.h"
#include "platform/dos/dos.h"
#include "platform/process/process.h"

namespace zesta::launcher {
namespace fs = std::filesystem;
namespace {

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// A name of the lesson found the way the programs find it: exactly, else
// ignoring case ("TITLE" does for "title").
fs::path lesson_file(const fs::path& folder, const std::string& name) {
    return pc::dos_host_path((folder / name).string());
}

bool is_empty_folder(const fs::path& folder) {
    std::error_code error;
    return fs::is_empty(folder, error) && !error;
}

// The demo's files the folder lacks; a file the folder has in other letter
// case counts as there, as the programs would read it. Refilling a folder
// that was made before leaves out wp.cfg: a lesson without one has the word
// processor turned off, and deleting it is how a teacher does that.
bool copy_demo(const fs::path& demo, const fs::path& folder, bool refill, std::string& error) {
    std::error_code failure;
    if (!fs::is_directory(demo, failure)) {
        error = "the demo lesson " + quoted(demo) + " is missing, so " + quoted(folder) +
                " cannot be made from it";
        return false;
    }
    fs::create_directories(folder, failure);
    for (fs::directory_iterator entry(demo, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (refill && pc::dos_equal_ignoring_case(name, "wp.cfg")) continue;
        std::error_code absent;
        if (fs::exists(lesson_file(folder, name), absent)) continue;
        fs::copy(entry->path(), folder / name, fs::copy_options::recursive, failure);
    }
    if (failure) {
        error = "cannot copy the demo lesson into " + quoted(folder) + ": " + failure.message();
        return false;
    }
    return true;
}

// wp.cfg with the path of the stand-in word processor, CR LF ended as the
// lesson's other files. It is written beside and renamed into place, so a
// failure leaves the old one whole. The file beside is made afresh under a
// name of this run ("x": it fails on any name already there, a link
// included), since others may write the lesson folder too.
void write_wp_cfg(const fs::path& folder, const fs::path& wpdemo, std::string& warning) {
    const fs::path temporary = folder / (".wp.cfg." + std::to_string(pc::process_seed()));
    const std::string line = wpdemo.string() + "\r\n";
    std::FILE* out = std::fopen(temporary.c_str(), "wbx");
    const bool made = out != nullptr;
    bool written = false;
    if (made) {
        written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
        written = std::fclose(out) == 0 && written;
    }
    std::error_code failure;
    if (written) fs::rename(temporary, lesson_file(folder, "wp.cfg"), failure);
    if (!written || failure) {
        std::error_code ignored;
        if (made) fs::remove(temporary, ignored);  // only a file this run made
        warning = "cannot write wp.cfg in " + quoted(folder) + " to name " + quoted(wpdemo) +
                  ": the word processor is started as it names it";
    }
}

}  // namespace

fs::path lesson_folder_choose(const std::optional<fs::path>& named, const fs::path& typed_in,
                              std::string& error) {
    if (named) return *named;
    const char* variable = std::getenv("ZESTA_LESSON_DIR");
    if (variable != nullptr && *variable != '\0') {
        const fs::path folder(variable);
        return folder.is_absolute() ? folder : (typed_in / folder).lexically_normal();
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        error = "HOME is not set: name the lesson folder with --lesson DIR";
        return {};
    }
    // The folder is made inside HOME, never HOME itself: a HOME that is not
    // there (a system account's) is no place for a lesson.
    std::error_code failure;
    if (!fs::is_directory(home, failure)) {
        error = std::string("HOME (") + home +
                ") does not exist: name the lesson folder with --lesson DIR";
        return {};
    }
    return fs::path(home) / ".zesta" / "lesson";
}

std::optional<std::string> lesson_file_first_line(const fs::path& folder, const std::string& name) {
    std::ifstream in(lesson_file(folder, name), std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    TextFile text;
    if (text_file_from_bytes(text, bytes.data(), bytes.size()) != TextLoadStatus::ok)
        return std::nullopt;
    std::string line = text_file_first_line(text);
    text_file_free(text);
    return line;
}

bool wp_cfg_names_a_program(const fs::path& folder) {
    const std::optional<std::string> program = lesson_file_first_line(folder, "wp.cfg");
    if (!program || program->empty()) return false;
    // writer starts it from the lesson folder, where a relative name is found.
    fs::path path = pc::dos_host_path(*program);  // a drive letter and backslashes are its own
    if (path.is_relative()) path = pc::dos_host_path((folder / "").string() + *program);
    return is_program_file(path);
}

bool is_program_file(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return !error && fs::is_regular_file(status) &&
           (status.permissions() & (fs::perms::owner_exec | fs::perms::group_exec |
                                    fs::perms::others_exec)) != fs::perms::none;
}

bool lesson_folder_prepare(const fs::path& folder, bool named, const LessonPlaces& places,
                           std::string& error, std::string& warning) {
    std::error_code failure;
    if (named && !fs::is_directory(folder, failure)) {
        error = fs::exists(folder, failure)
                    ? quoted(folder) + " is not a folder"
                    : "the lesson folder " + quoted(folder) + " does not exist";
        return false;
    }
    const bool fresh = !fs::exists(folder, failure) || is_empty_folder(folder);
    if ((!named || fresh) && !copy_demo(places.demo_lesson, folder, !fresh, error)) return false;
    if (!fs::exists(lesson_file(folder, "title"), failure)) {
        error = quoted(folder) + " is not a lesson folder: it has no \"title\" file";
        return false;
    }
    if (is_program_file(places.wpdemo) && fs::exists(lesson_file(folder, "wp.cfg"), failure) &&
        !wp_cfg_names_a_program(folder))
        write_wp_cfg(folder, places.wpdemo, warning);
    return true;
}

}  // namespace zesta::launcher
