// The kwpack tool run as a program: lesson texts there and back, and its
// messages and status on bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "lib/text/text_file.h"
#include "tests/e2e/support/run.h"

namespace {

namespace fs = std::filesystem;

// The program runs with the test's folder as its working folder, so the tests pass bare names such
// as "in.txt" and messages quote those names without a path.
e2e::Result kwpack(const e2e::TempDir& dir, std::vector<std::string> arguments) {
    e2e::Run run;
    run.program = e2e::built("tools/kwpack/kwpack");
    run.arguments = std::move(arguments);
    run.folder = dir.path;
    return e2e::run(run);
}

// Picks the texts that can make the round trip: pack refuses bytes from 128 up, and a text that
// starts with "KW" could be taken for a packed file by the loader. An empty text passes.
bool seven_bit_plain(const std::string& text) {
    if (text.size() >= 2 && text[0] == 'K' && text[1] == 'W') return false;
    // The unsigned type matters: where char is signed, a byte such as 0xE9 would be negative and
    // never reach 128.
    for (unsigned char c : text) {
        if (c >= 128) return false;
    }
    return true;
}

TEST(Kwpack, LessonTextsComeBackThroughPackUnpackAndTheLoader) {
    // These three are tested even without a lessons folder: the empty text, one with no line end,
    // and one with a help line, an empty line and a body mark.
    std::vector<std::string> texts = {"", "abc", "A line.\r\n?Its help\r\n\r\n//body start\r\n"};
    fs::path lessons = e2e::source("lessons");
    if (fs::exists(lessons)) {
        for (const auto& entry : fs::recursive_directory_iterator(lessons)) {
            if (!entry.is_regular_file()) continue;
            std::string text = e2e::read_file(entry.path().string());
            if (seven_bit_plain(text)) texts.push_back(text);
        }
    }
    e2e::TempDir dir;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        e2e::write_file(dir.file("in.txt"), text);
        // The file names are reused for each text, so a failed run must end the test here;
        // otherwise the checks below could read the files of the text before.
        ASSERT_EQ(kwpack(dir, {"pack", "in.txt", "packed.kw"}).status, 0);
        ASSERT_EQ(kwpack(dir, {"unpack", "packed.kw", "out.txt"}).status, 0);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole lessons.
        EXPECT_TRUE(e2e::read_file(dir.file("out.txt")) == text);
        std::string packed = e2e::read_file(dir.file("packed.kw"));
        zesta::TextFile from_packed, from_plain;
        // The same loader call takes packed and plain bytes, so both records can be compared field
        // by field.
        ASSERT_EQ(zesta::text_file_from_bytes(
                      from_packed, reinterpret_cast<const uint8_t*>(packed.data()), packed.size()),
                  zesta::TextLoadStatus::ok);
        zesta::text_file_from_bytes(from_plain, reinterpret_cast<const uint8_t*>(text.data()),
                                    text.size());
        ASSERT_EQ(from_packed.length, from_plain.length);
        // Building the strings with their lengths compares the whole text, while a C string
        // comparison would stop at the NUL that ends the first line.
        EXPECT_TRUE(std::string(from_packed.text, from_packed.length) ==
                    std::string(from_plain.text, from_plain.length));
    }
}

TEST(Kwpack, PackedLessonFilesUnpackAndPackToTheSameBytes) {
    fs::path lessons = e2e::source("lessons");
    // Without this the directory iterator would throw on a missing folder.
    if (!fs::exists(lessons)) GTEST_SKIP() << "no lessons folder";
    e2e::TempDir dir;
    for (const auto& entry : fs::recursive_directory_iterator(lessons)) {
        if (!entry.is_regular_file()) continue;
        std::string file = e2e::read_file(entry.path().string());
        // The size is tested first so that the two index reads stay inside the file.
        if (file.size() < 2 || file[0] != 'K' || file[1] != 'W') continue;
        SCOPED_TRACE(entry.path().string());
        e2e::write_file(dir.file("in.kw"), file);
        ASSERT_EQ(kwpack(dir, {"unpack", "in.kw", "text.txt"}).status, 0);
        ASSERT_EQ(kwpack(dir, {"pack", "text.txt", "again.kw"}).status, 0);
        // Equal bytes mean that pack makes the same choice of codes as the lesson file holds, not
        // merely one that unpacks to the same text.
        EXPECT_TRUE(e2e::read_file(dir.file("again.kw")) == file);
    }
}

