// classview: the teacher's view of a class, in a lesson folder.
#include "platform/backend/backend.h"
#include "platform/dos/dos.h"
#include "tools/classview/classview.h"

int main() {
    pc::backend_prefer_terminal();
    pc::backend_set_close_key(0x011B);  // closing the window is Esc: the program ends
    pc::dos_exit(zesta::classview_run());
}
