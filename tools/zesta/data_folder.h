#pragma once
// The data folder of a lesson, where the student index and the work files
// lie, found as writer finds it: from the first line of the lesson's
// DIRECTOR.CFG, a relative path taken from the lesson folder.
#include <filesystem>
#include <string>

namespace zesta::launcher {

// The data folder of the lesson; "" with a one-line error when DIRECTOR.CFG
// is missing or names a folder that does not exist.
std::filesystem::path data_folder_find(const std::filesystem::path& lesson, std::string& error);

}  // namespace zesta::launcher
