// zq-te: the theme editor.
#include "lib/flavor.h"
#include "lib/screen/program_screen.h"
#include "platform/dos/dos.h"
#include "themeedit/editor_main.h"

int main() {
    zesta::flavor_set(zesta::flavor_for(zesta::Program::theme_editor));
    // Declared outside the block, so the screen object is destroyed before dos_exit ends the
    // program with this value.
    int status = 0;
    {
        zesta::ProgramScreen program;
        status = zqte::editor_main(zqte::editor_state());
    }
    pc::dos_exit(status);
}
