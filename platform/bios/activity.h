#pragma once
// The keyboard status check waits a little when a program does nothing but
// check it, over and over (as classic programs did: while (!key_waiting())
// ...), so such a loop does not take a whole core. Every other platform call
// that does work (drawing, files, the speaker, key reads and waits) tells it
// so here, and the status check then answers at once again.
namespace pc {
void platform_activity();
}  // namespace pc
