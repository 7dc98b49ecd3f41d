// zq-te's walk of the demo lesson, driven by a stand-in teacher who accepts
// every text the editor offers and ends each prompt list at its first empty
// field: every demo theme comes back as it is, as the lesson checker's
// replay of the rework says.
#include "themeedit/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/unit/lessons/theme_editor_walk.h"
#include "tests/unit/lib/text/text_of.h"
#include "themeedit/editor_state.h"

namespace {

namespace fs = std::filesystem;
const fs::path lesson_dir = fs::path(ZESTA_SOURCE_DIR) / "lessons" / "demo";

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AcceptingTeacher : public zqte::Teacher {
  public:
    bool text_prompt(zqte::EditorState& state, pc::KeyCode first_key,
                     const zqte::TextAsk& ask) override {
        first_keys.push_back(first_key);
        samples.emplace_back(ask.sample);
        fill(state);
        return !(ask.escape_ends && zqte::buffer_text(state.edit_buffer).empty());
    }
    void help_prompt(zqte::EditorState& state, std::string_view sample_help) override {
        samples.emplace_back(sample_help);
        fill(state);
    }
    // A teacher who types this into every empty field (none: leaves it).
    std::string typed_into_empty;
    void heading_reached(zqte::EditorState& state, std::string_view) override {
        colours.push_back(state.section_colour);
    }
    void warn(zqte::EditorState&, std::string_view message) override {
        warnings.emplace_back(message);
    }
    pc::KeyCode finished(zqte::EditorState&) override {
        const pc::KeyCode answer = answers.empty() ? pc::KeyCode('n') : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        ++questions;
        return answer;
    }
    void fill(zqte::EditorState& state) const {
        if (zqte::buffer_text(state.edit_buffer).empty())
            zqte::buffer_set(state.edit_buffer, typed_into_empty);
    }
    std::vector<pc::KeyCode> answers;  // to "edit another file?", in turn
    std::vector<std::string> warnings;
    int questions = 0;
    std::vector<pc::KeyCode> first_keys;
    std::vector<std::string> samples;
    std::vector<int> colours;
};

class TextOutput : public zqte::ThemeOutput {
  public:
    void write(zqte::EditorState&, std::string_view text) override { written += text; }
    void finish(zqte::EditorState&) override { ++finished; }
    std::string written;
    int finished = 0;
};

struct Walk {
    zqte::EditorState state;
    AcceptingTeacher teacher;
    TextOutput output;

