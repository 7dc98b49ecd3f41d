#pragma once
// cleanup is the teacher's utility that deletes the student work files of the
// working directory: it lists them, asks once (Esc aborts), deletes them and
// says "All Done.".
namespace zesta {

// Runs the whole program on the text screen; returns its exit status.
int cleanup_run();

}  // namespace zesta
