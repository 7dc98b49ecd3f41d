#include "platform/process/process.h"

#include <time.h>
#include <unistd.h>

namespace pc {

uint32_t process_seed() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t mixed = static_cast<uint64_t>(getpid()) * 0x9E3779B97F4A7C15ull;
    mixed ^= static_cast<uint64_t>(now.tv_nsec) + (static_cast<uint64_t>(now.tv_sec) << 30);
    mixed ^= mixed >> 29;
    mixed *= 0xBF58476D1CE4E5B9ull;
    mixed ^= mixed >> 32;
    return static_cast<uint32_t>(mixed);
}

}  // namespace pc
