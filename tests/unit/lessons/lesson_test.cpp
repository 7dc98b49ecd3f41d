// The default lesson, checked as writer and the theme editor will read it:
// every theme walked through the lesson script, the title file, the line
// ends of the plain files, and the checker's own findings on broken themes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "lib/text/text_file.h"
#include "tests/unit/lessons/lesson_walk.h"
#include "tests/unit/lessons/theme_editor_walk.h"
#include "tests/unit/lib/text/text_of.h"

namespace {

namespace fs = std::filesystem;
// Both folders hang off ZESTA_SOURCE_DIR, so the tests do not depend on the working directory. The
// demo folder is the lesson under test; the source folder holds the plain text of a packed theme
// under the same file name.
const fs::path lesson_dir = fs::path(ZESTA_SOURCE_DIR) / "lessons" / "demo";
const fs::path source_dir = fs::path(ZESTA_SOURCE_DIR) / "lessons" / "source";

// Binary mode keeps each CR and LF as it is on disk, which the line end checks need. A file that
// cannot be opened gives an empty string and no error, so a missing file shows up only in the
// caller's own checks.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using zesta::text_of;

// Drops at most one empty line at the end, so a further blank line before it stays in the result
// and counts as a real line. join() is the way back: it ends every line with CR LF.
std::vector<std::string> lines_of(zesta::TextFile& file) {
    std::vector<std::string> lines = zesta::text_lines(file);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // after the last CR LF
    return lines;
}

// The first line of the title file is the script's file name. The return copies it into a string
// while the local TextFile still exists.
std::string script_name() {
    zesta::TextFile title = text_of(read_bytes(lesson_dir / "title"));
    return title.line;
}

std::vector<fs::path> theme_files() {
    std::vector<fs::path> themes;
    for (const auto& entry : fs::directory_iterator(lesson_dir)) {
        if (entry.path().extension() == ".thm") themes.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes "the first theme" and "the first packed theme"
    // the same on every machine.
    std::sort(themes.begin(), themes.end());
    return themes;
}

// The outcome of one walk: the counts the walk took, and its findings in the order they were
// reported. An empty problems list means the theme and script fit together.
struct Walked {
    lessons::WalkSummary summary;
    std::vector<zesta::Diagnostic> problems;
};

// Walks one theme against a script, both given as file contents, so a test can pass text it has
// changed in memory. Empty script_bytes stand for the lesson's own script, so an empty script
// cannot be tried this way. The script keeps its real name in either case, and findings about it
// carry that name.
Walked walk(const std::string& theme_name, const std::string& theme_bytes,
            const std::string& script_bytes = "") {
    const std::string name = script_name();
    zesta::TextFile script =
        text_of(script_bytes.empty() ? read_bytes(lesson_dir / name) : script_bytes);
    zesta::TextFile theme = text_of(theme_bytes);
    Walked walked;
    walked.summary = lessons::lesson_walk(name, script, theme_name, theme, walked.problems);
    return walked;
}

std::string report(const std::vector<zesta::Diagnostic>& problems) {
    std::string text;
    for (const auto& problem : problems) text += zesta::diagnostic_text(problem) + "\n";
    return text;
}

std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// Gives the first match, so looking for "" finds the first blank line. A missing line is recorded
// as a failure, but the test goes on with index 0.
size_t index_of(const std::vector<std::string>& lines, const std::string& wanted) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == wanted) return i;
    }
    ADD_FAILURE() << "no line " << wanted;
    return 0;
}

TEST(DemoLesson, EveryThemeWalksThroughTheScript) {
    auto themes = theme_files();
    ASSERT_GE(themes.size(), 7u) << "the chooser shows 5 at once and should scroll";
    int packed = 0;
    for (const auto& path : themes) {
        std::string bytes = read_bytes(path);
        // rfind with position 0 can match only at the very start, so this is a "starts with KW"
        // test, the mark of a packed theme throughout these tests.
        if (bytes.rfind("KW", 0) == 0) ++packed;
        Walked walked = walk(path.filename().string(), bytes);
        EXPECT_TRUE(walked.problems.empty()) << report(walked.problems);
        // The body block holds one pair for each pre-writing prompt and one general pair to close
        // it: food.thm has four prompts and so five body pairs.
        EXPECT_EQ(walked.summary.body_pairs, walked.summary.prompts + 1) << path;
    }
    EXPECT_EQ(packed, 1) << "one theme is packed: the theme editor's sample";
}

