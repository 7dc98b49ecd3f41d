#pragma once
// The fonts embedded at build time, so the programs need no font files at
// run time: the PC character set in 8x8 (graphics) and 8x16 (text mode)
// from console-data PSF files, and the Hershey stroked fonts.
#include <cstdint>

namespace pc {
// 8 bytes, one a row, bit 7 the leftmost pixel.
const uint8_t* font_8x8_glyph(unsigned char c);
// 16 bytes, one a row, bit 7 the leftmost pixel.
const uint8_t* font_8x16_glyph(unsigned char c);
}  // namespace pc
