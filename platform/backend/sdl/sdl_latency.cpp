/*
 * Stamps each key press with SDL's performance counter and, when a present ends, turns the age of
 * every waiting stamp into a line of the log; with no file open the calls do nothing.
 */
#include "platform/backend/sdl/sdl_latency.h"

#include <SDL.h>

#include <cstdlib>

namespace pc {

KeyLatencyLog::KeyLatencyLog() {
    const char* path = std::getenv("ZESTA_LATENCY_LOG");
    if (path == nullptr || *path == '\0') return;
    file_ = std::fopen(path, "a");
    if (file_ == nullptr) std::fprintf(stderr, "ZESTA_LATENCY_LOG: cannot open %s\n", path);
}

KeyLatencyLog::~KeyLatencyLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void KeyLatencyLog::key_arrived() {
    if (file_ == nullptr || pending_count_ == max_pending) return;
    pending_[pending_count_++] = SDL_GetPerformanceCounter();
}

void KeyLatencyLog::presented() {
    if (file_ == nullptr || pending_count_ == 0) return;
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t per_second = SDL_GetPerformanceFrequency();
    for (int i = 0; i < pending_count_; ++i) {
        // Ticks to microseconds: 2,500,000 ticks at 1,000,000,000 a second give 2500.
        const double micros = static_cast<double>(now - pending_[i]) * 1e6 /
                              static_cast<double>(per_second);
        std::fprintf(file_, "%.0f\n", micros);
    }
    std::fflush(file_);
    // Otherwise the next present would write these keys a second time.
    pending_count_ = 0;
}

}  // namespace pc
