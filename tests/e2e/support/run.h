#pragma once
// Runs a built program headless with a key script in a folder of its own and
// collects what it left: exit status, output, trace, snapshots.
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// Path of a built target, relative to the build tree ("tests/scenes/scenes").
std::string built(const std::string& relative);
// Path inside the source tree ("lessons/demo").
std::string source(const std::string& relative);

// A fresh empty folder under the build tree's tmp/, removed by the destructor.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

struct Run {
    std::string program;                  // path of the executable
    std::vector<std::string> arguments;
    std::string folder;                   // working directory (and snap dir)
    std::string keys;                     // key script text; "" = no script
    std::map<std::string, std::string> environment;  // added to the defaults
    int timeout_s = 60;
};

struct Result {
    int status = -1;       // exit status; 128 + signal when killed
    std::string out, err;  // standard output and error
    std::string trace;     // the ZESTA_TRACE file
    bool timed_out = false;
};

// A run of the scenes host in dir: arguments begin with the scene's name.
Run scene_run(const TempDir& dir, std::vector<std::string> arguments, const std::string& keys);

// Defaults: ZESTA_DISPLAY=headless, ZESTA_NOW=2026-03-02T09:30:00,
// ZESTA_SNAP_DIR=folder, ZESTA_TRACE=folder/trace.txt, ZESTA_KEYS=folder/keys.txt.
Result run(const Run& run);

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);
bool file_exists(const std::string& path);
struct PngSize {
    unsigned width = 0, height = 0;
    bool operator==(const PngSize& other) const = default;
};
std::ostream& operator<<(std::ostream& out, const PngSize& size);
// The size in a PNG file's header (0x0 when it is no PNG).
PngSize png_size(const std::string& path);

// Copies every file of a source folder (not recursive) into dest.
void copy_folder(const std::string& from, const std::string& to);

}  // namespace e2e
