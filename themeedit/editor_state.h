#pragma once
// zq-te, the theme editor: the teachers' program that writes theme files.
// It walks the lesson script as writer does and, wherever a section takes
// its texts from the theme, asks the teacher for them and writes them in the
// order writer reads them back. EditorState is the program-wide record that
// every part of the editor shares.
//
// The walk (walk.cpp, prompt_lists.cpp, sentences.cpp) moves the line
// cursors and decides what is asked and written; what the teacher sees and
// answers goes through a Teacher (dialogues on the screen, or a stand-in in
// the tests), and the lines go to a ThemeOutput (the temporary file, or a
// text in the tests).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/editbox/editbox.h"
#include "lib/lesson/theme_fixed_lines.h"
#include "lib/text/text_file.h"
#include "lib/window/window.h"
#include "platform/bios/bios.h"

namespace zqte {

// The lines the editor writes into every theme itself.
using namespace zesta::theme_lines;
using zesta::TextFile;
using zesta::WindowHandle;

// The edit buffers: the edit box keeps a NUL and an LF after the text.
constexpr std::size_t text_buffer_size = 512;
constexpr std::size_t text_limit = text_buffer_size - 2;
using TextBuffer = std::array<char, text_buffer_size>;

// Copies at most text_limit characters of text into the buffer.
void buffer_set(TextBuffer& buffer, std::string_view text);
inline std::string_view buffer_text(const TextBuffer& buffer) { return buffer.data(); }

struct EditorState;

// What the walk shows the teacher and asks of them.
struct TextAsk {
    std::string_view sample;     // the sample window's text (shown only with a sample theme)
    std::string_view companion;  // a window above the sample (the pre-writing prompt), or none
    std::string_view message;    // a window below the sample (the prompt lists), or none
    bool escape_ends = false;    // Esc in the field ends the list
};
// A plain ask: the field under the sample's text.
inline TextAsk ask_beside(std::string_view sample) {
    TextAsk ask;
    ask.sample = sample;
    return ask;
}

class Teacher {
  public:
    virtual ~Teacher() = default;
    // The screen text in the edit buffer, confirmed; false when the teacher
    // left the field with Esc (only when ask.escape_ends).
    virtual bool text_prompt(EditorState& state, pc::KeyCode first_key, const TextAsk& ask) = 0;
    // The help text in the edit buffer, confirmed; sample_help is the
    // sample theme's help for this text.
    virtual void help_prompt(EditorState& state, std::string_view sample_help) = 0;
    // What the walk puts on the screen besides the dialogues.
    virtual void sections_shown(EditorState&, const std::vector<std::string>& /*names*/) {}
    virtual void heading_reached(EditorState&, std::string_view /*heading*/) {}
    virtual void topic_chosen(EditorState&) {}
    virtual void prompt_list_started(EditorState&) {}
    virtual void prompt_list_ended(EditorState&) {}
    // A word of warning about the text just confirmed, until a key.
    virtual void warn(EditorState&, std::string_view /*message*/) {}
    // "All done." and the question whether to edit another file: the key.
    virtual pc::KeyCode finished(EditorState&) { return 'n'; }
};

// Where the written theme goes.
class ThemeOutput {
  public:
    virtual ~ThemeOutput() = default;
    virtual void write(EditorState& state, std::string_view text) = 0;
    // Puts the finished theme in place ("end").
    virtual void finish(EditorState& state) = 0;
};

constexpr int max_prompts = editor_max_prompts;

struct EditorState {
    // The files.
    TextFile title_file;
    TextFile lesson_script;  // its current line is the script cursor
    TextFile instructions;   // "theme.des": the instruction cursor
    std::unique_ptr<TextFile> old_theme;     // the theme reworked: the old cursor
    std::unique_ptr<TextFile> sample_theme;  // the first packed theme: the sample cursor
    std::string theme_name;                  // the theme file's name, with its ".thm"

    // The output: the file written while it is unfinished.
    int output_handle = -1;
    std::string output_name;  // empty when no unfinished file exists
    bool new_theme = false;   // no file of the theme name existed
    bool theme_finished = false;  // "end" has put the theme in place

    WindowHandle help_label = 0, title_bar = 0;
    std::string title_text;
    pc::KeyCode answer_key = 0;
    bool exit_question_active = false;

    // The dialogues.
    TextBuffer edit_buffer{};
    TextBuffer accepted_text{};
    std::string topic_text;
    int section_colour = 3;
    WindowHandle sections_window = 0, quit_label = 0, file_name_window = 0;
    WindowHandle f2_label = 0, topic_window = 0;
    zesta::EditBoxSettings editor_settings;

    // The prompt lists and the sentences.
    int prompt_count = 0;
    std::array<std::string, max_prompts> prompt_texts;
    WindowHandle f3_label = 0;
    bool no_more_samples = false;
    int writing_index = 0;
    int theme_count = 0;
    int sample_sentence_count = 0;
    int complete_count = 0;
    std::string topic_sentence, concluding_sentence;

    Teacher* teacher = nullptr;
    ThemeOutput* output = nullptr;
};

// The one state of the running program (the hooks reach it through this).
EditorState& editor_state();

}  // namespace zqte
