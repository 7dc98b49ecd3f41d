// The loader over the DOS file services, and the file-trouble exit in both
// programs' forms. Each test works in a fresh folder of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/lesson/data_directory.h"
#include "lib/text/text_file.h"
#include "platform/backend/backend.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace zesta {
namespace {

namespace fs = std::filesystem;

class TextLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        folder_ = fs::temp_directory_path() /
                  ("zesta_text_load_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    static void write(const std::string& name, const std::string& content) {
        std::ofstream(name, std::ios::binary) << content;
    }

  private:
    fs::path folder_, previous_;
};

// Shown on stderr at the end, so that a death test can match what the
// console held and whether a key was waited for.
void report_console() {
    // The dump's rows of characters, without their attribute lines and the
    // empty rows after the last text.
    std::string dump = pc::console_text_dump(), rows;
    size_t start = 0;
    for (int row = 0; start < dump.size(); ++row) {
        size_t end = dump.find('\n', start);
        if (end == std::string::npos) end = dump.size();
        if (row % 2 == 0) rows += dump.substr(start, end - start) + "\n";
        start = end + 1;
    }
    while (rows.size() >= 2 && rows.compare(rows.size() - 2, 2, "\n\n") == 0) rows.pop_back();
    std::fprintf(stderr, "console:\n%s", rows.c_str());
}

// A keyboard that says on stderr when it is waited for, then gives Enter.
// The trouble message reads the platform's keyboard, not the program's
// read_key hook: a hook that ends the program (an exit question) never sees
// its key.
class KeyWaitBackend : public pc::Backend {
  public:
    const char* name() const override { return "key wait"; }
    uint64_t now_ms() override { return now_; }
    void wait_for_key() override {
        std::fprintf(stderr, "key wait\n");
        pc::bios_push_key(0x1C0D);
    }
    void wait_until(uint64_t deadline_ms, bool) override { now_ = deadline_ms; }
    void poll_keys() override {}
    void tone(unsigned) override {}
    void prepare_exec() override {}

  private:
    uint64_t now_ = 0;
};

void expect_end_by_key() {
    pc::backend_install(std::make_unique<KeyWaitBackend>());
    hooks().read_key = []() -> pc::KeyCode {
        std::fprintf(stderr, "hook\n");
        std::_Exit(0);
    };
    pc::dos_at_exit(report_console);
}

TEST_F(TextLoad, PlainAndPackedFiles) {
    write("plain.txt", "one\r\ntwo\r\n");
    write("packed.thm", std::string("KW\x03\x00\x00\x00\xC3\x8F\x8C", 9));
    write("printer.cfg", "LPT1\r\n");
    write("readonly.txt", "kept");
    ::chmod("readonly.txt", 0444);
    struct Case {
        const char* path;
        uint32_t length;
        const char* first_line;
    };
    const Case cases[] = {
        {"plain.txt", 10, "one"},
        {"packed.thm", 3, "abc"},
        {"PRINTER.CFG", 6, "LPT1"},
        {"readonly.txt", 4, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<TextFile> file = text_file_load(c.path);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->length, c.length);
        EXPECT_STREQ(file->line, c.first_line);
    }
    TextFile own;
    text_file_load(own, "plain.txt");
    EXPECT_STREQ(text_file_next_line(own), "two");
    text_file_load(own, "packed.thm");  // the record takes the new text
    EXPECT_STREQ(own.line, "abc");
}

TEST_F(TextLoad, MissingFileEndsWithTheWritersMessage) {
    write(".hidden", "not a normal file");
    for (const char* name : {"missing.txt", ".hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(
            {
                flavor_set(Flavor{Program::writer});
                expect_end_by_key();
                text_file_load(name);
            },
            ::testing::ExitedWithCode(1),
            std::string("key wait\nconsole:\nTrouble with file \\") + name +
                "\\.\n\nPress a key to exit program\\.\n");
    }
}

TEST_F(TextLoad, MissingFileEndsWithTheThemeEditorsLine) {
    EXPECT_EXIT(
        {
            flavor_set(Flavor{Program::theme_editor});
            expect_end_by_key();
            text_file_load("THEME.THM");
        },
        ::testing::ExitedWithCode(1),
        "key wait\nconsole:\nTrouble with file THEME\\.THM\\. Press a key to exit program\\.\n");
}

// Draws a pixel in graphics mode, then loads a missing file; at the end
// reports the pixel, the mode and the console text drawn on the screen.
void load_missing_in_graphics_mode() {
    int driver = bgi::DETECT;
    int mode = 0;
    bgi::initgraph(&driver, &mode, "");
    bgi::putpixel(639, 479, bgi::RED);
    pc::backend_install(std::make_unique<KeyWaitBackend>());
    pc::dos_at_exit([] {
        std::fprintf(stderr, "corner %u mode %d\n%s", bgi::getpixel(639, 479),
                     static_cast<int>(pc::video_mode()), pc::console_graphics_block().c_str());
    });
    text_file_load("gone.cfg");
}

TEST_F(TextLoad, InGraphicsModeTheScreenIsClearedAndTheTextDrawn) {
    EXPECT_EXIT(load_missing_in_graphics_mode(), ::testing::ExitedWithCode(1),
                "corner 0 mode 1\nconsole\n  \"Trouble with file gone\\.cfg\\.\"\n  \"\"\n  "
                "\"Press a key");
}

TEST_F(TextLoad, DamagedPackedFilesEndWithTheFileTrouble) {
    write("short.thm", std::string("KW\x05\x00\x00\x00\xC3\x8F", 8));
    write("cut.thm", std::string("KW\x03\x00\x00\x00\xC3\x8F", 8));
    for (const char* name : {"short.thm", "cut.thm"}) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(
            {
                expect_end_by_key();
                text_file_load(name);
            },
            ::testing::ExitedWithCode(1),
            std::string("key wait\nconsole:\nTrouble with file ") + name);
    }
}

TEST_F(TextLoad, CodeNotFoundEndsWithoutAKeyWait) {
    write("bad.thm", std::string("KW\x01\x00\x00\x00\xFF", 7));
    EXPECT_EXIT(
        {
            expect_end_by_key();
            text_file_load("bad.thm");
        },
        ::testing::ExitedWithCode(1), "^console:\ncode not found\n");
}

TEST_F(TextLoad, DataDirectoryFromTheConfigurationFile) {
    write("director.cfg", "\\STUDENTS\r\n");
    EXPECT_EQ(data_directory_load(), "\\STUDENTS\\");
    write("director.cfg", "Current\r\n");
    EXPECT_EQ(data_directory_load(), "");
}

}  // namespace
}  // namespace zesta
