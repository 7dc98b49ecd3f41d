#pragma once
// A lesson on the test's own screen: the headless screen and window table
// of ScreenTest, a LessonState with writer's hooks installed, a script and
// a theme made from lines in the test, and the trace and snapshots written
// into a scratch folder. Set the state as a resume would before
// lesson_run.
#include <string>
#include <vector>

#include "tests/unit/lib/window/screen_fixture.h"
#include "tests/unit/support/scratch_dir.h"
#include "writer/lesson_state.h"

namespace zesta {

class LessonTest : public ScreenTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads lines (joined with CR LF) as the script or the theme; the
    // cursor stands on the first line.
    void load_script(const std::vector<std::string>& lines);
    void load_theme(const std::vector<std::string>& lines);
    // The trace so far, or its lines that begin with prefix.
    std::string trace() const;
    std::vector<std::string> trace_lines(const std::string& prefix) const;
    // The dump written by the key script's `snap:NAME`.
    std::string snap(const std::string& name) const;

    ScratchFolder scratch;
    LessonState state;
    Lesson lesson{state, table, screen};
};

// The demo lesson copied into the scratch folder, which is the working
// directory while the test runs; the script is loaded. Set the state as a
// resume would (theme index, texts, counts) before lesson_run.
class DemoLessonTest : public LessonTest {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::string old_cwd_;
};

bool has(const std::string& text, const std::string& part);

}  // namespace zesta
