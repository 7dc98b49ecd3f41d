#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/text/text_file.h"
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
    read_key();
    pc::dos_exit(1);
}

}  // namespace zesta
