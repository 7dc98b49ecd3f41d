#pragma once
// The lesson folder a program of the set starts in, made ready:
// - a folder named with --lesson is used as it is; an empty one is first
//   filled from the demo lesson (a teacher's lesson never gets demo files);
// - the default folder ($ZESTA_LESSON_DIR, else ~/.zesta/lesson) is made
//   when missing and gets every file of the demo lesson it does not have
//   yet (in any letter case), but wp.cfg only when it is made; a file it
//   has is never overwritten, so saved work survives;
// - a wp.cfg names the word processor stand-in unless it already names a
//   program that exists, as writer will look for it from the lesson folder;
//   a lesson without wp.cfg keeps the word processor off.
#include <filesystem>
#include <optional>
#include <string>

namespace zesta::launcher {

struct LessonPlaces {
    std::filesystem::path demo_lesson;  // the installed (or source) demo lesson
    std::filesystem::path wpdemo;       // the stand-in word processor, "" when none
};

// The folder to use: the named one, else $ZESTA_LESSON_DIR (taken from
// typed_in when relative), else $HOME/.zesta/lesson. "" with error set when
// HOME is not set or names no folder.
std::filesystem::path lesson_folder_choose(const std::optional<std::filesystem::path>& named,
                                           const std::filesystem::path& typed_in,
                                           std::string& error);

// Makes the folder ready as described above. False with a one-line error
// that names the folder when it cannot be used (it does not exist or is no
// folder, has no
// "title", or the demo lesson cannot be copied into it). A wp.cfg that cannot
// be written is no reason to stop: warning then says why.
bool lesson_folder_prepare(const std::filesystem::path& folder, bool named,
                           const LessonPlaces& places, std::string& error, std::string& warning);

// The first line of a text file of the lesson (plain or packed, its name in
// any letter case, as the programs read it); nullopt when it is missing or
// does not read as a text.
std::optional<std::string> lesson_file_first_line(const std::filesystem::path& folder,
                                                  const std::string& name);

// Whether the first line of the wp.cfg text names an executable file, looked
// for from folder the way writer's start of the word processor looks for it.
bool wp_cfg_names_a_program(const std::filesystem::path& folder);

// A regular file that someone may run.
bool is_program_file(const std::filesystem::path& path);

}  // namespace zesta::launcher