// Reads the packed theme and its plain source through the same text_of() and compares them line by
// line. After an edit to the source, the packed copy in the demo folder has to be made again or
// this fails.
TEST(DemoLesson, PackedThemeMatchesItsSource) {
    for (const auto& path : theme_files()) {
        std::string bytes = read_bytes(path);
        if (bytes.rfind("KW", 0) != 0) continue;
        zesta::TextFile packed = text_of(bytes);
        zesta::TextFile plain = text_of(read_bytes(source_dir / path.filename()));
        EXPECT_EQ(lines_of(packed), lines_of(plain)) << path << " was not packed again";
    }
}

// Reworking a theme that nobody changed must give back exactly its own lines. The packed sample is
// among the themes, so it is also reworked against itself.
TEST(DemoLesson, ThemeEditorReworksEveryThemeUnchanged) {
    // The sample is the first packed theme, as the theme editor finds it.
    auto themes = theme_files();
    std::string sample_bytes;
    for (const auto& path : themes) {
        std::string bytes = read_bytes(path);
        if (bytes.rfind("KW", 0) == 0 && sample_bytes.empty()) sample_bytes = bytes;
    }
    ASSERT_FALSE(sample_bytes.empty());
    for (const auto& path : themes) {
        // A TextFile carries a current line, so all three are read afresh for each theme and no
        // pass starts where an earlier one left off.
        zesta::TextFile script = text_of(read_bytes(lesson_dir / script_name()));
        zesta::TextFile old = text_of(read_bytes(path));
        zesta::TextFile sample = text_of(sample_bytes);
        std::vector<std::string> written = lessons::theme_editor_rework(script, old, sample);
        EXPECT_EQ(written, lines_of(old)) << path;
    }
}

TEST(LessonChecker, ReworkTakesTheGeneralPairFromTheSample) {
    // A theme whose body block closes with a pair of its own gets the
    // sample's pair back when it is reworked: the themes keep the sample's.
    zesta::TextFile food = text_of(read_bytes(lesson_dir / "food.thm"));
    std::vector<std::string> lines = lines_of(food);
    // A pair is a prompt and then its help line, so the help stands one line above "//body end"
    // and the general prompt two above it.
    size_t general = index_of(lines, "//body end") - 2;
    const std::string sample_prompt = lines[general];
    lines[general] = "Write about anything else you know.";
    zesta::TextFile script = text_of(read_bytes(lesson_dir / script_name()));
    zesta::TextFile old = text_of(join(lines));
    zesta::TextFile sample = text_of(read_bytes(lesson_dir / "animals.thm"));
    std::vector<std::string> written = lessons::theme_editor_rework(script, old, sample);
    // The sizes must agree before the index taken from lines is used on written.
    ASSERT_EQ(written.size(), lines.size());
    EXPECT_EQ(written[general], sample_prompt);
    // Puts the changed prompt back into the result, so that the last comparison proves every other
    // line came through untouched, the general pair's help line included.
    written[general] = lines[general];
    EXPECT_EQ(written, lines);
}

// Only the first theme is walked, and its count of instruction lines is compared with the length
// of theme.des. A line added to the file or taken from it breaks the match.
TEST(DemoLesson, ThemeEditorInstructionsCoverTheWalk) {
    auto themes = theme_files();
    ASSERT_FALSE(themes.empty());
    Walked walked = walk(themes.front().filename().string(), read_bytes(themes.front()));
    zesta::TextFile instructions = text_of(read_bytes(lesson_dir / "theme.des"));
    std::vector<std::string> lines = lines_of(instructions);
    // The editor steps its instruction cursor past every pair it shows (and
    // the one line of each "?//theme"), so a file that matches the walk ends
    // exactly where the walk does.
    EXPECT_EQ(static_cast<int>(lines.size()), walked.summary.instruction_lines);
    for (const auto& line : lines) EXPECT_FALSE(line.empty());
}

