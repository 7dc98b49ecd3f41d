// The sentence sections: the topic and concluding sentence samples
// ("theme"), the lines that show them again as help ("?//theme") and the
// sentence beginnings that the student completes ("complete"). Their fixed
// lines are in lib/lesson/theme_fixed_lines.h.
#include <string>

#include "themeedit/cursors.h"
#include "themeedit/walk.h"

namespace zqte {
namespace {

// The introduction and the sentence of a sample: asked one after the other
// and written on one line, two backslashes between them.
void ask_sentence_sample(EditorState& state, bool topic) {
    const SentenceParts sample = sentence_split(line_at(sample_cursor(state)));
    if (state.old_theme) {
        buffer_set(state.edit_buffer, sentence_split(line_at(old_cursor(state))).introduction);
    } else {
        buffer_set(state.edit_buffer, topic ? topic_intro : conclusion_intro);
    }
    const std::string old_sentence(sentence_split(line_at(old_cursor(state))).sentence);
    // A new theme's field ends where the teacher adds the topic.
    const pc::KeyCode first_key = state.old_theme ? pc::key_home : pc::key_end;
    state.teacher->text_prompt(state, first_key, ask_beside(sample.introduction));
    write_text(state, std::string(buffer_text(state.edit_buffer)) + "\\\\");
    step(state.instructions, 2);

    buffer_set(state.edit_buffer, old_sentence);
    state.teacher->text_prompt(state, pc::key_home, ask_beside(sample.sentence));
    write_line(state, buffer_text(state.edit_buffer));
    write_line(state, topic ? topic_help : conclusion_help);
    (topic ? state.topic_sentence : state.concluding_sentence) = buffer_text(state.edit_buffer);
    // On to the line after the help line.
    step(state.instructions, 2);
    step(sample_cursor(state), 2);
    step(old_cursor(state), 2);
}

}  // namespace

SentenceParts sentence_split(std::string_view line) {
    const std::size_t split = line.find('\\');
    if (split == std::string_view::npos) return {line, {}};
    std::size_t sentence = split + 1;
    if (sentence < line.size() && line[sentence] == '\\') ++sentence;
    return {line.substr(0, split), line.substr(sentence)};
}

void theme_sentences(EditorState& state) {
    ++state.theme_count;
    if (state.theme_count == 1) {
        step(sample_cursor(state), 2);
        step(old_cursor(state), 2);
        write_line(state, topic_message);
        write_line(state, topic_message_help);
    } else if (state.theme_count <= 3) {
        ask_sentence_sample(state, state.theme_count == 2);
    }
}

void sample_sentence_line(EditorState& state) {
    ++state.sample_sentence_count;
    std::string line;
    if (state.sample_sentence_count == 1) {
        line = std::string(topic_sample) + state.topic_sentence;
    } else if (state.sample_sentence_count == 2) {
        line = std::string(conclusion_sample) + state.concluding_sentence;
    }
    write_line(state, line);
    step(state.instructions, 1);
    step(sample_cursor(state), 1);
    step(old_cursor(state), 1);
}

void sentence_beginning(EditorState& state) {
    TextFile* old = old_cursor(state);
    step(old, 1);
    buffer_set(state.edit_buffer, line_at(old));
    step(sample_cursor(state), 1);
    state.teacher->text_prompt(state, pc::key_home, ask_beside(line_at(sample_cursor(state))));
    const bool first = state.complete_count++ == 0;
    write_line(state, first ? first_complete : later_complete);
    write_line(state, buffer_text(state.edit_buffer));
    write_line(state, first ? first_complete_help : later_complete_help);
    step(state.instructions, 2);
    step(sample_cursor(state), 2);
    step(old, 2);
}

}  // namespace zqte
