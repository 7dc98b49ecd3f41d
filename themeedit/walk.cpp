// The walk of the lesson script and its two question sections. The script
// is read with writer's grammar (lib/lesson/lesson_lines.h), from its second
// line: the first is never examined.
#include "themeedit/walk.h"

#include <vector>

#include "lib/lesson/lesson_lines.h"
#include "themeedit/cursors.h"

namespace zqte {
namespace {

using zesta::Keyword;

void sections_set_up(EditorState& state) {
    TextFile& script = state.lesson_script;
    std::vector<std::string> names;
    for (step(script, 1); !line_at(script).empty(); step(script, 1))
        names.emplace_back(line_at(script));
    state.teacher->sections_shown(state, names);
}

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

// The theme's topic (its first line, the chooser's entry) and its help.
void choose_from(EditorState& state) {
    step(state.lesson_script, 1);  // writer's chooser prompt; its help line is passed over
    buffer_set(state.edit_buffer, line_at(old_cursor(state)));
    state.teacher->text_prompt(state, pc::key_home, ask_beside(line_at(sample_cursor(state))));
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
// another file. A second "end" finds nothing left to finish.
void finish_theme_output(EditorState& state) {
    if (state.theme_finished) return;
    state.theme_finished = true;
    if (state.output != nullptr) state.output->finish(state);
    state.old_theme.reset();
    state.sample_theme.reset();
    state.answer_key = state.teacher->finished(state);
}

void heading(EditorState& state, std::string_view text) {
    state.section_colour = next_section_colour(state.section_colour);
    state.teacher->heading_reached(state, text);
}

void command(EditorState& state, const zesta::CommandLine& command) {
    switch (command.keyword) {
        case Keyword::title: step_to_empty_line(&state.lesson_script); break;
        case Keyword::sections: sections_set_up(state); break;
        case Keyword::sample_paragraph:
        case Keyword::pre_box_title: step(state.lesson_script, 1); break;
        case Keyword::pick_inst: step(state.lesson_script, 2); break;
        case Keyword::choose_from: choose_from(state); break;
        case Keyword::response_after_choice: response_after_choice(state); break;
        case Keyword::pre: prewriting_prompt_list(state); break;
        case Keyword::select_write:
        case Keyword::write: writing_prompt_list(state); break;
        case Keyword::theme: theme_sentences(state); break;
        case Keyword::complete: sentence_beginning(state); break;
        case Keyword::end: finish_theme_output(state); break;
        case Keyword::heading: heading(state, command.text); break;
        default: break;  // the sections that take nothing from the theme
    }
}

}  // namespace

int next_section_colour(int colour) { return colour >= 6 ? 4 : colour + 1; }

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

void run_section_script(EditorState& state) {
    TextFile& script = state.lesson_script;
    for (const char* line = script.line; line != nullptr; line = zesta::text_file_next_line(script)) {
        if (zesta::line_kind(line) == zesta::LineKind::command) {
            command(state, zesta::command_line_read(line));
        } else if (line == zesta::theme_help_line) {
            sample_sentence_line(state);
        }
    }
}

}  // namespace zqte
