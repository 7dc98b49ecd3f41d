#pragma once
// Texts made from bytes in the test itself, and read back line by line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lib/text/text_file.h"

namespace zesta {

// The text built from `bytes` as the loader builds it; the build must work.
inline TextFile text_of(const std::string& bytes) {
    TextFile file;
    EXPECT_EQ(
        text_file_from_bytes(file, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
        TextLoadStatus::ok);
    return file;
}

// Every line from the start, the empty one after a last CR LF included.
inline std::vector<std::string> text_lines(TextFile& file) {
    std::vector<std::string> lines;
    for (const char* line = text_file_rewind(file); line != nullptr;
         line = text_file_next_line(file)) {
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace zesta
