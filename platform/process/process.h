#pragma once
#include <cstdint>
#include <string>
#include <vector>
// Processes: a seed for spreading retries, where this program lies, and
// starting another program in place of this one.
namespace pc {

// A seed that differs between processes started at the same moment, even on
// machines whose clocks agree to the second: the process id mixed with a
// monotonic clock's nanoseconds. For spreading retries, not for the lesson's
// random numbers (those follow the time of day, so tests can fix them).
uint32_t process_seed();

// The absolute path of this program's executable, symbolic links resolved;
// "" when the system cannot say.
std::string process_own_path();

// Replaces this process with the program at path (no search of PATH), with
// words as its argv (words[0] is the name it is started under); environment
// and signal actions are passed on as they are. Returns only when the program
// could not be started, with the system's reason.
std::string process_replace(const std::string& path, const std::vector<std::string>& words);

}  // namespace pc
