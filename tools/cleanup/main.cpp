// cleanup: deletes the student work files of the working directory, which
// must be a lesson's data folder: anywhere else (a home folder, a source
// tree) the files without an extension are someone's own.
#include <cstdio>

#include "platform/backend/backend.h"
#include "platform/dos/dos.h"
#include "tools/cleanup/candidates.h"
#include "tools/cleanup/cleanup.h"

int main() {
    if (!zesta::is_data_folder()) {
        std::fprintf(stderr, "%s\n", zesta::cleanup_not_a_data_folder);
        return 1;
    }
    pc::backend_prefer_terminal();
    pc::backend_start();
    pc::backend_set_close_key(0x011B);  // closing the window is Esc: nothing is deleted
    pc::dos_exit(zesta::cleanup_run());
}
