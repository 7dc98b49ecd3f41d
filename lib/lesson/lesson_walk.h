#pragma once
// The lesson walk: the script read section by section as writer runs it,
// with the account of what each section takes from the script and from the
// theme. Everything that follows a script the way writer does (zq-te
// asking for a theme's texts, the lesson checker, the tests) derives from
// LessonWalk, so that all of them take the same lines for the same section.
//
// The walk itself reads only the script. Where a section reads the theme it
// calls the hook of that section; the hook reads (or writes) the theme's
// lines in the order the account below gives:
//
//   section                  script lines it takes     theme lines it reads
//   "title", "sections"      a block up to an empty line
//   "sample paragraph"       a text
//   "pre box title"          a text
//   "pick inst"              a text and its help
//   "choose from"            a text and its help        line 1 (the topic) and its help
//   "response after choice"                             the question and its help
//   "pre"                    after the theme: a text    prompt and help pairs up to an
//                            and its help               empty line
//   "select write", "write"  "//theme", or a prompt     with "//theme": the body block
//                            and its help
//   "theme"                                             a message and its help
//   "complete"                                          a message, a sentence beginning,
//                                                       its help
//   "?//theme" (a help line)                            one line, whole
#include <string>
#include <string_view>
#include <vector>

#include "lib/lesson/lesson_lines.h"
#include "lib/text/text_file.h"

namespace zesta {

// The buffers the theme's texts go into: a sentence beginning goes into the
// completion buffer and a writing prompt's text is shown beside a sentence
// box of the same size; the answer and the pre-writing entries are 83.
constexpr int sentence_buffer_size = 247;
// The edit buffer of zq-te: a text longer than this cannot be reworked.
constexpr int editor_field_size = 510;

enum class ScriptTake { text, help };

// Who walks the script. zq-te steps over fewer script lines than writer
// takes: the help line of "choose from", the two lines after "pre"'s theme
// prompts and the help line of a script prompt of "write" are left to the
// walk's own step, which looks at them as it looks at every line.
enum class WalkReader { writer, editor };

// How a writing section's prompt is given.
enum class WritingPrompt {
    theme,   // "//theme": the pair of the theme's body block
    script,  // a prompt line and its help line in the script
    none,    // the script ends where the prompt should follow
};

class LessonWalk {
  public:
    explicit LessonWalk(TextFile& script, WalkReader reader = WalkReader::writer)
        : script_(script), reader_(reader) {}
    virtual ~LessonWalk() = default;
    LessonWalk(const LessonWalk&) = delete;
    LessonWalk& operator=(const LessonWalk&) = delete;

    // Walks from the script's current line to its end, or until "end" (or
    // another section) says to stop.
    void run();

  protected:
    TextFile& script() { return script_; }

    // A script line a section takes after its command line; null when the
    // script has run out.
    virtual void script_taken(const char* line, ScriptTake kind, std::string_view what);
    // "title" and "sections": the block's lines; `ended` false when the
    // script ran out before an empty line.
    virtual void block_read(Keyword keyword, const std::vector<std::string>& lines, bool ended);

    // The sections that read the theme, after the script lines that come
    // before their theme lines.
    virtual void choose_from(const CommandLine& command);
    virtual void response_after_choice();
    virtual void prewriting(const CommandLine& command);
    virtual void writing(Keyword keyword, WritingPrompt prompt);
    virtual void theme_message();
    virtual void sentence_beginning();
    virtual void sample_sentence(const char* line);

    // The sections that read nothing: headings, "loop", "goto loop" and the
    // rest. False stops the walk.
    virtual bool other_section(const CommandLine& command, const char* line);
    // "end": false stops the walk.
    virtual bool end_reached(const char* line);
    // A text line (a message, or an empty line that waits).
    virtual void message(const char* line);
    // Called before each command line's section, with the line.
    virtual void section_starts(const CommandLine& command, const char* line);

  private:
    bool command(const CommandLine& command, const char* line);
    enum class EditorSteps { yes, no };
    void take(ScriptTake kind, std::string_view what, EditorSteps editor = EditorSteps::yes);
    void block(Keyword keyword);
    void writing_section(Keyword keyword);

    TextFile& script_;
    WalkReader reader_;
};

}  // namespace zesta
