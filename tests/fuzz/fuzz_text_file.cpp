// Fuzzes the text file loader and the packed form's decoder with whole file
// contents, then walks the loaded text as the lesson sections do: every
// line must lie inside the block and end in its NUL. A short 7-bit input
// must also come back unchanged through the packer and the decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/lesson/lesson_lines.h"
#include "lib/lesson/theme_reading.h"
#include "lib/text/pack.h"
#include "lib/text/text_file.h"
#include "lib/text/unpack.h"

namespace {

void check_inside(const zesta::TextFile& file, const char* line) {
    if (line == nullptr) return;
    if (line < file.text || line > file.text + file.length) std::abort();
    if (std::strlen(line) > static_cast<size_t>(file.text + file.length - line)) std::abort();
}

void walk(zesta::TextFile& file) {
    size_t lines = 0;
    for (const char* line = zesta::text_file_rewind(file); line != nullptr;
         line = zesta::text_file_next_line(file)) {
        check_inside(file, line);
        if (zesta::line_kind(line) == zesta::LineKind::command) zesta::command_line_read(line);
        zesta::number_after_last_blank(line);
        ++lines;
    }
    file.line = file.text + file.length;
    for (size_t i = 0; i <= lines; ++i) check_inside(file, zesta::text_file_prev_line(file));
    for (int item = 0; item < 4; ++item) {
        zesta::BodyPair pair = zesta::theme_body_pair(file, item);
        if (pair.found) check_inside(file, pair.prompt);
        zesta::theme_to_body_end(file);
        zesta::theme_back_to_body_start(file);
    }
}

void round_trip(const uint8_t* data, size_t size) {
    if (size > 4096) return;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] >= 128) return;
    }
    zesta::PackResult packed = zesta::pack_text(data, size);
    if (packed.status != zesta::PackStatus::ok) std::abort();
    std::string text(size, '\0');
    if (zesta::unpack_body(packed.file.data() + zesta::packed_header_size,
                           packed.file.size() - zesta::packed_header_size, text.data(),
                           static_cast<uint32_t>(size)) != 0) {
        std::abort();
    }
    if (std::memcmp(text.data(), data, size) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zesta::TextFile file;
    if (zesta::text_file_from_bytes(file, data, size) == zesta::TextLoadStatus::ok) {
        if (file.text[file.length] != '\0') std::abort();
        walk(file);
    }
    round_trip(data, size);
    return 0;
}
