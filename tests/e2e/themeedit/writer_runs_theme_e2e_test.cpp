// A theme that zq-te writes from scratch (the fixture the from-scratch test
// holds it to) taken through the whole demo lesson by the built writer:
// every text the editor asked for reaches the student where writer reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/themeedit/editor_run.h"
#include "tests/e2e/writer/writer_run.h"

namespace {

using e2e::has;

// The keys of a student who picks the weather theme, answers "snow", takes
// its three prompts and one idea of their own, and writes a sentence about
// every idea; the sign-in goes in after the glove's key.
const std::string to_chooser = "Space Space Space Space Space";
const std::string to_writing =
    " \"snow\" Enter Space \"white\" Enter \"rain\" Enter \"snowman\" Enter \"sled\" Enter F10"
    " Space Space Space \"snow is best.\" Enter \"I love snow days.\" Enter";
const std::string to_the_end =
    " \"That is why I love snow.\" Enter"
    " Enter Enter Enter Enter F10"  // every sentence into the Paragraph Notepad
    " Space F10 F10 F10 F10 \"y\""  // the organizing pages, the last one left with Y
    " Space snap:output F10";       // the output screen: F10 saves and ends

TEST(WriterRunsTheTheme, TheWeatherThemeTakesAStudentThroughTheWholeLesson) {
    e2e::WriterLesson lesson;
    lesson.remove_themes();
    e2e::write_file(lesson.file("weather.thm"),
                    e2e::read_file(e2e::source("tests/e2e/themeedit/weather.thm")));
    const auto result = lesson.run(to_chooser + " snap:chooser Enter snap:question" + to_writing +
                                   " Enter snap:seen \"The hills are white.\" Enter"
                                   " Enter \"I hear rain.\" Enter Enter \"We build a snowman.\" Enter"
                                   " Enter snap:own \"I ride my sled.\" Enter" +
                                   to_the_end);
    ASSERT_EQ(result.status(), 0) << result.run.err;
    EXPECT_TRUE(has(result.trace(), "step 76 83\n")) << "the lesson reached its last section";
    EXPECT_TRUE(has(result.snap("chooser"), "\"My Favorite Weather\"")) << result.snap("chooser");
    EXPECT_TRUE(has(result.snap("question"), "\"What weather do you like best?\""))
        << result.snap("question");
    EXPECT_TRUE(has(result.snap("seen"), "\"Write what you see in snow.\"\n"))
        << "the first idea's writing prompt, its %s filled:\n" << result.snap("seen");
    EXPECT_TRUE(has(result.snap("own"), "\"Write a sentence about this idea.\"\n  \"Tell your reader "
                                        "more about snow.\"\n"))
        << "the student's own idea gets the general prompt:\n" << result.snap("own");
    EXPECT_TRUE(has(result.snap("output"), "\"build a snowman.  I ride my sled.  That is why I "
                                           "love snow.\""))
        << result.snap("output");
}

// A teacher's theme saved as UTF-8 by a modern editor, with or without the
// byte-order mark: writer shows its accented letters in the chooser and the
// question (the dump holds their PC bytes). zq-te, reworking it with every
// text kept, writes it back in the PC's bytes, as older stations read it,
// and writer shows it just the same.
TEST(WriterRunsTheTheme, AUtf8ThemeShowsItsAccentedLettersAndComesBackFromZqteInPcBytes) {
    std::vector<std::string> lines =
        e2e::lines_of(e2e::read_file(e2e::source("tests/e2e/themeedit/weather.thm")));
    lines[0] = "My Favorite Weather: \xC3\x89t\xC3\xA9 or Ni\xC3\xB1o";
    lines[2] = "What weather do you like best?\\\xC3\x87" "a g\xC3\xA8le, 3 \xC2\xB0" "C!";
    std::string utf8;
    for (const std::string& line : lines) utf8 += line + "\r\n";
    const std::string title = "\"My Favorite Weather: \x90t\x82 or Ni\xA4o\"";
    const std::string question = "\"\x80" "a g\x8Ale, 3 \xF8" "C!\"";
    auto shows_accents = [&](const std::string& theme) {
        e2e::WriterLesson lesson;
        lesson.remove_themes();
        e2e::write_file(lesson.file("weather.thm"), theme);
        const auto result = lesson.run(to_chooser + " snap:chooser Enter snap:question");
        EXPECT_EQ(result.status(), 3) << result.run.err;
        EXPECT_TRUE(has(result.snap("chooser"), title)) << result.snap("chooser");
        EXPECT_TRUE(has(result.snap("question"), question)) << result.snap("question");
    };
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without the mark" : "with the mark");
        shows_accents(mark + utf8);

        e2e::EditorLesson editor;
        for (const std::string& name : editor.files())
            if (name.size() > 4 && name.substr(name.size() - 4) == ".thm" && name != "animals.thm")
                editor.remove(name);
        editor.write("weather.thm", mark + utf8);
        const auto reworked = editor.run(e2e::EditorKeys()
                                             .title()
                                             .choose(1)
                                             .rework(e2e::prompt_count_of(utf8))
                                             .keys("\"n\"")
                                             .text());
        EXPECT_EQ(reworked.status(), 0) << reworked.run.err;
        const std::string written = editor.read("weather.thm");
        const std::vector<std::string> written_lines = e2e::lines_of(written);
        ASSERT_EQ(written_lines.size(), lines.size());
        EXPECT_EQ(written_lines[0], "My Favorite Weather: \x90t\x82 or Ni\xA4o");
        EXPECT_EQ(written_lines[2], "What weather do you like best?\\\x80" "a g\x8Ale, 3 \xF8" "C!");
        for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(written_lines[i], lines[i]) << i;
        shows_accents(written);
    }
}

// A plain theme titled with "KW" at its start is no packed file: writer lists
// it and runs it (it used to stop every student at the chooser with
// "Trouble with file aardvark.thm.").
TEST(WriterRunsTheTheme, ATitleBeginningWithKwIsReadAsPlainText) {
    const std::string weather = e2e::read_file(e2e::source("tests/e2e/themeedit/weather.thm"));
    for (const std::string title : {"KWL: What I Know About Aardvarks", "KWANZAA Traditions"}) {
        SCOPED_TRACE(title);
        e2e::WriterLesson lesson;
        lesson.remove_themes();
        e2e::write_file(lesson.file("aardvark.thm"), title + weather.substr(weather.find("\r\n")));
        const auto result =
            lesson.run(to_chooser + " snap:chooser Enter snap:question \"snow\" Enter");
        EXPECT_FALSE(has(result.trace(), "Trouble with file")) << result.trace();
        EXPECT_TRUE(has(result.snap("chooser"), "\"" + title + "\"")) << result.snap("chooser");
        EXPECT_TRUE(has(result.snap("question"), "\"What weather do you like best?\""))
            << result.snap("question");
    }
}

}  // namespace
