#pragma once
// The editor's dialogues on the screen: the Teacher that the walk asks,
// and the actions of F2 (the topic), F3 (the prompts so far) and Shift-F10
// (the exit question), which the key reader and the edit box call.
#include "themeedit/editor_state.h"

namespace zqte {

class ScreenTeacher : public Teacher {
  public:
    bool text_prompt(EditorState& state, pc::KeyCode first_key, const TextAsk& ask) override;
    void help_prompt(EditorState& state, std::string_view sample_help) override;
    void sections_shown(EditorState& state, const std::vector<std::string>& names) override;
    void heading_reached(EditorState& state, std::string_view heading) override;
    void topic_chosen(EditorState& state) override;
    void prompt_list_started(EditorState& state) override;
    void prompt_list_ended(EditorState& state) override;
    void warn(EditorState& state, std::string_view message) override;
    pc::KeyCode finished(EditorState& state) override;
};

// Shows the edit buffer as the student will see it and reads the answer.
pc::KeyCode confirm_text(EditorState& state, int background, int text_colour);
// N, n and Enter accept a text; any other answer goes back to its field.
bool accepts(pc::KeyCode answer);

void topic_view(EditorState& state);
void prompt_review(EditorState& state);
// Returns only when the teacher goes on; "Y" ends the program (status 0)
// with the unfinished output removed.
void exit_question(EditorState& state);

}  // namespace zqte
