// wpdemo [file]: the stand-in word processor.
#include <string>
#include <vector>

#include "lib/flavor.h"
#include "platform/backend/backend.h"
#include "platform/dos/dos.h"
#include "tools/wpdemo/wpdemo.h"

int main(int argc, char** argv) {
    pc::backend_prefer_terminal();
    pc::backend_start();
    pc::backend_set_close_key(0x3920);  // closing the window is any key: it goes on and ends
    zesta::flavor_set(zesta::flavor_for(zesta::Program::writer));  // writer's trouble message
    std::vector<std::string> arguments(argv + 1, argv + argc);
    pc::dos_exit(zesta::wpdemo_run(arguments));
}
