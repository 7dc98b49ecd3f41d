// Scenes of the shared record file and of the paragraph output:
//   clearance PATH                  opens PATH read-write through the clearance
//                                   wait, then shows "Opened."
//   output FORMAT PATH TEXTFILE [NAME]
//                                   shows the paragraph of TEXTFILE as the output
//                                   screen wraps it and writes it to PATH, with
//                                   NAME (default "Ann Lee") as its name line
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "lib/output/output.h"
#include "lib/record/record_file.h"
#include "lib/screen/screen.h"
#include "lib/text/text_file.h"
#include "lib/window/window.h"
#include "lib/window/window_draw.h"
#include "tests/scenes/scene.h"

namespace {

using namespace zesta;

ScreenContext screen;
WindowTable table;

void start_screen() {
    screen_setup(screen);
    window_table_create(table, screen, 82, 28);
    set_current_window_table(&table);
}

void show_message(const char* text) {
    const WindowHandle handle = window_open(table);
    window_add_text_copy(table, handle, text);
    window_pop_up(table, handle, 4, 4, 15, 0, 0);
}

void clearance(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: scenes clearance PATH\n");
        std::exit(2);
    }
    start_screen();
    RecordFile file;
    record_file_open(file, args[0], 128, RecordAccess::read_write);
    record_file_close(file);
    show_message("Opened.");
}

void output(const std::vector<std::string>& args) {
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: scenes output FORMAT PATH TEXTFILE [NAME]\n");
        std::exit(2);
    }
    start_screen();
    static std::unique_ptr<TextFile> paragraph_file = text_file_load(args[2]);
    static std::unique_ptr<char[]> paragraph;
    const std::size_t length = std::strlen(paragraph_file->text);
    paragraph = std::make_unique<char[]>(length + 2);
    std::memcpy(paragraph.get(), paragraph_file->text, length + 1);
    paragraph[length + 1] = '\n';

    const WindowHandle draft = window_open(table);
    window_set_title(table, draft, "Paragraph Draft");
    window_add_text(table, draft, paragraph.get());
    window_pop_up(table, draft, 1, 4, 15, 0, 1);

    const WindowHandle out = window_open(table);
    window_add_text_list(table, out, paragraph.get());
    output_set_name_text(args.size() > 3 ? args[3] : "Ann Lee");
    if (output_write_text(table, out, args[1], std::atoi(args[0].c_str())) == 0)
        show_message("Done.");
}

ZESTA_SCENE("clearance", clearance);
ZESTA_SCENE("output", output);

}  // namespace
