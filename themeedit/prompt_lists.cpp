// The two prompt lists: the pre-writing prompts ("pre"), each with its help
// line and the list closed by an empty line, and the writing prompts that
// fill the body block ("select write" or "write" before "//theme"), one for
// each pre-writing prompt, closed by the sample theme's general pair.
#include <string>

#include "lib/lesson/lesson_lines.h"
#include "themeedit/cursors.h"
#include "themeedit/walk.h"

namespace zqte {
namespace {

constexpr std::string_view more_prompts_message =
    "You may enter a prompt for the student or press ESC to end pre-writing prompts.";
constexpr std::string_view no_more_samples_message =
    "There are no more sample prompts to display. You may continue to enter prompts or press "
    "ESC to end pre-writing prompts.";
constexpr std::string_view writing_prompt_message =
    "You may enter a prompt for the student or press ESC to end writing prompts.";

// Which line of a prompt and help pair fills the edit buffer.
enum class PairLine { prompt, help };

std::string_view text_for(PairLine part, std::string_view line) {
    return part == PairLine::help ? help_text_of(line) : line;
}

// The old theme's next line, while its list has lines left.
void buffer_from_old_line(EditorState& state, PairLine part) {
    TextFile* old = old_cursor(state);
    if (old != nullptr && !line_at(old).empty()) {
        step(old, 1);
        buffer_set(state.edit_buffer, text_for(part, line_at(old)));
    } else {
        buffer_set(state.edit_buffer, {});
    }
}

// The sample's next prompt; at the end of its list the last one again.
void next_sample_prompt(EditorState& state) {
    TextFile* sample = sample_cursor(state);
    if (sample != nullptr && !line_at(sample).empty()) step(sample, 1);
    state.no_more_samples = sample != nullptr && line_at(sample).empty();
    if (state.no_more_samples) step_back(sample, 2);
}

// One prompt and its help; false when the teacher ended the list.
bool prewriting_pass(EditorState& state) {
    next_sample_prompt(state);
    buffer_from_old_line(state, PairLine::prompt);
    TextAsk ask = ask_beside(line_at(sample_cursor(state)));
    ask.message = state.no_more_samples ? no_more_samples_message : more_prompts_message;
    ask.escape_ends = true;
    if (!state.teacher->text_prompt(state, pc::key_home, ask)) return false;
    write_accepted(state);
    state.prompt_texts[state.prompt_count++] = buffer_text(state.edit_buffer);

    buffer_from_old_line(state, PairLine::help);
    step(sample_cursor(state), 1);
    step(state.instructions, 2);
    state.teacher->help_prompt(state, help_text_of(line_at(sample_cursor(state))));
    write_help_line(state);
    step_back(state.instructions, 2);  // every pass uses the same two instructions
    return true;
}

// The body block's pair for this writing prompt, from the old theme; an
// old theme whose prompts are used up offers empty fields.
void buffer_from_old_pair(EditorState& state, PairLine part) {
    TextFile* old = old_cursor(state);
    if (old == nullptr) {
        buffer_set(state.edit_buffer, {});
        return;
    }
    step(old, 2);
    const bool used_up = line_is(old, zesta::body_end_line);
    step_back(old, part == PairLine::help ? 1 : 2);
    buffer_set(state.edit_buffer, used_up ? std::string_view() : text_for(part, line_at(old)));
}

// The sample's pair for this prompt; past its last prompt pair the one
// before the general pair again.
void sample_pair(EditorState& state) {
    TextFile* sample = sample_cursor(state);
    if (sample == nullptr) return;
    step(sample, 2);
    step_back(sample, line_is(sample, zesta::body_end_line) ? 4 : 2);
}

// One writing prompt and its help; false when the list has ended.
bool writing_pass(EditorState& state) {
    sample_pair(state);
    buffer_from_old_pair(state, PairLine::prompt);
    // One writing prompt for each pre-writing prompt, in their order.
    if (state.writing_index >= state.prompt_count) return false;
    TextAsk ask = ask_beside(line_at(sample_cursor(state)));
    ask.companion = state.prompt_texts[state.writing_index];
    ask.message = writing_prompt_message;
    ask.escape_ends = true;
    if (!state.teacher->text_prompt(state, pc::key_home, ask)) return false;
    step(state.instructions, 2);
    write_accepted(state);

    buffer_from_old_pair(state, PairLine::help);
    step(sample_cursor(state), 1);
    state.teacher->help_prompt(state, help_text_of(line_at(sample_cursor(state))));
    step_back(state.instructions, 2);
    write_help_line(state);

    step(sample_cursor(state), 1);
    TextFile* old = old_cursor(state);
    step(old, 1);
    if (line_is(old, zesta::body_end_line)) step_back(old, 2);
    ++state.writing_index;
    return true;
}

// The sample's last pair closes every body block written, unchanged; a
// sample without the block's end gives none.
void write_sample_general_pair(EditorState& state) {
    TextFile* sample = sample_cursor(state);
    if (sample == nullptr || !step_to_line(sample, zesta::body_end_line)) return;
    step_back(sample, 2);
    write_line(state, line_at(sample));
    step(sample, 1);
    write_line(state, line_at(sample));
    step(sample, 2);
}

}  // namespace

void prewriting_prompt_list(EditorState& state) {
    state.teacher->prompt_list_started(state);
    // The prompts of the whole run are counted: a second list asks only
    // while fewer than the most a theme holds have been entered.
    while (state.prompt_count < max_prompts && prewriting_pass(state)) {
    }
    for (TextFile* file : {sample_cursor(state), old_cursor(state)}) {
        step_to_empty_line(file);
        step(file, 1);
    }
    step(state.instructions, 4);
    write_line(state, "");
    state.teacher->prompt_list_ended(state);
}

void writing_prompt_list(EditorState& state) {
    write_line(state, zesta::body_start_line);
    step(sample_cursor(state), 1);
    step(old_cursor(state), 1);
    while (writing_pass(state)) {
    }
    write_sample_general_pair(state);
    write_line(state, zesta::body_end_line);
    TextFile* old = old_cursor(state);
    if (step_to_line(old, zesta::body_end_line)) step(old, 1);
    step(state.instructions, 3);
}

}  // namespace zqte
