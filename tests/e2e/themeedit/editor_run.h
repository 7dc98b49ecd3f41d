#pragma once
// Runs the built zq-te headless on a temporary copy of lessons/demo (or of a
// fixture made from it) with a key script, and reads back what it left.
//
//   EditorLesson lesson;
//   EditorResult result = lesson.run(EditorKeys().title().choose(2).accept(4).text());
//   result.status, result.snap("first"), lesson.read("food.thm")
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/support/run.h"

namespace e2e {

struct EditorResult {
    Result run;
    std::string snaps;  // the snapshot folder
    int status() const { return run.status; }
    std::string snap(const std::string& name) const;
    // The trace with each box's lines joined by a blank, so that a wrapped
    // message reads as one text.
    std::string boxes() const;
};

class EditorLesson {
  public:
    EditorLesson();  // a copy of lessons/demo
    std::string file(const std::string& name) const { return dir_.file(name); }
    std::string read(const std::string& name) const { return read_file(file(name)); }
    void write(const std::string& name, const std::string& bytes) const;
    // Writes the lines with CR LF ends.
    void write_lines(const std::string& name, const std::vector<std::string>& lines) const;
    // Writes the lines packed (the "KW" form), as the sample theme is.
    void write_packed(const std::string& name, const std::vector<std::string>& lines) const;
    void remove(const std::string& name) const;
    // The names of the files in the folder, sorted (the snapshots are elsewhere).
    std::vector<std::string> files() const;
    // The temporary files the editor left ("ZQTE????.TMP").
    std::vector<std::string> temporaries() const;

    EditorResult run(const std::string& keys,
                     const std::map<std::string, std::string>& environment = {}) const;

  private:
    TempDir dir_;
    TempDir snaps_;
};

// Key scripts built step by step.
class EditorKeys {
  public:
    // The key that ends the title prompt.
    EditorKeys& title();
    // The chooser's entry (0: "New Theme") taken with Down and Enter.
    EditorKeys& choose(int entry);
    // Every field and its confirmation ended with Enter, n times.
    EditorKeys& accept(int fields);
    // A text typed into a field, then Enter in the field and at the confirmation.
    EditorKeys& type(const std::string& text);
    EditorKeys& keys(const std::string& tokens);
    EditorKeys& snap(const std::string& name);
    // The keys to rework a theme with this many pre-writing prompts, every
    // offered text accepted and Esc at the first empty pre-writing field.
    EditorKeys& rework(int prompts);
    // The same from the first pre-writing field on.
    EditorKeys& rework_from_prewriting(int prompts);
    std::string text() const { return script_; }

  private:
    std::string script_;
};

// The number of pre-writing prompts of a theme file's bytes.
int prompt_count_of(const std::string& theme);
// The lines of the bytes, without their CR LF.
std::vector<std::string> lines_of(const std::string& bytes);

}  // namespace e2e
