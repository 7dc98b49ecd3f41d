#pragma once
// classview is the teacher's view of a class on the school share: who has
// signed in, where each student is in the lesson and what each has written,
// read from the student index and the work files without changing them.
namespace zesta {

// Runs the whole program on the text screen, in a lesson folder; returns its exit status.
int classview_run();

}  // namespace zesta
