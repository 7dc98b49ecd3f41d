// A station that keeps a shared counter: CYCLES times it opens the record
// file read-write (waiting for clearance), reads record 0, checks it is whole,
// adds 1 and writes it back. Prints the longest wait for clearance in ms.
// Usage: record_counter PATH CYCLES
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/record/record_file.h"

namespace {

constexpr int record_size = 128;

// The counter is stored twice, as text and as a number filling the record,
// so a record written half by one station and half by another shows.
void store(char* record, unsigned value) {
    std::memset(record, 0, record_size);
    std::snprintf(record, 16, "%u", value);
    for (int i = 16; i + 4 <= record_size; i += 4) std::memcpy(record + i, &value, 4);
}

bool load(const char* record, unsigned& value) {
    value = static_cast<unsigned>(std::strtoul(record, nullptr, 10));
    for (int i = 16; i + 4 <= record_size; i += 4) {
        unsigned copy;
        std::memcpy(&copy, record + i, 4);
        if (copy != value) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_counter PATH CYCLES\n");
        return 2;
    }
    const int cycles = std::atoi(argv[2]);
    double longest_wait_ms = 0;
    for (int i = 0; i < cycles; ++i) {
        const auto start = std::chrono::steady_clock::now();
        zesta::RecordFile file;
        zesta::record_file_open(file, argv[1], record_size, zesta::RecordAccess::read_write);
        const std::chrono::duration<double, std::milli> waited =
            std::chrono::steady_clock::now() - start;
        if (waited.count() > longest_wait_ms) longest_wait_ms = waited.count();
        unsigned value = 0;
        const bool whole = file.line[0] == '\0' || load(file.buffer, value);
        if (!whole) {
            std::fprintf(stderr, "torn record\n");
            return 1;
        }
        store(file.buffer, value + 1);
        if (zesta::record_file_write(file, 0) != 0) return 1;
        zesta::record_file_close(file);
    }
    std::printf("%.1f\n", longest_wait_ms);
    return 0;
}
