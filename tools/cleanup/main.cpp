// cleanup: deletes the student work files of the working directory.
#include "platform/backend/backend.h"
#include "platform/dos/dos.h"
#include "tools/cleanup/cleanup.h"

int main() {
    pc::backend_prefer_terminal();
    pc::backend_start();
    pc::backend_set_close_key(0x011B);  // closing the window is Esc: nothing is deleted
    pc::dos_exit(zesta::cleanup_run());
}