TEST(DemoLesson, TitleFileNamesTheScriptAndTheProduct) {
    zesta::TextFile title = text_of(read_bytes(lesson_dir / "title"));
    std::vector<std::string> lines = lines_of(title);
    ASSERT_GE(lines.size(), 3u);
    const std::string& script = lines[0];
    auto dot = script.find('.');
    ASSERT_NE(dot, std::string::npos) << "cleanup takes names without an extension for work files";
    // The script name must fit the DOS 8.3 form: at most eight characters before the first dot and
    // three after it. For "LESSON.TXT" the dot is at 6, and 10 - 6 - 1 leaves 3.
    EXPECT_LE(dot, 8u);
    EXPECT_LE(script.size() - dot - 1, 3u);
    EXPECT_TRUE(fs::exists(lesson_dir / script));
    EXPECT_GE(lines[1].size(), 20u);
    EXPECT_LE(lines[1].size(), 24u);
    // The title scenes pass this same text to title_screen() and title_glove() as their second
    // text, so the spelling has to match exactly.
    EXPECT_EQ(lines[2], "Zesta");
}

// Only the first line of each configuration file is fixed here; what follows it is free to change.
TEST(DemoLesson, ConfigurationFiles) {
    struct Case {
        const char* file;
        const char* first_line;
    };
    for (const Case& c :
         {Case{"PRINTER.CFG", "PRN"}, Case{"DIRECTOR.CFG", "CURRENT"}, Case{"wp.cfg", "wpdemo"}}) {
        zesta::TextFile file = text_of(read_bytes(lesson_dir / c.file));
        EXPECT_STREQ(file.line, c.first_line) << c.file;
    }
    zesta::TextFile endtag = text_of(read_bytes(lesson_dir / "endtag.txt"));
    EXPECT_GE(lines_of(endtag).size(), 1u);
}

TEST(DemoLesson, PlainFilesHaveCrLfLineEnds) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(lesson_dir)) {
        std::string bytes = read_bytes(entry.path());
        // Packed themes and .def pictures are left out, since the rules below are for plain text
        // only.
        if (bytes.rfind("KW", 0) == 0 || entry.path().extension() == ".def") continue;
        files.push_back(entry.path());
    }
    ASSERT_GE(files.size(), 10u);
    for (const auto& path : files) {
        std::string bytes = read_bytes(path);
        // Guards the substr() below: with fewer than two bytes, size() - 2 would wrap round and
        // substr() would throw.
        ASSERT_GE(bytes.size(), 2u) << path;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path;
        for (size_t i = 0; i < bytes.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << path << " has a bare LF at " << i;
            } else if (c == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << path << " at " << i;
            } else {
                // Leaves printable ASCII only, 32 to 126, so a tab, a Ctrl-Z or an accented letter
                // fails. The unsigned type lets the message show a high byte as 128 to 255 and not
                // as a negative number.
                ASSERT_TRUE(c >= 32 && c < 127) << path << " holds byte " << int(c) << " at " << i;
            }
        }
    }
}

// --- the checker finds what would break a lesson ------------------------

