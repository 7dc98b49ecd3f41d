/*
 * Runs lesson tests inside a scratch directory and gives them back what the program wrote there.
 * Scripts and themes are built from plain lines in memory, while the trace and the named screen
 * pictures are read from disk on each call. The trace and picture locations are passed through
 * environment variables, which are set before the base fixture starts and removed after it ends.
 * The demo fixture adds a copied lesson and makes the scratch directory the working directory.
 */
#include "tests/unit/writer/engine/lesson_fixture.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/hooks.h"
#include "writer/keys.h"

namespace zesta {
namespace {

void load(TextFile& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    // A failed ASSERT returns from this helper only; the test that called it records the failure
    // and runs on.
    ASSERT_EQ(
        text_file_from_bytes(file, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
        TextLoadStatus::ok);
}

std::string read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, so a check for expected text then fails.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void LessonTest::SetUp() {
    setenv("ZESTA_TRACE", scratch.file("trace.txt").c_str(), 1);
    setenv("ZESTA_SNAP_DIR", scratch.path().c_str(), 1);
    ScreenTest::SetUp();
    writer_hooks_install(lesson);
}

void LessonTest::TearDown() {
    // Hooks go first, while the screen they were installed over still exists.
    writer_hooks_remove();
    ScreenTest::TearDown();
    unsetenv("ZESTA_TRACE");
    unsetenv("ZESTA_SNAP_DIR");
}

void LessonTest::load_script(const std::vector<std::string>& lines) { load(state.script, lines); }
void LessonTest::load_theme(const std::vector<std::string>& lines) { load(state.theme, lines); }

std::string LessonTest::trace() const { return read_whole(scratch.file("trace.txt")); }

std::vector<std::string> LessonTest::trace_lines(const std::string& prefix) const {
    std::vector<std::string> found;
    std::istringstream in(trace());
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    return found;
}

std::string LessonTest::snap(const std::string& name) const {
    return read_whole(scratch.file(name + ".txt"));
}

void DemoLessonTest::SetUp() {
    LessonTest::SetUp();
    char old[PATH_MAX];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // Kept before anything else can fail, as TearDown goes by it.
    old_cwd_ = old;
    for (const auto& file : std::filesystem::directory_iterator(ZESTA_SOURCE_DIR "/lessons/demo"))
        std::filesystem::copy(file.path(), scratch.file(file.path().filename().string()));
    // The script is loaded by a bare file name, so the change of directory must come first.
    ASSERT_EQ(chdir(scratch.path().c_str()), 0);
    text_file_load(state.script, "PARAGRAF.LSN");
}

void DemoLessonTest::TearDown() {
    // The name is empty if getcwd failed, and then there is nowhere to return to. The odd cast
    // quiets the warning about an unused result.
    if (!old_cwd_.empty()) (void)!chdir(old_cwd_.c_str());
    LessonTest::TearDown();
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace zesta
