/*
 * Decodes a packed body character by character and checks whether a file's head and size fit the
 * packed form. unpack_body resets the model once; unpack_char then walks the ranks, pulling in a
 * bit whenever the candidate code grows, and updates the model. The next character's codes depend
 * on that update, so decoding has to run in order from the body's start.
 */
#include "lib/text/unpack.h"

namespace zesta {
namespace {

// Takes bits from the highest of a byte down. At the end nothing moves: the flag is set and 0
// returned, so the walk reaches its stop test.
uint32_t read_bit(UnpackModel& model) {
    if (model.byte == model.end) {
        model.ran_out = true;
        return 0;
    }
    uint32_t bit = (*model.byte & model.mask) != 0 ? 1 : 0;
    model.mask >>= 1;
    if (model.mask == 0) {
        model.mask = 0x80;
        ++model.byte;
    }
    return bit;
}

}  // namespace

void unpack_reset(UnpackModel& model, const uint8_t* body, size_t body_size) {
    for (int i = 0; i < 128; ++i) model.rank[i] = static_cast<uint8_t>(i);
    model.count.fill(0);
    model.total = 0;
    model.byte = body;
    model.end = body + body_size;
    model.mask = 0x80;
    model.ran_out = false;
}

int unpack_char(UnpackModel& model) {
    uint32_t value = 0;
    // The value grows in step with the code, so both have equally many bits when compared. With a
    // fresh model, 'A' (65) is 1000001: rank 0 takes all 7 bits and the code counts up to 65 at
    // rank 65.
    const int rank = unpack_rank_walk(
        model, [&] { value = (value << 1) | read_bit(model); },
        [&](int, uint8_t, uint32_t code) { return model.ran_out || code == value; });
    if (rank < 0) return unpack_code_not_found;
    if (model.ran_out) return unpack_body_ended;
    const int character = model.rank[rank];
    unpack_model_update(model, rank);
    return character;
}

void unpack_model_update(UnpackModel& model, int rank_index) {
    uint8_t s = model.rank[rank_index];
    model.total += 1;
    if (++model.count[s] == 0) {
        // The count passed 65,535: halve them all so that none overflows.
        model.count[s] = 65535;
        model.total = 0;
        for (auto& c : model.count) {
            c >>= 1;
            model.total += c;
        }
    }
    // Ties keep the character that reached the count first in front.
    int j = rank_index - 1;
    // With counts 3, 2, 2, the character at rank 2 raised to 3 passes rank 1 and stops behind rank
    // 0.
    while (j >= 0 && model.count[model.rank[j]] < model.count[s]) {
        model.rank[j + 1] = model.rank[j];
        --j;
    }
    model.rank[j + 1] = s;
}

// On a failure out keeps the characters decoded so far; no terminating zero is written.
int unpack_body(const uint8_t* body, size_t body_size, char* out, uint32_t length) {
    UnpackModel model;
    unpack_reset(model, body, body_size);
    for (uint32_t i = 0; i < length; ++i) {
        int c = unpack_char(model);
        if (c < 0) return c;
        out[i] = static_cast<char>(c);
    }
    return 0;
}

bool packed_magic(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 'K' && data[1] == 'W';
}

bool packed_header(const uint8_t* head, size_t head_size, uint64_t file_size, uint32_t max_length) {
    if (file_size < packed_header_size || head_size < packed_header_size) return false;
    if (!packed_magic(head, head_size)) return false;
    const uint64_t length = packed_length(head);
    if (length > max_length) return false;
    const uint64_t body = file_size - packed_header_size;
    // Packers pad the last byte; a file copied by old tools may carry an
    // end-of-file mark or a few bytes more.
    constexpr uint64_t padding_bytes = 4;
    // Ten characters need 16 to 310 bits, so 2 to 39 bytes, or up to 43 with padding.
    const uint64_t fewest_bits = length == 0 ? 0 : 7 + (length - 1);
    const uint64_t most_bits = length * packed_code_max_bits;
    return body >= (fewest_bits + 7) / 8 && body <= (most_bits + 7) / 8 + padding_bytes;
}

uint32_t packed_length(const uint8_t* header) {
    return static_cast<uint32_t>(header[2]) | static_cast<uint32_t>(header[3]) << 8 |
           static_cast<uint32_t>(header[4]) << 16 | static_cast<uint32_t>(header[5]) << 24;
}

}  // namespace zesta
