// A resumed screen is the saved screen: saved with Shift-F10 at a point of
// the demo walk and resumed, the screen at the first key after the replay
// has every window at the place and size it had (window numbers aside), the
// same draft highlight, and the very same picture. The WAIT column of the
// replay floats over the screen: windows shown under it keep their room.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/writer/progress_run.h"

namespace {

using e2e::has;

std::string unnumbered(const std::string& dump) {
    return std::regex_replace(dump, std::regex("window [0-9]+ "), "window ");
}

const std::string to_selection = e2e::demo_keys_to_selection();
const std::string to_pick =
    to_selection +
    " Enter \"They swim with strong fins.\" Enter Enter \"They live in pods.\" Enter Enter "
    "\"They talk with clicks.\" Enter F10 Space \"That is why I love dolphins.\" Enter";
const std::string to_first_page = to_pick + " Enter Enter Enter F10";

struct SavePoint {
    const char* what;
    std::string keys;     // after the glove's key
    std::string resumed;  // keys after the resume menu, to the same point
};

TEST(WriterResumeScreens, TheScreenAfterTheReplayIsTheSavedOne) {
    const SavePoint points[] = {
        {"a message", "Space Space", ""},
        {"the pre-writing list",
         "Space Space Space Space Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" Enter", ""},
        {"the selection list", to_selection, ""},
        {"the first organizing page's Paragraph Draft", to_first_page, ""},
        {"the second organizing page", to_first_page + " Space", ""},
        {"a highlighted sentence", to_first_page + " Space Up Up", ""},
        {"the third organizing page", to_first_page + " Space F10", ""},
        {"the last organizing page", e2e::demo_keys_to_last_page(), ""},
        {"the output screen", e2e::demo_keys_to_last_page() + " F10 \"y\" Space", "Space"},
    };
    for (const SavePoint& point : points) {
        SCOPED_TRACE(point.what);
        e2e::ProgressLesson lesson;
        const e2e::WriterResult saved = lesson.run("Space " + point.keys + " snap:before S-F10 \"y\"");
        ASSERT_EQ(saved.status(), 0) << saved.run.err;
        lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";  // resume
        const e2e::WriterResult resumed = lesson.run("Space " + point.resumed);
        EXPECT_TRUE(has(resumed.trace(), "replay end ")) << resumed.trace();
        EXPECT_EQ(unnumbered(resumed.snap("end")), unnumbered(saved.snap("before")));
        EXPECT_EQ(e2e::read_file(resumed.folder + "/end.png"),
                  e2e::read_file(saved.folder + "/before.png"));
    }
}

// Where the WAIT column stood during the replay, the last page's Paragraph
// Notepad and its scroll bar reach the screen's right edge again.
TEST(WriterResumeScreens, WindowsShownUnderTheWaitColumnKeepTheirRoom) {
    e2e::ProgressLesson lesson;
    ASSERT_EQ(lesson.run("Space " + e2e::demo_keys_to_last_page() + " S-F10 \"y\"").status(), 0);
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    const e2e::WriterResult resumed = lesson.run("Space snap:back");
    const std::string back = resumed.snap("back");
    EXPECT_TRUE(has(back, " 623,307,639,479 bg=0 fg=7\n")) << back;
    EXPECT_TRUE(has(back, " 0,307,623,479 bg=15 fg=0\n  title \"Paragraph Notepad\"")) << back;
    EXPECT_FALSE(has(back, "\"W\"")) << back;
}

// The theme that carries the bright frame and the pointer in the chooser.
std::string highlighted_theme(const std::string& dump) {
    const std::size_t bright = dump.find("  frame bright\n");
    if (bright == std::string::npos) return {};
    const std::size_t header = dump.rfind("\nwindow ", bright);
    const std::size_t text = dump.find("\n  \"", header);
    return dump.substr(text + 4, dump.find('"', text + 4) - text - 4);
}

// Down Down in the chooser and Save & Exit: the work file keeps theme index
// 2, and the resume shows the chooser on that theme.
TEST(WriterResumeScreens, TheChoosersHighlightIsSavedAndResumed) {
    e2e::ProgressLesson lesson;
    const e2e::WriterResult saved =
        lesson.run("Space Space Space Space Space Down Down snap:before S-F10 \"y\"");
    ASSERT_EQ(saved.status(), 0) << saved.run.err;
    const std::string work = e2e::read_file(lesson.work_file_of(lesson.records().at(0)));
    ASSERT_EQ(work.size(), 7490u);
    EXPECT_EQ(work[2], 2);  // the resume block's theme index, little-endian
    EXPECT_EQ(work[3], 0);
    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    const e2e::WriterResult resumed = lesson.run("Space");
    const std::string theme = highlighted_theme(saved.snap("before"));
    EXPECT_EQ(theme, "My Favorite Food");
    EXPECT_EQ(highlighted_theme(resumed.snap("end")), theme) << resumed.snap("end");
    EXPECT_EQ(e2e::read_file(resumed.folder + "/end.png"),
              e2e::read_file(saved.folder + "/before.png"));
}

}  // namespace
