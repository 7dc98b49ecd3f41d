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

// The walk over the ranks that decoding and packing share. Codes are handed
// out in rank order, each one greater than the last; the code grows a bit
// whenever the halved total falls to the candidate's count, and by enough
// bits for the remaining ranks whenever the codes of the current length are
// used up, so a character costs about log2(total / count) bits. lengthen()
// runs once for every bit the code grows by; stop(rank, character, code)
// says whether the walk has found its character. Returns that rank, or -1.
template <typename Lengthen, typename Stop>
int unpack_rank_walk(const UnpackModel& model, Lengthen&& lengthen, Stop&& stop) {
    uint32_t total = model.total, code = 0, limit = 1;
    unsigned carry = 0;
    for (int i = 0; i < 128; ++i) {
        const uint8_t s = model.rank[i];
        while (model.count[s] < total) {
            carry += total & 1;
            total >>= 1;
            if (carry > 1) {
                total += 1;
                carry = 0;
            }
            code <<= 1;
            limit <<= 1;
            lengthen();
        }
        if (code >= limit - 1) {
            uint32_t q = static_cast<uint32_t>(127 - i) / (total + 1);
            do {
                code <<= 1;
                limit <<= 1;
                lengthen();
                q >>= 1;
            } while (q != 0);
        }
        if (stop(i, s, code)) return i;
        code += 1;
    }
    return -1;
}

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
// The longest code the packer hands out; a body needs at most this many
// bits a character.
constexpr uint32_t packed_code_max_bits = 31;
// Whether a file of file_size bytes that begins with head (head_size bytes of
// it, at least the header when the file holds one) is packed: the magic, a
// whole length field with a length of at most max_length, and a body that
// can hold that many characters (the first costs 7 bits, every later one at
// least 1) and is not longer than their longest codes and a few bytes of
// padding. A plain text that begins with "KW" ("KWL: What I Know") gives a
// length of hundreds of millions from its letters, so it reads as plain.
bool packed_header(const uint8_t* head, size_t head_size, uint64_t file_size,
                   uint32_t max_length);

}  // namespace zesta