TEST(LessonChecker, ReportsBrokenThemesWithThemeLineAndSection) {
    zesta::TextFile sample = text_of(read_bytes(lesson_dir / "food.thm"));
    const std::vector<std::string> good = lines_of(sample);
    struct Case {
        const char* fault;
        std::function<void(std::vector<std::string>&)> change;
        const char* message;
        const char* section;
    };
    // The edits by number rely on the layout of food.thm: index 3 is a help line, and four prompt
    // pairs begin at index 4. Seven more pairs make eleven prompts, erasing indexes 4 to 7 leaves
    // two, and taking one of the five body pairs leaves four. If food.thm is rearranged, these
    // indexes and expected counts must follow.
    const Case cases[] = {
        {"last line missing", [](auto& l) { l.pop_back(); }, "has no line for", "?//theme"},
        {"question help missing", [](auto& l) { l.erase(l.begin() + 3); }, "no help line",
         "response after choice"},
        {"eleven prompts",
         [](auto& l) {
             for (int i = 0; i < 7; ++i) l.insert(l.begin() + 4, {"What else?", "?Anything."});
         },
         "more than 10 pre-writing prompts", "pre"},
        {"two prompts", [](auto& l) { l.erase(l.begin() + 4, l.begin() + 8); },
         "only 2 pre-writing prompts", "pre"},
        {"body pair missing",
         [](auto& l) {
             // The erased range stops before start + 3, so it takes the first pair's two lines and
             // keeps the mark itself.
             size_t start = index_of(l, "//body start");
             l.erase(l.begin() + start + 1, l.begin() + start + 3);
         },
         "the body block holds 4 prompt pairs", "select write"},
        {"body block not reached",
         [](auto& l) { l.insert(l.begin() + index_of(l, "//body start"), "An extra line."); },
         "where the body block should begin", "select write"},
        {"help without its mark", [](auto& l) { l[index_of(l, "//body end") - 1].erase(0, 1); },
         "no help line", "select write"},
        {"changed fixed line", [](auto& l) { l[index_of(l, "") + 1] = "Let us start."; },
         "the theme editor's topic sentence message", "theme"},
        {"extra lines", [](auto& l) { l.push_back("A line nobody reads."); }, "never reads",
         "end of the script"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        c.change(lines);
        Walked walked = walk("broken.thm", join(lines));
        ASSERT_FALSE(walked.problems.empty()) << c.fault;
        // Only the first finding is checked, because one missing or extra line shifts all that
        // follow and can bring further findings. It must name the theme, a line, the fault and the
        // script section where the walk noticed it.
        const zesta::Diagnostic& first = walked.problems.front();
        EXPECT_EQ(first.file, "broken.thm") << c.fault;
        EXPECT_GT(first.line, 0) << c.fault;
        EXPECT_NE(first.message.find(c.message), std::string::npos)
            << c.fault << ": " << report(walked.problems);
        EXPECT_NE(first.message.find("section \"" + std::string(c.section) + "\""),
                  std::string::npos)
            << c.fault << ": " << report(walked.problems);
    }
}

// Here the theme is good and the script is broken, one fault for each case, each made on a fresh
// copy of the script's lines. The edits find their place by section mark, so lines may move within
// the script as long as the marks keep their text.
TEST(LessonChecker, ReportsScriptFaultsThatLeaveTheStudentStuck) {
    zesta::TextFile script_file = text_of(read_bytes(lesson_dir / script_name()));
    const std::vector<std::string> good = lines_of(script_file);
    const std::string theme = read_bytes(lesson_dir / "food.thm");
    struct Case {
        const char* fault;
        std::function<void(std::vector<std::string>&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"message after pre that nothing closes",
         [](auto& l) { l.insert(l.begin() + index_of(l, "//Topic Sentence"), "Well done!"); },
         "stays on the screen"},
        {"heading missing from the Sections list",
         [](auto& l) { l[index_of(l, "//Body Sentences")] = "//Body Paragraph"; },
         "not in the Sections list"},
        {"loop mark missing", [](auto& l) { l.erase(l.begin() + index_of(l, "//loop")); },
         "without a \"//loop\""},
        {"loop without a selection",
         [](auto& l) { l.erase(l.begin() + index_of(l, "//select write")); },
         "the loop holds no \"select write\""},
        {"fourth theme section",
         [](auto& l) { l.insert(l.begin() + index_of(l, "//complete"), "//theme"); },
         "a fourth \"theme\" section"},
        {"chooser help missing",
         [](auto& l) { l.erase(l.begin() + index_of(l, "//choose from 5") + 2); },
         "no help line for the chooser's help"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        c.change(lines);
        Walked walked = walk("food.thm", theme, join(lines));
        bool found = false;
        // Unlike the theme cases, the wanted finding may stand anywhere in the list, since a
        // broken script can cause others before it. It counts only if it is laid to the script,
        // not the theme, and carries a line.
        for (const auto& problem : walked.problems) {
            if (problem.message.find(c.message) != std::string::npos) {
                found = problem.file == script_name() && problem.line > 0;
            }
        }
        EXPECT_TRUE(found) << c.fault << ":\n" << report(walked.problems);
    }
}

}  // namespace
