// The edit box run from a shown window with scripted keys: the end of an
// edit, F1 help, the cursor's thickness, held backslashes, replay.
#include <cstring>

#include "lib/editbox/editbox.h"
#include "lib/hooks.h"
#include "lib/text/text_file.h"
#include "lib/window/window_draw.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"
#include "tests/unit/lib/window/screen_fixture.h"

namespace zesta {
namespace {

struct EditBoxScreen : ScreenTest {
    char buffer[128] = {};
    WindowHandle box(const char* text, int width = 30, int rows = 2, const char* help = nullptr) {
        std::strcpy(buffer, text);
        WindowHandle handle = window_open(table);
        window_make_edit_box(table, handle, rows, buffer, sizeof buffer, help, pc::key_end);
        table.window(handle)->width = static_cast<int16_t>(width);
        return handle;
    }
    ~EditBoxScreen() override {
        hooks().topic_view = nullptr;
        hooks().exit_question = nullptr;
    }
};

TEST_F(EditBoxScreen, EnterEndsWithoutTrailingBlanksAndWithAnLf) {
    play("\"hello  \" Enter");
    WindowHandle handle = box("");
    EXPECT_EQ(window_pop_up(table, handle, 4, 4, 7, 0, 0), pc::key_enter);
    EXPECT_EQ(std::memcmp(buffer, "hello\0\n", 7), 0);
    EXPECT_EQ(table.window(handle)->cursor, 5);
}

TEST_F(EditBoxScreen, F1ShowsTheHelpAndEditingGoesOn) {
    play("\"ab\" F1 \"y\" \"c\" Enter");
    char help[] = "Type a word.\0\n";
    WindowHandle handle = box("", 30, 1, help);
    EXPECT_EQ(window_pop_up(table, handle, 4, 4, 7, 0, 0), pc::key_enter);
    EXPECT_STREQ(buffer, "abc");  // the key prompt of the help took the "y"
    EXPECT_EQ(table.window_count(), 1);
}

TEST_F(EditBoxScreen, InsChangesTheCursorThickness) {
    std::vector<int> thickness;
    hooks().topic_view = [&] {
        bgi::linesettingstype line;
        bgi::getlinesettings(&line);
        thickness.push_back(line.thickness);
    };
    edit_box_settings().topic_window = 2;
    play("F2 Ins F2 Ins F2 Enter");
    WindowHandle handle = box("a");
    window_pop_up(table, handle, 4, 4, 7, 0, 0);
    EXPECT_EQ(thickness, (std::vector<int>{3, 1, 3}));
}

TEST_F(EditBoxScreen, BackslashesAreHeldAs31WhileEditing) {
    std::string seen;
    hooks().topic_view = [&] { seen = buffer; };
    edit_box_settings().topic_window = 2;
    edit_box_settings().backslash_allowed = 1;
    play("\"\\\\\" F2 Enter");
    WindowHandle handle = box("a\\b");
    window_pop_up(table, handle, 4, 4, 7, 0, 0);
    EXPECT_EQ(seen,
              "a\x1F"
              "b\x1F");
    EXPECT_STREQ(buffer, "a\\b\\");
}

TEST_F(EditBoxScreen, OneCharacterBoxEndsWithZero) {
    play("\"x\"");
    WindowHandle handle = box("", 1, 1);
    EXPECT_EQ(window_pop_up(table, handle, 3, 4, 7, 0, 0), 0);
    EXPECT_STREQ(buffer, "x");
}

// A field of blanks sets the box's width: in overwrite mode only that many
// characters go in, and the box is not taken for a one-character one.
TEST_F(EditBoxScreen, AFieldOfBlanksIsAsWideAsItsBlanks) {
    edit_box_settings().insert_mode = 0;
    play("\"abcdefghij\" Enter");
    std::strcpy(buffer, "        ");
    WindowHandle handle = window_open(table);
    window_make_edit_box(table, handle, 1, buffer, sizeof buffer, nullptr, pc::key_home);
    EXPECT_EQ(table.window(handle)->width, 8);
    EXPECT_EQ(window_show(table, handle, 3, 5, 0, 15, 0), pc::key_enter);
    EXPECT_STREQ(buffer, "abcdefgh");
}

// A cursor left past the end of a text that has since been shortened goes
// back to its end, so typing never moves bytes from beyond the text.
TEST_F(EditBoxScreen, ACursorPastAShortenedTextStartsAtItsEnd) {
    play("\"x\" Enter");
    WindowHandle handle = box("hello");
    table.window(handle)->edit_key = pc::key_left;  // the edit goes on where it was
    table.window(handle)->cursor = 5;
    std::strcpy(buffer, "hi");
    EXPECT_EQ(window_pop_up(table, handle, 4, 4, 7, 0, 0), pc::key_enter);
    EXPECT_STREQ(buffer, "hxi");
}

// Help is taken from a lesson's lines; the last line of a text has no line
// end, and its copy stops where the text does.
TEST_F(EditBoxScreen, HelpFromATextsLastLineIsCopiedAlone) {
    const std::string bytes = "?Name a topic.\r\n?Type a word.";
    TextFile text;
    ASSERT_EQ(text_file_from_bytes(text, reinterpret_cast<const uint8_t*>(bytes.data()),
                                   bytes.size()),
              TextLoadStatus::ok);
    ASSERT_NE(text_file_next_line(text), nullptr);
    WindowHandle handle = box("", 30, 1, text.line + 1);
    const std::vector<char>& help = table.window(handle)->help_text;
    EXPECT_EQ(std::string(help.begin(), help.end()), std::string("Type a word.\0\n", 14));
}

// Each letter typed into a box keeps every pixel it has when drawn alone:
// no letter reaches into the next cell, whose wipe would cut it off ("m"
// reading as "n", "o" as "c"). (Brackets and a few signs are taller than the
// text box and lose their tips in the box's first row, as they should.)
TEST_F(EditBoxScreen, TypedLettersKeepAllTheirInk) {
    std::string letters = ".,;:!?'-";
    for (char c = 'A'; c <= 'Z'; ++c) letters += c;
    for (char c = 'a'; c <= 'z'; ++c) letters += c;
    for (char c = '0'; c <= '9'; ++c) letters += c;
    window_select_font(table);
    int alone = 0;
    for (char c : letters) {
        const char letter[2] = {c, 0};
        bgi::setfillstyle(bgi::SOLID_FILL, 15);
        bgi::bar(0, 0, 60, 40);
        bgi::setcolor(0);
        bgi::outtextxy(20, 10, letter);
        alone += count(0, 0, 0, 60, 40);
    }
    bgi::cleardevice();
    std::string words;  // no word may reach 30 letters
    for (std::size_t i = 0; i < letters.size(); ++i) words += (i % 9 == 8 ? " " : "") + std::string(1, letters[i]);
    play("\"" + words + "\" Enter");
    WindowHandle handle = box("", 60, 2);  // no letter in the last column, which is clipped
    window_pop_up(table, handle, 4, 4, 7, 0, 0);
    const TextWindow& shown = *table.window(handle);
    const int ink = window_map_colour(screen, 0);
    EXPECT_EQ(count(ink, shown.x1 + 4, shown.y1 + 4, shown.x2 - 5, shown.y2 - 5), alone);
}

TEST_F(EditBoxScreen, ReplayTakesEnterWithoutKeys) {
    edit_box_settings().replay_target = 1;
    WindowHandle handle = box("");
    EXPECT_EQ(window_pop_up(table, handle, 4, 4, 7, 0, 0), pc::key_enter);
}

TEST_F(EditBoxScreen, WriterAsksTheExitQuestionWhenShiftF10IsRead) {
    int asked = 0;
    hooks().exit_question = [&] { ++asked; };
    play("S-F10 \"z\" Enter");
    WindowHandle handle = box("");
    window_pop_up(table, handle, 4, 4, 7, 0, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_STREQ(buffer, "z");
}

TEST_F(EditBoxScreen, TheDumpShowsTheBufferAndCursorWhileEditing) {
    std::string dump;
    hooks().topic_view = [&] { dump = pc::video_describe(); };
    edit_box_settings().topic_window = 2;
    play("\"hi\" F2 Enter");
    WindowHandle handle = box("");
    window_pop_up(table, handle, 4, 4, 7, 0, 0);
    EXPECT_NE(dump.find("  \"hi\"\n  cursor 2\n"), std::string::npos) << dump;
}

// Redrawn cells are wiped over the whole height of the letters, so changed
// text leaves no tops of the letters that stood there before.
TEST_F(EditBoxScreen, ChangedTextLeavesNoTracesOfTheOldLetters) {
    std::string seen;
    std::string screens[2];
    const char* const scripts[2] = {"C-BS F2 \"x\" Enter", "F2 \"x\" Enter"};
    // A lone blank draws nothing but wipes every cell, as emptying does.
    const char* const texts[2] = {"Il Il ThIl lIdk bhIlf", " "};
    for (int i = 0; i < 2; ++i) {
        start(Program::writer, scripts[i]);
        hooks().topic_view = [&] {
            seen.assign(reinterpret_cast<const char*>(pc::framebuffer()), 640 * 480);
        };
        edit_box_settings().topic_window = 2;
        WindowHandle handle = box(texts[i]);
        window_pop_up(table, handle, 4, 4, 7, 0, 0);
        screens[i] = seen;
    }
    ASSERT_FALSE(screens[0].empty());
    EXPECT_TRUE(screens[0] == screens[1]);  // emptied looks as if never filled
}

// Each edit leaves the box as a fresh drawing of its text would: a wipe
// reaches into the row below, and must not cut the letters standing there.
TEST_F(EditBoxScreen, ARedrawnBoxLooksAsIfFreshlyDrawn) {
    struct Case {
        const char* text;
        const char* keys;  // editing starts at the end
    };
    const Case cases[] = {
        {"abcdefghij abcdefghijklmnopqrstuvwxyzABCD abcdefghi xyz", "\"q\""},
        {"abcdefghij abcdefghijklmnopqrstuvwxyzABCD abcdefghi xyz", "Home Del"},
        {"In winter the hills are white with snow, and my sister and I",
         "Home \"X\" End \" go out to play in it\""},
        {"In winter the hills are white with snow, and my sister and I go out", "BS BS BS C-Left Del"},
    };
    // The screen while the editor waits for its next key (writer stores a
    // box's rectangle only after the editing).
    std::string seen, text;
    auto capture = [&] {
        text = buffer;
        seen = pixels(0, 0, 639, 479);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.keys);
        start(Program::writer, std::string(c.keys) + " F2 Enter");
        edit_box_settings().topic_window = 2;
        WindowHandle handle = box(c.text, 40, 3);
        hooks().topic_view = capture;
        window_pop_up(table, handle, 4, 9, 15, 0, 0);
        const std::string edited = seen, edited_text = text;

        start(Program::writer, "F2 Enter");
        edit_box_settings().topic_window = 2;
        handle = box(edited_text.c_str(), 40, 3);
        hooks().topic_view = capture;
        window_pop_up(table, handle, 4, 9, 15, 0, 0);
        ASSERT_EQ(text, edited_text);
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(seen == edited);
    }
}

// zq-te's editor clips to the window's bottom edge, so the window's rectangle
// must be known before the first edit: the typed text is on the screen.
TEST_F(EditBoxScreen, ThemeEditorsFirstEditShowsItsText) {
    start(Program::theme_editor, "\"hello\" Enter");
    WindowHandle handle = box("");
    EXPECT_EQ(window_pop_up(table, handle, 3, 3, 7, 0, 0), pc::key_enter);
    const TextWindow& shown = *table.window(handle);
    const int ink = window_map_colour(screen, 0);
    EXPECT_GT(count(ink, shown.x1 + 6, shown.y1 + 6, shown.x2 - 6, shown.y2 - 6), 20);
}

}  // namespace
}  // namespace zesta
