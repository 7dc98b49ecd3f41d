/*
 * Packs seven-bit text with a model that changes after each character. pack_text first refuses
 * unfit input and writes the header. Then, for each character, it takes the code from code_of,
 * hands it to BitWriter and updates the model with the rank.
 */
#include "lib/text/pack.h"

#include "lib/text/text_file.h"
#include "lib/text/unpack.h"

namespace zesta {
namespace {

// Codes follow each other without alignment: 101 and then 01 give the single byte 10101000, or
// 0xA8.
class BitWriter {
  public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void write(uint32_t code, int bit_count) {
        for (int b = bit_count - 1; b >= 0; --b) {
            // The top bit starts a new byte, so a body of exactly eight bits leaves no spare byte
            // behind it.
            if (mask_ == 0x80) out_.push_back(0);
            if (b < 32 && (code >> b & 1) != 0) out_.back() |= mask_;
            mask_ >>= 1;
            if (mask_ == 0) mask_ = 0x80;
        }
    }

  private:
    std::vector<uint8_t>& out_;
    uint8_t mask_ = 0x80;
};

// The decoder's walk without the bits: finds the rank of character wanted
// and its code and code length as unpack_char would meet them.
bool code_of(const UnpackModel& model, uint8_t wanted, int& rank, uint32_t& code, int& bits) {
    bits = 0;
    rank = unpack_rank_walk(
        model, [&] { ++bits; },
        [&](int, uint8_t s, uint32_t candidate) {
            code = candidate;
            return s == wanted;
        });
    return rank >= 0 && bits < 32;
}

}  // namespace

PackResult pack_text(const uint8_t* text, size_t size) {
    PackResult result;
    if (size > text_file_max_length) {
        result.status = PackStatus::too_long;
        return result;
    }
    for (size_t i = 0; i < size; ++i) {
        if (text[i] >= 128) {
            result.status = PackStatus::not_seven_bit;
            result.offset = i;
            return result;
        }
    }
    std::vector<uint8_t>& out = result.file;
    out.reserve(packed_header_size + size);
    // The length goes low byte first: 300 is stored as 0x2C, 0x01, 0, 0.
    out = {'K',
           'W',
           static_cast<uint8_t>(size),
           static_cast<uint8_t>(size >> 8),
           static_cast<uint8_t>(size >> 16),
           static_cast<uint8_t>(size >> 24)};
    UnpackModel model;
    unpack_reset(model, nullptr, 0);
    BitWriter writer(out);
    for (size_t i = 0; i < size; ++i) {
        int rank = 0, bits = 0;
        uint32_t code = 0;
        if (!code_of(model, text[i], rank, code, bits)) {
            result.status = PackStatus::code_too_long;
            result.offset = i;
            result.file.clear();
            return result;
        }
        writer.write(code, bits);
        // This must follow the write: a decoder learns the rank only once it has read the code.
        unpack_model_update(model, rank);
    }
    return result;
}

}  // namespace zesta
