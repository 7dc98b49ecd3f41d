// writer: the student program.
#include "lib/flavor.h"
#include "lib/screen/program_screen.h"
#include "platform/dos/dos.h"
#include "writer/startup.h"

int main() {
    zesta::flavor_set(zesta::flavor_for(zesta::Program::writer));
    int status = 0;
    {
        zesta::ProgramScreen program;
        status = zesta::writer_main(program.screen(), program.windows());
    }
    // The inner block has already destroyed the ProgramScreen here; ending the process inside it
    // would skip that destructor.
    pc::dos_exit(status);
}
