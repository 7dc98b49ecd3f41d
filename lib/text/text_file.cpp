#include "lib/text/text_file.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "lib/text/unpack.h"
#include "platform/charset/cp437.h"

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

// The header has been checked (packed_header): the length is within the
// limit and the body long enough to be worth a block.
TextLoadStatus unpack_into(TextFile& file, const uint8_t* data, size_t size) {
    const uint32_t length = packed_length(data);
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

// Files saved by editors that end lines with LF alone read as their CR LF
// copies: every LF that no CR comes before gets one. The limit holds for
// the text as it is then.
size_t lone_line_feeds(const char* text, size_t length) {
    size_t count = 0;
    for (size_t i = 0; i < length; ++i) count += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    return count;
}

TextLoadStatus with_carriage_returns(TextFile& file) {
    const size_t lone = lone_line_feeds(file.text, file.length);
    if (lone == 0) return TextLoadStatus::ok;
    if (file.length + lone > text_file_max_length) return TextLoadStatus::damaged;
    TextFile widened;
    if (!allocate_text(widened, static_cast<uint32_t>(file.length + lone)))
        return TextLoadStatus::out_of_memory;
    char* out = widened.text;
    for (uint32_t i = 0; i < file.length; ++i) {
        const char c = file.text[i];
        if (c == '\n' && (i == 0 || file.text[i - 1] != '\r')) *out++ = '\r';
        *out++ = c;
    }
    file = std::move(widened);
    return TextLoadStatus::ok;
}

// The UTF-8 byte-order mark some editors write at the start of a plain file.
constexpr uint8_t byte_order_mark[] = {0xEF, 0xBB, 0xBF};

size_t byte_order_mark_length(const uint8_t* data, size_t size) {
    return size >= sizeof byte_order_mark &&
                   std::memcmp(data, byte_order_mark, sizeof byte_order_mark) == 0
               ? sizeof byte_order_mark
               : 0;
}

// A modern editor saves a teacher's accented letters as UTF-8, while every
// text of the programs is in code page 437: a plain file that begins with
// the byte-order mark, or that is valid UTF-8 and holds a multi-byte
// sequence, is read as UTF-8 and converted (a character the PC set lacks
// becomes "?"). Any other file is taken as code page 437 bytes, as written.
bool plain_text_is_utf8(std::string_view bytes, bool byte_order_mark) {
    return byte_order_mark || (pc::has_upper_half(bytes) && pc::utf8_valid(bytes));
}

TextLoadStatus copy_plain(TextFile& file, const uint8_t* data, size_t size) {
    const size_t skipped = byte_order_mark_length(data, size);
    data += skipped;
    size -= skipped;
    if (size > text_file_max_length) return TextLoadStatus::damaged;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string converted;
    if (plain_text_is_utf8(bytes, skipped != 0)) {
        converted = pc::utf8_to_cp437(bytes);
        data = reinterpret_cast<const uint8_t*>(converted.data());
        size = converted.size();
    }
    if (!allocate_text(file, static_cast<uint32_t>(size))) return TextLoadStatus::out_of_memory;
    if (size != 0) std::memcpy(file.text, data, size);
    return TextLoadStatus::ok;
}

}  // namespace

bool plain_file_is_utf8(std::string_view file_bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(file_bytes.data());
    const size_t skipped = byte_order_mark_length(data, file_bytes.size());
    return plain_text_is_utf8(file_bytes.substr(skipped), skipped != 0);
}

TextLoadStatus text_file_from_bytes(TextFile& file, const uint8_t* data, size_t size) {
    text_file_free(file);
    TextLoadStatus status = packed_header(data, size, size, text_file_max_length)
                                ? unpack_into(file, data, size)
                                : copy_plain(file, data, size);
    if (status == TextLoadStatus::ok) status = with_carriage_returns(file);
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

std::string text_file_first_line(const TextFile& file) {
    if (!file.text) return {};
    const std::string line(file.text);
    return line.substr(0, line.find_first_of("\r\n"));
}

std::string text_file_first_name(const TextFile& file) {
    const std::string line = text_file_first_line(file);
    constexpr const char* blanks = " \t";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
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
