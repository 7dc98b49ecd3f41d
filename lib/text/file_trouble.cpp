#include "lib/flavor.h"
#include "lib/text/text_file.h"
#include "platform/bios/bios.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace zesta {

void file_trouble_exit(const std::string& name) {
    // The graphics mode stays on: the text is drawn as the BIOS teletype would.
    if (pc::video_mode() == pc::VideoMode::graphics) bgi::cleardevice();
    if (is_theme_editor()) {
        pc::console_write("Trouble with file " + name + ". Press a key to exit program.");
    } else {
        pc::console_write("Trouble with file " + name + ".\r\n");
        pc::console_write("\r\nPress a key to exit program.\r\n");
    }
    // The plain read, with no program hook: a Shift-F10 here must not reach
    // the exit question, whose "yes" would end with status 0 after a failure.
    pc::bios_read_and_drain();
    pc::dos_exit(1);
}

}  // namespace zesta
