// Read aloud in zq-te: F12 in a field speaks its text as writer will show
// it, so the teacher hears what the student will hear.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/themeedit/editor_run.h"

namespace {

using e2e::EditorKeys;
using e2e::EditorLesson;

TEST(EditorReadAloud, F12InAFieldSpeaksItsTextAsWriterShowsIt) {
    EditorLesson lesson;
    std::filesystem::create_directories(lesson.file("speech"));
    const auto result = lesson.run(EditorKeys()
                                       .title()
                                       .choose(0)
                                       .keys("\"weather\" Enter")
                                       .keys("\"Snow and %s\\\\fun\" F12 wait:300 snap:field")
                                       .text(),
                                   {{"ZESTA_SPEECH_OUT", lesson.file("speech")}});
    EXPECT_EQ(result.status(), 3) << result.run.err;
    EXPECT_NE(result.run.trace.find("speak \"Snow and the student's answer\" \"fun\"\n"),
              std::string::npos)
        << result.run.trace;
    EXPECT_TRUE(e2e::file_exists(lesson.file("speech/001.wav")));
    // The field keeps what was typed: F12 never reached it.
    EXPECT_NE(result.snap("field").find("Snow and %s"), std::string::npos) << result.snap("field");
}

}  // namespace
