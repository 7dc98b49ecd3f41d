#pragma once
// The packer of the "KW" text form, for preparing packed files outside the
// programs (tools/kwpack). It walks the ranks exactly as the decoder does and
// writes each character's code, most significant bit first; the last byte is
// padded with zero bits.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zesta {

enum class PackStatus {
    ok,
    not_seven_bit,  // a byte of 128 or above: the alphabet is 0..127
    too_long,       // longer than the loader accepts
    code_too_long,  // a code would not fit the decoder's 32-bit arithmetic
};

struct PackResult {
    PackStatus status = PackStatus::ok;
    size_t offset = 0;          // where the refused byte or character stands
    std::vector<uint8_t> file;  // header and body, when ok
};

PackResult pack_text(const uint8_t* text, size_t size);

}  // namespace zesta
