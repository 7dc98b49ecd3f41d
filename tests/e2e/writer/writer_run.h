#pragma once
// Runs the built writer headless on a temporary copy of lessons/demo (or of
// a fixture made from it) with a key script, and reads back what it left:
// exit status, trace, screen dumps and the lesson engine's step lines.
//
//   WriterLesson lesson;                       // a copy of lessons/demo
//   lesson.set_line("PARAGRAF.LSN", 17, "Hi"); // a fixture: one line changed
//   WriterResult result = lesson.run("Space snap:a");
//   result.snap("a"), result.steps(), result.status
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/support/run.h"

namespace e2e {

// One `step C L` (or `step C`) line of the trace; line is 0 for `step C`.
struct Step {
    int count = 0;
    int line = 0;
    bool operator==(const Step& other) const = default;
};

struct WriterResult {
    Result run;
    std::string folder;
    int status() const { return run.status; }
    const std::string& trace() const { return run.trace; }
    // The screen dump written by `snap:NAME`.
    std::string snap(const std::string& name) const;
    std::vector<Step> steps() const;
    // The script lines L of the `step C L` lines, in order.
    std::vector<int> step_lines() const;
    // The trace lines that begin with prefix, in order.
    std::vector<std::string> trace_lines(const std::string& prefix) const;
};

class WriterLesson {
  public:
    // A copy of lessons/demo.
    WriterLesson();
    const std::string& folder() const { return dir_.path; }
    std::string file(const std::string& name) const { return dir_.file(name); }

    // The file's lines, without their ends (CR LF or LF).
    std::vector<std::string> lines(const std::string& name) const;
    // Writes the lines back with CR LF ends (or LF when asked).
    void write_lines(const std::string& name, const std::vector<std::string>& lines,
                     bool lf_only = false) const;
    // Line n (from 1) becomes text; insert_line puts text before line n.
    void set_line(const std::string& name, int number, const std::string& text) const;
    void insert_line(const std::string& name, int number, const std::string& text) const;
    void remove(const std::string& name) const;
    // Removes every theme file, for a fixture that brings its own.
    void remove_themes() const;
    // Copies the files of tests/e2e/writer/lessons/NAME over the lesson; a
    // fixture that brings a theme file of its own replaces the demo's themes.
    void use_fixture(const std::string& name) const;
    // Replaces the lesson script (PARAGRAF.LSN) with these lines.
    void write_script(const std::vector<std::string>& lines) const;

    // Runs writer here with the key script (extra environment added). The
    // script's first key is the glove's; the sign-in keys follow it.
    WriterResult run(const std::string& keys,
                     const std::map<std::string, std::string>& environment = {}) const;

    // What the sign-in is typed with: "Ann Lee", no class code. Tests of the
    // sign-in itself set it to "" and type their own.
    std::string sign_in = default_sign_in();
    static std::string default_sign_in() { return "\"Ann Lee\" Enter \"y\" Enter"; }

  private:
    TempDir dir_;
};

// The keys with the sign-in put after the first key (the glove's).
std::string with_sign_in(const std::string& keys, const std::string& sign_in);

// Keys that take the demo lesson to its first message wait: the glove's key
// prompt, then the snapshot at the welcome message.
std::string keys_to_welcome();

// Named points of the walk through the demo lesson (the first theme, "My
// Favorite Animal"; the answer "dolphins"; the ideas "a" to "e"):
//   title: the glove's key (the sign-in follows it), at the welcome message;
//   topic: the waits and the chooser's Enter, in the answer box;
//   answers: "dolphins" and the wait after it, at the first prompt;
//   ideas: the five answers and F10, at line 42's theme message.
enum class WalkPoint { title, topic, answers, ideas };
std::string keys_to(WalkPoint point);

bool has(const std::string& text, const std::string& part);

}  // namespace e2e
