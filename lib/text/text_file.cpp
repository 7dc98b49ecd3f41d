#include "lib/text/text_file.h"

#include <cstring>
#include <new>

#include "lib/text/unpack.h"

namespace zesta {
namespace {

bool inside(const TextFile& file, const char* position, bool end_included) {
    if (file.text == nullptr || position == nullptr) return false;
    auto at = reinterpret_cast<uintptr_t>(position);
    auto start = reinterpret_cast<uintptr_t>(file.text);
    return at >= start && (end_included ? at <= start + file.length : at < start + file.length);
}

// One block of length + 2 bytes: the text, a NUL and an LF. A line handed on
// as a string list (a help text) is then closed even when it is the text's
// last line, so reading the list never runs past the block.
bool allocate_text(TextFile& file, uint32_t length) {
    file.block.reset(new (std::nothrow) char[static_cast<size_t>(length) + 2]);
    if (!file.block) return false;
    file.text = file.block.get();
    file.length = length;
    file.text[length] = '\0';
    file.text[length + 1] = '\n';
    return true;
}

TextLoadStatus unpack_into(TextFile& file, const uint8_t* data, size_t size) {
    if (size < packed_header_size) return TextLoadStatus::damaged;
    uint32_t length = packed_length(data);
    if (length > text_file_max_length) return TextLoadStatus::damaged;
    // Every character costs at least one bit, so a body this short cannot
    // hold the text: refused before its block is allocated.
    if (length / 8 > size - packed_header_size) return TextLoadStatus::damaged;
    if (!allocate_text(file, length)) return TextLoadStatus::out_of_memory;
    switch (unpack_body(data + packed_header_size, size - packed_header_size, file.text, length)) {
        case unpack_code_not_found:
            return TextLoadStatus::code_not_found;
        case unpack_body_ended:
            return TextLoadStatus::damaged;
        default:
            return TextLoadStatus::ok;
    }
}

// Every CR becomes the NUL that ends its line; the search ends at the first
// NUL the text already holds, as the text is handled as a string.
void split_lines(TextFile& file) {
    for (char* p = file.text; *p != '\0'; ++p) {
        if (*p == '\r') *p = '\0';
    }
}

}  // namespace

TextLoadStatus text_file_from_bytes(TextFile& file, const uint8_t* data, size_t size) {
    text_file_free(file);
    TextLoadStatus status;
    if (packed_magic(data, size)) {
        status = unpack_into(file, data, size);
    } else if (size > text_file_max_length) {
        status = TextLoadStatus::damaged;
    } else if (!allocate_text(file, static_cast<uint32_t>(size))) {
        status = TextLoadStatus::out_of_memory;
    } else {
        if (size != 0) std::memcpy(file.text, data, size);
        status = TextLoadStatus::ok;
    }
    if (status != TextLoadStatus::ok) {
        text_file_free(file);
        return status;
    }
    split_lines(file);
    file.line = file.text;
    return status;
}

char* text_file_next_line(TextFile& file) {
    if (!inside(file, file.line, false)) {
        file.line = nullptr;
        return nullptr;
    }
    size_t rest = static_cast<size_t>(file.text + file.length - file.line);
    auto* lf = static_cast<char*>(std::memchr(file.line, '\n', rest));
    file.line = lf != nullptr ? lf + 1 : nullptr;
    return file.line;
}

char* text_file_prev_line(TextFile& file) {
    if (!inside(file, file.line, true)) {
        file.line = nullptr;
        return nullptr;
    }
    char* p = file.line;
    char* start = file.text;
    while (*p != '\n' && p != start) --p;  // to the LF that opens this line
    if (p != start) --p;                   // into the line before
    while (*p != '\n' && p != start) --p;  // to the LF that opens that one
    if (*p == '\n') ++p;
    file.line = p;
    return p;
}

char* text_file_rewind(TextFile& file) {
    file.line = file.text;
    return file.line;
}

void text_file_free(TextFile& file) {
    file.block.reset();
    file.text = nullptr;
    file.line = nullptr;
    file.length = 0;
}

int text_file_line_number(const TextFile& file, const char* position) {
    if (!inside(file, position, true)) return 0;
    int number = 1;
    for (const char* p = file.text; p < position; ++p) {
        if (*p == '\n') ++number;
    }
    return number;
}

}  // namespace zesta
