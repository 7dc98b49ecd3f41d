#pragma once
// The theme file being written. Every theme, new or reworked, is written to
// a temporary file "ZQTE????.TMP" in the current folder (no chooser lists
// it, cleanup never deletes it) and put in place at "end" by one rename, so
// no station ever reads a half-written theme and a reworked theme changes
// only once the new one is whole on the disk.
#include <string>

#include "themeedit/editor_state.h"
#include "themeedit/themes.h"

namespace zqte {

class FileOutput : public ThemeOutput {
  public:
    void write(EditorState& state, std::string_view text) override;
    void finish(EditorState& state) override;

  private:
    void flush(EditorState& state);
    std::string pending_;  // written as a text stream's buffer is
};

// Loads the old theme when the file exists and creates the temporary file.
// When it cannot be created the program ends (status 1) after saying so.
void open_theme_output(EditorState& state, const ThemeChoice& choice);
// Closes and deletes the unfinished output, if any; runs at every end of
// the program.
void discard_output();

}  // namespace zqte
