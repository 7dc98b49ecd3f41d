// The screen the text tools leave behind: on every way out (a normal end,
// Esc at cleanup's question, wpdemo's file trouble) their end action gives
// back a cleared white-on-black screen with the whole screen as the window
// and the normal cursor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "lib/hooks.h"
#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "tools/cleanup/cleanup.h"
#include "tools/wpdemo/wpdemo.h"

namespace zesta {
namespace {

namespace fs = std::filesystem;

// Registered before the tool's own end action, so it runs after it.
void report_screen() {
    const pc::ConsoleCell* cells = pc::console_cells();
    constexpr uint8_t white_on_black = 0x0F;
    bool blank = true;
    for (int i = 0; i < pc::console_columns * pc::console_rows; ++i)
        blank = blank && cells[i].character == ' ' && cells[i].attribute == white_on_black;
    bool normal = pc::console_cursor_shape() == pc::CursorShape::normal;
    // A place outside the window is ignored, so this lands only in a whole-screen window.
    pc::console_goto(pc::console_columns, pc::console_rows);
    bool whole = pc::console_cursor_column() == pc::console_columns - 1 &&
                 pc::console_cursor_row() == pc::console_rows - 1;
    std::fprintf(stderr, "restored %s %s %s\n", blank ? "blank" : "not-blank",
                 normal ? "normal" : "hidden", whole ? "whole" : "part");
}

struct ExitCase {
    const char* name;
    uint16_t key;  // pushed before the run
    int status;
    std::function<int()> run;
};

class ToolExit : public testing::TestWithParam<ExitCase> {};

TEST_P(ToolExit, LeavesTheScreenRestored) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ExitCase& c = GetParam();
    fs::path folder = fs::temp_directory_path() /
                      ("zesta_tool_exit_" + std::to_string(::getpid()) + "_" + c.name);
    fs::create_directories(folder);
    fs::path previous = fs::current_path();
    fs::current_path(folder);
    std::ofstream("title", std::ios::binary) << "LESSON.LES\r\nZesta\r\nWriter\r\n";
    std::ofstream("K3J9QZ0A", std::ios::binary) << "work";
    EXPECT_EXIT(
        {
            pc::dos_at_exit(report_screen);
            hooks().read_key = [] { return pc::KeyCode{13}; };
            pc::bios_push_key(c.key);
            pc::dos_exit(c.run());
        },
        testing::ExitedWithCode(c.status), "restored blank normal whole\n");
    EXPECT_TRUE(fs::exists("K3J9QZ0A"));  // Esc deleted nothing
    fs::current_path(previous);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ToolExit,
    testing::Values(ExitCase{"wpdemo_end", 0x3920, 0, [] { return wpdemo_run({}); }},
                    ExitCase{"wpdemo_file_trouble", 0x3920, 1,
                             [] { return wpdemo_run({"missing.txt"}); }},
                    ExitCase{"cleanup_escape", 0x011B, 0, [] { return cleanup_run(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zesta
