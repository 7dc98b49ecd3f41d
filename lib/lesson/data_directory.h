#pragma once
// The data directory, where the student index and the work files lie: line 1
// of "DIRECTOR.CFG" says "CURRENT" (the working directory), "ENVIRONMENT"
// (the path pieces in the variables HV, G and D) or gives a path. The result
// is empty or ends in a backslash, and is at most 63 characters long.
#include <functional>
#include <string>

namespace zesta {

constexpr size_t data_directory_max_pieces_length = 62;

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const std::string& name)>;

// The data directory that the configuration line names.
std::string data_directory_from_line(const char* line, const EnvironmentLookup& environment);

// Loads "DIRECTOR.CFG" (the file-trouble exit when it is missing), reads its
// first line with the process environment, and frees it.
std::string data_directory_load();

}  // namespace zesta
