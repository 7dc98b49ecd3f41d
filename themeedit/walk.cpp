// The editor's walk of the lesson script and its two question sections. The
// script is walked as writer reads it (lib/lesson/lesson_walk.h), from its
// second line: the first is never examined.
#include "themeedit/walk.h"

#include <vector>

#include "lib/lesson/lesson_walk.h"
#include "themeedit/cursors.h"

namespace zqte {
namespace {

using zesta::Keyword;

// The text's help below it, from the old theme; the sample's beside it.
void help_below(EditorState& state) {
    step(old_cursor(state), 1);
    buffer_set(state.edit_buffer, help_text_of(line_at(old_cursor(state))));
    step(sample_cursor(state), 1);
    const std::string_view sample_help = help_text_of(line_at(sample_cursor(state)));
    step(state.instructions, 2);
    state.teacher->help_prompt(state, sample_help);
    write_help_line(state);
    step(state.instructions, 2);
}

// The topic title is the theme's first line: one that begins with "KW" is
// read as plain by this system's loader, but older programs that share the
// folder may take it for a packed file. The teacher is warned and asked
// again; a title confirmed once more after the warning is kept.
void ask_topic_title(EditorState& state) {
    std::string warned_about;
    for (;;) {
        state.teacher->text_prompt(state, pc::key_home, ask_beside(line_at(sample_cursor(state))));
        const std::string_view title = buffer_text(state.edit_buffer);
        if (!title_looks_packed(title) || title == warned_about) return;
        state.teacher->warn(state, packed_title_warning);
        warned_about = title;
    }
}

// The theme's topic (its first line, the chooser's entry) and its help.
void choose_from(EditorState& state) {
    buffer_set(state.edit_buffer, line_at(old_cursor(state)));
    ask_topic_title(state);
    write_accepted(state);
    state.topic_text = buffer_text(state.edit_buffer);
    help_below(state);
    state.teacher->topic_chosen(state);
}

// The question the student answers, and its help.
void response_after_choice(EditorState& state) {
    step(sample_cursor(state), 1);
    step(old_cursor(state), 1);
    buffer_set(state.edit_buffer, line_at(old_cursor(state)));
    state.teacher->text_prompt(state, pc::key_home, ask_beside(line_at(sample_cursor(state))));
    write_accepted(state);
    help_below(state);
}

// "end": the theme is put in place, and the teacher says whether to edit
// another file. The walk goes on after it: a later "end" finds the theme in
// place already and asks the question again, and its answer decides.
void finish_theme_output(EditorState& state) {
    if (!state.theme_finished && state.output != nullptr) state.output->finish(state);
    state.theme_finished = true;
    state.old_theme.reset();
    state.sample_theme.reset();
    state.answer_key = state.teacher->finished(state);
}

void heading(EditorState& state, std::string_view text) {
    state.section_colour = next_section_colour(state.section_colour);
    state.teacher->heading_reached(state, text);
}

// The editor's side of the walk: each section that reads the theme asks
// the teacher for its texts and writes them.
class EditorWalk : public zesta::LessonWalk {
  public:
    explicit EditorWalk(EditorState& state) : LessonWalk(state.lesson_script, zesta::WalkReader::editor), state_(state) {}

  private:
    void block_read(Keyword keyword, const std::vector<std::string>& lines, bool) override {
        if (keyword == Keyword::sections) state_.teacher->sections_shown(state_, lines);
    }
    void choose_from(const zesta::CommandLine&) override { zqte::choose_from(state_); }
    void response_after_choice() override { zqte::response_after_choice(state_); }
    void prewriting(const zesta::CommandLine&) override { prewriting_prompt_list(state_); }
    void writing(Keyword, zesta::WritingPrompt prompt) override {
        if (prompt == zesta::WritingPrompt::theme) writing_prompt_list(state_);
    }
    void theme_message() override { theme_sentences(state_); }
    void sentence_beginning() override { zqte::sentence_beginning(state_); }
    void sample_sentence(const char*) override { sample_sentence_line(state_); }
    bool other_section(const zesta::CommandLine& command, const char*) override {
        if (command.keyword == Keyword::heading) heading(state_, command.text);
        return true;
    }
    // The walk goes on after "end": a second one asks the question again.
    bool end_reached(const char*) override {
        finish_theme_output(state_);
        return true;
    }

    EditorState& state_;
};

}  // namespace

int next_section_colour(int colour) { return colour >= 6 ? 4 : colour + 1; }

bool title_looks_packed(std::string_view title) { return title.substr(0, 2) == "KW"; }

void write_text(EditorState& state, std::string_view text) {
    if (state.output != nullptr) state.output->write(state, text);
}

void write_line(EditorState& state, std::string_view text) {
    std::string line(text);
    line += "\r\n";
    write_text(state, line);
}

void write_help_line(EditorState& state) {
    write_line(state, "?" + std::string(buffer_text(state.edit_buffer)));
}

void write_accepted(EditorState& state) {
    write_line(state, buffer_text(state.edit_buffer));
    state.accepted_text = state.edit_buffer;
}

void run_section_script(EditorState& state) { EditorWalk(state).run(); }

}  // namespace zqte
