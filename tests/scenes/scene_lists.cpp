// The list views over a lesson's lists, each with its scroll bar; Up and
// Down move the highlight and draw the view again, Esc ends.
//     scenes notebook [HIGHLIGHT [MODE]]   ideas, three of them used
//     scenes notepad [HIGHLIGHT [editing]] sentences, three in the draft
//     scenes book [HIGHLIGHT]              a draft longer than its page
#include <cstdlib>
#include <functional>
#include <string>

#include "lib/editbox/editbox.h"
#include "lib/hooks.h"
#include "lib/lists/lists.h"
#include "tests/scenes/scene.h"
#include "tests/scenes/windows_desk.h"

namespace {

// Nine entries, matched by the literal 9 in notebook_scene's fill loop; with fewer, that loop
// would read past the end.
const char* const ideas[] = {
    "snow on the hills",  "sledding with my sister", "hot cocoa after school",
    "the first warm day", "long evenings outside",   "swimming in the lake",
    "leaves turning red", "pumpkins on the steps",   "my birthday in spring",
};

// Fourteen entries, shared by the notepad and book scenes, whose loops and highlight limits repeat
// the 14 as a literal.
const char* const sentences[] = {
    "Winter is the season I like best.",          "In winter the hills are white with snow.",
    "My sister and I go sledding every day.",     "We race each other down the steep hill.",
    "Our cheeks turn red in the cold wind.",      "After school we drink hot cocoa.",
    "Mom puts little marshmallows in it.",        "At night the snow shines under the moon.",
    "Sometimes school is closed for a snow day.", "Then we build a snowman in the yard.",
    "He wears my old hat and a long scarf.",      "That is why winter is the best season.",
    "I can hardly wait for the first snow.",      "Every winter brings new fun.",
};

// One object serves the whole process; main runs a single scene, so no scene meets entries left by
// another.
zesta::LessonLists& lesson_lists() {
    static zesta::LessonLists lists;
    return lists;
}

// Counts from the first word after the scene name. The fallback covers only a missing argument;
// text that is not a number becomes 0 through atoi.
int arg_number(const std::vector<std::string>& args, std::size_t at, int fallback) {
    return args.size() > at ? std::atoi(args[at].c_str()) : fallback;
}

// Opens an empty window of the given rows and shows it in place.
zesta::WindowHandle empty_window(int rows, int indent, const char* title, int horizontal,
                                 int vertical, int background, int text_colour) {
    zesta::WindowTable& table = scenes::desk_table();
    zesta::WindowHandle handle = zesta::window_open(table);
    zesta::window_set_indent(table, handle, indent);
    if (title) zesta::window_set_title(table, handle, title);
    zesta::window_set_rows(table, handle, rows);
    scenes::desk_show(handle, horizontal, vertical, background, text_colour);
    return handle;
}

// Up and Down move the highlight within low to high and redraw; Esc is
// handed back to the host.
void move_highlight(int highlight, int low, int high, const std::function<void(int)>& draw) {
    // The first draw comes before any key, so everything the view reads from the lists must be set
    // before this call.
    draw(highlight);
    for (;;) {
        const pc::KeyCode key = zesta::read_key();
        if (key == pc::key_escape) {
            // Esc goes back into the keyboard queue (scan code 1, character 27) because main's
            // loop waits for its own; without this the user would have to press it twice.
            pc::bios_push_key(0x011B);
            return;
        }
        // At a limit the highlight stays put: with high 9, Down on 9 leaves 9. Keys other than Esc
        // still cause a redraw.
        if (key == pc::key_up && highlight > low) --highlight;
        if (key == pc::key_down && highlight < high) ++highlight;
        draw(highlight);
    }
}

void notebook_scene(const std::vector<std::string>& args) {
    scenes::desk_start();
    zesta::LessonLists& lists = lesson_lists();
    for (int i = 0; i < 9; ++i) zesta::list_entry_set(lists.prewriting[i], ideas[i]);
    // Indexes count from 0, so the used ideas are the second, third and sixth, the last being
    // "swimming in the lake".
    lists.prewriting_used[1] = lists.prewriting_used[2] = lists.prewriting_used[5] = 1;
    scenes::desk_show(scenes::desk_window("Here are your ideas. Choose one to write about."), 1, 5,
                      1, 15);
    // notebook_view is not passed the scroll bar's handle, so it has to be in the lists before the
    // first draw.
    lists.list_scroll_bar = empty_window(8, 1, nullptr, 2, 5, 0, 7);
    zesta::WindowHandle box = empty_window(8, 0, "My Ideas about Seasons", 1, 5, 15, 0);
    const int mode = arg_number(args, 1, 1);
    move_highlight(arg_number(args, 0, 2), 0, 9, [&](int highlight) {
        zesta::notebook_view(scenes::desk_table(), lists, box, highlight, mode);
    });
}

void notepad_scene(const std::vector<std::string>& args) {
    scenes::desk_start();
    zesta::LessonLists& lists = lesson_lists();
    for (int i = 0; i < 14; ++i) zesta::list_entry_set(lists.notepad[i], sentences[i]);
    // Indexed by notepad entry, holding that sentence's place in the draft, counted from 1. Here
    // entries 0, 3 and 4 come first, second and third, and draft_count agrees with them.
    lists.draft_position[0] = 1;
    lists.draft_position[3] = 2;
    lists.draft_position[4] = 3;
    lists.draft_count = 3;
    zesta::WindowHandle message =
        scenes::desk_window("Use arrow keys to move the highlight; press ENTER to select.");
    scenes::desk_show(message, 1, 5, 1, 15);
    lists.list_scroll_bar = empty_window(9, 1, nullptr, 2, 5, 0, 9);
    zesta::WindowHandle box = empty_window(9, 0, "Writing Notepad", 1, 5, 9, 15);
    if (args.size() > 1 && args[1] == "editing") {
        // This switch lives in the shared edit box settings, not in notepad_view's arguments, so
        // it is set before move_highlight draws.
        zesta::edit_box_settings().list_editing = 1;
        lists.draft_window = message;
    }
    // Fourteen sentences cannot all show in 9 rows, and the default highlight of 10 lies beyond
    // the ninth.
    move_highlight(arg_number(args, 0, 10), 0, 14, [&](int highlight) {
        zesta::notepad_view(scenes::desk_table(), lists, box, highlight, 1);
    });
}

void book_scene(const std::vector<std::string>& args) {
    scenes::desk_start();
    zesta::LessonLists& lists = lesson_lists();
    // The draft holds the sentences in a new order: every second one first.
    int place = 0;
    for (int i = 0; i < 14; ++i) zesta::list_entry_set(lists.notepad[i], sentences[i]);
    // The place runs on from this loop into the next: entries 0, 2, ... 12 get 1 to 7, then
    // entries 1, 3, ... 13 get 8 to 14. Each place is used once, with no gaps, which matches the
    // draft_count of 14.
    for (int i = 0; i < 14; i += 2) lists.draft_position[i] = static_cast<uint8_t>(++place);
    for (int i = 1; i < 14; i += 2) lists.draft_position[i] = static_cast<uint8_t>(++place);
    lists.draft_count = 14;
    scenes::desk_show(scenes::desk_window("Read your Paragraph Draft."), 1, 5, 1, 15);
    lists.book_scroll_bar = empty_window(9, 1, nullptr, 2, 6, 0, 7);
    zesta::WindowHandle box = empty_window(9, 0, "Paragraph Notepad", 1, 6, 15, 0);
    // Here the draft window is the very box being drawn, while the notepad scene's editing mode
    // names its message window instead.
    lists.draft_window = box;
    move_highlight(arg_number(args, 0, 10), 0, 14, [&](int highlight) {
        zesta::book_view(scenes::desk_table(), lists, box, highlight);
    });
}

// Each registration makes a static object named after its source line, so these must stay on
// separate lines or their names would clash.
ZESTA_SCENE("notebook", notebook_scene);
ZESTA_SCENE("notepad", notepad_scene);
ZESTA_SCENE("book", book_scene);

}  // namespace
