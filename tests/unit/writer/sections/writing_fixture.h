#pragma once
// The engine tests' lesson fixture with the writing steps' set-up: ideas
// and sentences as the earlier sections leave them, and a lesson run over
// a key script that must cover every key the run reads.
#include <string>
#include <vector>

#include "tests/unit/writer/engine/lesson_fixture.h"

namespace zesta {

class WritingLessonTest : public LessonTest {
  protected:
    void SetUp() override;

    void set_ideas(const std::vector<std::string>& ideas);
    // Sentences in the notepad (notepad count follows); the first `placed`
    // stand in the draft in that order.
    void set_sentences(const std::vector<std::string>& sentences, int placed);
    void run(const std::string& keys);

    std::string dump() const;
    std::vector<int> draft_order() const;
};

}  // namespace zesta
