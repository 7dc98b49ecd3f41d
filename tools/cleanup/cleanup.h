#pragma once
// cleanup is the teacher's utility that deletes the student work files of the
// working directory: it lists them, asks once (Esc aborts), deletes them and
// says "All Done.".
namespace zesta {

// What cleanup says on stderr, before it shows anything, when the working
// directory is no data folder (is_data_folder); it then ends with status 1.
constexpr const char* cleanup_not_a_data_folder =
    "cleanup deletes every file without an extension, so it runs only in a lesson's data "
    "folder (one that holds ZQFILE or a lesson's title file). Nothing was deleted.";

// Runs the whole program on the text screen; returns its exit status.
int cleanup_run();

}  // namespace zesta