TEST(Kwpack, BadInputGetsAMessageAndStatusOne) {
    e2e::TempDir dir;
    e2e::write_file(dir.file("accent.txt"), "caf\xE9 au lait");
    e2e::write_file(dir.file("plain.txt"), "not packed");
    // A packed file is "KW", a four-byte character count with the low byte first, then the body.
    // Here the count is 3 and the two body bytes give two characters. The explicit length 8 is
    // needed because the literal holds NULs, at which a plain conversion would stop.
    e2e::write_file(dir.file("cut.kw"), std::string("KW\x03\x00\x00\x00\xC3\x8F", 8));
    e2e::write_file(dir.file("ff.kw"), std::string("KW\x01\x00\x00\x00\xFF", 7));
    e2e::write_file(dir.file("head.kw"), "KW\x03");
    // The count bytes FF FF FF 7F make 2147483647, with a single body byte behind them.
    e2e::write_file(dir.file("huge.kw"), std::string("KW\xFF\xFF\xFF\x7F\x00", 7));
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"pack", "accent.txt", "out"}, "byte 0xE9 at offset 3 cannot be packed"},
        {{"pack", "missing.txt", "out"}, "cannot read missing.txt: File not found"},
        {{"unpack", "plain.txt", "out"}, "plain.txt is not a packed file"},
        {{"unpack", "cut.kw", "out"}, "the packed body ends after 2 of 3 characters"},
        {{"unpack", "ff.kw", "out"}, "code not found after 0 of 1 characters"},
        // Read as plain text by the loader: no packed header after the "KW".
        {{"unpack", "head.kw", "out"}, "head.kw is not a packed file (it begins with \"KW\" but"},
        {{"unpack", "huge.kw", "out"}, "huge.kw is not a packed file (it begins with \"KW\" but"},
        {{"squash", "plain.txt", "out"}, "usage: kwpack pack IN OUT"},
        {{"pack", "plain.txt"}, "usage: kwpack pack IN OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        e2e::Result result = kwpack(dir, c.arguments);
        EXPECT_EQ(result.status, 1);
        // The table holds only a part of each message, so it is searched for in stderr, not
        // compared whole.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // All cases share one folder, so an "out" left by one case would also fail those after it.
        EXPECT_FALSE(e2e::file_exists(dir.file("out")));
    }
}

// A write that fails part way (here the file-size limit, as a full disk would)
// leaves OUT as it was: a file packed in place keeps its bytes, and a new OUT
// is not left behind half written.
TEST(Kwpack, AFailedWriteLeavesTheOutputAsItWas) {
    e2e::TempDir dir;
    std::string text;
    // The text comes to 56890 bytes: 25 fixed characters on each of 2000 lines and 6890 digits.
    for (int i = 0; i < 2000; ++i) text += "A line of the lesson, " + std::to_string(i) + ".\r\n";
    e2e::write_file(dir.file("in.txt"), text);
    ASSERT_EQ(kwpack(dir, {"pack", "in.txt", "packed.kw"}).status, 0);
    const std::string packed = e2e::read_file(dir.file("packed.kw"));
    // Shells count "ulimit -f" in blocks of 512 or 1024 bytes, so a limit of 8 is 4096 or 8192
    // bytes. A packed file above 8192 makes the pack run cross it in either case.
    ASSERT_GT(packed.size(), 8192u);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"unpack", "packed.kw", "packed.kw"},
          std::vector<std::string>{"pack", "in.txt", "out"}}) {
        SCOPED_TRACE(arguments[2]);
        e2e::Run run;
        run.program = "/bin/sh";
        // After -c and its script, sh takes the next argument as $0 and the rest as $@, so the
        // script starts the tool with its own arguments. The limit survives exec, and "&&" keeps
        // the tool from running without it.
        run.arguments = {"-c", "ulimit -f 8 && exec \"$0\" \"$@\"",
                         e2e::built("tools/kwpack/kwpack")};
        run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
        run.folder = dir.path;
        auto files = [&] {
            return std::distance(fs::directory_iterator(dir.path), fs::directory_iterator());
        };
        // Counted anew for each round, after the input files are in place, so that one extra entry
        // of whatever name shows up below.
        const auto files_before = files();
        e2e::Result result = e2e::run(run);
        // Crossing the limit raises SIGXFSZ, which ends a process by default; a status of 1 with a
        // message needs a tool that outlives the signal and sees the write fail.
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("Disk full"), std::string::npos) << result.err;
        EXPECT_TRUE(e2e::read_file(dir.file("packed.kw")) == packed);
        EXPECT_FALSE(e2e::file_exists(dir.file("out")));
        EXPECT_EQ(files(), files_before);  // no half-written temporary either
    }
}

}  // namespace
