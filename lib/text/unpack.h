#pragma once
// The decoder of the packed "KW" text form: an adaptive code over the 128
// 7-bit characters whose code lengths follow the counts decoded so far.
// The packer (pack.h) walks the same model, so both sides stay in step.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zesta {

// The state of one decoding (or packing) run; reset at the start of each file.
struct UnpackModel {
    std::array<uint8_t, 128> rank{};    // rank i -> character, by falling count
    std::array<uint16_t, 128> count{};  // character -> how often seen (after halvings)
    uint32_t total = 0;                 // sum of the 128 counts
    // The next bit to read: the byte, the end of the body and the bit mask.
    const uint8_t* byte = nullptr;
    const uint8_t* end = nullptr;
    uint8_t mask = 0x80;
    bool ran_out = false;  // a bit was wanted past the end of the body
};

// Ranks in character order, counts 0, the bit position at the body's start.
void unpack_reset(UnpackModel& model, const uint8_t* body, size_t body_size);

constexpr int unpack_code_not_found = -1;  // the bits match no rank
constexpr int unpack_body_ended = -2;      // the body ended inside the character

// Decodes one character (0..127) and updates the model, or returns one of the
// two negative results above (the model is then left as it was mid-walk).
int unpack_char(UnpackModel& model);

// Counts the character at rank_index once more and moves it up the ranks.
void unpack_model_update(UnpackModel& model, int rank_index);

// Decodes length characters of a body into out: 0, or unpack_body_ended or
// unpack_code_not_found.
int unpack_body(const uint8_t* body, size_t body_size, char* out, uint32_t length);

// The packed file's head: "KW" and the 32-bit little-endian unpacked length.
constexpr size_t packed_header_size = 6;
// Whether the data begins with the two magic bytes "KW".
bool packed_magic(const uint8_t* data, size_t size);
uint32_t packed_length(const uint8_t* header);

}  // namespace zesta
