#pragma once
// The tables that zesta_fontgen generates into the build tree.
#include <cstdint>

#include "platform/fonts/fonts.h"

namespace pc::font_data {
extern const uint8_t glyphs_8x8[256][8];
extern const uint8_t glyphs_8x16[256][16];
extern const StrokeGlyph triplex[256];
extern const StrokeGlyph small[256];
}  // namespace pc::font_data