    // The lesson script from its second line, theme.des, and the theme
    // reworked (none: a new theme) beside the sample.
    Walk(const std::string& script, const std::string* old, const std::string* sample,
         const std::string& typed_into_empty = "", std::vector<pc::KeyCode> answers = {}) {
        teacher.typed_into_empty = typed_into_empty;
        teacher.answers = std::move(answers);
        state.lesson_script = zesta::text_of(script);
        zesta::text_file_next_line(state.lesson_script);
        state.instructions = zesta::text_of(read_bytes(lesson_dir / "theme.des"));
        if (old) state.old_theme = std::make_unique<zesta::TextFile>(zesta::text_of(*old));
        if (sample) state.sample_theme = std::make_unique<zesta::TextFile>(zesta::text_of(*sample));
        state.teacher = &teacher;
        state.output = &output;
        zqte::run_section_script(state);
    }
};

std::string script_bytes() { return read_bytes(lesson_dir / "PARAGRAF.LSN"); }
std::string sample_bytes() { return read_bytes(lesson_dir / "animals.thm"); }

std::vector<fs::path> plain_themes() {
    std::vector<fs::path> themes;
    for (const auto& entry : fs::directory_iterator(lesson_dir))
        if (entry.path().extension() == ".thm" && read_bytes(entry.path()).rfind("KW", 0) != 0)
            themes.push_back(entry.path());
    std::sort(themes.begin(), themes.end());
    return themes;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST(ThemeEditorWalk, ReworkingEveryDemoThemeGivesItBackAsTheReplaySays) {
    const std::vector<fs::path> themes = plain_themes();
    ASSERT_EQ(themes.size(), 7u);
    for (const fs::path& path : themes) {
        const std::string old = read_bytes(path);
        const std::string sample = sample_bytes();
        Walk walk(script_bytes(), &old, &sample);
        EXPECT_EQ(walk.output.written, old) << path;
        EXPECT_EQ(walk.output.finished, 1) << path;

        zesta::TextFile script = zesta::text_of(script_bytes());
        zesta::TextFile old_file = zesta::text_of(old);
        zesta::TextFile sample_file = zesta::text_of(sample);
        EXPECT_EQ(walk.output.written,
                  joined(lessons::theme_editor_rework(script, old_file, sample_file)))
            << path;
    }
}

TEST(ThemeEditorWalk, SectionColoursRunThroughTheHeadings) {
    const std::string old = read_bytes(lesson_dir / "food.thm");
    Walk walk(script_bytes(), &old, nullptr);
    EXPECT_EQ(walk.teacher.colours, (std::vector<int>{4, 5, 6, 4, 5, 6, 4, 5}));
}

TEST(ThemeEditorWalk, ANewThemeStartsTheTopicSentenceWithTheIntroduction) {
    const std::string sample = sample_bytes();
    Walk walk(script_bytes(), nullptr, &sample);
    // Every field but the sentence introductions starts at its beginning.
    int ends = 0;
    for (pc::KeyCode key : walk.teacher.first_keys) ends += key == pc::key_end ? 1 : 0;
    EXPECT_EQ(ends, 2);
    const std::string& written = walk.output.written;
    EXPECT_NE(written.find(std::string(zqte::topic_intro) + "\\\\"), std::string::npos);
    EXPECT_NE(written.find("\r\n\r\nNow it is time"), std::string::npos)
        << "the empty prompt list is closed by its empty line";
    // The sample's general pair closes the body block.
    EXPECT_NE(written.find("//body start\r\nWrite a sentence about this idea."), std::string::npos);
}

TEST(ThemeEditorWalk, ASecondPrewritingListAsksNothingOnceTenPromptsExist) {
    Walk walk("//title\r\nA lesson\r\n//pre 3\r\nMore?\r\n?Help\r\n//pre 3\r\nMore?\r\n?Help\r\n",
              nullptr, nullptr, "P");
    std::string wanted;
    for (int prompt = 0; prompt < zqte::max_prompts; ++prompt) wanted += "P\r\n?P\r\n";
    EXPECT_EQ(walk.output.written, wanted + "\r\n" + "\r\n");
    EXPECT_EQ(walk.state.prompt_count, zqte::max_prompts);
}

// The walk goes on after "end": a second one asks again whether to edit
// another file, and the last answer decides; the theme is put in place once.
TEST(ThemeEditorWalk, EveryEndAsksAgainAndTheLastAnswerDecides) {
    Walk walk("//title\r\nA lesson\r\n//end\r\n//end\r\n", nullptr, nullptr, "", {'y', 'n'});
    EXPECT_EQ(walk.teacher.questions, 2);
    EXPECT_EQ(walk.output.finished, 1);
    EXPECT_EQ(walk.state.answer_key, pc::KeyCode('n'));
    Walk again("//title\r\nA lesson\r\n//end\r\n//end\r\n", nullptr, nullptr, "", {'n', 'Y'});
    EXPECT_EQ(again.state.answer_key, pc::KeyCode('Y'));
}

// A topic title that begins with "KW" is warned about once and asked again;
// confirmed unchanged after the warning, it is written as it stands.
TEST(ThemeEditorWalk, ATopicTitleBeginningWithKwIsWarnedAbout) {
    const std::string script = "//title\r\nA lesson\r\n//choose from\r\nPick one.\r\n?Help\r\n";
    for (const char* title : {"KWL: What I Know About Aardvarks", "KWANZAA Traditions"}) {
        SCOPED_TRACE(title);
        Walk walk(script, nullptr, nullptr, title);
        EXPECT_EQ(walk.teacher.warnings,
                  std::vector<std::string>{std::string(zqte::packed_title_warning)});
        EXPECT_EQ(walk.teacher.first_keys.size(), 2u) << "the title field is asked again";
        EXPECT_EQ(walk.output.written, std::string(title) + "\r\n?" + title + "\r\n");
    }
    for (const char* title : {"Kwanzaa Traditions", "My KW chart", "K"}) {
        Walk walk(script, nullptr, nullptr, title);
        EXPECT_TRUE(walk.teacher.warnings.empty()) << title;
    }
    EXPECT_EQ(zqte::packed_title_warning,
              "A title beginning with KW can look like a packed file to older programs. Please "
              "begin it with another word.");
}

}  // namespace
