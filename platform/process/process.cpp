/*
 * Wraps Linux and POSIX process calls; failures come back as strings, empty from process_own_path
 * and the system's error text from process_replace.
 */
#include "platform/process/process.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace pc {

uint32_t process_seed() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t mixed = static_cast<uint64_t>(getpid()) * 0x9E3779B97F4A7C15ull;
    mixed ^= static_cast<uint64_t>(now.tv_nsec) + (static_cast<uint64_t>(now.tv_sec) << 30);
    // Just the low 32 bits are returned, so the shifts fold the high bits down into them.
    mixed ^= mixed >> 29;
    mixed *= 0xBF58476D1CE4E5B9ull;
    mixed ^= mixed >> 32;
    return static_cast<uint32_t>(mixed);
}

std::string process_own_path() {
    std::error_code error;
    const std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : own.string();
}

std::string process_replace(const std::string& path, const std::vector<std::string>& words) {
    // argv needs writable char pointers; copies owns that text and must not change size once they
    // are taken.
    std::vector<std::string> copies = words;
    std::vector<char*> argv;
    for (std::string& word : copies) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);  // what this program printed must not be lost with it
    execv(path.c_str(), argv.data());
    return std::strerror(errno);
}

}  // namespace pc
